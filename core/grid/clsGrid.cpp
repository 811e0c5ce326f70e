/*
 * Keeps a query's rows as text in memory and answers an unbound grid's callbacks from them. Init
 * must come first: it sets the grid, the column count and the flag column that the other methods
 * build on. Reads go by row index, while adds, edits and deletes change the rows, their flags and
 * m_changed together. Only the first m_rowCount entries of m_rows are live; the rest are spare
 * slots, and m_deleted works likewise with m_deletedCount.
 */
#include "core/grid/clsGrid.h"

#include "core/desktop/ControlHelpers.h"
#include "core/grid/GridRowBuffer.h"
#include "core/messages/RuntimeErrors.h"
#include "core/grid/UnboundGrid.h"
#include "core/values/modGen_Func.h"
#include "core/messages/modTrace.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

namespace {

constexpr int kInitialSlots = 30;
constexpr int kGrowth = 10;
// Counts, indexes and bookmarks are held as qint16, whose largest value this is.
constexpr int kMostRows = 32767;

// Null becomes an empty string, so the stored rows no longer tell the two apart.
QString textOf(const vb::Variant& value)
{
    return value.isNull() ? QString() : vb::TextOf(value);
}

[[noreturn]] void outOfRange()
{
    vb::Raise(9, QStringLiteral("Subscript out of range"));
}

}  // namespace

clsGrid::clsGrid() = default;

clsGrid::~clsGrid()
{
    m_grid = nullptr;
}

// The limit is the slots held, not m_rowCount: with 5 rows in 31 slots, row 20 passes and row 31
// raises 9. Callers that want live rows only must stay below GetMaxGrdRow.
const clsGrid::Row& clsGrid::rowAt(qint16 row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        outOfRange();
    return m_rows[size_t(row)];
}

clsGrid::Row& clsGrid::rowAt(qint16 row)
{
    if (row < 0 || row >= int(m_rows.size()))
        outOfRange();
    return m_rows[size_t(row)];
}

// A slot never filled has an empty flag and gives a null character, so IsDbRow and IsMemRow are
// both false for it.
QChar clsGrid::origin(qint16 row) const
{
    const QString& flag = rowAt(row)[size_t(m_flagColumn)];
    return flag.size() > 0 ? flag[0] : QChar();
}

QChar clsGrid::state(qint16 row) const
{
    const QString& flag = rowAt(row)[size_t(m_flagColumn)];
    return flag.size() > 1 ? flag[1] : QChar();
}

// Grows to the larger of ten more slots and just enough: 31 slots asked for row 31 become 41. The
// width applies to the new slots only, and growing can move the rows, so references taken earlier
// must not be used afterwards.
void clsGrid::ensureSlot(std::vector<Row>& store, int row, int width)
{
    if (row < int(store.size()))
        return;
    store.resize(size_t(std::max(int(store.size()) + kGrowth, row + 1)), Row(size_t(width)));
}

bool clsGrid::Init(const QString& sql, UnboundGrid& grid)
{
    WriteTrace(40, QStringLiteral("clsGridCtl[Init]:") + sql);
    try {
        m_grid = &grid;
        ado::Recordset rs;
        if (!gConnection)
            vb::Raise(91, QStringLiteral("The database is not open."));
        rs.Open(sql, *gConnection, ado::adOpenKeyset, ado::adLockOptimistic);
        int rows = 0;
        if (!rs.IsEOF()) {
            rs.MoveLast();
            rows = rs.RecordCount();
        }
        // Checked before the casts to qint16 below, which would otherwise cut the counts short.
        if (rows > kMostRows || rs.fieldCount() > kMostRows)
            vb::Raise(6, QStringLiteral("Overflow"));
        // Once rows have been loaded, a further Init must bring the same number of columns. Clear
        // does not lift this, since it leaves m_rows filled.
        if (!m_rows.empty() && rs.fieldCount() != m_columnCount)
            vb::Raise(9, QStringLiteral("Subscript out of range"));
        m_rowCount = qint16(rows);
        m_columnCount = qint16(rs.fieldCount());
        m_deletedCount = 0;
        m_flagColumn = m_columnCount;
        grid.setApproxCount(m_rowCount);
        grid.ReBind();
        m_changed = false;
        // One slot more than the larger of the row count and 30: no rows give 31 slots, 40 rows
        // give 41. The extra column holds the flag.
        m_rows.assign(size_t(std::max<int>(m_rowCount, kInitialSlots) + 1), Row(size_t(m_columnCount + 1)));
        m_deleted.assign(size_t(kInitialSlots + 1), Row(size_t(m_columnCount)));
        if (m_rowCount > 0) {
            // Counting left the cursor on the last record, so it has to go back before the load.
            rs.MoveFirst();
            for (int r = 0; !rs.IsEOF(); ++r, rs.MoveNext()) {
                for (int c = 0; c < m_columnCount; ++c)
                    m_rows[size_t(r)][size_t(c)] = textOf(rs.value(c));
                m_rows[size_t(r)][size_t(m_flagColumn)] = QStringLiteral("DN");
            }
        }
        rs.Close();
        grid.Refresh();
        return true;
    } catch (...) {
        const vb::Error e = vb::toError(std::current_exception());
        WriteTrace(40, QStringLiteral("clsGridCtl[Init] Error: ") + e.description() + QStringLiteral("Number: ")
                           + QString::number(e.number()));
        // ShowRuntimeError is handed only the procedure name, so the error is set in vb::Err
        // beforehand and cleared afterwards.
        vb::Err().set(e);
        ShowRuntimeError(QStringLiteral("Proc: Init"));
        vb::Err().Clear();
        return false;
    }
}

// StartLocation itself is not delivered: from bookmark 4 the rows start at 5 going forward, or at
// 3 going back. Null starts at the first row, or at the last when reading back. Prior rows are
// delivered nearest first, in falling order.
void clsGrid::UnboundReadData(GridRowBuffer& RowBuf, const vb::Variant& StartLocation, bool ReadPriorRows)
{
    const int step = ReadPriorRows ? -1 : 1;
    int row = 0;
    if (StartLocation.isNull())
        row = ReadPriorRows ? m_rowCount - 1 : 0;
    else
        row = vb::CInt(vb::CLng(StartLocation) + step);
    int delivered = 0;
    for (int r = 0; r < RowBuf.RowCount; ++r) {
        if (row < 0 || row >= m_rowCount)
            break;
        for (int c = 0; c < m_columnCount; ++c)
            RowBuf.setValue(r, c, m_rows[size_t(row)][size_t(c)]);
        RowBuf.setBookmark(r, qint16(row));
        row += step;
        ++delivered;
    }
    // A count lower than the one asked for tells the grid that the rows ran out.
    RowBuf.RowCount = delivered;
}

// Null stands for just outside the rows: with 10 rows, offset 1 gives index 0 and offset -1 gives
// index 9. A target outside the rows gives Null and leaves ApproximatePosition unchanged;
// otherwise the position counts from 1.
void clsGrid::UnboundGetRelativeBookmark(const vb::Variant& StartLocation, qint32 OffSet, vb::Variant& NewLocation,
                                         qint32& ApproximatePosition)
{
    qint32 index = 0;
    if (StartLocation.isNull())
        index = OffSet < 0 ? OffSet + m_rowCount : OffSet - 1;
    else
        index = vb::CLng(StartLocation) + OffSet;
    if (index < 0 || index >= m_rowCount) {
        NewLocation = vb::Null;
        return;
    }
    NewLocation = qint16(index);
    ApproximatePosition = index + 1;
}

void clsGrid::UnboundAddData(GridRowBuffer& RowBuf, vb::Variant& NewRowBookmark)
{
    const int row = m_rowCount;
    ensureSlot(m_rows, row, m_columnCount + 1);
    // The slot may still hold a copy left behind by UnboundDeleteRow, so every column and the flag
    // are overwritten.
    for (int c = 0; c < m_columnCount; ++c)
        m_rows[size_t(row)][size_t(c)] = textOf(RowBuf.Value(0, c));
    m_rows[size_t(row)][size_t(m_flagColumn)] = QStringLiteral("MA");
    NewRowBookmark = qint16(row);
    m_rowCount = vb::AddInt(m_rowCount, 1);
    m_changed = true;
}

void clsGrid::UnboundWriteData(GridRowBuffer& RowBuf, const vb::Variant& WriteLocation)
{
    const qint16 row = vb::CInt(WriteLocation);
    Row& stored = rowAt(row);
    for (int c = 0; c < m_columnCount; ++c) {
        // A Null in the buffer leaves the stored value alone; an empty string does replace it.
        if (!RowBuf.Value(0, c).isNull())
            stored[size_t(c)] = vb::TextOf(RowBuf.Value(0, c));
    }
    // An added row stays added however often it is edited.
    if (!IsAddRow(row))
        SetRowFlag(row, QStringLiteral("?E"));
    m_changed = true;
}

void clsGrid::UnboundDeleteRow(const vb::Variant& Bookmark)
{
    const qint16 row = vb::CInt(Bookmark);
    if (IsDbRow(row)) {
        SetRowFlag(row, QStringLiteral("?D"));
        ensureSlot(m_deleted, m_deletedCount, m_columnCount);
        const Row& stored = rowAt(row);
        // Copied without its flag, and before the shift below overwrites the row.
        m_deleted[size_t(m_deletedCount)] = Row(stored.begin(), stored.begin() + m_columnCount);
        m_changed = true;
        m_deletedCount = vb::AddInt(m_deletedCount, 1);
    } else {
        // A row never saved leaves nothing to undo when it was the only change.
        m_changed = m_rowCount != 1;
    }
    // Later rows move down one place, and their bookmarks with them: after row 2 of 5 goes, the
    // old rows 3 and 4 are 2 and 3. Slot 4 keeps a stale copy outside the live range.
    for (int r = row; r + 1 < m_rowCount; ++r)
        m_rows[size_t(r)] = m_rows[size_t(r) + 1];
    m_rowCount = qint16(m_rowCount - 1);
    if (m_grid)
        m_grid->setApproxCount(m_rowCount);
}

// Each letter is settled on its own: "?E" on "DN" gives "DE", and "?D" on "MA" gives "MD". A
// letter found in neither the new nor the stored flag becomes a space.
void clsGrid::SetRowFlag(qint16 row, const QString& flag)
{
    QString& stored = rowAt(row)[size_t(m_flagColumn)];
    const QChar first = flag.size() > 0 && flag[0] != QLatin1Char('?') ? flag[0] : (stored.size() > 0 ? stored[0] : QChar(' '));
    const QChar second = flag.size() > 1 && flag[1] != QLatin1Char('?') ? flag[1] : (stored.size() > 1 ? stored[1] : QChar(' '));
    stored = QString(first) + second;
}

void clsGrid::SetAllRowFlag(const QString& flag)
{
    for (qint16 r = 0; r < m_rowCount; ++r)
        SetRowFlag(r, flag);
}

// Visible row plus the first visible row's bookmark: row 3 with first row 10 is index 13. A
// vb::Error raised here goes to the caller, and ComputeTotal relies on catching it.
int clsGrid::currentIndex() const
{
    return vb::AddInt(vb::CInt(qint32(m_grid->Row())), vb::CInt(m_grid->FirstRow()));
}

// Compares exact text, so case counts. The current row is skipped because it would match itself.
// With an empty column list, any other row counts as a match and the answer is false.
bool clsGrid::Unique(const std::vector<int>& columns) const
{
    if (m_rowCount == 0)
        return true;
    const int current = currentIndex();
    for (int r = 0; r < m_rowCount; ++r) {
        if (r == current)
            continue;
        size_t same = 0;
        for (int c : columns) {
            if (m_rows[size_t(r)].at(size_t(c)) == vb::TextOf(m_grid->ColumnValue(c)))
                ++same;
        }
        if (same == columns.size())
            return false;
    }
    return true;
}

vb::Variant clsGrid::GetGrdRow(qint16 row, qint16 column) const
{
    if (row == -1)
        return {};
    // Column m_columnCount is allowed and reads the flag. A column past that throws
    // std::out_of_range from at(), not run-time error 9.
    return rowAt(row).at(size_t(column));
}

// Neither the row's flag nor m_changed is touched, so the change alone does not show in IsEditRow
// or IsUpdate.
void clsGrid::SetGrdRow(qint16 row, qint16 column, const vb::Variant& value)
{
    rowAt(row).at(size_t(column)) = vb::TextOf(value);
}

void clsGrid::SetCurGrdRow(qint16 column, const vb::Variant& value)
{
    if (m_rowCount <= 0)
        return;
    const qint32 row = ToWholeNumber(QString::number(m_grid->Row())) + ToWholeNumber(vb::TextOf(m_grid->FirstRow()));
    SetGrdRow(vb::CInt(row), column, value);
}

// Limited by the slots held, not by the deleted count; callers loop below GetMaxGrdDelRow to get
// real rows.
QString clsGrid::GetGrdDelRow(qint16 row, qint16 column) const
{
    if (row < 0 || row >= int(m_deleted.size()))
        outOfRange();
    return m_deleted[size_t(row)].at(size_t(column));
}

void clsGrid::GetAllGrdRow(qint16 row, std::vector<QString>& values) const
{
    if (int(values.size()) < m_columnCount)
        outOfRange();
    const Row& stored = rowAt(row);
    std::copy(stored.begin(), stored.begin() + m_columnCount, values.begin());
}

void clsGrid::GetAllGrdDelRow(qint16 row, std::vector<QString>& values) const
{
    if (int(values.size()) < m_columnCount)
        outOfRange();
    for (qint16 c = 0; c < m_columnCount; ++c)
        values[size_t(c)] = GetGrdDelRow(row, c);
}

void clsGrid::SaveData()
{
    m_deletedCount = 0;
    SetAllRowFlag(QStringLiteral("DN"));
    m_changed = false;
}

void clsGrid::ActiveAnotherRow()
{
    if (m_rowCount == 0)
        return;
    const int row = m_grid->Row();
    // Kept so that the view can be put back if the moves scroll the grid.
    const vb::Variant first = m_grid->FirstRow();
    m_grid->setRow(row == 0 ? 1 : 0);
    m_grid->setRow(row);
    m_grid->setFirstRow(first);
}

bool clsGrid::CurRowIsMem() const
{
    if (m_rowCount == 0)
        return true;
    const int current = currentIndex();
    // An index equal to m_rowCount is the line below the last row, not yet stored. It is tested
    // first so that IsMemRow is not asked about a row that does not exist.
    return current == m_rowCount || IsMemRow(qint16(current));
}

void clsGrid::Clear()
{
    // The counts drop to 0 before ReBind, so the callbacks it triggers deliver no rows.
    m_deletedCount = 0;
    m_rowCount = 0;
    if (!m_grid)
        return;
    m_grid->setRedrawHeld(1);
    m_grid->setApproxCount(0);
    m_grid->ReBind();
    m_grid->Refresh();
    m_grid->setRedrawHeld(0);
}

std::optional<std::vector<Money>> clsGrid::ComputeTotal(const std::vector<int>& columns) const
{
    if (!m_grid)
        return std::nullopt;  // before Init: no grid at all
    int current = 0;
    try {
        current = currentIndex();
    } catch (const vb::Error&) {
        return std::nullopt;  // the grid gives no row to count from
    }
    std::vector<Money> totals;
    totals.reserve(columns.size());
    // Declared outside the column loop on purpose: columns adding up to 100 and 50 give 100 and
    // 150.
    Money sum;
    for (const int column : columns) {
        // Stops short of m_columnCount, where the flag is, so a flag is never added as an amount.
        if (column < 0 || column >= m_columnCount)
            outOfRange();
        for (int r = 0; r < m_rowCount; ++r) {
            // The current row is read from the grid so that typing not yet written back counts. A
            // new line below the last row has index m_rowCount, which the loop never reaches, so
            // it is left out.
            const vb::Variant value =
                r == current ? m_grid->ColumnValue(column) : vb::Variant(m_rows[size_t(r)][size_t(column)]);
            sum += ToMoney(value);
        }
        // The sum goes on over the next column.
        totals.push_back(sum);
    }
    return totals;
}

bool clsGrid::ComputeTotalToTextBox(const std::vector<int>& columns, forms::TextBox* txt0, forms::TextBox* txt1,
                                    forms::TextBox* txt2, forms::TextBox* txt3) const
{
    forms::TextBox* const boxes[] = {txt0, txt1, txt2, txt3};
    // Tested before anything is added up or shown, so the boxes keep their text when this raises.
    if (columns.size() > std::size(boxes))
        outOfRange();
    const auto totals = ComputeTotal(columns);
    if (!totals)
        return false;
    for (size_t i = 0; i < std::size(boxes); ++i)
        SetTextIfPresent(boxes[i], i < totals->size() ? (*totals)[i].toPlainString() : QString());
    return true;
}
