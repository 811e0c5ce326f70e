#include "withholding/returns/CertificateGrid.h"

#include "core/data/sysQueries.h"
#include "core/startup/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/ado/Recordset.h"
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
#include <utility>
#include <vector>

using namespace certgrid;
using forms::FlexGrid;

namespace {

struct ColumnLook {
    const char* caption;
    int width;
};

const std::array<ColumnLook, ColumnCount> kColumns = {{
    {"เลือก", 500},
    {"เลขที่ใบหักภาษี", 1300},
    {"ผู้ถูกหักภาษี", 2500},
    {"วันที่หัก", 1000},
    {"ประเภท", 1000},
    {"อัตราภาษี", 900},
    {"จำนวนที่จ่าย", 1200},
    {"จำนวนที่หักไว้", 1200},
    {"ID", 1200},
    {"VATID", 1200},
    {"CARDID", 1200},
    {"ADDR", 1200},
    {"TYPE", 1200},
}};

QString textOf(const vb::Variant& v)
{
    return v.isNull() ? QString() : vb::TextOf(v);
}

using lineentry::AmountCellText;
using lineentry::AmountOf;

// The label column narrows at the header's layout once the grid has more
// rows than this, the header counted.
constexpr int kRowsOfWideLabel = 10;
constexpr int kNarrowLabelWidth = 760;

std::vector<LineColumn> certificateColumns(int markWidth)
{
    std::vector<LineColumn> columns;
    for (int c = 0; c < ColumnCount; ++c) {
        LineColumn column;
        column.caption = QString::fromUtf8(kColumns[size_t(c)].caption);
        column.width = c == ColMark ? markWidth : kColumns[size_t(c)].width;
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

CertificateGrid::CertificateGrid(FlexGrid& grid, ConditionRule rule, int markColumnWidth)
    : m_table(certificateColumns(markColumnWidth), ColAmount),
      m_view(grid, m_table, viewOptions()),
      m_rule(rule)
{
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

void CertificateGrid::setMark(int row, TickMark mark)
{
    m_ticks.setMark(row, mark);
    m_table.setCell(row, ColMark, markText(mark));
}

QString CertificateGrid::labelOf(const QString& key, const ado::Recordset& rs)
{
    if (key == QLatin1String("type6"))
        return textOf(rs.value(QStringLiteral("TYPE6_DETAIL")));
    const auto it = m_labels.find(key);
    if (it != m_labels.end())
        return it->second;
    const QString label =
        vb::TextOf(GetDescription2(QStringLiteral("select PaseName from PaseLookupName where PaseHead = ?"),
                                   {vb::Variant(key)}));
    m_labels.emplace(key, label);
    return label;
}

QString CertificateGrid::conditionOf(const ado::Recordset& rs) const
{
    const auto is1 = [&rs](const char* column) {
        return textOf(rs.value(QString::fromLatin1(column))) == QLatin1String("1");
    };
    if (is1("PASETYPE3"))
        return QStringLiteral("1");
    if (m_rule == ConditionRule::WithheldOrBorne)
        return QStringLiteral("2");
    if (is1("PASETYPE1"))
        return QStringLiteral("3");
    if (is1("PASETYPE2"))
        return QStringLiteral("2");
    return QString();
}

namespace {

// The query's columns the grid shows, found once by name (a missing one
// raises as reading it by name does).
struct GridColumns {
    struct Line {
        int amount;
        int rate;
        int tax;
    };
    int book;
    int number;
    int payee;
    int vatId;
    int cardId;
    int address;
    int date;
    int id;
    std::array<Line, certificate::kRows> lines;

    explicit GridColumns(const ado::Recordset& rs)
    {
        const auto at = [&rs](const QString& name) {
            const int index = rs.fieldIndex(name);
            if (index < 0)
                (void)rs.value(name);
            return index;
        };
        book = at(QStringLiteral("BOOK_NUMBER"));
        number = at(QStringLiteral("NUMBER"));
        payee = at(QStringLiteral("PUTUKHARK_NAME"));
        vatId = at(QStringLiteral("PUTUKHARK_VATID"));
        cardId = at(QStringLiteral("PUTUKHARK_CARDID"));
        address = at(QStringLiteral("PUTUKHARK_ADDRESS"));
        date = at(QStringLiteral("CREATE_DATE"));
        id = at(QStringLiteral("ID"));
        for (size_t k = 0; k < lines.size(); ++k) {
            const IncomeRow& line = certificate::IncomeRows()[k];
            lines[k] = {at(line.column("_AMOUNT")), at(line.column("_RATE")), at(line.column("_HARKWI"))};
        }
    }
};

// The income lines above zero of the current certificate: the row index
// and the amount of each.
std::vector<std::pair<size_t, Money>> positiveLines(const ado::Recordset& rs, const GridColumns& columns)
{
    std::vector<std::pair<size_t, Money>> lines;
    for (size_t k = 0; k < columns.lines.size(); ++k) {
        const std::optional<Money> amount = AmountOf(rs.value(columns.lines[k].amount));
        if (amount && *amount > Money())
            lines.emplace_back(k, *amount);
    }
    return lines;
}

}  // namespace

int CertificateGrid::fill(const BoundQuery& query)
{
    clear();
    m_labels.clear();
    ado::Recordset rs;
    rs.Open(query.sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, query.parameters);
    const int found = rs.RecordCount();
    if (rs.IsEOF()) {
        rs.Close();
        return 0;
    }
    const GridColumns columns(rs);
    // The grid takes its rows in one step: a row per income line above
    // zero, the empty row kept when there is none.
    std::vector<std::vector<std::pair<size_t, Money>>> linesOf;
    linesOf.reserve(size_t(std::max(found, 0)));
    int lineCount = 0;
    int listed = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        linesOf.push_back(positiveLines(rs, columns));
        lineCount += int(linesOf.back().size());
        listed += linesOf.back().empty() ? 0 : 1;
    }
    rs.MoveFirst();
    // The certificates of a month share a few dates: each shown once.
    std::map<QString, QString> shownDates;
    std::vector<LineRow> rows;
    rows.reserve(size_t(lineCount));
    std::vector<TickMark> marks;
    marks.reserve(size_t(lineCount));
    for (size_t record = 0; !rs.IsEOF(); rs.MoveNext(), ++record) {
        const std::vector<std::pair<size_t, Money>>& lines = linesOf[record];
        if (lines.empty())
            continue;
        const QString stored = textOf(rs.value(columns.date));
        auto shown = shownDates.find(stored);
        if (shown == shownDates.end()) {
            QString date = stored;
            QString text;
            try {
                text = FormatDateText(date, 3);
            } catch (const vb::Error&) {
                text = date;
            }
            shown = shownDates.emplace(stored, text).first;
        }
        const QString& shownDate = shown->second;
        const QString id = textOf(rs.value(columns.id));
        const QString condition = conditionOf(rs);
        bool first = true;
        for (const auto& [k, amount] : lines) {
            const IncomeRow& line = certificate::IncomeRows()[k];
            const QString key = QString::fromLatin1(line.code).toLower();
            LineRow row(ColumnCount);
            if (first) {
                // The certificate row: its mark, number and payee.
                row[ColMark] = Unticked();
                row[ColNumber] = textOf(rs.value(columns.book)) + QLatin1Char('/') + textOf(rs.value(columns.number));
                row[ColPayee] = textOf(rs.value(columns.payee));
                row[ColVatId] = textOf(rs.value(columns.vatId));
                row[ColCardId] = textOf(rs.value(columns.cardId));
                row[ColAddress] = textOf(rs.value(columns.address));
            }
            row[ColDate] = shownDate;
            row[ColLabel] = labelOf(key, rs);
            row[ColRate] = AmountCellText(rs.value(columns.lines[k].rate));
            row[ColAmount] = amount.format();
            row[ColTax] = AmountCellText(rs.value(columns.lines[k].tax));
            row[ColCondition] = condition;
            row[ColId] = id;
            rows.push_back(std::move(row));
            marks.push_back(first ? TickMark::Unticked : TickMark::None);
            first = false;
        }
    }
    rs.Close();
    if (marks.empty())
        marks.push_back(TickMark::None);
    // The amounts are formatted above already.
    m_table.assign(std::move(rows));
    m_ticks.assign(std::move(marks));
    // The grid takes its rows in one step.
    FlexGrid& g = m_view.grid();
    const bool redraw = g.Redraw();
    g.setRedraw(false);
    g.setColWidth(ColLabel, found > 8 ? 960 : 1200);
    m_view.showLoaded();
    g.setRedraw(redraw);
    return listed;
}

void CertificateGrid::markLinked(const std::vector<qint32>& linked)
{
    for (int r = 1; r <= m_table.rowCount(); ++r) {
        if (m_ticks.mark(r) == TickMark::None)
            continue;
        bool ok = false;
        const qint32 id = m_table.cell(r, ColId).trimmed().toInt(&ok);
        const bool isLinked = ok && std::find(linked.begin(), linked.end(), id) != linked.end();
        setMark(r, isLinked ? TickMark::Ticked : TickMark::Unticked);
    }
    m_view.showColumn(ColMark);
}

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
    for (int r = 1; r <= m_ticks.rowCount(); ++r)
        m_table.setCell(r, ColMark, markText(m_ticks.mark(r)));
    m_view.showColumn(ColMark);
}
