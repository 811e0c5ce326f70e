#include "platform/vb/Format.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

#include <optional>

namespace vb {

namespace {

// A parsed number pattern: literal text before and after, minimum whole
// digits, grouping, and required and optional decimals. A section without
// digit placeholders ("Nil", "-") is literal text only.
struct NumberPattern {
    QString prefix;
    QString suffix;
    int minWhole = 0;
    bool grouping = false;
    int minFraction = 0;
    int maxFraction = 0;
    bool point = false;
    bool digits = false;
};

// A number format of up to four sections split at ";": positive (and the
// rest when alone), negative, zero, Null. A section left empty is missing.
struct NumberFormat {
    NumberPattern positive;
    std::optional<NumberPattern> negative;
    std::optional<NumberPattern> zero;
    std::optional<NumberPattern> null;
};

bool isDatePattern(const QString& pattern)
{
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == QLatin1Char('\\')) {
            ++i;  // an escaped letter is literal text
            continue;
        }
        switch (c.toLower().unicode()) {
        case 'd': case 'm': case 'y': case 'h': case 'n': case 's': case 'w': case 'q':
            return true;
        default:
            break;
        }
    }
    return false;
}

// The sections of a pattern, split at the ";" outside quotes and escapes.
QStringList splitSections(const QString& pattern)
{
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            current += c;
            current += pattern.at(++i);
            continue;
        } else if (!quoted && c == QLatin1Char(';')) {
            sections.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    sections.append(current);
    return sections;
}

NumberPattern parseNumberPattern(const QString& pattern)
{
    NumberPattern p;
    auto isDigitChar = [](QChar c) {
        return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',')
            || c == QLatin1Char('.');
    };
    enum class Part { Before, Digits, After } part = Part::Before;
    bool seenZero = false;
    bool quoted = false;
    auto literal = [&](QChar c) {
        if (part == Part::Digits)
            part = Part::After;
        (part == Part::Before ? p.prefix : p.suffix) += c;
    };
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (quoted) {
            literal(c);
            continue;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 < n)
                literal(pattern.at(++i));
            continue;
        }
        if (part == Part::After || !isDigitChar(c)) {
            literal(c);
            continue;
        }
        part = Part::Digits;
        if (c == QLatin1Char('.')) {
            p.point = true;
        } else if (c == QLatin1Char(',')) {
            if (!p.point)
                p.grouping = true;
        } else {
            p.digits = true;
            if (!p.point) {
                if (c == QLatin1Char('0'))
                    seenZero = true;
                if (seenZero)
                    ++p.minWhole;
            } else {
                ++p.maxFraction;
                if (c == QLatin1Char('0'))
                    p.minFraction = p.maxFraction;
            }
        }
    }
    return p;
}

NumberFormat parseNumberFormat(const QString& pattern)
{
    const QStringList sections = splitSections(pattern);
    NumberFormat f;
    f.positive = parseNumberPattern(sections.at(0));
    auto section = [&](int i) -> std::optional<NumberPattern> {
        if (i >= sections.size() || sections.at(i).isEmpty())
            return std::nullopt;
        return parseNumberPattern(sections.at(i));
    };
    f.negative = section(1);
    f.zero = section(2);
    f.null = section(3);
    return f;
}

const NumberFormat& cachedFormat(const QString& pattern)
{
    // The windows use a handful of patterns; parse each once.
    static QMutex mutex;
    static QHash<QString, NumberFormat> cache;
    QMutexLocker lock(&mutex);
    auto it = cache.find(pattern);
    if (it == cache.end())
        it = cache.insert(pattern, parseNumberFormat(pattern));
    return *it;
}

QString formatDecimal(const Decimal& value, const NumberPattern& p)
{
    if (!p.digits && !p.point)
        return p.prefix + p.suffix;
    const Decimal d = value.rounded(p.maxFraction, Decimal::Rounding::HalfAwayFromZero);
    QString whole = d.whole == QLatin1String("0") ? QString() : d.whole;
    if (whole.size() < p.minWhole)
        whole = QString(p.minWhole - whole.size(), QLatin1Char('0')) + whole;
    if (p.grouping) {
        for (int pos = int(whole.size()) - 3; pos > 0; pos -= 3)
            whole.insert(pos, QLatin1Char(','));
    }
    QString fraction = d.fraction;
    if (fraction.size() < p.minFraction)
        fraction += QString(p.minFraction - fraction.size(), QLatin1Char('0'));
    QString text = d.negative ? QStringLiteral("-") : QString();
    text += p.prefix + whole;
    if (p.point && (!fraction.isEmpty() || p.maxFraction == 0))
        text += QLatin1Char('.') + fraction;
    return text + p.suffix;
}

// Picks the section by the value as the positive section shows it: a value
// that rounds to zero takes the zero section, a negative one the negative
// section without its sign (the section's own literals show it); a missing
// section falls back to the positive one, which keeps the minus sign.
QString formatDecimal(const Decimal& value, const NumberFormat& f)
{
    const Decimal shown = value.rounded(f.positive.maxFraction,
                                        Decimal::Rounding::HalfAwayFromZero);
    if (shown.isZero())
        return formatDecimal(f.zero ? Decimal() : value, f.zero ? *f.zero : f.positive);
    if (value.negative && f.negative) {
        Decimal magnitude = value;
        magnitude.negative = false;
        return formatDecimal(magnitude, *f.negative);
    }
    return formatDecimal(value, f.positive);
}

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

QString formatDate(const Date& date, const QString& pattern)
{
    static const char* const shortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* const longMonths[] = {"January", "February", "March", "April",
                                             "May", "June", "July", "August",
                                             "September", "October", "November", "December"};
    static const char* const shortDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const longDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};
    // The run time refuses to show a value outside its dates as one.
    if (!date.isValid())
        Raise(ErrNo::Overflow);
    const QDate d = date.date();
    const QTime t = date.time();
    QString out;
    bool afterHour = false;
    const int n = int(pattern.size());
    for (int i = 0; i < n;) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('"')) {
            const int end = pattern.indexOf(QLatin1Char('"'), i + 1);
            out += pattern.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        const QChar lower = c.toLower();
        int run = 1;
        while (i + run < n && pattern.at(i + run).toLower() == lower)
            ++run;
        switch (lower.unicode()) {
        case 'd':
            if (run == 1) out += QString::number(d.day());
            else if (run == 2) out += two(d.day());
            else if (run == 3) out += QLatin1String(shortDays[d.dayOfWeek() - 1]);
            else out += QLatin1String(longDays[d.dayOfWeek() - 1]);
            break;
        case 'm':
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(t.minute()) : two(t.minute());
            } else if (run == 1) {
                out += QString::number(d.month());
            } else if (run == 2) {
                out += two(d.month());
            } else if (run == 3) {
                out += QLatin1String(shortMonths[d.month() - 1]);
            } else {
                out += QLatin1String(longMonths[d.month() - 1]);
            }
            break;
        case 'y':
            if (run == 1) out += QString::number(d.dayOfYear());
            else if (run == 2) out += two(d.year() % 100);
            else out += QString::number(d.year());
            break;
        case 'h':
            out += run == 1 ? QString::number(t.hour()) : two(t.hour());
            afterHour = true;
            i += run;
            continue;
        case 'n':
            out += run == 1 ? QString::number(t.minute()) : two(t.minute());
            break;
        case 's':
            out += run == 1 ? QString::number(t.second()) : two(t.second());
            break;
        default:
            out += QString(run, c);
            i += run;
            continue;  // a literal keeps a pending hour, so "hh:mm" reads minutes
        }
        afterHour = false;
        i += run;
    }
    return out;
}

}  // namespace

QString FormatNumber(double value, const QString& pattern)
{
    return formatDecimal(Decimal::fromDouble(value), cachedFormat(pattern));
}

QString Format(const Variant& value, const QString& pattern)
{
    if (value.isNull() || value.isEmpty()) {
        // A fourth section is the text of Null.
        if (value.isNull() && !pattern.isEmpty() && !isDatePattern(pattern)) {
            if (const auto& null = cachedFormat(pattern).null)
                return null->prefix + null->suffix;
        }
        return QString();
    }
    if (pattern.isEmpty())
        return CStr(value);
    if (isDatePattern(pattern)) {
        if (value.isDate())
            return formatDate(value.date(), pattern);
        if (value.isString()) {
            if (const auto d = parseDate(value.string()))
                return formatDate(*d, pattern);
            if (const auto n = Decimal::parse(value.string()))
                return formatDate(Date::fromSerial(n->toDouble()), pattern);
            return value.string();
        }
        return formatDate(Date::fromSerial(value.number()), pattern);
    }
    const NumberFormat& p = cachedFormat(pattern);
    if (value.isString()) {
        const auto d = Decimal::parse(value.string());
        return d ? formatDecimal(*d, p) : value.string();
    }
    if (std::holds_alternative<Currency>(value.storage()))
        return formatDecimal(*Decimal::parse(value.currency().toString()), p);
    return formatDecimal(Decimal::fromDouble(value.number()), p);
}

}  // namespace vb
