/*
 * Asks the held FormAmountFit whether a text or an amount prints whole, and turns a missing box
 * into a yes.
 */
#include "withholding/returns/ReturnFormFit.h"

#include "core/values/Money.h"
#include "platform/vb/Error.h"

namespace {

// The error a layout raises for a box it lacks.
constexpr int kNoSuchBox = 438;

template <typename Measure>
bool measuredOrTaken(const Measure& measure)
{
    try {
        return measure();
    } catch (const vb::Error& e) {
        // Only the missing-box number counts as a fit; any other vb::Error goes on to the caller.
        if (e.number() != kNoSuchBox)
            throw;
        return true;
    }
}

}  // namespace

ReturnFormFit ReturnFormFit::shipped(const QString& fileName)
{
    try {
        return ReturnFormFit(returns::FormAmountFit::shipped(fileName));
    } catch (const vb::Error&) {
        // Any vb::Error, whatever its number, leaves a default-built measure.
        return ReturnFormFit();
    }
}

bool ReturnFormFit::printsWhole(const QString& field, const QString& text) const
{
    return measuredOrTaken([&] { return m_form.printsWhole(field, text); });
}

bool ReturnFormFit::printsBahtWhole(const QString& field, const Money& amount) const
{
    return measuredOrTaken([&] { return m_form.printsBahtWhole(field, amount); });
}
