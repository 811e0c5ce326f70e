// The company window refuses an address part (building, room, floor,
// number, moo, soi, road, sub-district, district, province) that a return's
// cover cannot print whole in its box at the smallest size the form
// allows, naming the first such form: where it is typed (the box takes back
// what it held) and at Save (nothing is stored, the window stays editing
// with what was typed). A part stored before opens and saves as it was.

#include "CompanyTestSupport.h"
#include "RealCompany.h"
#include "TypedTextChecks.h"

#include "platform/reports/Report.h"

using namespace companytest;
using typedtext::focus;

namespace {

struct CompanyAddressFit : CompanyFixture {
    static constexpr int kBuilding = 11;
    static constexpr int kRoom = 12;
    static constexpr int kFloor = 13;
    static constexpr int kPostcode = 3;

    frmCompany& shownWindow()
    {
        frmCompany& w = window();
        typedtext::showActive(w);
        return w;
    }
};

// The covers that print the company's address part by part, the object of
// part n being the stem and n.
const struct {
    const char* layout;
    const char* stem;
} kCovers[] = {
    {"reportpnd1head.rpt", "TextAddr"}, {"reportpnd1khead.rpt", "TextAddr"}, {"reportpnd2head.rpt", "TextAddr"},
    {"reportpnd2khead.rpt", "TextAddr"}, {"reportpnd3head.rpt", "TextAddr"}, {"reportpnd53.rpt", "TextAddr"},
    {"reportpnd54.rpt", "TextAddr"},     {"reportpp30.rpt", "Addr"},
};

bool coverPrints(const char* layout, const QString& object, const QString& text)
{
    const auto form = reports::Report::open(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + QString::fromLatin1(layout));
    return form->printsWhole(object, text);
}

QString refusal(const char* caption, const char* form)
{
    return QStringLiteral("%1: ยาวเกินกว่าที่ช่องของแบบ %2 พิมพ์ได้ กรุณาย่อให้สั้นลง")
        .arg(QString::fromUtf8(caption), QString::fromUtf8(form));
}

}  // namespace

// Every cover holds the real company's address whole, part by part, at
// 7 points or more, drawn narrower where its box is short: the building
// and the room too, whose boxes between the blank's words are the
// shortest.
TEST_F(CompanyAddressFit, EveryCoverHoldsTheRealAddress)
{
    for (const auto& cover : kCovers) {
        SCOPED_TRACE(cover.layout);
        for (int part = 1; part <= 10; ++part) {
            const QString value = realcompany::kAddressParts.at(part - 1);
            EXPECT_TRUE(coverPrints(cover.layout, QString::fromLatin1(cover.stem) + QString::number(part), value))
                << part << " " << value.toStdString();
        }
    }
}

TEST_F(CompanyAddressFit, APartACoverCannotPrintIsRefusedWhereTypedAndAtSave)
{
    // Within the 50 characters the column keeps.
    const QString longSoi = QStringLiteral("ซอยสุขุมวิท 101/1 แยก 5 (ซอยปุณณวิถี 28)");
    const struct {
        const char* what;
        int box;
        QString typed;
        const char* caption;
        const char* refusedBy;  // none: taken
    } cases[] = {
        {"the real company's building", kBuilding, realcompany::kBuilding, "อาคาร/หมู่บ้าน", nullptr},
        // PND1 and the PND3 cover print it, the annual covers have 21 mm between their words.
        {"an office tower's building", kBuilding, realcompany::kOfficeTower, "อาคาร/หมู่บ้าน", "ภ.ง.ด.1ก"},
        {"the real company's room", kRoom, realcompany::kRoom, "ห้องเลขที่", nullptr},
        {"a short room", kRoom, QStringLiteral("12A"), "ห้องเลขที่", nullptr},
        {"a soi longer than any cover's box", 16, longSoi, "ตรอก/ซอย", "ภ.ง.ด.1"},
        {"the real company's floor", kFloor, realcompany::kFloor, "ชั้นที่", nullptr},
        {"the real company's number", 14, realcompany::kNumber, "เลขที่", nullptr},
        {"the real company's moo", 15, realcompany::kMoo, "หมู่ที่", nullptr},
        {"the real company's soi", 16, realcompany::kSoi, "ตรอก/ซอย", nullptr},
        {"the real company's road", 17, realcompany::kRoad, "ถนน", nullptr},
        {"the real company's sub-district", 18, realcompany::kSubDistrict, "ตำบล/แขวง", nullptr},
        {"the real company's district", 19, realcompany::kDistrict, "อำเภอ/เขต", nullptr},
        {"the real company's province", 20, realcompany::kProvince, "จังหวัด", nullptr},
    };
    const QString held = QStringLiteral("ก");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nextCase();
        fillCompany();
        const QString column = QStringLiteral("COMPANY_ADDR%1").arg(c.box - 10);
        run(QStringLiteral("UPDATE Company SET %1 = ?").arg(column), {vb::Variant(held)});
        const QString refused = c.refusedBy ? refusal(c.caption, c.refusedBy) : QString();
        frmCompany& w = shownWindow();
        click(w, QStringLiteral("Edit"));
        forms::TextBox& part = w.txtFieldData(c.box);
        typedtext::expectTypedAndLeft(msgs, part, w.txtFieldData(kPostcode), c.typed, refused, held);

        // Put in without leaving the box, and saved from another tab.
        part.setText(c.typed);
        w.SSTab1.setTab(2);
        click(w, QStringLiteral("Save"));
        if (c.refusedBy) {
            typedtext::expectSaveRefused(msgs, part, c.typed, refused);
            EXPECT_EQ(w.SSTab1.Tab(), 0) << "the address's tab is shown";
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
            EXPECT_EQ(companyColumn(column), held);
        } else {
            EXPECT_TRUE(msgs.shown().empty());
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(companyColumn(column), c.typed);
        }
    }
}

// A building and a room stored before the covers were measured open as
// they are, and the row saves with them while they are left as they were.
TEST_F(CompanyAddressFit, PartsStoredBeforeAreKeptWhileUnchanged)
{
    fillCompany();
    run(QStringLiteral("UPDATE Company SET COMPANY_ADDR1 = ?, COMPANY_ADDR2 = ?, COMPANY_ADDR3 = '12'"),
        {vb::Variant(realcompany::kBuilding), vb::Variant(realcompany::kRoom)});
    frmCompany& w = shownWindow();
    EXPECT_EQ(w.txtFieldData(kBuilding).Text(), realcompany::kBuilding);
    EXPECT_EQ(w.txtFieldData(kRoom).Text(), realcompany::kRoom);
    click(w, QStringLiteral("Edit"));
    for (int box : {kBuilding, kRoom, kFloor})
        focus(w.txtFieldData(box));
    w.txtFieldData(kFloor).setText(QStringLiteral("14"));
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_ADDR1")), realcompany::kBuilding);
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_ADDR2")), realcompany::kRoom);
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_ADDR3")), QStringLiteral("14"));
}
