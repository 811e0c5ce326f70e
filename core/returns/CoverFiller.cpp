/*
 * Fills a cover report from a table whose rows pair report objects with a named source and a rule
 * for converting its text. fillCover goes through the rows in order, tests each row's conditions
 * through the caller's lookup and hands the source text to fillEntry, which picks the conversion.
 * The helpers check a text before cutting it up and raise a type mismatch when it does not suit
 * the rule. An error stops the rows after it, while earlier rows have already gone to the report.
 */
#include "core/returns/CoverFiller.h"

#include "core/text/ThaiDate.h"
#include "core/text/Thai_baht.h"
#include "core/values/Money.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

#include <algorithm>

namespace returns {

namespace {

// Does not return, so callers may use a checked value right after the call, as typedAmount does
// with its optional.
[[noreturn]] void unreadable(const CoverEntry& entry, const QString& value, const QString& what)
{
    vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("%1 \"%2\" ไม่ใช่%3").arg(entry.source, value, what));
}

bool isWholeNumber(const QString& text)
{
    // 999999999 fits a 32-bit int, so a toInt that follows this check cannot overflow.
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A count or a number of a list: digits only, blanks around ignored.
int wholeNumber(const CoverEntry& entry, const QString& value)
{
    const QString number = value.trimmed();
    if (!isWholeNumber(number))
        unreadable(entry, value, QStringLiteral("ตัวเลข"));
    return number.toInt();
}

// An amount written "#,##0.00": at least "0.00", and a number.
void checkAmount(const CoverEntry& entry, const QString& value)
{
    if (value.size() < 4 || !Money::tryParse(value))
        unreadable(entry, value, QStringLiteral("จำนวนเงินในรูป #,##0.00"));
}

// The baht (without the last three characters) or the satang (the last
// two) of a "#,##0.00" amount. The OrEmpty rules give an empty text for a
// value too short to hold both parts, a box the form never wrote.
QString amountPart(const CoverEntry& entry, const QString& value, bool baht)
{
    constexpr qsizetype kShortestSplit = 3;
    const bool orEmpty = entry.rule == CoverRule::BahtOrEmpty || entry.rule == CoverRule::SatangOrEmpty;
    // Only texts of 0 to 2 characters are excused; one of exactly three, such as "5.0", goes on to
    // checkAmount and raises. Under plain Baht and Satang an empty text raises too.
    if (orEmpty && value.size() < kShortestSplit)
        return {};
    checkAmount(entry, value);
    // "1,250.75" gives "1,250" and "75".
    return baht ? value.left(value.size() - 3) : value.right(2);
}

// The day, month or year part (FormatDateText mode 5, 6 or 7) of a date
// that splits into three parts.
QString datePart(const CoverEntry& entry, const QString& value, qint16 mode)
{
    QString date = value;
    // Dashes are counted as slashes on a temporary copy, so FormatDateText still gets the text as
    // written. Two separators make three parts; whether they are numbers is not checked here.
    if (QString(value).replace(QLatin1Char('-'), QLatin1Char('/')).count(QLatin1Char('/')) != 2)
        unreadable(entry, value, QStringLiteral("วันที่ วว/ดด/ปปปป"));
    return FormatDateText(date, mode);
}

// Adds a digits check to datePart, so callers can use toInt on the result. The month-name rule
// calls datePart directly and has no such check.
QString wholeDatePart(const CoverEntry& entry, const QString& value, qint16 mode)
{
    const QString part = datePart(entry, value, mode).trimmed();
    if (!isWholeNumber(part))
        unreadable(entry, value, QStringLiteral("วันที่ วว/ดด/ปปปป"));
    return part;
}

// A number as the user typed it, in the "#,##0.00" form the split reads.
QString typedAmount(const CoverEntry& entry, const QString& value)
{
    const std::optional<Money> amount = Money::tryParse(value);
    if (!amount)
        unreadable(entry, value, QStringLiteral("จำนวนเงิน"));
    return amount->format();
}

// Pads characters without checking that they are digits. With 5 cells and a spacing of 1, "12"
// becomes "0 0 0 1 2".
QString spacedDigits(const QString& value, int cells, int spacing)
{
    if (value.isEmpty() || value.size() > cells)
        return value;
    const QString filled = QString(cells - value.size(), QLatin1Char('0')) + value;
    const QString gap(spacing, QLatin1Char(' '));
    QString out;
    for (int i = 0; i < filled.size(); ++i) {
        if (i > 0)
            out += gap;
        out += filled.at(i);
    }
    return out;
}

// A picture whose test fails keeps the state it already has in the report, since no rule sets the
// suppress flag.
void fillEntry(reports::Report& report, const CoverEntry& entry, const QString& value)
{
    switch (entry.rule) {
    case CoverRule::Text:
        report.SetText(entry.object, value);
        break;
    case CoverRule::TextIfNotEmpty:
        if (!value.isEmpty())
            report.SetText(entry.object, value);
        break;
    case CoverRule::Characters:
        // A text of the wrong length leaves the boxes untouched instead of putting characters in
        // the wrong ones.
        if (value.isEmpty() || (entry.length > 0 && value.size() != entry.length))
            break;
        for (int i = 0; i < entry.objects.size(); ++i)
            report.SetText(entry.objects.at(i), value.mid(i, 1));
        break;
    case CoverRule::Baht:
    case CoverRule::BahtOrEmpty:
        report.SetText(entry.object, amountPart(entry, value, true));
        break;
    case CoverRule::Satang:
    case CoverRule::SatangOrEmpty:
        report.SetText(entry.object, amountPart(entry, value, false));
        break;
    case CoverRule::TypedBaht: {
        // Formatting first supplies the two decimals the cut relies on: "1200.5" becomes
        // "1,200.50" and gives "1,200".
        const QString amount = typedAmount(entry, value);
        report.SetText(entry.object, amount.left(amount.size() - 3));
        break;
    }
    case CoverRule::TypedSatang:
        report.SetText(entry.object, typedAmount(entry, value).right(2));
        break;
    case CoverRule::ThaiWordsStarred: {
        const std::optional<Money> amount = Money::tryParse(value);
        if (!amount)
            unreadable(entry, value, QStringLiteral("จำนวนเงิน"));
        report.SetText(entry.object, QStringLiteral("***") + ThaiBahtText(*amount) + QStringLiteral("***"));
        break;
    }
    case CoverRule::DateDay:
        report.SetText(entry.object, QString::number(wholeDatePart(entry, value, 5).toInt()));
        break;
    case CoverRule::DateMonthName:
        report.SetText(entry.object, GetThaiMonthName(datePart(entry, value, 6)));
        break;
    case CoverRule::DateMonthDigits:
        report.SetText(entry.object,
                       QStringLiteral("%1").arg(wholeDatePart(entry, value, 6).toInt(), 2, 10, QLatin1Char('0')));
        break;
    case CoverRule::DateBuddhistYear:
        report.SetText(entry.object, ToBuddhistYear(wholeDatePart(entry, value, 7)));
        break;
    case CoverRule::SpacedDigits:
        report.SetText(entry.object, spacedDigits(value, entry.length, entry.spacing));
        break;
    case CoverRule::PictureIfFlag:
        if (value == QLatin1String("1"))
            report.setSuppress(entry.object, false);
        break;
    case CoverRule::PictureIfNotEmpty:
        if (!value.isEmpty())
            report.setSuppress(entry.object, false);
        break;
    case CoverRule::PictureIfPositive:
        // An empty text raises here instead of counting as zero, so the source has to give "0"
        // when there is nothing to show.
        if (wholeNumber(entry, value) > 0)
            report.setSuppress(entry.object, false);
        break;
    case CoverRule::PictureByNumber: {
        const int n = wholeNumber(entry, value);
        // Numbers start at 1 and the list at 0, so 2 shows objects.at(1). A number outside the
        // list shows nothing and raises no error.
        if (n >= 1 && n <= entry.objects.size())
            report.setSuppress(entry.objects.at(n - 1), false);
        break;
    }
    }
}

}  // namespace

QString branchNumberCells(const QString& branch)
{
    return spacedDigits(branch, BranchNumberCells, 0);
}

QStringList numberedObjects(const QString& prefix, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n);
    return names;
}

void fillCover(reports::Report& report, const CoverTable& table,
               const std::function<QString(const QString& source)>& value)
{
    for (const CoverEntry& entry : table) {
        // With no conditions all_of is true, so the row is written. The lookup is called afresh
        // for each condition tested and each row written; its answers are not kept.
        const bool holds = std::all_of(entry.when.begin(), entry.when.end(), [&value](const CoverWhen& when) {
            return (value(when.source) == QLatin1String("1")) == when.raised;
        });
        if (holds)
            fillEntry(report, entry, value(entry.source));
    }
}

}  // namespace returns
