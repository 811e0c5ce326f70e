#pragma once

#include "core/values/Money.h"
#include "platform/vb/Variant.h"

#include <QString>

#include <optional>
#include <vector>

class GridRowBuffer;
class UnboundGrid;

namespace forms {
class TextBox;
}

// The rows of one query kept in memory for a grid in unbound mode
// (UnboundGrid): loaded once by Init, served to the grid, taken back as the
// user adds, edits and deletes. Each row carries a two-letter flag: where
// it came from ("D" the database, "M" added in memory) and what happened to
// it ("N" nothing, "A" added, "E" edited, "D" deleted). Deleted database
// rows are kept apart for the window to delete. Nothing is written here: a
// window reads the rows and flags, writes the changes itself and calls
// SaveData. Rows and columns count from 0; a row's bookmark is its index.
class clsGrid {
public:
    clsGrid();
    ~clsGrid();
    clsGrid(const clsGrid&) = delete;
    clsGrid& operator=(const clsGrid&) = delete;

    UnboundGrid* GetGridCtl() const { return m_grid; }
    // Loads the rows of `sql` on gConnection; false (after showing why)
    // when it cannot.
    bool Init(const QString& sql, UnboundGrid& grid);

    // The grid's callbacks.
    void UnboundReadData(GridRowBuffer& RowBuf, const vb::Variant& StartLocation, bool ReadPriorRows);
    void UnboundGetRelativeBookmark(const vb::Variant& StartLocation, qint32 OffSet, vb::Variant& NewLocation,
                                    qint32& ApproximatePosition);
    void UnboundAddData(GridRowBuffer& RowBuf, vb::Variant& NewRowBookmark);
    void UnboundWriteData(GridRowBuffer& RowBuf, const vb::Variant& WriteLocation);
    void UnboundDeleteRow(const vb::Variant& Bookmark);

    // "?" in either place keeps that letter.
    void SetRowFlag(qint16 row, const QString& flag);
    void SetAllRowFlag(const QString& flag);
    bool IsEditRow(qint16 row) const { return state(row) == QLatin1Char('E'); }
    bool IsAddRow(qint16 row) const { return state(row) == QLatin1Char('A'); }
    bool IsDelRow(qint16 row) const { return state(row) == QLatin1Char('D'); }
    bool IsNormalRow(qint16 row) const { return state(row) == QLatin1Char('N'); }
    bool IsDbRow(qint16 row) const { return origin(row) == QLatin1Char('D'); }
    bool IsMemRow(qint16 row) const { return origin(row) == QLatin1Char('M'); }

    // False when another row holds in every listed column what the grid's
    // current row shows.
    bool Unique(const std::vector<int>& columns) const;

    qint16 GetMaxGrdRow() const { return m_rowCount; }
    // Empty for row -1.
    vb::Variant GetGrdRow(qint16 row, qint16 column) const;
    void SetGrdRow(qint16 row, qint16 column, const vb::Variant& value);
    void SetCurGrdRow(qint16 column, const vb::Variant& value);
    qint16 GetMaxGrdDelRow() const { return m_deletedCount; }
    QString GetGrdDelRow(qint16 row, qint16 column) const;
    qint16 GetMaxGrdCol() const { return m_columnCount; }
    // Into elements 0 to column count - 1 (raises 9 when there are fewer).
    void GetAllGrdRow(qint16 row, std::vector<QString>& values) const;
    void GetAllGrdDelRow(qint16 row, std::vector<QString>& values) const;

    // After the window wrote the changes: every row "DN", none deleted.
    void SaveData();
    bool IsUpdate() const { return m_changed; }
    // Moves the grid's current row away and back (the grid then writes
    // what is being typed).
    void ActiveAnotherRow();
    bool CurRowIsMem() const;
    void Clear();

    // Running totals over the listed columns, in their order: element k is
    // the sum of every row's amount (ToMoney) in columns[0] to columns[k].
    // The grid's current row counts with what the grid shows. Nothing when
    // the grid gives no current row; a column beyond the rows raises 9.
    std::optional<std::vector<Money>> ComputeTotal(const std::vector<int>& columns) const;
    // ComputeTotal into up to four boxes (each may be absent; a box without
    // a listed column is emptied), as plain digits ("123.5"). False, the
    // boxes untouched, when there is no total; more than four columns raise 9.
    bool ComputeTotalToTextBox(const std::vector<int>& columns, forms::TextBox* txt0,
                               forms::TextBox* txt1 = nullptr, forms::TextBox* txt2 = nullptr,
                               forms::TextBox* txt3 = nullptr) const;

    // Row slots held, for the capacity rule (at least 31 after Init).
    int RowSlots() const { return int(m_rows.size()); }
    int DeletedRowSlots() const { return int(m_deleted.size()); }

private:
    using Row = std::vector<QString>;
    QChar origin(qint16 row) const;
    QChar state(qint16 row) const;
    const Row& rowAt(qint16 row) const;
    Row& rowAt(qint16 row);
    // Makes room for `row` in a store, by at least ten slots.
    void ensureSlot(std::vector<Row>& store, int row, int width);
    int currentIndex() const;

    std::vector<Row> m_rows;     // values, then the flag at m_flagColumn
    std::vector<Row> m_deleted;  // values only
    UnboundGrid* m_grid = nullptr;
    qint16 m_rowCount = 0;
    qint16 m_deletedCount = 0;
    qint16 m_columnCount = 0;
    qint16 m_flagColumn = 0;
    bool m_changed = false;
};
