#pragma once

#include "core/data/LinesAsRead.h"
#include "core/lines/LineTable.h"
#include "core/lines/LineTableView.h"
#include "withholding/returns/LineEntryLineData.h"
#include "withholding/returns/LineEntryTotals.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace ado {
class ForwardRead;
}
namespace vb {
class Variant;
}

// The lines of a line-entry return (PND1, PND1K, PND2, PND2K) without a
// window: the working copy as a line table, its totals per income type
// into the header's boxes, its save into and load from the return's line
// table, new lines copied from the payees, removal and the duplicate
// check. The return's data says which columns and codes; nothing here
// knows one return from another.
//
// Every value reaches the database as a bound parameter. With a view set,
// each change of the table is shown by it (and the narrow columns follow
// the rows); without one the rules work on the table alone.
class LineEntryLines {
public:
    // `data` outlives the lines (a return's data is a static table).
    explicit LineEntryLines(const lineentry::LineEntryLineData& data);

    const lineentry::LineEntryLineData& data() const { return m_data; }
    LineTable& table() { return m_table; }
    const LineTable& table() const { return m_table; }
    void setView(LineTableView* view) { m_view = view; }

    // --- totals (the window calls them only while adding or editing)
    void ComputeTotals(lineentry::BoxAccess& boxes) const;
    void ClearTotals(lineentry::BoxAccess& boxes) const;
    // The lines with an income type; Save refuses a return without one.
    int countDetail() const;
    // Whether a change of the column's cells changes the totals (the type,
    // income and tax columns; a condition or a pay date does not).
    bool changesTotals(int column) const;

    // --- storage
    // No line: the grid shows the header and one blank row.
    void clearGrid();
    // The stored lines of the return numbered `number` in their stored
    // order (type, record number, name), in place of the table's, the
    // grid written once; no number or no line: the grid emptied, as
    // clearGrid. A read that fails leaves both emptied before it raises.
    void LoadDetail(const QString& number);
    // The stored lines of the return into the emptied table.
    void setGridOperation(const QString& number);
    // Replaces the stored lines of the return by the table's lines, in
    // table order, inside the caller's transaction on gConnection: a
    // failed write raises (naming the line when a cell cannot be stored)
    // and the caller rolls back. A line of nothing but empty cells is not
    // written; an empty type or condition is stored Null, a code as its
    // number, a stored type or condition that is no code as it was read.
    // Before it, when a return read before is saved: refused, as a row
    // changed by another program, when the return is gone or its lines are
    // no longer the ones the last load read (LinesAsRead).
    void SaveDetail(const QString& number) const;
    // Inside the transaction that deletes the shown return, before its
    // lines go: the same check.
    void checkBeforeDelete();
    // The lines read since the last load are the return's as read: a new
    // return has none to compare.
    void forgetRead() { m_asRead.forget(); }
    // After the transaction of a save: its lines, read back inside it, are
    // the ones the next save compares with; a save undone keeps those read
    // before.
    void saveDone(bool written);

    // --- payees and lines
    // The chooser's entries: the "all payees" entry, then every named
    // payee's name in the order the table yields them; none when there is
    // no payee at all.
    QStringList FillPayeeCombo() const;
    // New lines for the chooser's pick: entry 0 every payee (ordered by
    // the data's order), another entry the payees of that name (no entry,
    // -1: nobody). Each line takes the last line's place when that one's
    // type is empty, else goes after the last. Returns the last added line,
    // -1 when nobody was read.
    int AddGrid(int entry, const QString& entryText, const QString& number,
                const QDate& today = QDate::currentDate());
    // Lines read elsewhere, each placed as AddGrid places them; the narrow
    // columns follow. Returns the last line, -1 for none.
    int appendLines(std::vector<LineRow> lines);
    // Removes line `line` (the grid's selected line; -1, the header,
    // removes nothing); the only line goes, whatever is selected.
    void CmdDelete(int line);
    // True when two lines show the same texts in the duplicate key columns
    // (compared exactly).
    bool CheckDuplicate() const;

private:
    // The narrow columns after the rows changed.
    void applyWidths();
    // Each line in place of the last line when that one's type is empty,
    // else after the last; the lines they took shown in one pass. Returns
    // the last line taken, -1 for no line.
    int placeLines(std::vector<LineRow> lines);
    // The values of the new cells that take no payee field (fixed texts,
    // today, the return's number), each read into its column's type; the
    // others empty. Per cell of the data's new cells.
    std::vector<LineValue> newCellValues(const QString& number, const QString& today) const;
    // A new line from the payee's row; `given` from newCellValues.
    LineRow newLine(const ado::ForwardRead& payee, const std::vector<LineValue>& given) const;
    // The stored line at the read's row, into `row` (every cell written).
    void storedLine(const ado::ForwardRead& read, LineRow& row) const;
    // The value a stored field takes from line `line`; a cell it cannot
    // store raises naming the line.
    vb::Variant storedValue(const lineentry::StoredField& field, int line) const;
    // The stored lines of the return in their stored order, into
    // m_readRows; none without a number.
    void readStored(const QString& number);
    // Replaces the stored lines of the return by the table's (SaveDetail).
    void writeLines(const QString& number) const;
    // The lines read (m_readRows) into the table, shown as loaded.
    void showStored(LineTableView::LoadedPlace place = LineTableView::LoadedPlace::LastCell);
    // The query of a return's stored lines, its number bound.
    static QString loadQuery(const lineentry::LineStorage& storage);

    // The payees' queries of AddGrid, read front to back: the fields the
    // new lines take, each once, for every payee (in the data's order) or
    // for the payees of one name.
    struct PayeeQueries {
        QString all;
        QString named;
        // Per cell of the data's new cells: its field's column in the
        // queries; -1 for a cell that takes no field.
        std::vector<int> fieldColumn;
    };
    static PayeeQueries payeeQueries(const lineentry::PayeeSource& payees);

    const lineentry::LineEntryLineData& m_data;
    const QString m_loadSql;  // loadQuery of the data's storage
    // m_loadSql's read, kept from one load to the next while gConnection's
    // database stays (shared by copies: a load reads it to its end).
    mutable std::shared_ptr<ado::ForwardRead> m_loadRead;
    const PayeeQueries m_payeeQueries;
    LineTable m_table;
    // The rows a load reads into: before it, the lines the table held until
    // the load before (their storage is written over).
    std::vector<LineRow> m_readRows;
    LineTableView* m_view = nullptr;
    // The number of the return whose lines the grid shows, as LoadDetail
    // read them or SaveDetail wrote them; empty once it shows anything else.
    mutable QString m_shownNumber;
    // The lines of the return shown, as the last load read them (and, while
    // a save is under way, as it wrote them).
    mutable LinesAsRead m_asRead;
};
