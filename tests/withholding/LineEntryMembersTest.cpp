// What each return whose lines are typed into a grid (PND1, PND1K, PND2,
// PND2K) states: its save checks in their order, before and after the count
// of lines, and its filing options with their places. Each check is named by
// what it refuses of an empty return and of one whose boxes hold no number,
// every option set.

#include "LineEntryWindowsTestSupport.h"

#include <QStringList>

#include <map>

namespace {

// Runs each window's save checks against made-up entries, flattens its option pairs to text, and
// compares the resulting string lists with a table keyed by window name. refusalText turns one
// check's answer into a string and rulesText gathers two such answers per check, while optionsText
// builds its lines from choiceText and placeText. The lists are compared whole, so a check or pair
// that is moved, added or dropped fails the test just as a changed code, caption or place does.
struct LineEntryMembers : windowtest::OnBothEngines<pnd1test::LineEntryWindowsFixture> {};

// Left, top, width, height, in that order: "160,300,3600,285" starts 160 across and 300 down.
QString placeText(const lineentry::Place& p)
{
    return QStringLiteral("%1,%2,%3,%4").arg(p.left).arg(p.top).arg(p.width).arg(p.height);
}

QString refusalText(const returns::SaveRule& rule, const QString& text)
{
    returns::ReturnEntry entry;
    // The same text answers for whatever box number the check asks about. It is captured by
    // reference, which holds because the rule runs before this function returns.
    entry.text = [&text](int) { return text; };
    // Both options of a pair read as set at once, so a check that applies only under one of them
    // is still reached.
    entry.option = [](int) { return true; };
    const std::optional<returns::SaveRefusal> r = rule(entry);
    if (!r)
        return QStringLiteral("pass");
    // An empty message leaves two spaces in a row: code 11014 on page 0, box 5 gives "11014  p0
    // b5".
    return QStringLiteral("%1 %2 p%3 b%4").arg(r->code, r->message).arg(r->page).arg(r->box);
}

// Two probes tell kinds of check apart. "11026  p0 b12 / pass" asks only that box 12 be filled,
// since "x" satisfies it; "11014  p0 b5 / 11013  p0 b5" refuses both, with a different code for a
// missing value than for one that is no number.
QStringList rulesText(const std::vector<returns::SaveRule>& rules)
{
    QStringList out;
    for (const returns::SaveRule& rule : rules)
        out << refusalText(rule, QString()) + QStringLiteral(" / ") + refusalText(rule, QStringLiteral("x"));
    return out;
}

QString choiceText(const lineentry::OptionChoice& c)
{
    return QStringLiteral("%1 '%2' b%3 @%4").arg(c.name, c.caption).arg(c.box).arg(placeText(c.place));
}

QStringList optionsText(const std::vector<lineentry::OptionPair>& options)
{
    QStringList out;
    for (const lineentry::OptionPair& o : options) {
        QStringList clears;
        for (int box : o.firstClears)
            clears << QString::number(box);
        // A pair over its own picture box: the box's place; else its frame.
        const QString where = o.picture.isEmpty()
                                  ? QStringLiteral("frame '%1'").arg(o.frame)
                                  : QStringLiteral("picture '%1' @%2").arg(o.picture, placeText(o.picturePlace));
        // The four texts go in through one arg call, so a percent sign and digit inside a caption
        // would not be taken for a later marker.
        out << QStringLiteral("%1 [%2] [%3] clears %4")
                   .arg(where, choiceText(o.first), choiceText(o.second), clears.join(QLatin1Char(',')));
    }
    return out;
}

// The table below fills these by position, and all three have the same type, so reordering them
// would still compile but compare the wrong lists.
struct StatedMembers {
    QStringList beforeLines;
    QStringList afterLines;
    QStringList options;
};

const std::map<QString, StatedMembers>& expectedMembers()
{
    static const std::map<QString, StatedMembers> expected{
        // The count of lines first, then every check.
        {QStringLiteral("frmPND1"),
         {{},
          {QStringLiteral("11026  p0 b12 / pass"), QStringLiteral("11014  p0 b5 / 11013  p0 b5"), QStringLiteral("11029  p2 b33 / 11030  p2 b33")},
          {QStringLiteral("frame 'Frame6' [Option8 '(1) ยื่นปกติ' b3 @160,300,3600,285] "
                           "[Option9 '(2) ยื่นเพิ่มเติมครั้งที่...' b4 @160,640,2550,285] clears 5"),
           QStringLiteral("picture 'Picture1' @4340,2650,2500,660 [Option1 'ในแบบ ภ.ง.ด.1' b6 @0,0,2500,285] "
                           "[Option2 'สื่อบันทึกในระบบคอมพิวเตอร์' b7 @0,350,2500,285] clears 8,9")}}},
        // The signer before the count of lines; no surcharge.
        {QStringLiteral("frmPND1K"),
         {{QStringLiteral("11026  p0 b12 / pass")},
          {QStringLiteral("11014  p0 b5 / 11013  p0 b5")},
          {QStringLiteral("picture 'Picture2' @160,3310,2700,660 [Option8 '(1) ยื่นปกติ' b3 @0,0,2600,285] "
                           "[Option9 '(2) ยื่นเพิ่มเติมครั้งที่...' b4 @0,340,2550,285] clears 5"),
           QStringLiteral("frame 'Frame5' [Option1 'ในแบบ ภ.ง.ด.1ก' b6 @100,290,2500,285] "
                           "[Option2 'สื่อบันทึกในระบบคอมพิวเตอร์' b7 @100,640,2500,285] clears 8,9")}}},
        {QStringLiteral("frmPND2"),
         {{QStringLiteral("11026  p0 b12 / pass")},
          {QStringLiteral("11014  p0 b5 / 11013  p0 b5"), QStringLiteral("11029  p2 b33 / 11030  p2 b33")},
          {QStringLiteral("frame 'Frame6' [Option8 '(1) ยื่นปกติ' b3 @160,300,3600,285] "
                           "[Option9 '(2) ยื่นเพิ่มเติมครั้งที่...' b4 @160,640,2550,285] clears 5"),
           QStringLiteral("picture 'Picture2' @4340,2650,2500,660 [Option1 'ในแบบ ภ.ง.ด.2' b6 @0,0,2500,285] "
                           "[Option2 'สื่อบันทึกในระบบคอมพิวเตอร์' b7 @0,350,2500,285] clears 8,9")}}},
        {QStringLiteral("frmPND2K"),
         {{QStringLiteral("11026  p0 b12 / pass")},
          {QStringLiteral("11014  p0 b5 / 11013  p0 b5")},
          {QStringLiteral("frame 'Frame6' [Option8 '(1) ยื่นปกติ' b3 @160,300,3600,285] "
                           "[Option9 '(2) ยื่นเพิ่มเติมครั้งที่...' b4 @160,640,2550,285] clears 5"),
           QStringLiteral("picture 'Picture1' @4340,3410,2500,660 [Option1 'ในแบบ ภ.ง.ด.2ก' b6 @0,0,2500,285] "
                           "[Option2 'สื่อบันทึกในระบบคอมพิวเตอร์' b7 @0,350,2500,285] clears 8,9")}}},
    };
    return expected;
}

TEST_P(LineEntryMembers, EachReturnStatesItsSaveChecksAndOptionsInTheirOrder)
{
    for (const auto& [name, open] : windows()) {
        SCOPED_TRACE(name);
        const LineEntryReturnMembers& m = open().members();
        // at() throws for a window with no entry, so a newly listed window fails here until its
        // members are stated.
        const StatedMembers& want = expectedMembers().at(QString::fromLatin1(name));
        EXPECT_EQ(rulesText(m.saveRulesBeforeLineCount), want.beforeLines);
        EXPECT_EQ(rulesText(m.saveRules), want.afterLines);
        EXPECT_EQ(optionsText(m.layout.options), want.options);
    }
}

// The table has no engine in its key: both engines must give the same lists.
INSTANTIATE_TEST_SUITE_P(Engines, LineEntryMembers, bothEngines(), engineCaseName);

}  // namespace
