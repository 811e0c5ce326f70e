/*
 * Shows withholding certificates in a grid, one row for each income line above zero, with a tick
 * box on each certificate's first row. fill() reads the query in one pass, builds rows and marks
 * side by side, ticks the certificates already linked, and only then hands everything to the
 * table, the tick list and the view. A mark is held twice, as a state in the tick list and as a
 * character in the table's mark column, so code that changes one must change the other. The view
 * is refreshed as a separate last step.
 */
#include "withholding/returns/CertificateGrid.h"

#include "core/data/sysQueries.h"
#include "core/startup/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/ado/ForwardRead.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/LineEntryValues.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace certgrid;
using forms::FlexGrid;

namespace {

struct ColumnLook {
    const char* caption;
    int width;
};

// Indexed by the column numbers of certgrid, so the entries must keep that order. An entry missing
// at the end would still compile and give a column of width 0 without a caption.
const std::array<ColumnLook, ColumnCount> kColumns = {{
    {"เลือก", 500},
    {"เลขที่ใบหักภาษี", 1300},
    {"ผู้ถูกหักภาษี", 2500},
    {"วันที่หัก", 1000},
    {"ประเภท", 1000},
    {"อัตราภาษี", 900},
    // The largest amount a certificate takes, 99,999,999,999.99, whole.
    {"จำนวนที่จ่าย", 1560},
    {"จำนวนที่หักไว้", 1560},
    {"รหัส", 1200},
    {"เลขผู้เสียภาษี", 1200},
    {"บัตรประชาชน", 1200},
    {"ที่อยู่", 1200},
    {"เงื่อนไข", 1200},
}};

using lineentry::AmountCellText;
using lineentry::AmountOf;

// The label column narrows at the header's layout once the grid has more
// rows than this, the header counted.
constexpr int kRowsOfWideLabel = 10;
constexpr int kNarrowLabelWidth = 760;

// Turns the looks above into the table's column declarations; the mark column takes its width from
// the caller.
std::vector<LineColumn> certificateColumns(int markWidth)
{
    std::vector<LineColumn> columns;
    for (int c = 0; c < ColumnCount; ++c) {
        LineColumn column;
        column.caption = QString::fromUtf8(kColumns[size_t(c)].caption);
        column.width = c == ColMark ? markWidth : kColumns[size_t(c)].width;
        // Columns 1 to 7, number through tax, are aligned left; the mark, the ids, the address and
        // the condition are centred.
        const bool left = c == ColNumber || c == ColPayee || (c >= ColDate && c <= ColTax);
        column.alignment = left ? FlexGrid::flexAlignLeftCenter : FlexGrid::flexAlignCenterCenter;
        if (c == ColRate || c == ColAmount || c == ColTax)
            column.format = LineFormat::Amount;
        if (c == ColLabel)
            column.narrowWidth = kNarrowLabelWidth;
        if (c == ColMark) {
            column.editor = LineEditorKind::Tick;
            column.cellFontName = MarkFont();
            column.cellFontSize = kMarkFontSize;
        }
        columns.push_back(column);
    }
    return columns;
}

LineGridView::Options viewOptions()
{
    LineGridView::Options options;
    options.columnAlignment = FlexGrid::flexAlignCenterTop;
    // The header's last cell is current after the layout.
    options.startRow = 0;
    options.startColumn = ColCondition;
    options.rowsOfWideColumns = kRowsOfWideLabel;
    return options;
}

// A continuation line has the mark None and gets an empty cell, so no box is drawn on it.
QString markText(TickMark mark)
{
    switch (mark) {
    case TickMark::Ticked:
        return Ticked();
    case TickMark::Unticked:
        return Unticked();
    case TickMark::None:
        break;
    }
    return QString();
}

}  // namespace

// The view is constructed from the table, so m_table has to be declared before m_view in the
// class.
CertificateGrid::CertificateGrid(FlexGrid& grid, ConditionRule rule, int markColumnWidth)
    : m_table(certificateColumns(markColumnWidth), ColAmount),
      m_view(grid, m_table, viewOptions()),
      m_rule(rule)
{
    // The tick list holds one unmarked entry even while there are no certificates; clear() and
    // fill() keep to the same rule.
    m_ticks.assign({TickMark::None});
}

void CertificateGrid::setUp()
{
    m_view.setUp();
    m_view.layOut();
}

void CertificateGrid::layOutHeader()
{
    m_view.layOut();
}

void CertificateGrid::clear()
{
    m_table.clear();
    m_ticks.assign({TickMark::None});
    m_view.showAll();
}

// Writes the mark to the tick list and to the table's cell but does not refresh the view;
// toggleMark does that itself with showCell.
void CertificateGrid::setMark(int row, TickMark mark)
{
    m_ticks.setMark(row, mark);
    m_table.setCell(row, ColMark, markText(mark));
}

namespace {

// The query's columns the grid reads, found once by name (a missing one
// raises as reading it by name does).
struct GridColumns {
    struct Line {
        int amount;
        int rate;
        int tax;
    };
    // These fields hold column positions in the query, not values.
    int book;
    int number;
    int payee;
    int vatId;
    int cardId;
    int address;
    int date;
    int id;
    int withheld;     // PASETYPE3
    int borneOnce;    // PASETYPE1
    int borneAlways;  // PASETYPE2
    std::array<Line, certificate::kRows> lines;

    explicit GridColumns(const ado::ForwardRead& read)
    {
        const auto at = [&read](const QString& name) { return read.indexOf(name); };
        book = at(QStringLiteral("BOOK_NUMBER"));
        number = at(QStringLiteral("NUMBER"));
        payee = at(QStringLiteral("PUTUKHARK_NAME"));
        vatId = at(QStringLiteral("PUTUKHARK_VATID"));
        cardId = at(QStringLiteral("PUTUKHARK_CARDID"));
        address = at(QStringLiteral("PUTUKHARK_ADDRESS"));
        date = at(QStringLiteral("CREATE_DATE"));
        id = at(QStringLiteral("ID"));
        withheld = at(QStringLiteral("PASETYPE3"));
        borneOnce = at(QStringLiteral("PASETYPE1"));
        borneAlways = at(QStringLiteral("PASETYPE2"));
        // The positions are stored in the order of IncomeRows(), so one index k finds an income
        // line's amount, rate, tax and label alike.
        for (size_t k = 0; k < lines.size(); ++k) {
            const IncomeRow& line = certificate::IncomeRows()[k];
            lines[k] = {at(line.column("_AMOUNT")), at(line.column("_RATE")), at(line.column("_HARKWI"))};
        }
    }
};

// Each income row's label key: its code in lower case ("type5_3").
const std::array<QString, certificate::kRows>& labelKeys()
{
    // Built once, since the codes do not change from one certificate to the next.
    static const std::array<QString, certificate::kRows> keys = [] {
        std::array<QString, certificate::kRows> made;
        for (size_t k = 0; k < made.size(); ++k)
            made[k] = QString::fromLatin1(certificate::IncomeRows()[k].code).toLower();
        return made;
    }();
    return keys;
}

// The income lines above zero of the current certificate: the row index
// and the amount of each.
std::vector<std::pair<size_t, Money>> positiveLines(const ado::ForwardRead& read, const GridColumns& columns)
{
    std::vector<std::pair<size_t, Money>> lines;
    for (size_t k = 0; k < columns.lines.size(); ++k) {
        // A line without an amount, or with zero or less, is left out, and k is kept so that its
        // label, rate and tax can still be found. Amounts of 500, 0 and 1,200 in the first three
        // lines give the pairs (0, 500) and (2, 1,200).
        const std::optional<Money> amount = AmountOf(read.value(columns.lines[k].amount));
        if (amount && *amount > Money())
            lines.emplace_back(k, *amount);
    }
    return lines;
}

// The certificate's ID as its ID cell reads back.
std::optional<qint32> idOf(const QString& cell)
{
    bool ok = false;
    // Text that is not a whole number in the 32-bit range gives no ID; such a certificate is still
    // listed but is not matched with the links.
    const qint32 id = cell.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(id) : std::nullopt;
}

}  // namespace

// Gives the label of income line k for the record the read stands on. Labels other than type6 come
// from the lookup table and are kept in m_labels, so each costs one query per fill however many
// certificates use it.
QString CertificateGrid::labelOf(size_t k, const ado::ForwardRead& read)
{
    const QString& key = labelKeys()[k];
    // This label is text stored with the certificate itself, so it is read anew each time and must
    // not go into the cache shared by all certificates.
    if (key == QLatin1String("type6"))
        return read.text(read.indexOf(QStringLiteral("TYPE6_DETAIL")));
    // The optional tells a label not yet asked for from one found empty, so an empty label is not
    // queried again.
    std::optional<QString>& known = m_labels[k];
    if (!known)
        known = vb::TextOf(GetDescription2(QStringLiteral("select PaseName from PaseLookupName where PaseHead = ?"),
                                           {vb::Variant(key)}));
    return *known;
}

// The tests run in order and the first match wins. With PASETYPE1 and PASETYPE2 both "1" and
// PASETYPE3 not, the result is "3" under the longer rule and "2" under WithheldOrBorne.
QString CertificateGrid::conditionOf(const ado::ForwardRead& read, int withheld, int borneOnce,
                                     int borneAlways) const
{
    const auto is1 = [&read](int column) { return read.text(column) == QLatin1String("1"); };
    if (is1(withheld))
        return QStringLiteral("1");
    if (m_rule == ConditionRule::WithheldOrBorne)
        return QStringLiteral("2");
    if (is1(borneOnce))
        return QStringLiteral("3");
    if (is1(borneAlways))
        return QStringLiteral("2");
    return QString();
}

// Returns how many certificates are listed, which can be fewer than the query found and fewer than
// the rows shown.
int CertificateGrid::fill(const BoundQuery& query, const LinkedIds& linkedIds)
{
    // The old rows go first, so a read that raises leaves an empty grid and not the certificates
    // of the previous query.
    clear();
    // Forgetting the labels lets a change in the lookup table show at the next fill.
    m_labels.fill(std::nullopt);
    // One pass, front to back: the grid takes its rows in one step when
    // the read is done.
    ado::ForwardRead read(*gConnection, query.sql, query.parameters);
    // The columns are looked for once there is a certificate.
    std::optional<GridColumns> columnsOf;
    // The certificates of a month share a few dates: each shown once.
    std::map<QString, QString> shownDates;
    // Rows and marks grow together, one of each per income line, so an index into one is valid in
    // the other.
    std::vector<LineRow> rows;
    std::vector<TickMark> marks;
    // Each certificate row and its certificate's ID, for its mark.
    std::vector<std::pair<size_t, std::optional<qint32>>> certificateRows;
    // Counts each certificate read, including those skipped below for having no line above zero.
    int found = 0;
    while (read.next()) {
        ++found;
        if (!columnsOf)
            columnsOf.emplace(read);
        const GridColumns& columns = *columnsOf;
        const std::vector<std::pair<size_t, Money>> lines = positiveLines(read, columns);
        if (lines.empty())
            continue;
        // The stored text is the key of the cache, so certificates with the same stored date are
        // formatted once.
        const QString stored = read.text(columns.date);
        auto shown = shownDates.find(stored);
        if (shown == shownDates.end()) {
            QString date = stored;
            QString text;
            // A date that cannot be formatted must not stop the fill. The fallback text is cached
            // like any other, so the failure is not repeated for the next certificate with that
            // date.
            try {
                text = FormatDateText(date, 3);
            } catch (const vb::Error&) {
                text = date;
            }
            shown = shownDates.emplace(stored, text).first;
        }
        const QString& shownDate = shown->second;
        const QString id = read.text(columns.id);
        const QString condition = conditionOf(read, columns.withheld, columns.borneOnce, columns.borneAlways);
        bool first = true;
        for (const auto& [k, amount] : lines) {
            // The cells start empty, and a continuation line keeps them so for mark, number,
            // payee, ids and address.
            LineRow row(ColumnCount);
            if (first) {
                // The certificate row: its mark, number and payee.
                certificateRows.emplace_back(rows.size(), idOf(id));
                row[ColMark] = Unticked();
                row[ColNumber] = read.text(columns.book) + QLatin1Char('/') + read.text(columns.number);
                row[ColPayee] = read.text(columns.payee);
                row[ColVatId] = read.text(columns.vatId);
                row[ColCardId] = read.text(columns.cardId);
                row[ColAddress] = read.text(columns.address);
            }
            row[ColDate] = shownDate;
            row[ColLabel] = labelOf(k, read);
            row[ColRate] = AmountCellText(read.value(columns.lines[k].rate));
            row[ColAmount] = amount.format();
            row[ColTax] = AmountCellText(read.value(columns.lines[k].tax));
            row[ColCondition] = condition;
            row[ColId] = id;
            rows.push_back(std::move(row));
            marks.push_back(first ? TickMark::Unticked : TickMark::None);
            first = false;
        }
    }
    // Nothing was read, and the grid was already cleared above.
    if (found == 0)
        return 0;
    const int listed = int(certificateRows.size());
    // The links are asked for only when a certificate is listed; each
    // certificate row linked is ticked before the grid shows a row.
    if (listed > 0) {
        const std::vector<qint32>& linked = linkedIds();
        // A set keeps the test below quick when both the links and the certificates are many.
        const std::unordered_set<qint32> linkedSet(linked.begin(), linked.end());
        for (const auto& [row, id] : certificateRows) {
            // Here `row` is an index into `rows`, counted from 0, not a grid row. State and
            // character are changed together because the assignments below take them as they
            // stand.
            if (id && linkedSet.count(*id)) {
                marks[row] = TickMark::Ticked;
                rows[row][ColMark] = Ticked();
            }
        }
    }
    // Reached when certificates were found but none had a line above zero.
    if (marks.empty())
        marks.push_back(TickMark::None);
    // The amounts are formatted above already.
    m_table.assign(std::move(rows));
    m_ticks.assign(std::move(marks));
    FlexGrid& g = m_view.grid();
    // Drawing is held back while width and rows change, then put back to what the caller had,
    // which may have been off.
    const bool redraw = g.Redraw();
    g.setRedraw(false);
    // The width goes by certificates read, not by rows: three certificates of four lines each make
    // twelve rows and keep 1200, while nine certificates of one line give 960.
    g.setColWidth(ColLabel, found > 8 ? 960 : 1200);
    m_view.showLoaded();
    g.setRedraw(redraw);
    return listed;
}

// Returns false and leaves table and view alone when the tick list does not toggle the row.
// Otherwise the new state is read back and passed through setMark so that the table's cell follows
// it.
bool CertificateGrid::toggleMark(int row)
{
    if (!m_ticks.toggle(row))
        return false;
    setMark(row, m_ticks.mark(row));
    m_view.showCell(row, ColMark);
    return true;
}

void CertificateGrid::setAllMarks(bool ticked)
{
    m_ticks.setAll(ticked);
    // Grid rows count from 1, below the header. The character is taken from the tick list and not
    // from `ticked`, so a row whose mark is None keeps an empty cell. The column is then shown
    // once for all rows.
    for (int r = 1; r <= m_ticks.rowCount(); ++r)
        m_table.setCell(r, ColMark, markText(m_ticks.mark(r)));
    m_view.showColumn(ColMark);
}
