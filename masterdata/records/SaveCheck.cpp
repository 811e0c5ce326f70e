/*
 * Builds checks of entry boxes and runs them. The static makers fill in a kind, the boxes and the
 * message codes; failure later reads the boxes through a callback and picks its test by the kind.
 * Number, identity, amount and rate checks share one maker and the same fields, so the second code
 * means too short, negative or out of range according to the kind. The static text tests also work
 * without a SaveCheck object.
 */
#include "masterdata/records/SaveCheck.h"

#include "core/values/IdentityNumber.h"
#include "core/values/UnsignedAmount.h"
#include "platform/vb/Convert.h"

#include <algorithm>

SaveCheck::SaveCheck(Kind kind, std::vector<int> boxes, QString code)
    : m_kind(kind), m_boxes(std::move(boxes)), m_code(std::move(code))
{
}

SaveCheck SaveCheck::number(int box, const QString& notNumeric, bool optional, int minLength,
                            const QString& tooShort)
{
    SaveCheck check(Kind::Number, {box}, notNumeric);
    check.m_optional = optional;
    check.m_minLength = minLength;
    check.m_secondCode = tooShort;
    return check;
}

// Built as a number check and then given its own kind, which makes failure ask for digits only;
// the optional flag and the length keep their meaning.
SaveCheck SaveCheck::identity(int box, const QString& notDigits, bool optional, int minLength,
                              const QString& tooShort)
{
    SaveCheck check = number(box, notDigits, optional, minLength, tooShort);
    check.m_kind = Kind::Identity;
    return check;
}

// An empty text and "00001" pass; "123456" has six characters and fails, and so does "12a".
bool SaveCheck::IsBranchNumber(const QString& text)
{
    return text.isEmpty() || (IsDigitsOnly(text) && text.size() <= BranchNumberLength);
}

bool SaveCheck::IsPercent(const QString& text)
{
    // Keeps a text that is no number away from CDbl, which can raise an error.
    if (!vb::IsNumeric(text))
        return false;
    // A percentage, not an amount: the bounds are exact in a double.
    const double percent = vb::CDbl(vb::Variant(text));
    return percent >= 0 && percent <= 100;
}

SaveCheck SaveCheck::branchNumber(int box, const QString& code)
{
    return SaveCheck(Kind::BranchNumber, {box}, code);
}

SaveCheck SaveCheck::rate(int box, const QString& notNumeric, const QString& outOfRange)
{
    // Not optional, so an empty box fails the numeric test and gives notNumeric.
    SaveCheck check = number(box, notNumeric, false, 0, outOfRange);
    check.m_kind = Kind::Rate;
    return check;
}

QString SaveCheck::TypedRateCode(const QString& text, const QString& notNumeric, const QString& outOfRange)
{
    // Here blanks pass, unlike in a check made by rate, because the user may still be typing.
    if (text.trimmed().isEmpty())
        return {};
    if (!vb::IsNumeric(text))
        return notNumeric;
    return IsPercent(text) ? QString() : outOfRange;
}

SaveCheck SaveCheck::amount(int box, const QString& notNumeric, const QString& negative)
{
    SaveCheck check = number(box, notNumeric, false, 0, negative);
    check.m_kind = Kind::Amount;
    return check;
}

SaveCheck SaveCheck::filled(std::vector<int> boxes, const QString& code)
{
    return SaveCheck(Kind::Filled, std::move(boxes), code);
}

SaveCheck SaveCheck::anyFilled(std::vector<int> boxes, const QString& code)
{
    return SaveCheck(Kind::AnyFilled, std::move(boxes), code);
}

QString SaveCheck::failure(const std::function<QString(int)>& text) const
{
    // The text is not trimmed, so a box of blanks counts as filled.
    const auto empty = [&](int box) { return text(box).isEmpty(); };
    switch (m_kind) {
    case Kind::Filled:
        return std::any_of(m_boxes.begin(), m_boxes.end(), empty) ? m_code : QString();
    case Kind::AnyFilled:
        // With "a" in one box and nothing in the other, this kind passes while Filled fails. The
        // list needs at least one box, since box() reads its first.
        return std::all_of(m_boxes.begin(), m_boxes.end(), empty) ? m_code : QString();
    case Kind::BranchNumber:
        return IsBranchNumber(text(m_boxes.front())) ? QString() : m_code;
    case Kind::Number:
    case Kind::Identity:
    case Kind::Amount:
    case Kind::Rate: {
        const QString typed = text(m_boxes.front());
        // Must come before the tests below: an empty text is not numeric, so an optional box left
        // empty would be refused.
        if (typed.isEmpty() && m_optional)
            return {};
        if (m_kind == Kind::Identity ? !IsDigitsOnly(typed) : !vb::IsNumeric(typed))
            return m_code;
        // Rates and amounts return before the length test, which therefore serves Number and
        // Identity alone. With a minimum of 0 that test cannot fail.
        if (m_kind == Kind::Rate)
            return IsPercent(typed) ? QString() : m_secondCode;
        if (m_kind == Kind::Amount)
            return IsNegativeAmount(typed) ? m_secondCode : QString();
        if (typed.size() < m_minLength)
            return m_secondCode;
        return {};
    }
    }
    return {};
}
