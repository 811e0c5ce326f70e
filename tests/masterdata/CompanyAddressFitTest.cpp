// The company window refuses an address part (building, room, floor,
// number, moo, soi, road, sub-district, district, province) that a return's
// cover cannot print whole in its box at the smallest size the form
// allows, naming the first such form and how much of the part its box
// prints: where it is typed (the box keeps it, and the focus) and at Save
// (nothing is stored, the window stays editing with what was typed). A
// part stored before opens and saves as it was.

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
    const char* title;
} kCovers[] = {
    {"reportpnd1head.rpt", "TextAddr", "ภ.ง.ด.1"},   {"reportpnd1khead.rpt", "TextAddr", "ภ.ง.ด.1ก"},
    {"reportpnd2head.rpt", "TextAddr", "ภ.ง.ด.2"},   {"reportpnd2khead.rpt", "TextAddr", "ภ.ง.ด.2ก"},
    {"reportpnd3head.rpt", "TextAddr", "ภ.ง.ด.3"},   {"reportpnd53.rpt", "TextAddr", "ภ.ง.ด.53"},
    {"reportpnd54.rpt", "TextAddr", "ภ.ง.ด.54"},     {"reportpp30.rpt", "Addr", "ภ.พ.30"},
};

bool coverPrints(const char* layout, const QString& object, const QString& text)
{
    const auto form = reports::Report::open(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + QString::fromLatin1(layout));
    return form->printsWhole(object, text);
}

// The refusal of a text typed into the company window's box `box` of an
// address part, by the cover titled `form`; none, taken.
typedtext::Refusal refusal(int box, const char* caption, const char* form)
{
    for (const auto& cover : kCovers) {
        if (form && QByteArray(cover.title) == form)
            return {QString::fromUtf8(caption), QString::fromUtf8(form), QString::fromLatin1(cover.layout),
                    QString::fromLatin1(cover.stem) + QString::number(box - 10)};
    }
    return {};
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
        // The annual covers have 21 mm between their words: they print it
        // without its leading "อาคาร", the form's word standing for it.
        {"an office tower's building", kBuilding, realcompany::kOfficeTower, "อาคาร/หมู่บ้าน", nullptr},
        {"the real company's room", kRoom, realcompany::kRoom, "ห้องเลขที่", nullptr},
        {"a short room", kRoom, QStringLiteral("12A"), "ห้องเลขที่", nullptr},
        // PP30's box holds the least of it: the message names PP30.
        {"a soi longer than any cover's box", 16, longSoi, "ตรอก/ซอย", "ภ.พ.30"},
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
        const typedtext::Refusal refused = refusal(c.box, c.caption, c.refusedBy);
        frmCompany& w = shownWindow();
        click(w, QStringLiteral("Edit"));
        forms::TextBox& part = w.txtFieldData(c.box);
        typedtext::expectTypedAndLeft(msgs, part, w.txtFieldData(kPostcode), c.typed, refused);

        // Put in while another box has the focus, and saved from another tab.
        part.setText(held);
        typedtext::focus(w.txtFieldData(kPostcode));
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

// A refused part holds the focus without a loop of messages: left for a
// box that holds a refused part too, or for another tab, the refusal is
// shown once and the focus comes back to the part on its tab, the box it
// passed not measured. The toolbar's Cancel acts while the part is
// refused, and the window closed by its frame asks only its own question.
TEST_F(CompanyAddressFit, ARefusedPartHoldsTheFocusWithoutALoop)
{
    fillCompany();
    const QString typed = typedtext::unprintableAddress();
    const QString building = companyColumn(QStringLiteral("COMPANY_ADDR1"));
    frmCompany& w = shownWindow();
    click(w, QStringLiteral("Edit"));
    forms::TextBox& part = w.txtFieldData(kBuilding);
    forms::TextBox& room = w.txtFieldData(kRoom);
    const typedtext::Refusal refused = refusal(kBuilding, "อาคาร/หมู่บ้าน", "ภ.ง.ด.1ก");
    room.setText(typed);
    typedtext::expectTypedAndLeft(msgs, part, room, typed, refused);
    EXPECT_EQ(room.Text(), typed);

    w.SSTab1.setTab(2);
    QApplication::processEvents();
    ASSERT_EQ(msgs.shown().size(), 1u);
    typedtext::expectRefusal(msgs.last().prompt, refused, typed);
    EXPECT_EQ(w.SSTab1.Tab(), 0) << "the address's tab is shown";
    EXPECT_TRUE(part.HasFocus());
    msgs.clear();

    click(w, QStringLiteral("Cancel"));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(part.Text(), building);

    click(w, QStringLiteral("Edit"));
    typedtext::focus(part);
    part.setText(typed);
    msgs.answer(vb::vbYes);
    forms::qtWidget(w)->window()->close();
    ASSERT_EQ(msgs.shown().size(), 1u) << msgs.last().prompt.toStdString();
    EXPECT_EQ(msgs.last().style, vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_ADDR1")), building);
}
