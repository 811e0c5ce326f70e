// The six printed document titles the company window keeps: split into
// their English and Thai parts on the way in, joined with "::" on the way
// out, by HeaderID.

#include "CompanyTestSupport.h"

#include "masterdata/records/DocumentTitles.h"

using namespace companytest;

namespace {

struct CompanyTitles : EngineCompanyFixture {};

}  // namespace

TEST_P(CompanyTitles, StoredTitlesAreSplitShownAndSavedBack)
{
    struct Case {
        const char* what;
        const char* stored;  // nullptr: Null
        const char* english;
        const char* thai;
        const char* savedBack;
    };
    const Case cases[] = {
        {"English and Thai", "Receipt::ใบเสร็จรับเงิน", "Receipt", "ใบเสร็จรับเงิน", "Receipt::ใบเสร็จรับเงิน"},
        {"no separator", "TAX INVOICE", "TAX INVOICE", "", "TAX INVOICE::"},
        {"two separators", "A::B::C", "A", "B", "A::B"},
        {"only a separator", "::", "", "", "::"},
        {"Null", nullptr, "", "", "::"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillCompany();
        run(QStringLiteral("UPDATE Header SET HeaderTitle = ? WHERE HeaderID = 4"),
            {c.stored ? vb::Variant(QString::fromUtf8(c.stored)) : vb::Variant(vb::Null)});
        frmCompany& w = window();
        EXPECT_EQ(w.EnglishTitleBox(4).Text(), QString::fromUtf8(c.english));
        EXPECT_EQ(w.ThaiTitleBox(4).Text(), QString::fromUtf8(c.thai));
        click(w, QStringLiteral("Edit"));
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(title(4), QString::fromUtf8(c.savedBack));
        nextCase();
    }
}

TEST_P(CompanyTitles, EachRowGoesToItsOwnBoxesWhateverTheStoredOrder)
{
    // Stored in reverse, one row missing.
    run(QStringLiteral("DELETE FROM Header"));
    for (int id = 6; id >= 2; --id)
        run(QStringLiteral("INSERT INTO Header (HeaderID, HeaderTitle) VALUES (?, ?)"),
            {qint32(id), QStringLiteral("E%1::T%1").arg(id)});
    fillCompany();
    frmCompany& w = window();
    EXPECT_EQ(w.EnglishTitleBox(1).Text(), QString());
    for (int id = 2; id <= 6; ++id) {
        EXPECT_EQ(w.EnglishTitleBox(id).Text(), QStringLiteral("E%1").arg(id));
        EXPECT_EQ(w.ThaiTitleBox(id).Text(), QStringLiteral("T%1").arg(id));
    }
    // The boxes of the tab's rows: English 40 to 45, Thai 5 down to 0.
    EXPECT_EQ(&w.EnglishTitleBox(2), &w.txtHeader(41));
    EXPECT_EQ(&w.ThaiTitleBox(2), &w.txtHeader(4));
    EXPECT_EQ(w.lblHeaderRow(5).Caption(), QStringLiteral("Receipt - ประเภทบริการ"));
    // Saving writes the rows there are and adds none.
    click(w, QStringLiteral("Edit"));
    w.EnglishTitleBox(1).setText(QStringLiteral("Invoice"));
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Header")), QStringLiteral("5"));
    EXPECT_EQ(title(3), QStringLiteral("E3::T3"));
}

TEST_P(CompanyTitles, EditingOneTitleRewritesTheOthersUnchanged)
{
    fillCompany();
    frmCompany& w = window();
    click(w, QStringLiteral("Edit"));
    w.ThaiTitleBox(5).setText(QStringLiteral("ใบเสร็จรับเงิน (ค่าบริการ)"));
    click(w, QStringLiteral("Save"));
    const QStringList expected = {QStringLiteral("Invoice::ใบแจ้งหนี้"), QStringLiteral("Receipt::ใบเสร็จรับเงิน"),
                                  QStringLiteral("Delivery Note::ใบส่งของ"), QStringLiteral("Invoice::ใบแจ้งหนี้"),
                                  QStringLiteral("Receipt::ใบเสร็จรับเงิน (ค่าบริการ)"),
                                  QStringLiteral("Delivery Note::ใบส่งของ")};
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(title(id), expected.at(id - 1)) << id;
    // A whole title fits its column: each part is held to half of it.
    EXPECT_EQ(w.EnglishTitleBox(1).MaxLength() + 2 + w.ThaiTitleBox(1).MaxLength(), DocumentTitles::TitleLength);
}

INSTANTIATE_TEST_SUITE_P(Engines, CompanyTitles, bothEngines(), engineCaseName);
