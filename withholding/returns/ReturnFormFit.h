#pragma once

#include "core/returns/FormAmountFit.h"

#include <QString>

class Money;

// The measure of an official form's amount boxes that never stands in a
// save's way for want of the form: a layout that cannot be opened, or
// that lacks the box, takes every amount into it (nothing prints there,
// and the print reports the fault itself).
class ReturnFormFit {
public:
    // The layout `fileName` of the program's Report folder.
    static ReturnFormFit shipped(const QString& fileName);
    explicit ReturnFormFit(returns::FormAmountFit form = returns::FormAmountFit()) : m_form(std::move(form)) {}

    bool printsWhole(const QString& field, const QString& text) const;
    bool printsBahtWhole(const QString& field, const Money& amount) const;

private:
    returns::FormAmountFit m_form;
};
