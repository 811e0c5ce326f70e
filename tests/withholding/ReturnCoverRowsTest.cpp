// The withholding returns' cover tables, row by row: which object takes
// which source by which rule, in the order they are set, held by
// data/cover-rows.tsv. Each return states its own table from shared
// pieces; a change to one return's rows shows here as that return's
// difference only.
#include "HeldRows.h"

#include "core/returns/CoverFiller.h"
#include "withholding/pnd1data/Pnd1Cover.h"
#include "withholding/pnd1kdata/Pnd1kCover.h"
#include "withholding/pnd2data/Pnd2Cover.h"
#include "withholding/pnd3data/Pnd3Pages.h"
#include "withholding/pnd53data/Pnd53Pages.h"
#include "withholding/returns/LineReturnCover.h"

#include <gtest/gtest.h>

using returns::CoverRule;

namespace {

// Gives each rule the exact spelling used in the rule field of the held rows, so changing a string
// here makes every row with that rule differ from the data. The switch has no default, which lets
// a compiler that warns about unhandled enumerators point out a rule added without a name.
QString ruleName(CoverRule rule)
{
    switch (rule) {
    case CoverRule::Text: return QStringLiteral("Text");
    case CoverRule::TextIfNotEmpty: return QStringLiteral("TextIfNotEmpty");
    case CoverRule::Characters: return QStringLiteral("Characters");
    case CoverRule::Baht: return QStringLiteral("Baht");
    case CoverRule::Satang: return QStringLiteral("Satang");
    case CoverRule::BahtOrEmpty: return QStringLiteral("BahtOrEmpty");
    case CoverRule::SatangOrEmpty: return QStringLiteral("SatangOrEmpty");
    case CoverRule::TypedBaht: return QStringLiteral("TypedBaht");
    case CoverRule::TypedSatang: return QStringLiteral("TypedSatang");
    case CoverRule::ThaiWordsStarred: return QStringLiteral("ThaiWordsStarred");
    case CoverRule::DateDay: return QStringLiteral("DateDay");
    case CoverRule::DateMonthName: return QStringLiteral("DateMonthName");
    case CoverRule::DateMonthDigits: return QStringLiteral("DateMonthDigits");
    case CoverRule::DateBuddhistYear: return QStringLiteral("DateBuddhistYear");
    case CoverRule::SpacedDigits: return QStringLiteral("SpacedDigits");
    case CoverRule::PictureIfFlag: return QStringLiteral("PictureIfFlag");
    case CoverRule::PictureIfNotEmpty: return QStringLiteral("PictureIfNotEmpty");
    case CoverRule::PictureIfPositive: return QStringLiteral("PictureIfPositive");
    case CoverRule::PictureByNumber: return QStringLiteral("PictureByNumber");
    }
    // Reached only by a value that matches no case above; the row then carries "?" in its rule
    // field, which shows up in the comparison.
    return QStringLiteral("?");
}

// A table as lines "form<TAB>object<TAB>source<TAB>rule<TAB>objects<TAB>length<TAB>spacing<TAB>when".
QStringList rowLines(const QString& form, const returns::CoverTable& table)
{
    QStringList lines;
    for (const returns::CoverEntry& e : table) {
        QStringList when;
        // A condition that holds when its source is not raised gets a "!" in front, so a source X
        // with raised false becomes "!X". The conditions of one entry are joined by commas in
        // their table order.
        for (const returns::CoverWhen& w : e.when)
            when << (w.raised ? QString() : QStringLiteral("!")) + w.source;
        // All eight fields are written even when empty: an entry without objects or conditions
        // keeps its tabs, so later fields don't shift to another position.
        lines << QStringList{form, e.object, e.source, ruleName(e.rule), e.objects.join(QLatin1Char(',')),
                             QString::number(e.length), QString::number(e.spacing), when.join(QLatin1Char(','))}
                     .join(QLatin1Char('\t'));
    }
    return lines;
}

QStringList heldLines(const QString& form)
{
    return heldrows::formRows(QStringLiteral("cover-rows.tsv"), form);
}

// The table is fetched through a plain function pointer when the test runs, not while the array
// below is set up. Lambdas without captures convert to it, which lets getters that need an
// argument sit beside those that take none.
struct CoverCase {
    const char* form;
    const returns::CoverTable& (*table)();
};

// The form name serves both sides: it starts each built row and picks the rows to compare with, so
// it must match the held data exactly.
const CoverCase kCovers[] = {
    {"PND1", [] () -> const returns::CoverTable& { return pnd1CoverTable(); }},
    {"PND1K", [] () -> const returns::CoverTable& { return pnd1kCoverTable(); }},
    {"PND2", [] () -> const returns::CoverTable& { return pnd2::coverTable(pnd2::Pnd2Form::PND2); }},
    {"PND2K", [] () -> const returns::CoverTable& { return pnd2::coverTable(pnd2::Pnd2Form::PND2K); }},
    {"PND3", [] () -> const returns::CoverTable& { return pnd3CoverTable(); }},
    {"PND53", [] () -> const returns::CoverTable& { return pnd53CoverTable(); }},
};

}  // namespace

TEST(ReturnCoverRows, EachReturnKeepsItsRowsInTheirOrder)
{
    for (const CoverCase& c : kCovers) {
        const QString form = QString::fromLatin1(c.form);
        const QStringList actual = rowLines(form, c.table());
        // List equality covers length and order as well as content, so a swapped pair of rows
        // fails too. The message prints the whole table as built, in the row format described
        // above, and the loop goes on to the next form.
        EXPECT_EQ(actual, heldLines(form)) << c.form << ":\n" << actual.join(QLatin1Char('\n')).toStdString();
    }
}

// A shape whose amounts may be short prints every amount pair of the
// line-entry cover as an empty pair when short; the surcharge, typed, is
// read as before.
TEST(ReturnCoverRows, ShortAmountsEmptyTakesEveryAmountPair)
{
    // The two rules that amount pairs must use for one setting of the flag.
    struct Case {
        bool shortAmountsEmpty;
        CoverRule baht;
        CoverRule satang;
    };
    for (const Case& c : {Case{false, CoverRule::Baht, CoverRule::Satang},
                          Case{true, CoverRule::BahtOrEmpty, CoverRule::SatangOrEmpty}}) {
        SCOPED_TRACE(c.shortAmountsEmpty);
        // Only the flag differs between the two cases; everything else stays at the shape's
        // defaults.
        lineentry::CoverShape shape;
        shape.shortAmountsEmpty = c.shortAmountsEmpty;
        int baht = 0;
        int satang = 0;
        int typed = 0;
        for (const returns::CoverEntry& e : lineentry::lineReturnCoverTable(shape)) {
            // Rejects the rule of the opposite setting: BahtOrEmpty must not appear with the flag
            // off, nor Baht with it on. The counts alone would not notice an extra row with the
            // wrong rule.
            EXPECT_NE(e.rule, c.shortAmountsEmpty ? CoverRule::Baht : CoverRule::BahtOrEmpty) << e.object.toStdString();
            EXPECT_NE(e.rule, c.shortAmountsEmpty ? CoverRule::Satang : CoverRule::SatangOrEmpty) << e.object.toStdString();
            baht += e.rule == c.baht ? 1 : 0;
            satang += e.rule == c.satang ? 1 : 0;
            typed += e.rule == CoverRule::TypedBaht || e.rule == CoverRule::TypedSatang ? 1 : 0;
        }
        // Five types' income and tax, the two totals and the grand total.
        EXPECT_EQ(baht, 13);
        // Five types with income and tax give 10 amounts, the two totals make 12 and the grand
        // total 13, each with one baht and one satang row.
        EXPECT_EQ(satang, 13);
        // The typed baht and satang rows are counted together, and the sum is the same for both
        // settings of the flag.
        EXPECT_EQ(typed, 2);
    }
}
