#pragma once

#include <QString>

#include <functional>

// What the company row must hold before it is saved, checked in the order
// the user is told of it; each failing check has the message code of the
// catalogue that says what to correct. Rates are percentages from 0 to
// 100; the lowest and highest wage of a contribution are zero or more;
// the branch number of the returns is up to five digits, or empty;
// the date of the withholding approval letter is a date, or empty.
class CompanySaveChecks {
public:
    // Box numbers of the company window (columns of the record, in order).
    enum Box {
        Name = 1, TaxId = 2, SocialSecurityAccount = 6, SocialSecurityBranch = 7, ContributionRate = 8,
        TaxBranch = 9, DeductionRate = 10, LowestWage = 21, HighestWage = 22, LetterDate = 24, VatRate = 36,
        BranchName = 43, EmployerRate = 44
    };

    // A check that failed: its message code and the box it read.
    struct Failure {
        QString code;
        int box = -1;
    };

    // The first check that fails, an empty code when all pass. `text(box)`
    // is the text the box holds.
    static Failure First(const std::function<QString(int)>& text);
    // The code of a rate typed into rate box `box` that is no number, or
    // none from 0 to 100; empty when it is one, or empty (the save tells
    // of an empty box).
    static QString RateFailure(int box, const QString& text);
    // Its code alone.
    static QString FirstFailure(const std::function<QString(int)>& text) { return First(text).code; }
};
