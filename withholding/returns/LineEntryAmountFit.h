#pragma once

#include "core/returns/FormAmountFit.h"
#include "core/values/Money.h"

#include <QString>

#include <map>
#include <vector>

namespace lineentry {

struct PrintSource;

// The largest amount a line-entry window takes into a line's income or
// rate cell, the surcharge and a total (hundreds of millions of baht): its
// grid's income columns and its totals boxes show it whole.
Money LargestAmount();
// The largest tax of a line: the narrowest tax columns of the grids show
// no more, and a line's tax is a part of its income.
Money LargestLineTax();
// The largest rate of a line, in percent: the grids' narrow rate columns
// show no more.
Money LargestRate();

// Where a line-entry return's forms print its amounts, measured against
// the layouts of its print plan in the program folder: the cover's boxes
// of the header's amounts (the whole baht printed apart from the satang)
// and the attachment pages' fields of the grid's amount columns (a money
// column's baht apart from its satang; a rate as the grid shows it). For
// a layout the folder lacks, the window's own limits alone hold.
class FormAmounts {
public:
    // The forms of `print` (none: no form, the window's limits alone);
    // `formName` is the form as its title reads ("ภ.ง.ด.1"). The grid's
    // `incomeColumn` takes no more than LargestAmount(), its `taxColumn` no
    // more than LargestLineTax(), and any other amount column of it (a
    // rate) no more than LargestRate().
    FormAmounts(const PrintSource* print, QString formName, int incomeColumn, int taxColumn);

    // Whether the amount of header box `box` prints whole on the cover (a
    // box the cover prints no amount of: always), and is no larger than
    // LargestAmount().
    bool boxFits(int box, const Money& amount) const;
    // The same for an amount of grid column `column` on the pages, and no
    // larger than the column takes.
    bool cellFits(int column, const Money& amount) const;
    // The header boxes the cover prints an amount of, in the cover's order.
    const std::vector<int>& coverBoxes() const { return m_coverOrder; }

    // The refusal of the amount `typed` into the box named `name`.
    QString refusal(const QString& name, const QString& typed) const;

private:
    struct PageField {
        QString field;
        bool bahtApart = true;
    };
    QString m_formName;
    int m_incomeColumn = -1;
    int m_taxColumn = -1;
    returns::FormAmountFit m_cover;
    returns::FormAmountFit m_pages;
    std::map<int, QString> m_coverFields;
    std::vector<int> m_coverOrder;
    std::map<int, PageField> m_pageFields;
};

}  // namespace lineentry
