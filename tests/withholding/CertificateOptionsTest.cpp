// The certificate's option rows and the flag boxes they are stored in.

#include "withholding/certificates/CertificateOptions.h"
#include "withholding/certificates/CertificateRows.h"

#include <QString>

#include <gtest/gtest.h>

using namespace certificate;

namespace {

// Checks the way between a row of option buttons and the flag texts it is stored as, in both
// directions. ChosenOption turns the ticked states into an index from 0, FlagsOfOption turns that
// index into one text per box, and OptionOfFlags reads the texts back. The first test feeds
// OptionOfFlags texts written by hand; the second goes the whole way round and expects the index
// it began with. The last option is the fallback on both sides.
std::vector<QString> flags(std::initializer_list<const char*> texts)
{
    std::vector<QString> out;
    for (const char* t : texts)
        out.push_back(QString::fromLatin1(t));
    return out;
}

}  // namespace

TEST(CertificateOptions, StoredFlagsShowTheFirstFlaggedOptionElseTheLast)
{
    // Only the exact text "1" counts as a flag: " 1" and "true" are passed over, so that pay row
    // falls to its last option, index 3.
    const struct {
        const char* what;
        std::vector<QString> stored;
        int options;
        int shown;
    } cases[] = {
        {"form (1)", flags({"1", "0", "0", "0", "0", "0", "0", "0"}), 8, 0},
        {"form (7)", flags({"0", "0", "0", "0", "0", "0", "1", "0"}), 8, 6},
        {"form (8) flagged", flags({"0", "0", "0", "0", "0", "0", "0", "1"}), 8, 7},
        {"form none flagged", flags({"0", "0", "0", "0", "0", "0", "0", "0"}), 8, 7},
        {"form two flagged: the first", flags({"0", "1", "1", "0", "0", "0", "0", "0"}), 8, 1},
        {"form empty boxes", flags({"", "", "", "", "", "", "", ""}), 8, 7},
        {"pay (3)", flags({"0", "0", "1", "0"}), 4, 2},
        {"pay (4) flagged", flags({"0", "0", "0", "1"}), 4, 3},
        {"pay not a flag", flags({" 1", "true", "0", "0"}), 4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OptionOfFlags(c.stored, c.options), c.shown);
    }
}

TEST(CertificateOptions, TheChosenOptionIsStoredAsOneFlagAndReadsBackTheSame)
{
    // `set` leaves out the last option: seven unticked states with 8 options give index 7.
    const struct {
        const char* what;
        std::vector<bool> set;
        int options;
        size_t boxes;
        int chosen;
    } cases[] = {
        {"form (3)", {false, false, true, false, false, false, false}, 8, kFormFlagBoxes.size(), 2},
        {"form none of the seven", {false, false, false, false, false, false, false}, 8, kFormFlagBoxes.size(), 7},
        {"pay (1)", {true, false, false}, 4, kPayTypeBoxes.size(), 0},
        {"pay none of the three", {false, false, false}, 4, kPayTypeBoxes.size(), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int chosen = ChosenOption(c.set, c.options);
        EXPECT_EQ(chosen, c.chosen);
        const std::vector<QString> stored = FlagsOfOption(chosen, int(c.boxes));
        // Stops here on a wrong size, before the loop reads stored[i].
        ASSERT_EQ(stored.size(), c.boxes);
        for (size_t i = 0; i < c.boxes; ++i)
            EXPECT_EQ(stored[i], int(i) == chosen ? QStringLiteral("1") : QStringLiteral("0")) << i;
        EXPECT_EQ(OptionOfFlags(stored, c.options), chosen);
    }
}
