#include "withholding/returns/CertificateLines.h"

#include "core/data/sysQueries.h"
#include "core/globals/sysGlobal.h"
#include "core/lines/LineTableView.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/ado/ForwardRead.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/LineEntryValues.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <utility>

using namespace certgrid;

namespace {

using lineentry::AmountCellValue;
using lineentry::AmountOf;

QString certificateMarkText(TickMark mark)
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

// The query's columns the grid reads, found once by name (a missing one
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
        for (size_t k = 0; k < lines.size(); ++k) {
            const IncomeRow& line = certificate::IncomeRows()[k];
            lines[k] = {at(line.column("_AMOUNT")), at(line.column("_RATE")), at(line.column("_HARKWI"))};
        }
    }
};

// Each income row's label key: its code in lower case ("type5_3").
const std::array<QString, certificate::kRows>& labelKeys()
{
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
        const std::optional<Money> amount = AmountOf(read.value(columns.lines[k].amount));
        if (amount && *amount > Money())
            lines.emplace_back(k, *amount);
    }
    return lines;
}

// Whether a flag column of the current row holds "1": a text cell
// compared as the engine holds it, any other as its text.
bool certificateFlagIsOne(const ado::ForwardRead& read, int column)
{
    const QByteArrayView bytes = read.textBytes(column);
    if (bytes.data())
        return bytes == QByteArrayView("1");
    return read.text(column) == QLatin1String("1");
}

// The ID cell of a certificate line: a whole number of the engine taken as
// its code, any other value as the column reads its text (a code when the
// text is one, else held as it was read).
LineValue certificateIdValue(const ado::ForwardRead& read, int column, const LineColumn& declared)
{
    const vb::Variant value = read.value(column);
    if (const qint32* whole = std::get_if<qint32>(&value.storage()))
        return LineCode{*whole};
    return lineCellValue(declared, read.text(column));
}

// The condition code as its column holds it: "1", "2" or "3" as codes,
// nothing for none.
LineValue certificateConditionValue(const QString& condition)
{
    if (condition.isEmpty())
        return {};
    return LineCode{condition.toInt()};
}

}  // namespace

CertificateLines::CertificateLines(ConditionRule rule, int markColumnWidth)
    : m_table(Columns(markColumnWidth), ColAmount), m_rule(rule)
{
}

void CertificateLines::clear()
{
    m_table.clear();
    m_ticks.assign({});
}

void CertificateLines::setMark(int line, TickMark mark)
{
    m_ticks.setMark(lineGridRow(line), mark);
    m_table.setValue(line, ColMark, certificateMarkText(mark));
}

QString CertificateLines::labelOf(size_t k, const ado::ForwardRead& read)
{
    const QString& key = labelKeys()[k];
    if (key == QLatin1String("type6"))
        return read.text(read.indexOf(QStringLiteral("TYPE6_DETAIL")));
    std::optional<QString>& known = m_labels[k];
    if (!known)
        known = vb::TextOf(GetDescription2(QStringLiteral("select PaseName from PaseLookupName where PaseHead = ?"),
                                           {vb::Variant(key)}));
    return *known;
}

QString CertificateLines::conditionOf(const ado::ForwardRead& read, int withheld, int borneOnce,
                                      int borneAlways) const
{
    const auto is1 = [&read](int column) { return certificateFlagIsOne(read, column); };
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

CertificateLines::Filled CertificateLines::fill(const BoundQuery& query, const LinkedIds& linkedIds)
{
    clear();
    m_labels.fill(std::nullopt);
    // One pass, front to back: the grid takes its rows in one step when
    // the read is done.
    ado::ForwardRead read(*gConnection, query.sql, query.parameters);
    // The columns are looked for once there is a certificate.
    std::optional<GridColumns> columnsOf;
    // The certificates of a month share a few dates: each shown once.
    std::map<QString, QString> shownDates;
    std::vector<LineRow> lines;
    std::vector<TickMark> marks;
    // Each certificate line, for its mark.
    std::vector<int> certificateLines;
    int found = 0;
    while (read.next()) {
        ++found;
        if (!columnsOf)
            columnsOf.emplace(read);
        const GridColumns& columns = *columnsOf;
        const std::vector<std::pair<size_t, Money>> incomes = positiveLines(read, columns);
        if (incomes.empty())
            continue;
        const QString stored = read.text(columns.date);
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
        const LineValue id = certificateIdValue(read, columns.id, m_table.columns()[ColId]);
        const LineValue condition =
            certificateConditionValue(conditionOf(read, columns.withheld, columns.borneOnce, columns.borneAlways));
        bool first = true;
        for (const auto& [k, amount] : incomes) {
            // The cells as the certificate gives them, each in its
            // column's type: the rate and tax to the satang they show
            // ("#,##0.00" of the stored value), the amount as read (the
            // table holds it to the satang), the ID and the condition as
            // codes.
            LineRow texts(ColumnCount);
            if (first) {
                // The certificate line: its mark, number and payee.
                texts[ColMark] = Unticked();
                texts[ColNumber] = read.text(columns.book) + QLatin1Char('/') + read.text(columns.number);
                texts[ColPayee] = read.text(columns.payee);
                texts[ColVatId] = read.text(columns.vatId);
                texts[ColCardId] = read.text(columns.cardId);
                texts[ColAddress] = read.text(columns.address);
            }
            texts[ColDate] = shownDate;
            texts[ColLabel] = labelOf(k, read);
            texts[ColRate] = AmountCellValue(read.value(columns.lines[k].rate));
            texts[ColAmount] = LineValue(amount);
            texts[ColTax] = AmountCellValue(read.value(columns.lines[k].tax));
            texts[ColCondition] = condition;
            texts[ColId] = id;
            if (first)
                certificateLines.push_back(int(lines.size()));
            lines.push_back(std::move(texts));
            marks.push_back(first ? TickMark::Unticked : TickMark::None);
            first = false;
        }
    }
    if (found == 0)
        return {};
    const int listed = int(certificateLines.size());
    m_table.assign(std::move(lines));
    m_ticks.assign(std::move(marks));
    // The links are asked for only when a certificate is listed; each
    // certificate line linked is ticked before the grid shows a row.
    if (listed > 0) {
        const std::vector<qint32>& linked = linkedIds();
        const std::unordered_set<qint32> linkedSet(linked.begin(), linked.end());
        for (const int line : certificateLines) {
            const std::optional<int> id = m_table.code(line, ColId);
            if (id && linkedSet.count(qint32(*id)))
                setMark(line, TickMark::Ticked);
        }
    }
    return {found, listed};
}

bool CertificateLines::toggleMark(int line)
{
    if (!m_ticks.toggle(lineGridRow(line)))
        return false;
    setMark(line, m_ticks.mark(lineGridRow(line)));
    return true;
}

void CertificateLines::setAllMarks(bool ticked)
{
    m_ticks.setAll(ticked);
    writeMarks();
}

void CertificateLines::restoreMarks(const TickSelection& marks)
{
    m_ticks = marks;
    writeMarks();
}

void CertificateLines::writeMarks()
{
    for (int line = 0; line < m_table.lineCount(); ++line)
        m_table.setValue(line, ColMark, certificateMarkText(m_ticks.mark(lineGridRow(line))));
}
