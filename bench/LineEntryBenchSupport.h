#pragma once

// Shared by the benchmarks of the line-entry returns (PND1, PND1K, PND2):
// the window's grid with its lines, header boxes kept in a map, and each
// measure beside its floor, run over whichever return's data is given:
//
// - load: `LoadDetail` into the grid, against the detail query (same
//   filter, same order) prepared once and stepped raw, every column read;
//   and against the same read with each cell's shown text made by hand
//   and written into the same grid (the floor of the window's work);
// - add all: `AddGrid` of every payee into the emptied grid, against the
//   payees' query prepared once and read raw; and against the same read
//   with the new lines' texts written into the emptied grid;
// - totals: `ComputeTotals`, against the same typed amounts summed per
//   filed type in a plain loop and the same texts written into the same
//   boxes (TotalsRawWritten); TotalsRawLoop sums alone, writing nothing;
// - save: `SaveDetail` between BeginTrans and CommitTrans, against BEGIN,
//   the delete, a prepared INSERT a line and COMMIT, the same values stored
//   with the same checks (SaveRawSqliteSameChecks; SaveRawSqlite binds
//   without a check); SaveRawSqliteSameChecksHeldAndReadBack adds what the
//   save of a return read before does in its transaction: the header row
//   held and the stored lines compared with the kept ones first, the lines
//   read back and kept last;
// - pages: the page rows built by `createRecordset`, against the same rows
//   written straight from the cells in page order, by position;
// - print: the cover and the pages through the report engine to PDF,
//   against the same laid-out pages drawn with QPainter directly.
#include "SmokeRun.h"
#include "AdoBenchSupport.h"
#include "BenchApplication.h"
#include "BenchDatabases.h"
#include "DirectDrawing.h"
#include "ExportBenchSupport.h"
#include "RawLinesAsRead.h"

#include "core/linegrid/LineGridView.h"
#include "core/returns/ReturnPrintPlan.h"
#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/JetTranslatorExpressions.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "withholding/returns/LineEntryLines.h"
#include "withholding/returns/LineEntryPrint.h"
#include "withholding/returns/LineEntryTotals.h"
#include "withholding/returns/LineEntryValues.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Header boxes kept by number, as the window's boxes would hold them.
class MapBoxes : public lineentry::BoxAccess {
public:
    MapBoxes() = default;
    MapBoxes(std::initializer_list<std::pair<const int, QString>> texts) : m_texts(texts) {}

    QString boxText(int box) const override
    {
        const auto it = m_texts.find(box);
        return it == m_texts.end() ? QString() : it->second;
    }
    void setBoxText(int box, const QString& text) override { m_texts[box] = text; }
    lineentry::BoxReader reader() const
    {
        return [this](int box) { return boxText(box); };
    }

private:
    std::map<int, QString> m_texts;
};

// A window's grid and the lines shown in it.
struct ShownLines {
    forms::Form form;
    forms::FlexGrid grid{form, QStringLiteral("MSHFlexGrid1")};
    LineEntryLines lines;
    LineGridView view{grid, lines.table(), {}};

    ShownLines(const QString& window, const lineentry::LineEntryLineData& data) : form(window), lines(data)
    {
        view.setUp();
        view.layOut();
        lines.setView(&view);
    }
};

inline int storedLineCount(const lineentry::LineEntryLineData& data, const QString& number)
{
    sqlite3_stmt* count = prepare(gConnection->handle(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                                             .arg(data.storage.table, data.storage.returnField));
    bindText(count, 1, number);
    sqlite3_step(count);
    const int n = sqlite3_column_int(count, 0);
    sqlite3_finalize(count);
    return n;
}

// --- load ------------------------------------------------------------------------

inline void measureLoad(benchmark::State& state, const QString& window, const lineentry::LineEntryLineData& data,
                        const QString& number, int lineCount)
{
    ShownLines shown(window, data);
    for (auto _ : state) {
        shown.lines.LoadDetail(number);
        QApplication::processEvents();
    }
    if (shown.lines.table().lineCount() != lineCount || shown.grid.Rows() != lineCount + 1)
        state.SkipWithError("the grid does not show the return's lines");
}

inline void measureLoadTableOnly(benchmark::State& state, const lineentry::LineEntryLineData& data,
                                 const QString& number)
{
    LineEntryLines lines(data);
    for (auto _ : state)
        lines.LoadDetail(number);
}

inline void measureLoadRaw(benchmark::State& state, const lineentry::LineEntryLineData& data, const QString& number,
                           int lineCount)
{
    sqlite3_stmt* query =
        prepare(gConnection->handle(), QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")
                                           .arg(data.storage.table, data.storage.returnField, data.storage.order));
    int rows = 0;
    for (auto _ : state) {
        sqlite3_reset(query);
        bindText(query, 1, number);
        rows = readAllColumns(query);
    }
    sqlite3_finalize(query);
    if (rows != lineCount)
        state.SkipWithError("the raw read missed lines");
}

// The text a coded cell shows: its column's entry for the code, else the
// code's number.
inline QString shownCode(const LineColumn& column, int code)
{
    for (const LineListEntry& entry : column.entries)
        if (entry.code == code)
            return entry.text;
    return QString::number(code);
}

// A stored amount's text as a cell shows it: a real or whole number as
// its amount to the satang, a text in "#,##0.00" read and written again.
inline QString shownStoredAmount(sqlite3_stmt* query, int at)
{
    switch (sqlite3_column_type(query, at)) {
    case SQLITE_NULL: return QString();
    case SQLITE_INTEGER: return Money::fromWhole(sqlite3_column_int64(query, at)).format();
    case SQLITE_FLOAT: {
        // To the ten-thousandth as the engine reads a stored real, CCur's
        // rule only for a value that falls near a half.
        const double amount = sqlite3_column_double(query, at);
        const double scaled = std::nearbyint(amount * Money::Scale);
        if (std::fabs(std::fabs(amount * Money::Scale - scaled) - 0.5) > 1e-6)
            return Money::fromScaled(qint64(scaled)).format();
        return Money::fromDouble(amount).format();
    }
    default: return Money::parse(columnText(query, at)).format();
    }
}

// The grid's rows from `firstRow` on given the texts, as the window's grid
// shows them: rows added, every cell's text and its column's alignment and
// font, the narrowing columns' widths, the last cell made current.
inline void fillGridByHand(ShownLines& shown, int firstRow, std::vector<std::vector<QString>> texts,
                           const std::vector<forms::FlexGrid::ColumnCells>& formats)
{
    forms::FlexGrid& grid = shown.grid;
    const int lastRow = firstRow + int(texts.size()) - 1;
    grid.setRows(lastRow + 1);
    grid.setRowTexts(firstRow, std::move(texts), formats, forms::FlexGrid::OtherFormats::Fresh);
    grid.setRow(lastRow);
    grid.setCol(grid.Cols() - 1);
    const std::vector<LineColumn>& columns = shown.lines.table().columns();
    for (int c = 0; c < int(columns.size()); ++c)
        if (columns[size_t(c)].narrowWidth >= 0 && !columns[size_t(c)].hidden)
            grid.setColWidth(c, grid.Rows() > 9 ? columns[size_t(c)].narrowWidth : columns[size_t(c)].width);
}

inline std::vector<forms::FlexGrid::ColumnCells> gridFormats(const std::vector<LineColumn>& columns)
{
    std::vector<forms::FlexGrid::ColumnCells> formats;
    for (const LineColumn& column : columns)
        formats.push_back({column.alignment, column.cellFontName, column.cellFontSize});
    return formats;
}

// Whether `shown`'s grid shows every cell as the window's grid `window`
// does; a floor that shows other texts is no floor of the window's work.
inline bool sameGridTexts(const forms::FlexGrid& shown, const forms::FlexGrid& window)
{
    if (shown.Rows() != window.Rows() || shown.Cols() != window.Cols())
        return false;
    for (int r = 0; r < shown.Rows(); ++r)
        for (int c = 0; c < shown.Cols(); ++c)
            if (shown.TextMatrix(r, c) != window.TextMatrix(r, c))
                return false;
    return true;
}

// The detail query of the window's load, by hand: the stored fields, the
// return's number and the line's record number, the same filter and order.
inline QString rawDetailQuery(const lineentry::LineStorage& storage)
{
    QStringList names;
    for (const auto& field : storage.fields)
        names << field.name;
    names << storage.returnField << storage.lineIdField;
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
        .arg(names.join(QStringLiteral(", ")), storage.table, storage.returnField, storage.order);
}

// The floor that does the window's work: the fields the grid shows read
// raw (the same filter and order), each cell's shown text made by hand
// (an amount "#,##0.00", a type or condition as its entry's text), and
// the texts written into the same grid in one pass.
inline void measureLoadRawShown(benchmark::State& state, const QString& windowName,
                                const lineentry::LineEntryLineData& data, const QString& number, int lineCount)
{
    using lineentry::StoredKind;
    const lineentry::LineStorage& storage = data.storage;
    sqlite3_stmt* query = prepare(gConnection->handle(), rawDetailQuery(storage));
    ShownLines shown(windowName, data);
    shown.grid.setAllowUserResizing(forms::FlexGrid::flexResizeBoth);
    const std::vector<LineColumn>& columns = data.columns;
    const std::vector<forms::FlexGrid::ColumnCells> formats = gridFormats(columns);
    int rows = 0;
    for (auto _ : state) {
        sqlite3_reset(query);
        bindText(query, 1, number);
        std::vector<std::vector<QString>> texts;
        while (sqlite3_step(query) == SQLITE_ROW) {
            std::vector<QString> row(columns.size());
            int at = 0;
            for (const auto& field : storage.fields) {
                QString& text = row[size_t(field.column)];
                switch (field.kind) {
                case StoredKind::TypeCode:
                case StoredKind::Condition:
                    if (sqlite3_column_type(query, at) != SQLITE_NULL)
                        text = shownCode(columns[size_t(field.column)], sqlite3_column_int(query, at));
                    break;
                case StoredKind::Amount:
                case StoredKind::FormattedText: text = shownStoredAmount(query, at); break;
                default: text = columnText(query, at); break;
                }
                ++at;
            }
            if (storage.returnColumn >= 0)
                row[size_t(storage.returnColumn)] = columnText(query, at);
            if (storage.lineIdColumn >= 0)
                row[size_t(storage.lineIdColumn)] = columnText(query, at + 1);
            texts.push_back(std::move(row));
        }
        rows = int(texts.size());
        fillGridByHand(shown, 1, std::move(texts), formats);
        QApplication::processEvents();
    }
    sqlite3_finalize(query);
    ShownLines window(windowName, data);
    window.lines.LoadDetail(number);
    if (rows != lineCount || shown.grid.Rows() != lineCount + 1)
        state.SkipWithError("the raw read missed lines");
    else if (!sameGridTexts(shown.grid, window.grid))
        state.SkipWithError("the floor's grid does not show the window's texts");
}

// --- add all payees ---------------------------------------------------------------

// `AddGrid` of every payee into the window's emptied grid.
inline void measureAddAll(benchmark::State& state, const QString& window, const lineentry::LineEntryLineData& data,
                          const QString& number, int payeeCount)
{
    ShownLines shown(window, data);
    for (auto _ : state) {
        shown.lines.clearGrid();
        shown.lines.AddGrid(0, data.payees.allEntry, number);
        QApplication::processEvents();
    }
    if (shown.lines.table().lineCount() != payeeCount || shown.grid.Rows() != payeeCount + 1)
        state.SkipWithError("not a line per payee");
}

// The floor: the payees' query (every column, the same filter and order)
// prepared once and stepped raw, every column read into QString.
inline void measureAddAllRaw(benchmark::State& state, const lineentry::PayeeSource& payees, int payeeCount)
{
    const QString filter =
        payees.filterField.isEmpty() ? QString() : QStringLiteral(" WHERE %1 = ?").arg(payees.filterField);
    sqlite3_stmt* query =
        prepare(gConnection->handle(),
                QStringLiteral("SELECT * FROM %1%2 ORDER BY %3").arg(payees.table, filter, payees.allOrder));
    int rows = 0;
    for (auto _ : state) {
        sqlite3_reset(query);
        if (!filter.isEmpty())
            bindText(query, 1, payees.filterValue);
        rows = readAllColumns(query);
    }
    sqlite3_finalize(query);
    if (rows != payeeCount)
        state.SkipWithError("the raw read missed payees");
}

// How a floor orders the payees: by the keys of the data's order as SQLite
// compares the columns (an index of them may give the rows in order), or
// each key in the Thai text order the program's dialect sorts text keys by
// (the order the window's lines come in, whatever the texts).
enum class PayeeOrder { ColumnsOwn, ThaiText };

inline QString payeeOrderSql(const QString& order, PayeeOrder how)
{
    if (how == PayeeOrder::ColumnsOwn)
        return order;
    QStringList keys = order.split(QLatin1Char(','));
    for (QString& key : keys)
        key = key.trimmed() + QStringLiteral(" COLLATE ") + QLatin1String(ado::JetExpressionTranslator::ThaiCollation);
    return keys.join(QStringLiteral(", "));
}

// The floor that does the window's work: the emptied grid, the fields new
// lines take read raw (the same filter and order), each new line's shown
// texts made by hand (the fixed texts, today's date, an amount "#,##0.00")
// and written into the same grid in one pass.
inline void measureAddAllRawShown(benchmark::State& state, const QString& windowName,
                                  const lineentry::LineEntryLineData& data, const QString& number, int payeeCount,
                                  PayeeOrder order = PayeeOrder::ColumnsOwn)
{
    using lineentry::NewCellSource;
    const lineentry::PayeeSource& payees = data.payees;
    QStringList fields;
    std::vector<int> fieldAt;
    for (const auto& cell : payees.cells) {
        int at = -1;
        if (cell.source == NewCellSource::Field || cell.source == NewCellSource::AmountField) {
            for (int f = 0; f < int(fields.size()) && at < 0; ++f)
                if (fields[f].compare(cell.value, Qt::CaseInsensitive) == 0)
                    at = f;
            if (at < 0) {
                at = int(fields.size());
                fields << cell.value;
            }
        }
        fieldAt.push_back(at);
    }
    const QString filter =
        payees.filterField.isEmpty() ? QString() : QStringLiteral(" WHERE %1 = ?").arg(payees.filterField);
    sqlite3_stmt* query = prepare(gConnection->handle(), QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
                                                             .arg(fields.join(QStringLiteral(", ")), payees.table,
                                                                  filter, payeeOrderSql(payees.allOrder, order)));
    ShownLines shown(windowName, data);
    const std::vector<forms::FlexGrid::ColumnCells> formats = gridFormats(data.columns);
    int rows = 0;
    for (auto _ : state) {
        // The grid emptied to its blank row.
        shown.grid.setRows(2);
        shown.grid.setRowTexts(1, {std::vector<QString>()}, {}, forms::FlexGrid::OtherFormats::Fresh);
        const QDate today = QDate::currentDate();
        const QString todayText = QStringLiteral("%1/%2/%3")
                                      .arg(today.day(), 2, 10, QLatin1Char('0'))
                                      .arg(today.month(), 2, 10, QLatin1Char('0'))
                                      .arg((today.year() + 543) % 100, 2, 10, QLatin1Char('0'));
        sqlite3_reset(query);
        if (!filter.isEmpty())
            bindText(query, 1, payees.filterValue);
        std::vector<std::vector<QString>> texts;
        while (sqlite3_step(query) == SQLITE_ROW) {
            std::vector<QString> row(data.columns.size());
            for (size_t c = 0; c < payees.cells.size(); ++c) {
                const auto& cell = payees.cells[c];
                QString& text = row[size_t(cell.column)];
                switch (cell.source) {
                case NewCellSource::Fixed: text = cell.value; break;
                case NewCellSource::Field: text = columnText(query, fieldAt[c]); break;
                case NewCellSource::AmountField: text = shownStoredAmount(query, fieldAt[c]); break;
                case NewCellSource::Today: text = todayText; break;
                case NewCellSource::ReturnNumber: text = number; break;
                }
            }
            texts.push_back(std::move(row));
        }
        rows = int(texts.size());
        fillGridByHand(shown, 1, std::move(texts), formats);
        QApplication::processEvents();
    }
    sqlite3_finalize(query);
    ShownLines window(windowName, data);
    window.lines.AddGrid(0, payees.allEntry, number);
    if (rows != payeeCount || shown.grid.Rows() != payeeCount + 1)
        state.SkipWithError("the raw read missed payees");
    else if (!sameGridTexts(shown.grid, window.grid))
        state.SkipWithError("the floor's grid does not show the window's texts");
}

// --- totals ----------------------------------------------------------------------

// `countBox` must read `countText` after the totals.
inline void measureTotals(benchmark::State& state, const LineEntryLines& lines, int countBox, const QString& countText)
{
    MapBoxes boxes;
    boxes.setBoxText(lines.data().totals.surcharge, QStringLiteral("0.00"));
    for (auto _ : state)
        lines.ComputeTotals(boxes);
    if (boxes.boxText(countBox) != countText)
        state.SkipWithError("the totals miss lines");
}

// The sums alone, no box written: the floor before the lines held values,
// kept to tell the sums' part from the boxes'.
inline void measureTotalsRaw(benchmark::State& state, const LineEntryLines& lines)
{
    const lineentry::LineEntryLineData& data = lines.data();
    for (auto _ : state) {
        std::array<Money, 6> income{};
        std::array<Money, 6> tax{};
        for (const LineRow& row : lines.table().lines()) {
            const int type = row[size_t(data.typeColumn)].code().value_or(0);
            income[size_t(type)] += row[size_t(data.incomeColumn)].amount().value_or(Money());
            tax[size_t(type)] += row[size_t(data.taxColumn)].amount().value_or(Money());
        }
        benchmark::DoNotOptimize(income);
        benchmark::DoNotOptimize(tax);
    }
}

// The floor of the totals: the same typed values summed per filed type in
// a plain loop (a held text that is no amount refused), and the same texts
// written into the same boxes: each filed type's count ("#,##0") and sums
// ("#,##0.00"), the overall row, and the grand total from the surcharge.
inline void measureTotalsRawWritten(benchmark::State& state, const LineEntryLines& lines, int countBox,
                                    const QString& countText)
{
    const lineentry::LineEntryLineData& data = lines.data();
    const int typeCount = int(data.types.size());
    const lineentry::TotalsBoxes& at = data.totals;
    const QLocale english(QLocale::English);
    MapBoxes boxes;
    boxes.setBoxText(at.surcharge, QStringLiteral("0.00"));
    bool refused = false;
    for (auto _ : state) {
        // Index 0 is the overall row.
        std::array<int, 6> count{};
        std::array<Money, 6> income{};
        std::array<Money, 6> tax{};
        for (const LineRow& row : lines.table().lines()) {
            const std::optional<int> type = row[size_t(data.typeColumn)].code();
            if (!type || *type < 1 || *type > typeCount || data.types[size_t(*type - 1)].isEmpty())
                continue;
            const LineValue& in = row[size_t(data.incomeColumn)];
            const LineValue& out = row[size_t(data.taxColumn)];
            const std::optional<Money> a = in.amount();
            const std::optional<Money> b = out.amount();
            refused |= (!a && !in.isEmpty()) || (!b && !out.isEmpty());
            for (const size_t t : {size_t(*type), size_t(0)}) {
                ++count[t];
                income[t] += a.value_or(Money());
                tax[t] += b.value_or(Money());
            }
        }
        const auto write = [&](int first, size_t t) {
            boxes.setBoxText(first, english.toString(count[t]));
            boxes.setBoxText(first + 1, income[t].format());
            boxes.setBoxText(first + 2, tax[t].format());
        };
        for (int t = 1; t <= typeCount; ++t) {
            if (!data.types[size_t(t - 1)].isEmpty())
                write(at.firstType + 3 * (t - 1), size_t(t));
        }
        write(at.overall, 0);
        if (const std::optional<Money> surcharge = Money::tryParse(boxes.boxText(at.surcharge)))
            boxes.setBoxText(at.grandTotal, (tax[0] + *surcharge).format());
    }
    if (refused || boxes.boxText(countBox) != countText)
        state.SkipWithError("the totals miss lines");
}

// --- save ------------------------------------------------------------------------

inline void measureSave(benchmark::State& state, LineEntryLines& lines, const QString& number, int lineCount)
{
    for (auto _ : state) {
        gConnection->BeginTrans();
        lines.SaveDetail(number);
        gConnection->CommitTrans();
        lines.saveDone(true);
    }
    if (storedLineCount(lines.data(), number) != lineCount)
        state.SkipWithError("not a stored row per line");
}

// The lines written back as the program stores them, inside a transaction,
// after a raw floor wrote the rows its own way: those rows are no other
// machine's change, and the lines as read are the ones written then.
inline void writeBackAsStored(LineEntryLines& lines, const QString& number)
{
    lines.forgetRead();
    gConnection->BeginTrans();
    lines.SaveDetail(number);
    gConnection->CommitTrans();
    lines.saveDone(true);
}

// The stored fields of the lines bound raw: texts as they stand, a type as
// its code's text, an amount as a scaled integer, a condition as its code;
// no check, and the amounts not as the program stores them. The floor
// before the lines held values, kept beside measureSaveRawSameChecks.
inline void measureSaveRaw(benchmark::State& state, LineEntryLines& lines, const QString& number,
                           int lineCount)
{
    using lineentry::StoredKind;
    const lineentry::LineStorage& storage = lines.data().storage;
    QStringList names{storage.returnField};
    for (const auto& field : storage.fields)
        names << field.name;
    sqlite3* db = gConnection->handle();
    sqlite3_stmt* begin = prepare(db, QStringLiteral("BEGIN"));
    sqlite3_stmt* commit = prepare(db, QStringLiteral("COMMIT"));
    sqlite3_stmt* remove =
        prepare(db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(storage.table, storage.returnField));
    sqlite3_stmt* insert = prepare(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                                           .arg(storage.table, names.join(QStringLiteral(", ")),
                                                QStringLiteral(", ?").repeated(names.size() - 1)));
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        bindText(remove, 1, number);
        sqlite3_step(remove);
        sqlite3_reset(remove);
        for (const LineRow& row : lines.table().lines()) {
            bindText(insert, 1, number);
            int at = 2;
            for (const auto& field : storage.fields) {
                const LineValue& cell = row[size_t(field.column)];
                switch (field.kind) {
                case StoredKind::TypeCode: bindText(insert, at, QString::number(cell.code().value_or(0))); break;
                case StoredKind::Amount: sqlite3_bind_int64(insert, at, cell.amount().value_or(Money()).scaled()); break;
                case StoredKind::Condition: sqlite3_bind_int(insert, at, cell.code().value_or(0)); break;
                default: bindText(insert, at, lineentry::StoredText(cell)); break;
                }
                ++at;
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_step(commit);
        sqlite3_reset(commit);
    }
    for (sqlite3_stmt* s : {begin, commit, remove, insert})
        sqlite3_finalize(s);
    // The raw rows hold scaled integers: the return's lines go back as the
    // program stores them, over rows this run wrote itself.
    writeBackAsStored(lines, number);
    if (storedLineCount(lines.data(), number) != lineCount)
        state.SkipWithError("a raw write failed");
}

// A text column's declared size ("VARCHAR(n)"), 0 for any other column.
inline int declaredTextSize(sqlite3* db, const QString& table, const QString& column)
{
    const char* declared = nullptr;
    sqlite3_table_column_metadata(db, nullptr, table.toUtf8().constData(), column.toUtf8().constData(), &declared,
                                  nullptr, nullptr, nullptr, nullptr);
    const QString type = QString::fromUtf8(declared ? declared : "");
    const qsizetype open = type.indexOf(QLatin1Char('('));
    if (!type.startsWith(QLatin1String("VARCHAR"), Qt::CaseInsensitive) || open < 0)
        return 0;
    return type.mid(open + 1, type.indexOf(QLatin1Char(')')) - open - 1).toInt();
}

// The floor of the save: the same rows stored with the same checks, by
// hand. BEGIN, the delete and a prepared INSERT a line that is not all
// empty, COMMIT; every text checked against its column's declared size, an
// amount refused below nought where its column refuses one and stored as
// the program stores it (a whole amount as an integer, any other as a
// real), an empty type or condition Null, a type as its code's text, a
// condition as its code. With HeldAndReadBack, the window's whole work:
// the lines taken once before the first save, as the window's load takes
// them, and each save holding the header row and comparing the stored
// lines first, reading them back last.
inline void measureSaveRawSameChecks(benchmark::State& state, LineEntryLines& lines, const QString& number,
                                     int lineCount, LinesAsReadWork work = LinesAsReadWork::Without)
{
    using lineentry::StoredKind;
    const lineentry::LineEntryLineData& data = lines.data();
    const lineentry::LineStorage& storage = data.storage;
    sqlite3* db = gConnection->handle();
    QStringList names{storage.returnField};
    std::vector<int> sizes{declaredTextSize(db, storage.table, storage.returnField)};
    for (const auto& field : storage.fields) {
        names << field.name;
        sizes.push_back(declaredTextSize(db, storage.table, field.name));
    }
    const auto fits = [&sizes](size_t at, const QString& text) { return !sizes[at] || text.size() <= sizes[at]; };
    sqlite3_stmt* begin = prepare(db, QStringLiteral("BEGIN"));
    sqlite3_stmt* commit = prepare(db, QStringLiteral("COMMIT"));
    sqlite3_stmt* remove =
        prepare(db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(storage.table, storage.returnField));
    sqlite3_stmt* insert = prepare(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                                           .arg(storage.table, names.join(QStringLiteral(", ")),
                                                QStringLiteral(", ?").repeated(names.size() - 1)));
    std::optional<RawLinesAsRead> asRead;
    if (work == LinesAsReadWork::HeldAndReadBack) {
        asRead.emplace(db, storage.headerTable, QStringLiteral("ID"), rawDetailQuery(storage), number);
        asRead->take();
    }
    bool refused = false;
    bool changed = false;
    for (auto _ : state) {
        sqlite3_step(begin);
        sqlite3_reset(begin);
        if (asRead)
            changed |= !asRead->check();
        bindText(remove, 1, number);
        sqlite3_step(remove);
        sqlite3_reset(remove);
        for (const LineRow& row : lines.table().lines()) {
            if (std::all_of(row.begin(), row.end(), [](const LineValue& cell) { return cell.isEmpty(); }))
                continue;
            refused |= !fits(0, number);
            bindText(insert, 1, number);
            for (size_t f = 0; f < storage.fields.size(); ++f) {
                const auto& field = storage.fields[f];
                const int at = int(f) + 2;
                const LineValue& cell = row[size_t(field.column)];
                switch (field.kind) {
                case StoredKind::Amount: {
                    const Money amount = cell.amount().value_or(Money());
                    refused |= data.columns[size_t(field.column)].refusesNegative && amount.isNegative();
                    if (amount.scaled() % Money::Scale == 0)
                        sqlite3_bind_int64(insert, at, amount.scaled() / Money::Scale);
                    else
                        sqlite3_bind_double(insert, at, amount.toDouble());
                    break;
                }
                case StoredKind::Condition:
                    if (cell.isEmpty())
                        sqlite3_bind_null(insert, at);
                    else
                        sqlite3_bind_int(insert, at, cell.code().value_or(0));
                    break;
                default: {
                    if (field.kind == StoredKind::TypeCode && cell.isEmpty()) {
                        sqlite3_bind_null(insert, at);
                        break;
                    }
                    const QString text = lineentry::StoredText(cell);
                    refused |= !fits(f + 1, text);
                    bindText(insert, at, text);
                    break;
                }
                }
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        if (asRead)
            asRead->readBack();
        sqlite3_step(commit);
        sqlite3_reset(commit);
    }
    for (sqlite3_stmt* s : {begin, commit, remove, insert})
        sqlite3_finalize(s);
    if (refused || storedLineCount(data, number) != lineCount)
        state.SkipWithError("a raw write failed or refused a line");
    else if (changed || (asRead && asRead->keptRows() != size_t(lineCount)))
        state.SkipWithError("the lines read in a save's transaction were not the ones kept");
}

// --- the page rows -----------------------------------------------------------------

inline void measurePageRows(benchmark::State& state, const LineTable& lines, const lineentry::BoxReader& boxes,
                            const lineentry::PageSource& source, int pageCount)
{
    std::shared_ptr<ado::Recordset> pages;
    for (auto _ : state)
        pages = lineentry::createRecordset(lines, boxes, source).rs;
    if (rowCount(*pages) != pageCount)
        state.SkipWithError("not the expected page rows");
}

// The whole baht and satang of a "#,##0.00" cell, written at `at`.
inline void putAmount(ado::Recordset& rs, int at, const QString& cell)
{
    const Money amount = cell.isEmpty() ? Money() : Money::parse(cell);
    const QString text = amount.format();
    rs.setValue(at, vb::Variant(Money::parse(text.left(text.size() - 3)).toCurrency()));
    rs.setValue(at + 1, vb::Variant(text.right(2)));
}

// The same page rows written straight from the cells: the lines of each
// type in grid order, cut into pages and every slot value put at its
// position, found once before the measure; the page sums added as they
// are written. No grouping, no look-up by name.
inline void measureRawPageRows(benchmark::State& state, const LineTable& lines, const lineentry::PageSource& source,
                               int pageCount)
{
    using lineentry::SlotValue;
    const returns::AttachmentPageShape& shape = source.shape;
    const int slotCount = shape.slotsPerPage;
    // Each slot field's offset in its slot (gid at 0, type at 1).
    struct Placed {
        int offset;
        lineentry::SlotField field;
    };
    std::vector<Placed> placed;
    int width = 0;
    for (const returns::PageColumn& column : shape.slotColumns) {
        for (const lineentry::SlotField& field : source.slotFields)
            if (field.column == column.name)
                placed.push_back({width, field});
        width += column.kind == returns::ColumnKind::Money ? 2 : 1;
    }
    const int first = int(shape.pageColumns.size());
    // Each page sum: the grid column it adds up and its position.
    struct Sum {
        int gridColumn;
        int at;
    };
    std::vector<Sum> sums;
    for (const auto& [slotName, sumName] : shape.pageSums) {
        int at = first + slotCount * width;
        for (const returns::PageColumn& column : shape.footColumns) {
            if (column.name == sumName)
                break;
            at += column.kind == returns::ColumnKind::Money ? 2 : 1;
        }
        for (const lineentry::SlotField& field : source.slotFields)
            if (field.column == slotName)
                sums.push_back({field.gridColumn, at});
    }
    // The lines of each type in grid order, page by page.
    std::vector<std::vector<int>> pages;
    for (const QString& type : shape.pageTypes) {
        std::vector<int> ofType;
        for (int line = 0; line < lines.lineCount(); ++line)
            if (lines.code(line, source.typeColumn) == type.toInt())
                ofType.push_back(line);
        for (size_t at = 0; at < ofType.size(); at += size_t(slotCount))
            pages.emplace_back(ofType.begin() + long(at), ofType.begin() + long(std::min(ofType.size(), at + size_t(slotCount))));
    }
    const returns::AttachmentPageRecordset builder(shape);
    std::shared_ptr<ado::Recordset> rs;
    for (auto _ : state) {
        rs = builder.build({}, {});
        int number = 0;
        for (size_t page = 0; page < pages.size(); ++page) {
            rs->AddNew();
            rs->setValue(0, vb::Variant(qint32(page + 1)));
            std::vector<Money> summed(sums.size());
            for (size_t slot = 0; slot < pages[page].size(); ++slot) {
                const LineRow& line = lines.line(pages[page][slot]);
                const int at = first + int(slot) * width;
                rs->setValue(at, vb::Variant(qint32(++number)));
                rs->setValue(at + 1, vb::Variant(QString::number(line[size_t(source.typeColumn)].code().value_or(0))));
                for (const Placed& p : placed) {
                    const LineValue& cell = line[size_t(p.field.gridColumn)];
                    switch (p.field.value) {
                    case SlotValue::Amount: putAmount(*rs, at + p.offset, cell.amount().value_or(Money()).format()); break;
                    case SlotValue::Condition:
                        rs->setValue(at + p.offset, vb::Variant(QString::number(cell.code().value_or(0))));
                        break;
                    case SlotValue::Rate:
                        rs->setValue(at + p.offset, vb::Variant(cell.isEmpty() ? QString() : lineentry::StoredText(cell)));
                        break;
                    default:
                        rs->setValue(at + p.offset, vb::Variant(lines.shownText(pages[page][slot], p.field.gridColumn)));
                        break;
                    }
                }
                for (size_t s = 0; s < sums.size(); ++s)
                    summed[s] += line[size_t(sums[s].gridColumn)].amount().value_or(Money());
            }
            for (size_t s = 0; s < sums.size(); ++s)
                putAmount(*rs, sums[s].at, summed[s].format());
            rs->Update();
        }
    }
    if (rowCount(*rs) != pageCount)
        state.SkipWithError("not the expected page rows");
}

// --- printing ---------------------------------------------------------------------

// A shipped layout of the program folder (none, and the measure skipped,
// while it is missing).
inline std::unique_ptr<reports::Report> shippedLayout(benchmark::State& state, const char* file)
{
    ensureApplication();
    const QString path = QDir(QStringLiteral(KESTROVA_SOURCE_DIR))
                             .filePath(QStringLiteral("appdir/Report/") + QString::fromLatin1(file));
    if (!QFile::exists(path)) {
        state.SkipWithError("a layout is not shipped");
        return nullptr;
    }
    return reports::Report::open(path);
}

// A print's two reports: the cover and the attachment pages.
struct PrintLayouts {
    std::unique_ptr<reports::Report> cover;
    std::unique_ptr<reports::Report> pages;

    PrintLayouts(benchmark::State& state, const char* coverFile, const char* pagesFile)
        : cover(shippedLayout(state, coverFile)), pages(cover ? shippedLayout(state, pagesFile) : nullptr)
    {
    }
    explicit operator bool() const { return cover && pages; }

    // Filled as the print's viewers fill them: the pages built once, the
    // cover filled by name, the pages' report bound to their rows.
    void fill(const lineentry::PrintSource& print, const lineentry::PrintInput& input)
    {
        const returns::PrintFill made = lineentry::printFill(print, input);
        made.cover(*cover);
        returns::bindCheckedPages(*pages, made.pages());
    }
};

// The print as the program makes it: each round the pages built and the
// cover filled from the lines and boxes, both reports written to PDF.
inline void measurePrint(benchmark::State& state, PrintLayouts& layouts, const lineentry::PrintSource& print,
                         const lineentry::PrintInput& input, int pageCount)
{
    QTemporaryDir dir;
    const QString coverPdf = dir.filePath(QStringLiteral("cover.pdf"));
    const QString pagesPdf = dir.filePath(QStringLiteral("pages.pdf"));
    for (auto _ : state) {
        layouts.fill(print, input);
        layouts.cover->exportPdf(coverPdf);
        layouts.pages->exportPdf(pagesPdf);
    }
    state.counters["pages"] = layouts.cover->pageCount() + layouts.pages->pageCount();
    if (layouts.pages->pageCount() != pageCount)
        state.SkipWithError("not the expected attachment pages");
}

// The floor: the same two reports filled and laid out once, their pages
// drawn to two PDFs by hand each round.
inline void measurePrintDrawnDirectly(benchmark::State& state, PrintLayouts& layouts,
                                      const lineentry::PrintSource& print, const lineentry::PrintInput& input)
{
    layouts.fill(print, input);
    const std::vector<reports::Page> cover = laidOutPages(*layouts.cover);
    const std::vector<reports::Page> pages = laidOutPages(*layouts.pages);
    QTemporaryDir dir;
    const QString coverPdf = dir.filePath(QStringLiteral("cover.pdf"));
    const QString pagesPdf = dir.filePath(QStringLiteral("pages.pdf"));
    for (auto _ : state) {
        drawPdfDirectly(coverPdf, layouts.cover->pageLayout(), cover);
        drawPdfDirectly(pagesPdf, layouts.pages->pageLayout(), pages);
    }
    state.counters["pages"] = double(cover.size() + pages.size());
}

// --- an annual return's import -------------------------------------------------------

// A group as an annual return's grouped query gives it.
struct RawGroup {
    QString payee, name, cardId, vatId, address;
    int type = 0;
    int condition = 0;
    double income = 0;
    double tax = 0;
    std::vector<QString> more;  // the texts after the address
};

// The floor of an import: the year's grouped query by hand, prepared once
// and stepped raw into plain structs. Its columns: payee code, name,
// identity number, tax id, type, condition, income and tax summed, the
// address, then `moreTexts` texts.
inline void measureRawGroupedQuery(benchmark::State& state, const QString& sql, const QString& year, int moreTexts,
                                   int groupCount)
{
    sqlite3_stmt* query = prepare(gConnection->handle(), sql);
    std::vector<RawGroup> groups;
    for (auto _ : state) {
        groups.clear();
        sqlite3_reset(query);
        bindText(query, 1, year);
        while (sqlite3_step(query) == SQLITE_ROW) {
            RawGroup g;
            g.payee = columnText(query, 0);
            g.name = columnText(query, 1);
            g.cardId = columnText(query, 2);
            g.vatId = columnText(query, 3);
            g.type = sqlite3_column_int(query, 4);
            g.condition = sqlite3_column_int(query, 5);
            g.income = sqlite3_column_double(query, 6);
            g.tax = sqlite3_column_double(query, 7);
            g.address = columnText(query, 8);
            for (int i = 0; i < moreTexts; ++i)
                g.more.push_back(columnText(query, 9 + i));
            groups.push_back(std::move(g));
        }
        benchmark::DoNotOptimize(groups.data());
    }
    sqlite3_finalize(query);
    if (int(groups.size()) != groupCount)
        state.SkipWithError("not a row per group");
}

// --- a return's stored lines ---------------------------------------------------------

// The code of the n-th employee of the PND1 and PND1K databases: "E0001".
inline QString employeeNo(int n)
{
    return QStringLiteral("E%1").arg(n, 4, 10, QLatin1Char('0'));
}

// The header row of return `id` of March 2569 in `table` ("PND1"): a
// save of the return's lines holds it, as the window's does.
inline void storeReturnHeader(sqlite3* db, const QString& table, const QString& id)
{
    sqlite3_stmt* header =
        prepare(db, QStringLiteral("INSERT INTO %1 (ID, PND_MONTH, PND_YEAR) VALUES (?, '03', '2569')").arg(table));
    bindText(header, 1, id);
    sqlite3_step(header);
    sqlite3_finalize(header);
}

// Opens gConnection on the database of this name, its rows put in by
// `store` in one transaction straight on the file the first time.
inline void useFilledDatabase(const std::string& name, void (*store)(sqlite3*))
{
    useDatabase(name, [store] {
        auto made = std::make_unique<InvoiceBenchDatabase>(0);
        sqlite3* db = nullptr;
        sqlite3_open(made->databasePath().toUtf8().constData(), &db);
        exec(db, QStringLiteral("BEGIN"));
        store(db);
        exec(db, QStringLiteral("COMMIT"));
        sqlite3_close(db);
        return made;
    });
}

// A return whose lines are stored in the benchmark database, and the
// load, totals and save measures over it.
class StoredLineReturn {
public:
    // `countBox` reads the line count after the totals.
    StoredLineReturn(std::string prefix, void (*use)(), QString window, const lineentry::LineEntryLineData& data,
                     QString number, int lineCount, int countBox)
        : prefix(std::move(prefix)), use(use), window(std::move(window)), data(data), number(std::move(number)),
          lineCount(lineCount), countBox(countBox)
    {
    }

    std::string prefix;  // "BM_Pnd1Lines"
    void (*use)();       // opens the database holding the return
    QString window;      // the window whose grid shows the lines
    const lineentry::LineEntryLineData& data;
    QString number;
    int lineCount;
    int countBox;

    // The stored lines, loaded once without a grid; the saves keep them as
    // read.
    LineEntryLines& loaded() const
    {
        if (!m_loaded) {
            use();
            m_loaded = std::make_unique<LineEntryLines>(data);
            m_loaded->LoadDetail(number);
            if (m_loaded->table().lineCount() != lineCount)
                throw std::runtime_error(prefix + ": the return's lines did not load");
        }
        return *m_loaded;
    }

private:
    mutable std::unique_ptr<LineEntryLines> m_loaded;
};

// Registers measures by name, in milliseconds after a second's warm-up.
inline void registerMeasures(std::initializer_list<std::pair<const char*, void (*)(benchmark::State&)>> measures)
{
    for (const auto& [name, run] : measures)
        benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());
}

// Registers the load, totals and save measures with their floors, each
// named the return's prefix and the measure.
inline void registerLineMeasures(const StoredLineReturn& r)
{
    const QString count = QLocale(QLocale::English).toString(r.lineCount);
    const std::pair<const char*, std::function<void(benchmark::State&)>> measures[] = {
        {"_Load", [&r](benchmark::State& s) { r.use(); measureLoad(s, r.window, r.data, r.number, r.lineCount); }},
        {"_LoadRawSqlite", [&r](benchmark::State& s) { r.use(); measureLoadRaw(s, r.data, r.number, r.lineCount); }},
        {"_LoadRawSqliteShown",
         [&r](benchmark::State& s) { r.use(); measureLoadRawShown(s, r.window, r.data, r.number, r.lineCount); }},
        {"_LoadTableOnly", [&r](benchmark::State& s) { r.use(); measureLoadTableOnly(s, r.data, r.number); }},
        {"_Totals", [&r, count](benchmark::State& s) { measureTotals(s, r.loaded(), r.countBox, count); }},
        {"_TotalsRawLoop", [&r](benchmark::State& s) { measureTotalsRaw(s, r.loaded()); }},
        {"_TotalsRawWritten",
         [&r, count](benchmark::State& s) { measureTotalsRawWritten(s, r.loaded(), r.countBox, count); }},
        {"_Save", [&r](benchmark::State& s) { r.use(); measureSave(s, r.loaded(), r.number, r.lineCount); }},
        {"_SaveRawSqlite",
         [&r](benchmark::State& s) { r.use(); measureSaveRaw(s, r.loaded(), r.number, r.lineCount); }},
        {"_SaveRawSqliteSameChecks",
         [&r](benchmark::State& s) { r.use(); measureSaveRawSameChecks(s, r.loaded(), r.number, r.lineCount); }},
        {"_SaveRawSqliteSameChecksHeldAndReadBack",
         [&r](benchmark::State& s) {
             r.use();
             measureSaveRawSameChecks(s, r.loaded(), r.number, r.lineCount, LinesAsReadWork::HeldAndReadBack);
         }},
    };
    for (const auto& [name, run] : measures)
        benchmark::RegisterBenchmark((r.prefix + name).c_str(), run)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(bench::warmUpSeconds());
}

// A return's print, as the program makes it and as drawn by hand.
struct PrintedReturn {
    std::string prefix;  // "BM_Pnd2Print"
    void (*use)();       // opens the database the lines come from
    const char* coverFile;
    const char* pagesFile;
    std::function<const lineentry::PrintSource&()> source;
    std::function<lineentry::PrintInput()> input;
    int pageCount;  // attachment pages
};

// Registers the print through the engine and its floor, drawn directly:
// `prefix`_EngineToPdf and `prefix`_QPainterToPdf.
inline void registerPrintMeasures(const PrintedReturn& r)
{
    const auto measure = [r](bool engine) {
        return [r, engine](benchmark::State& state) {
            r.use();
            PrintLayouts layouts(state, r.coverFile, r.pagesFile);
            if (!layouts)
                return;
            if (engine)
                measurePrint(state, layouts, r.source(), r.input(), r.pageCount);
            else
                measurePrintDrawnDirectly(state, layouts, r.source(), r.input());
        };
    };
    benchmark::RegisterBenchmark((r.prefix + "_EngineToPdf").c_str(), measure(true))
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(bench::warmUpSeconds());
    benchmark::RegisterBenchmark((r.prefix + "_QPainterToPdf").c_str(), measure(false))
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(bench::warmUpSeconds());
}

}  // namespace bench
