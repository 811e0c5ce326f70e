#include "documents/documentdata/DocumentNumbering.h"

#include "core/data/CompanyRow.h"
#include "core/data/sysQueries.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <QDate>

#include <algorithm>
#include <limits>

namespace {

// The largest running part that still leaves room for one more.
constexpr qint64 kLargestRunningPart = std::numeric_limits<qint32>::max() - 1;

// Letter case ignored the way the database's NOCASE ignores it: ASCII only.
bool beginsWith(const QString& text, const QString& start)
{
    if (text.size() < start.size())
        return false;
    for (qsizetype i = 0; i < start.size(); ++i) {
        const char16_t a = text[i].unicode();
        const char16_t b = start[i].unicode();
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (lower(a) != lower(b))
            return false;
    }
    return true;
}

void openReadOnly(ado::Recordset& rs, const QString& sql, const std::vector<vb::Variant>& parameters = {})
{
    rs.Open(sql, *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText, parameters);
}

using RunningPart = DocumentNumbering::RunningPart;

// The running part of `number` under `stem` with the digits it is written
// with.
std::optional<RunningPart> partOf(const QString& number, const QString& stem)
{
    const std::optional<qint32> value = DocumentNumbering::runningPart(number, stem);
    if (!value)
        return std::nullopt;
    return RunningPart{*value, qint32(number.size() - stem.size())};
}

// The larger value wins; of one value, the wider writing.
RunningPart larger(const RunningPart& a, const RunningPart& b)
{
    if (a.value != b.value)
        return a.value > b.value ? a : b;
    return a.width >= b.width ? a : b;
}

QString after(const QString& stem, const RunningPart& largest)
{
    return stem + QString::number(largest.value + 1).rightJustified(3, QLatin1Char('0'));
}

}  // namespace

namespace documentnumbering {

// The quick reading below rests on the stem ending in two ASCII digits
// (so the text just above its numbers is known under both engines'
// orders) and on a length in characters being one in UTF-16 units.
bool readableFromTheTop(const QString& stem)
{
    if (stem.size() < 2)
        return false;
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (!digit(stem[stem.size() - 1]) || !digit(stem[stem.size() - 2]))
        return false;
    return std::none_of(stem.begin(), stem.end(), [](QChar c) { return c.isSurrogate(); });
}

// A text above every number that begins with the stem and below none of
// them, as either engine orders text (letter case ignored; the server's
// Thai order puts digits before letters too): the stem with its last digit
// raised by one, or an "a" in place of a "9".
QString aboveTheStem(const QString& stem)
{
    QString above = stem;
    const QChar last = stem.back();
    above.back() = last == u'9' ? QChar(u'a') : QChar(char16_t(last.unicode() + 1));
    return above;
}

}  // namespace documentnumbering

DocumentNumbering::DocumentNumbering(QString table, QString numberColumn, QString prefixColumn)
    : m_table(std::move(table)), m_numberColumn(std::move(numberColumn)), m_prefixColumn(std::move(prefixColumn))
{
    RequirePlainName(m_table);
    RequirePlainName(m_numberColumn);
    RequirePlainName(m_prefixColumn);
}

std::optional<QString> DocumentNumbering::stem(qint16 year) const
{
    const std::optional<vb::Variant> prefix = CompanyRow::readColumn(m_prefixColumn);
    if (!prefix)
        return std::nullopt;
    return stemOf(*prefix, CompanyRow::readColumn(QStringLiteral("RunningNumber")).value_or(vb::Variant()), year);
}

QString DocumentNumbering::stemOf(const vb::Variant& prefix, const vb::Variant& era, qint16 year)
{
    // Only zero or not matters; a Null era is the default, the Buddhist one.
    const qint16 runningNumberMode = era.isNull() || vb::CDbl(era) == 0 ? 0 : 1;
    return (prefix.isNull() ? QString() : vb::CStr(prefix)) + DocYearDigits(year, runningNumberMode);
}

std::optional<QString> DocumentNumbering::getKey() const
{
    const std::optional<QString> s = stem(qint16(QDate::currentDate().year()));
    if (!s)
        return std::nullopt;
    return nextNumber(*s);
}

QString DocumentNumbering::nextNumber(const QString& stem) const
{
    return after(stem, largestRunningPart(stem));
}

QString DocumentNumbering::nextNumberFromEveryLength(const QString& stem) const
{
    return after(stem, largestRunningPartFromEveryLength(stem));
}

DocumentNumbering::RunningPart DocumentNumbering::largestRunningPart(const QString& stem) const
{
    const std::optional<RunningPart> largest = largestFromTheTop(stem);
    return largest ? *largest : largestRunningPartFromEveryLength(stem);
}

DocumentNumbering::RunningPart DocumentNumbering::largestRunningPartFromEveryLength(const QString& stem) const
{
    const std::optional<RunningPart> largest = largestByLength(stem);
    return largest ? *largest : largestByScan(stem);
}

std::optional<DocumentNumbering::RunningPart> DocumentNumbering::largestFromTheTop(const QString& stem) const
{
    // Every number that begins with the stem (letter case aside) sorts at
    // or above the stem and below `above`, so the range holds all the
    // running parts, and perhaps other texts. Two running parts of one
    // length compare as the numbers they are, whichever engine compares
    // them: their stems differ in letter case at most, which neither
    // order counts, and equal-length digits follow. So when the top of
    // the range is a running part and nothing in the range has another
    // length, no running part there is larger than the top's. Both reads
    // are short: the top is one step down the number's index, and the
    // lengths are counted over the stem's range alone.
    if (!documentnumbering::readableFromTheTop(stem))
        return std::nullopt;
    const vb::Variant from(stem);
    const vb::Variant above(documentnumbering::aboveTheStem(stem));
    const QString range = QStringLiteral(" from ") + m_table + QStringLiteral(" where ") + m_numberColumn
                          + QStringLiteral(" >= ? and ") + m_numberColumn + QStringLiteral(" < ?");
    ado::Recordset rs;
    openReadOnly(rs, QStringLiteral("select max(") + m_numberColumn + QStringLiteral(")") + range, {from, above});
    const vb::Variant top = rs.IsEOF() ? vb::Variant() : rs.value(0);
    rs.Close();
    if (top.isNull() || top.isEmpty())
        return RunningPart{};
    const QString topNumber = vb::CStr(top);
    const std::optional<RunningPart> part = partOf(topNumber, stem);
    if (!part)
        return std::nullopt;
    openReadOnly(rs,
                 QStringLiteral("select count(*)") + range + QStringLiteral(" and len(") + m_numberColumn
                     + QStringLiteral(") <> ?"),
                 {from, above, vb::Variant(qint32(topNumber.size()))});
    const qint32 otherLengths = vb::CLng(rs.value(0));
    rs.Close();
    if (otherLengths != 0)
        return std::nullopt;
    return part;
}

std::optional<DocumentNumbering::RunningPart> DocumentNumbering::largestByLength(const QString& stem) const
{
    // LIKE narrows the rows to those that may begin with the stem: a "%" or
    // "_" of the stem becomes "_", which matches it and more. Of the numbers
    // of one length that begin with the stem, the largest as the database
    // compares text is the largest running part, when it is all digits: the
    // stems compare equal and equal-length digits compare as numbers.
    QString pattern = stem;
    pattern.replace(QLatin1Char('%'), QLatin1Char('_'));
    ado::Recordset rs;
    openReadOnly(rs,
                 QStringLiteral("select max(") + m_numberColumn + QStringLiteral(") from ") + m_table
                     + QStringLiteral(" where ") + m_numberColumn + QStringLiteral(" like ? group by len(")
                     + m_numberColumn + QStringLiteral(")"),
                 {vb::Variant(pattern + QLatin1Char('%'))});
    RunningPart largest;
    bool scan = false;
    for (; !rs.IsEOF() && !scan; rs.MoveNext()) {
        const std::optional<RunningPart> part = partOf(vb::CStr(rs.value(0)), stem);
        // A hand-typed shape, a number past 32 bits or a near stem above the
        // numbers of its length hides them: those need every number read.
        if (!part)
            scan = true;
        else
            largest = larger(largest, *part);
    }
    rs.Close();
    if (scan)
        return std::nullopt;
    return largest;
}

DocumentNumbering::RunningPart DocumentNumbering::largestByScan(const QString& stem) const
{
    ado::Recordset rs;
    openReadOnly(rs,
                 QStringLiteral("select ") + m_numberColumn + QStringLiteral(" from ") + m_table
                     + QStringLiteral(" where left(") + m_numberColumn + QStringLiteral(", ?) = ?"),
                 {vb::Variant(qint32(stem.size())), vb::Variant(stem)});
    RunningPart largest;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const vb::Variant number = rs.value(0);
        if (number.isNull())
            continue;
        if (const std::optional<RunningPart> part = partOf(vb::CStr(number), stem))
            largest = larger(largest, *part);
    }
    rs.Close();
    return largest;
}

qint32 DocumentNumbering::CheckKey(const QString& number) const
{
    ado::Recordset rs;
    openReadOnly(rs,
                 QStringLiteral("select count(*) from ") + m_table + QStringLiteral(" where ") + m_numberColumn
                     + QStringLiteral(" = ?"),
                 {vb::Variant(number)});
    const qint32 count = vb::CLng(rs.value(0));
    rs.Close();
    return count;
}

std::optional<qint32> DocumentNumbering::runningPart(const QString& number, const QString& stem)
{
    if (!beginsWith(number, stem))
        return std::nullopt;
    const QStringView digits = QStringView(number).mid(stem.size());
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok || value > kLargestRunningPart)
        return std::nullopt;
    return qint32(value);
}
