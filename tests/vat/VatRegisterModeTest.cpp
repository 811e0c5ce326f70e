#include "vat/registerdata/VatAmounts.h"
#include "vat/registers/VatCalculateVatOption.h"
#include "vat/registers/VatRegisterWindow.h"

#include <gtest/gtest.h>

namespace {

// The register's own state is read off the controller's mode: an added
// register takes a fresh number at Save, an edited one keeps its own, and
// the VAT computed from the rate acts in both.
TEST(VatRegisterMode, EditingAndChangingFollowTheMode)
{
    struct Case {
        RecordMode mode;
        const char* name;
        bool editing;
        bool changing;
    } cases[] = {
        {RecordMode::Browse, "browse", false, false},
        {RecordMode::Adding, "adding", false, true},
        {RecordMode::Editing, "editing", true, true},
        {RecordMode::SearchCriteria, "search criteria", false, false},
        {RecordMode::SearchResults, "search results", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vatregister::isEditing(c.mode), c.editing);
        EXPECT_EQ(vatregister::isChanging(c.mode), c.changing);
    }
}

// The VAT total typed by hand takes digits, Backspace and the point; unlike
// the line boxes it drops the minus. Both keep Ctrl+A, Ctrl+C, Ctrl+V and
// Ctrl+X.
TEST(VatRegisterMode, TheVatTotalTypedByHandKeepsFewerKeysThanALineAmount)
{
    const QString total = QStringLiteral("0123456789.\b\x01\x03\x16\x18");
    const QString line = total + QLatin1Char('-');
    for (int key = 0; key < 128; ++key) {
        SCOPED_TRACE(key);
        EXPECT_EQ(vatoption::keepsVatTotalKey(key), total.contains(QChar(key)));
        EXPECT_EQ(vatamounts::keepsAmountKey(key), line.contains(QChar(key)));
    }
}

}  // namespace
