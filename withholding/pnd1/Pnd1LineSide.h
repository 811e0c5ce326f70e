#pragma once

#include "withholding/returns/LineEntryLines.h"

#include <QString>
#include <QStringList>

// The lines of a PND1 return: one line per employee and income type, taken
// from the employees on file, stored in PND1_DETAIL under the return's ID.
// Columns of the working copy, numbered as the grid shows them:
//   0 mark (always empty), 1 income type "ประเภท 1".."ประเภท 5",
//   2 employee name, 3 pay date "dd/mm/yy" (Buddhist year), 4 income,
//   5 tax, 6 condition text, 7 the return's ID, 8 employee number,
//   9 card id, 10 tax id, 11 the stored line's id.
class Pnd1LineSide : public LineEntryLines {
public:
    enum Column : int {
        ColMark = 0,
        ColType = 1,
        ColName = 2,
        ColDate = 3,
        ColIncome = 4,
        ColTax = 5,
        ColCondition = 6,
        ColReturnId = 7,
        ColEmployeeNo = 8,
        ColCardId = 9,
        ColVatId = 10,
        ColLineId = 11,
        ColumnCount = 12,
    };

    Pnd1LineSide();

    // The income types' and conditions' texts; a code is its place + 1.
    static const QStringList& TypeTexts();
    static const QStringList& ConditionTexts();

    LineTable& table() override { return m_table; }
    int typeColumn() const override { return ColType; }
    QStringList payeeChoices() override;
    int addPayees(int choice, const QString& name, const QString& returnId) override;
    void removeLine(int row) override;
    bool hasDuplicate() const override;
    LineTotals totals() const override;
    void load(const QString& returnId) override;
    void save(const QString& returnId) override;
    void remove(const QString& returnId) override;

private:
    LineTable m_table;
};
