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

#include <algorithm>
#include <array>
#include <optional>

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

std::optional<Money> moneyOf(const vb::Variant& v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.type() == vb::VarType::Currency)
        return Money(v.currency());
    return Money::tryParse(vb::TextOf(v));
}

QString moneyText(const vb::Variant& v)
{
    if (v.isNull())
        return QString();
    if (const std::optional<Money> m = moneyOf(v))
        return m->format();
    return vb::TextOf(v);
}

}  // namespace

CertificateGrid::CertificateGrid(FlexGrid& grid, ConditionRule rule, int markColumnWidth)
    : m_grid(grid), m_rule(rule), m_markWidth(markColumnWidth)
{
}

void CertificateGrid::setUp()
{
    m_grid.setCols(ColumnCount);
    m_grid.setFixedRows(1);
    m_grid.setRows(2);
    for (int c = 0; c < ColumnCount; ++c) {
        m_grid.setColWidth(c, c == ColMark ? m_markWidth : kColumns[size_t(c)].width);
        m_grid.setTextMatrix(0, c, QString::fromUtf8(kColumns[size_t(c)].caption));
    }
}

void CertificateGrid::layOutHeader()
{
    for (int c = 0; c < ColumnCount; ++c) {
        m_grid.setRow(0);
        m_grid.setCol(c);
        m_grid.setColWidth(c, c == ColMark ? m_markWidth : kColumns[size_t(c)].width);
        m_grid.setCellBackColor(forms::vbButtonFace);
        m_grid.setCellAlignment(FlexGrid::flexAlignCenterCenter);
        m_grid.setText(QString::fromUtf8(kColumns[size_t(c)].caption));
    }
    for (int c = 0; c < ColumnCount; ++c)
        m_grid.setColAlignment(c, FlexGrid::flexAlignCenterTop);
    m_grid.setColWidth(ColLabel, m_grid.Rows() > 10 ? 760 : 1000);
}

void CertificateGrid::clear()
{
    while (m_grid.Rows() > 2)
        m_grid.RemoveItem(m_grid.Rows() - 1);
    for (int c = 0; c < ColumnCount; ++c)
        m_grid.setTextMatrix(1, c, QString());
}

void CertificateGrid::setCell(int row, int col, const QString& text, int alignment)
{
    m_grid.setRow(row);
    m_grid.setCol(col);
    m_grid.setText(text);
    m_grid.setCellAlignment(alignment);
}

void CertificateGrid::setMark(int row, const QString& mark)
{
    m_grid.setRow(row);
    m_grid.setCol(ColMark);
    m_grid.setCellFontName(MarkFont());
    m_grid.setCellFontSize(kMarkFontSize);
    m_grid.setCellAlignment(FlexGrid::flexAlignCenterCenter);
    m_grid.setText(mark);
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
    const bool redraw = m_grid.Redraw();
    m_grid.setRedraw(false);
    m_grid.setColWidth(ColLabel, found > 8 ? 960 : 1200);
    m_grid.setAllowUserResizing(FlexGrid::flexResizeBoth);
    constexpr int leftCenter = FlexGrid::flexAlignLeftCenter;
    constexpr int centerCenter = FlexGrid::flexAlignCenterCenter;
    int r = 1;
    bool first = true;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        bool anyLine = false;
        for (const IncomeRow& line : certificate::IncomeRows()) {
            const std::optional<Money> amount = moneyOf(rs.value(line.column("_AMOUNT")));
            if (amount && *amount > Money())
                anyLine = true;
        }
        if (!anyLine)
            continue;
        if (!first)
            m_grid.setRows(m_grid.Rows() + 1);
        first = false;
        setCell(r, ColNumber, textOf(rs.value(QStringLiteral("BOOK_NUMBER"))) + QLatin1Char('/')
                                  + textOf(rs.value(QStringLiteral("NUMBER"))), leftCenter);
        setCell(r, ColPayee, textOf(rs.value(QStringLiteral("PUTUKHARK_NAME"))), leftCenter);
        setCell(r, ColVatId, textOf(rs.value(QStringLiteral("PUTUKHARK_VATID"))), centerCenter);
        setCell(r, ColCardId, textOf(rs.value(QStringLiteral("PUTUKHARK_CARDID"))), centerCenter);
        setCell(r, ColAddress, textOf(rs.value(QStringLiteral("PUTUKHARK_ADDRESS"))), centerCenter);
        setMark(r, Unticked());
        QString date = textOf(rs.value(QStringLiteral("CREATE_DATE")));
        QString shownDate;
        try {
            shownDate = FormatDateText(date, 3);
        } catch (const vb::Error&) {
            shownDate = date;
        }
        const QString id = textOf(rs.value(QStringLiteral("ID")));
        const QString condition = conditionOf(rs);
        for (const IncomeRow& line : certificate::IncomeRows()) {
            const vb::Variant amountValue = rs.value(line.column("_AMOUNT"));
            const std::optional<Money> amount = moneyOf(amountValue);
            if (!amount || !(*amount > Money()))
                continue;
            if (r >= m_grid.Rows())
                m_grid.setRows(m_grid.Rows() + 1);
            const QString key = QString::fromLatin1(line.code).toLower();
            setCell(r, ColDate, shownDate, leftCenter);
            setCell(r, ColLabel, labelOf(key, rs), leftCenter);
            setCell(r, ColRate, moneyText(rs.value(line.column("_RATE"))), leftCenter);
            setCell(r, ColAmount, amount->format(), leftCenter);
            setCell(r, ColTax, moneyText(rs.value(line.column("_HARKWI"))), leftCenter);
            setCell(r, ColCondition, condition, centerCenter);
            setCell(r, ColId, id, centerCenter);
            ++r;
        }
    }
    rs.Close();
    m_grid.setRedraw(redraw);
    return found;
}

void CertificateGrid::markLinked(const std::vector<qint32>& linked)
{
    for (int r = 1; r < m_grid.Rows(); ++r) {
        if (m_grid.TextMatrix(r, ColMark).isEmpty())
            continue;
        bool ok = false;
        const qint32 id = m_grid.TextMatrix(r, ColId).trimmed().toInt(&ok);
        const bool isLinked = ok && std::find(linked.begin(), linked.end(), id) != linked.end();
        setMark(r, isLinked ? Ticked() : Unticked());
    }
}
