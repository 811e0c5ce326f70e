// The master-data windows' checks before a save, over the boxes' texts
// without a window: each kind of check at its edges, and the code each
// failure gives.

#include "QStringPrinting.h"
#include "masterdata/records/SaveCheck.h"

#include <gtest/gtest.h>

#include <map>

// Runs every kind of check through the same steps: build the check, feed it texts by box number,
// compare the code it returns. Most kinds have rows on both sides of an edge. With a minimum of 3
// digits "123" passes and "12" gives SHORT, while "abc" gives NUM, so a wrong kind of text and a
// short one must not share a code.
TEST(SaveCheck, EachKindAtItsEdges)
{
    // An empty box is an edge of its own: an optional number lets it pass, a required one gives
    // the same code as text that is no number, and an amount has no optional form here and gives
    // AMT.
    const struct {
        const char* what;
        SaveCheck check;
        std::map<int, const char*> texts;  // by box; a box not given is empty
        const char* failure;               // the code; empty: the boxes pass
    } cases[] = {
        {"a number", SaveCheck::number(1, "NUM", false, 3, "SHORT"), {{1, "123"}}, ""},
        {"a number too short", SaveCheck::number(1, "NUM", false, 3, "SHORT"), {{1, "12"}}, "SHORT"},
        {"no number", SaveCheck::number(1, "NUM", false, 3, "SHORT"), {{1, "abc"}}, "NUM"},
        {"a required number left empty", SaveCheck::number(1, "NUM"), {}, "NUM"},
        {"an optional number left empty", SaveCheck::number(1, "NUM", true, 3, "SHORT"), {}, ""},
        {"an identity number", SaveCheck::identity(1, "ID", true, 10, "SHORT"), {{1, "0105551234"}}, ""},
        {"an identity number with a point", SaveCheck::identity(1, "ID", true, 10, "SHORT"), {{1, "0105551.34"}}, "ID"},
        {"an identity number too short", SaveCheck::identity(1, "ID", true, 10, "SHORT"), {{1, "010555"}}, "SHORT"},
        {"an optional identity number left empty", SaveCheck::identity(1, "ID", true, 10, "SHORT"), {}, ""},
        {"a required identity number left empty", SaveCheck::identity(1, "ID", false, 10, "SHORT"), {}, "ID"},
        {"a branch number of five digits", SaveCheck::branchNumber(1, "BR"), {{1, "00001"}}, ""},
        {"a branch number of six digits", SaveCheck::branchNumber(1, "BR"), {{1, "000001"}}, "BR"},
        {"a branch number with a letter", SaveCheck::branchNumber(1, "BR"), {{1, "0001a"}}, "BR"},
        {"no branch number", SaveCheck::branchNumber(1, "BR"), {}, ""},
        {"an amount of zero", SaveCheck::amount(1, "AMT", "NEG"), {{1, "0"}}, ""},
        {"a negative amount", SaveCheck::amount(1, "AMT", "NEG"), {{1, "-0.01"}}, "NEG"},
        {"an amount left empty", SaveCheck::amount(1, "AMT", "NEG"), {}, "AMT"},
        {"a rate of 100", SaveCheck::rate(1, "RATE", "RANGE"), {{1, "100"}}, ""},
        {"a rate above 100", SaveCheck::rate(1, "RATE", "RANGE"), {{1, "100.01"}}, "RANGE"},
        {"a negative rate", SaveCheck::rate(1, "RATE", "RANGE"), {{1, "-0.5"}}, "RANGE"},
        {"no rate", SaveCheck::rate(1, "RATE", "RANGE"), {{1, "x"}}, "RATE"},
        {"every box filled", SaveCheck::filled({1, 2}, "FILL"), {{1, "a"}, {2, "b"}}, ""},
        {"one box of several empty", SaveCheck::filled({1, 2}, "FILL"), {{1, "a"}}, "FILL"},
        {"one box of several filled", SaveCheck::anyFilled({1, 2}, "ANY"), {{2, "b"}}, ""},
        {"no box of several filled", SaveCheck::anyFilled({1, 2}, "ANY"), {{3, "c"}}, "ANY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The check asks for its texts through this function, by box number, which is why no
        // window is needed. A box missing from the row reads as empty. In the last row only box 3
        // is filled, so anyFilled({1, 2}) must still fail.
        const auto text = [&c](int box) {
            const auto found = c.texts.find(box);
            return found == c.texts.end() ? QString() : QString::fromUtf8(found->second);
        };
        // Qt compares a null QString and an empty one as equal, so a passing check may return
        // either.
        EXPECT_EQ(c.check.failure(text), QString::fromLatin1(c.failure));
    }
}
