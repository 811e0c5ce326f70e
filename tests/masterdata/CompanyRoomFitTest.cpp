// The company window refuses a room (ห้องเลขที่) that a return's cover
// cannot print whole at the smallest size the form allows, naming the first
// such form: where it is typed (the box takes back what it held) and at
// Save (nothing is stored, the window stays editing with what was typed).
// A room stored before opens and saves as it was.

#include "CompanyTestSupport.h"
#include "RealCompany.h"
#include "TypedTextChecks.h"

#include "platform/reports/Report.h"

using namespace companytest;
using typedtext::focus;

namespace {

struct CompanyRoomFit : CompanyFixture {
    static constexpr int kRoom = 12;
    static constexpr int kFloor = 13;

    frmCompany& shownWindow()
    {
        frmCompany& w = window();
        typedtext::showActive(w);
        return w;
    }
};

// The covers that print the company's room in a box of its own, in the
// order the window names them.
const struct {
    const char* layout;
    const char* object;
    const char* form;
} kRoomBoxes[] = {
    {"reportpnd1head.rpt", "TextAddr2", "ภ.ง.ด.1"},  {"reportpnd1khead.rpt", "TextAddr2", "ภ.ง.ด.1ก"},
    {"reportpnd2head.rpt", "TextAddr2", "ภ.ง.ด.2"},  {"reportpnd2khead.rpt", "TextAddr2", "ภ.ง.ด.2ก"},
    {"reportpnd3head.rpt", "TextAddr2", "ภ.ง.ด.3"},  {"reportpnd53.rpt", "TextAddr2", "ภ.ง.ด.53"},
    {"reportpnd54.rpt", "TextAddr2", "ภ.ง.ด.54"},    {"reportpp30.rpt", "Addr2", "ภ.พ.30"},
};

bool coverPrints(const char* layout, const char* object, const QString& room)
{
    const auto form = reports::Report::open(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + QString::fromLatin1(layout));
    return form->printsWhole(QString::fromLatin1(object), room);
}

// The refusal of a room: the first cover that cannot print it; none when all can.
QString roomRefusal(const QString& room)
{
    for (const auto& box : kRoomBoxes) {
        if (!coverPrints(box.layout, box.object, room))
            return QStringLiteral("ห้องเลขที่: ยาวเกินกว่าที่ช่องของแบบ %1 พิมพ์ได้ กรุณาย่อให้สั้นลง")
                .arg(QString::fromUtf8(box.form));
    }
    return {};
}

}  // namespace

TEST_F(CompanyRoomFit, ARoomACoverCannotPrintIsRefusedWhereTypedAndAtSave)
{
    // The covers of PND3 and PND53 have 7.7 mm for the room: the real
    // company's does not fit; a short one prints on every cover.
    EXPECT_FALSE(coverPrints("reportpnd3head.rpt", "TextAddr2", realcompany::kRoom));
    EXPECT_FALSE(coverPrints("reportpnd53.rpt", "TextAddr2", realcompany::kRoom));
    const struct {
        const char* what;
        QString typed;
        bool refused;
    } cases[] = {
        {"the real company's room", realcompany::kRoom, true},
        {"a short room", QStringLiteral("12A"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nextCase();
        fillCompany();
        run(QStringLiteral("UPDATE Company SET COMPANY_ADDR2 = '12', COMPANY_ADDR3 = '3'"));
        const QString refusal = roomRefusal(c.typed);
        ASSERT_EQ(refusal.isEmpty(), !c.refused) << refusal.toStdString();
        frmCompany& w = shownWindow();
        click(w, QStringLiteral("Edit"));
        forms::TextBox& room = w.txtFieldData(kRoom);
        typedtext::expectTypedAndLeft(msgs, room, w.txtFieldData(kFloor), c.typed, refusal, QStringLiteral("12"));

        // Put in without leaving the box, and saved from another tab.
        room.setText(c.typed);
        w.SSTab1.setTab(2);
        click(w, QStringLiteral("Save"));
        if (c.refused) {
            typedtext::expectSaveRefused(msgs, room, c.typed, refusal);
            EXPECT_EQ(w.SSTab1.Tab(), 0) << "the room's tab is shown";
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
            EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_ADDR2")), QStringLiteral("12"));
        } else {
            EXPECT_TRUE(msgs.shown().empty());
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_ADDR2")), c.typed);
        }
    }
}

// A room stored before the covers were measured opens as it is, and the
// row saves with it while the room is left as it was.
TEST_F(CompanyRoomFit, ARoomStoredBeforeIsKeptWhileUnchanged)
{
    fillCompany();
    run(QStringLiteral("UPDATE Company SET COMPANY_ADDR2 = ?, COMPANY_ADDR3 = '12'"), {vb::Variant(realcompany::kRoom)});
    frmCompany& w = shownWindow();
    EXPECT_EQ(w.txtFieldData(kRoom).Text(), realcompany::kRoom);
    click(w, QStringLiteral("Edit"));
    focus(w.txtFieldData(kRoom));
    focus(w.txtFieldData(kFloor));
    w.txtFieldData(kFloor).setText(QStringLiteral("14"));
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_ADDR2")), realcompany::kRoom);
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_ADDR3")), QStringLiteral("14"));
}
