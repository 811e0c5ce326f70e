#pragma once

#include "core/record/RecordAction.h"

#include <functional>
#include <memory>

class VatRegisterWindow;

// A piece that one VAT register has and the other lacks (the sales
// register's calculate-VAT option and import, the purchase register's
// description pick list). Made by the window once its controls are laid
// out: the piece lays out and wires its own controls in its constructor,
// and the window calls its hooks at fixed points. Every hook does nothing
// by default.
class VatRegisterFeature {
public:
    virtual ~VatRegisterFeature() = default;

    // The window's extra controls follow the entry boxes (Add, Edit and
    // Search on; browsing off).
    virtual void enableControls(bool enabled);
    // A stored register is shown (at load, after a move, a save, a delete,
    // a cancel, a search's results), its lines and period already.
    virtual void recordShown();
    // Adding or editing began (the window's own steps done) or ended.
    virtual void editingChanged(bool editing);
    // After a toolbar action the controller carried out, hooks included.
    virtual void afterAction(RecordAction action);
    // The totals are summed from the lines: true when the piece wrote the
    // VAT total itself, in place of the lines' VAT sum.
    virtual bool writesVatTotal();
    // The partner's tax id and branch may stay empty on a line, and stay
    // in their boxes when the line entry is cleared.
    virtual bool partnerOptional() const;

protected:
    VatRegisterFeature() = default;
    VatRegisterFeature(const VatRegisterFeature&) = delete;
    VatRegisterFeature& operator=(const VatRegisterFeature&) = delete;
};

// How a register's members name a piece: it is made for each window.
using VatFeatureMaker = std::function<std::unique_ptr<VatRegisterFeature>(VatRegisterWindow&)>;

template <class Feature>
VatFeatureMaker makeVatFeature()
{
    return [](VatRegisterWindow& window) -> std::unique_ptr<VatRegisterFeature> {
        return std::make_unique<Feature>(window);
    };
}
