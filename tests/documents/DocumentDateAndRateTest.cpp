// The five document windows refuse at the save a date that is no date of
// the calendar and a VAT rate that is no percentage, and write nothing.
#include "DocumentTestSupport.h"

#include "platform/ado/Connection.h"

using namespace doctest;

namespace {

// Runs its tests against documents opened through kinds(). The database is not renewed between the
// cases inside one test, so a case that saves has to delete its own rows: the zero counts in
// expectRefused hold only while the tables are empty.
struct DateAndRate : EngineDocumentFixture {
    std::vector<OpenedKind> kinds() { return documentKinds(); }
    // A new document of the kind, every box it requires filled and one
    // line, ready to be saved.
    DocumentEditor& adding(const OpenedKind& kind)
    {
        // Comes before the window is opened, so a case starts from a fresh document rather than
        // from the text, lines and messages of the case before it.
        forget();
        DocumentEditor& w = kind.open();
        click(w, QStringLiteral("Add"));
        fillRequiredBoxes(w);
        addLine(w, {"ค่าบริการ", "1", "งาน", "1000"});
        return w;
    }
    static int stored(const DocumentEditor& w) { return rowCount(w.members().headerTable); }
    // The last message box: its text names the box; the window stays in
    // its mode (Save and Cancel) and nothing is written.
    void expectRefused(DocumentEditor& w, const QString& named)
    {
        // An assertion and not an expectation, because the checks below read the last message and
        // there must be one.
        ASSERT_FALSE(msgs.shown().empty());
        EXPECT_TRUE(msgs.last().prompt.contains(named)) << msgs.last().prompt.toStdString();
        EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        EXPECT_EQ(stored(w), 0);
        EXPECT_EQ(rowCount(w.members().lineTable), 0);
    }
};

TEST_P(DateAndRate, ADateThatIsNoDateIsRefusedAndATypedOneIsStoredInItsForm)
{
    struct Case {
        const char* typed;
        const char* stored;  // nullptr: refused
    };
    // Years are Buddhist: 2567 is 2024, a leap year, so 29/02/2567 is stored, while 2566 is 2023
    // and its 29 February is refused. A year of two digits (5/1/67) is refused rather than
    // completed. Missing zeros, dashes and surrounding spaces are accepted and brought to
    // dd/mm/yyyy, so both 5/1/2567 and 05-01-2567 end as 05/01/2567.
    const Case cases[] = {
        {"31/02/2567", nullptr}, {"29/02/2566", nullptr}, {"abc", nullptr},
        {"5/1/67", nullptr},     {"32/01/2567", nullptr}, {"29/02/2567", "29/02/2567"},
        {"5/1/2567", "05/01/2567"}, {" 05-01-2567 ", "05/01/2567"},
    };
    for (const OpenedKind& kind : kinds()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.typed);
            DocumentEditor& w = adding(kind);
            const int date = w.members().boxes().date;
            w.txtFieldData(date).setText(QString::fromUtf8(c.typed));
            click(w, QStringLiteral("Save"));
            if (!c.stored) {
                expectRefused(w, w.members().caption(DocumentPart::Date));
                // The refused text stays in the box as it was typed, ready to be corrected.
                EXPECT_EQ(w.txtFieldData(date).Text(), QString::fromUtf8(c.typed));
                continue;
            }
            // The text after << is evaluated only when the check fails, so last() is not asked of
            // an empty list.
            EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
            EXPECT_EQ(stored(w), 1);
            EXPECT_EQ(w.txtFieldData(date).Text(), QString::fromUtf8(c.stored));
            // Empties both tables again; otherwise the next refused case would count this document
            // as one of its own.
            gConnection->Execute(QStringLiteral("DELETE FROM ") + w.members().headerTable);
            gConnection->Execute(QStringLiteral("DELETE FROM ") + w.members().lineTable);
        }
    }
}

TEST_P(DateAndRate, AnEmptyDateIsRefusedWhereNoRequiredCheckStandsIn)
{
    for (const OpenedKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        DocumentEditor& w = adding(kind);
        const DocumentMembers& m = w.members();
        w.txtFieldData(m.boxes().date).setText(QString());
        const std::vector<int> requiredBoxes = m.requiredBoxes();
        // Kinds differ in whether the date is among their required boxes, and that decides which
        // of two checks meets the empty date first.
        const bool required =
            std::find(requiredBoxes.begin(), requiredBoxes.end(), m.boxes().date) != requiredBoxes.end();
        QString code;
        // The expectation has to be in place before the click, since the message comes up during
        // the save and fills code.
        if (required)
            expectMessage(code);
        click(w, QStringLiteral("Save"));
        if (required) {
            // The controller's required check names it by its code.
            EXPECT_FALSE(code.isEmpty());
            // The required check answers through the expected message alone; the date check must
            // not add a second one.
            EXPECT_TRUE(msgs.shown().empty());
            EXPECT_EQ(stored(w), 0);
        } else {
            expectRefused(w, m.caption(DocumentPart::Date));
        }
    }
}

TEST_P(DateAndRate, AVatRateThatIsNoPercentageIsRefused)
{
    // The rate is a percentage from 0 to 100, both ends included, with decimals allowed: 100 is
    // saved and 100.01 is not. An empty rate is refused only when VAT is charged, but "abc" is
    // refused even without VAT.
    struct Case {
        const char* rate;
        bool vatCharged;
        bool saved;
    };
    const Case cases[] = {
        {"abc", true, false}, {"abc", false, false}, {"150", true, false}, {"-1", true, false},
        {"7%", true, false},  {"", true, false},     {"100.01", true, false},
        {"7", true, true},    {"7.5", true, true},   {"0", true, true},
        {"100", true, true},  {"", false, true},
    };
    for (const OpenedKind& kind : kinds()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": \"" + c.rate + (c.vatCharged ? "\" with VAT" : "\" without"));
            DocumentEditor& w = adding(kind);
            const DocumentBoxes& b = w.members().boxes();
            w.ChkField(b.useVat).setValue(c.vatCharged ? forms::vbChecked : forms::vbUnchecked);
            w.txtFieldData(b.vatRate).setText(QString::fromUtf8(c.rate));
            // Setting the boxes from code is followed by an explicit recalculation, so the save
            // meets totals worked out with the case's own rate and check box.
            w.ComputeTotals();
            click(w, QStringLiteral("Save"));
            if (!c.saved) {
                expectRefused(w, QStringLiteral("อัตราภาษีมูลค่าเพิ่ม"));
                EXPECT_EQ(w.txtFieldData(b.vatRate).Text(), QString::fromUtf8(c.rate));
                continue;
            }
            EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
            EXPECT_EQ(stored(w), 1);
            gConnection->Execute(QStringLiteral("DELETE FROM ") + w.members().headerTable);
            gConnection->Execute(QStringLiteral("DELETE FROM ") + w.members().lineTable);
        }
    }
}

}  // namespace

// A TEST_P body runs only through an instantiation; here the tests above run once for each value
// bothEngines() gives.
INSTANTIATE_TEST_SUITE_P(Engines, DateAndRate, bothEngines(), engineCaseName);
