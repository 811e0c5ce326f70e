#pragma once

#include <QString>

#include <functional>
#include <vector>

// One check a master-data window makes of its entry boxes before a save.
// A window lists its checks in the order they run; the first that fails
// names the message code to show, and the save does not go on.
//
// "Numeric" is the locale-aware numeric test: an empty text is never
// numeric; blanks around the number, a sign, a decimal point and thousands
// separators are accepted. An identity number (tax id, identity card) is
// digits only. Lengths count characters.
class SaveCheck {
public:
    // The box's text is numeric (else `notNumeric`), and at least
    // `minLength` characters long (else `tooShort`). An optional box may
    // also be left empty.
    static SaveCheck number(int box, const QString& notNumeric, bool optional = false, int minLength = 0,
                            const QString& tooShort = {});
    // The box holds digits only (else `notDigits`), at least `minLength`
    // of them (else `tooShort`). An optional box may also be left empty.
    static SaveCheck identity(int box, const QString& notDigits, bool optional, int minLength,
                              const QString& tooShort);
    // The branch number of the returns: empty, or up to BranchNumberLength
    // digits (else `code`).
    static SaveCheck branchNumber(int box, const QString& code);
    static constexpr int BranchNumberLength = 5;
    static bool IsBranchNumber(const QString& text);
    // A numeric text from 0 to 100.
    static bool IsPercent(const QString& text);
    // The box holds an amount (else `notNumeric`, empty included) of zero
    // or more (else `negative`: the forms print it with no sign).
    static SaveCheck amount(int box, const QString& notNumeric, const QString& negative);
    // The box holds a number of percent (else `notNumeric`) from 0 to 100
    // (else `outOfRange`).
    static SaveCheck rate(int box, const QString& notNumeric, const QString& outOfRange);
    // The same of a rate as it is typed: `notNumeric` or `outOfRange`, or
    // empty when it is a rate or nothing was typed (the save tells of an
    // empty box).
    static QString TypedRateCode(const QString& text, const QString& notNumeric, const QString& outOfRange);
    // Every one of the boxes holds text.
    static SaveCheck filled(std::vector<int> boxes, const QString& code);
    // At least one of the boxes holds text.
    static SaveCheck anyFilled(std::vector<int> boxes, const QString& code);

    // The code of the failure; empty when the boxes pass. `text(box)` is the
    // text the box holds.
    QString failure(const std::function<QString(int)>& text) const;
    // The first box the check reads.
    int box() const { return m_boxes.front(); }

private:
    enum class Kind { Number, Identity, Amount, Rate, BranchNumber, Filled, AnyFilled };
    SaveCheck(Kind kind, std::vector<int> boxes, QString code);

    Kind m_kind;
    std::vector<int> m_boxes;
    QString m_code;
    bool m_optional = false;
    int m_minLength = 0;
    // The code of the second test: too short, negative, or out of range.
    QString m_secondCode;
};
