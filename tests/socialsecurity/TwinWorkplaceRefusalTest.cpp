// The SPS1-03/1 window refuses a workplace, as it is typed, that the
// printed form's cell cannot hold whole at the smallest size the form
// allows, on the two lines its row holds: the message names the box and
// how much of the workplace the cell prints, and the cell and the box keep
// the last workplace taken. One the cell holds, on one line or on two, is
// taken.

#include "Sps110WindowSupport.h"
#include "TypedTextChecks.h"

#include "core/globals/sysGlobal.h"
#include "platform/reports/Report.h"
#include "socialsecurity/members/TwinFormMembers.h"
#include "socialsecurity/twinwindows/TwinLinesPanel.h"
#include "socialsecurity/twinwindows/frmSPS1031.h"

#include <QDir>
#include <QFile>

using namespace sstest;

namespace {

struct TwinWorkplaceEntry : windowtest::OnBothEngines<Sps110Fixture> {
    void setUpOn(TestEngine engine) override
    {
        Sps110Fixture::setUpOn(engine);
        // The shipped form in the program folder the window measures by.
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        QFile::copy(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/reportsps1031.rpt"),
                    QDir(gAppPath).filePath(QStringLiteral("Report/reportsps1031.rpt")));
    }
};

TEST_P(TwinWorkplaceEntry, AWorkplaceTheFormsCellCannotHoldIsRefusedAsTyped)
{
    frmSPS1031& w = shownWindow<frmSPS1031>();
    TwinLinesPanel& panel = w.linesPanel();
    click(w, QStringLiteral("Add"));
    w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
    for (int i = 0; i < panel.CboEmployee.ListCount(); ++i) {
        if (panel.CboEmployee.List(i) == QStringLiteral("นาย หนึ่ง"))
            panel.CboEmployee.setListIndex(i);
    }
    panel.CmdAdd.Click();
    ASSERT_EQ(panel.lines().lineCount(), 1);

    ASSERT_TRUE(QFile::exists(QDir(gAppPath).filePath(QStringLiteral("Report/reportsps1031.rpt")))) << gAppPath.toStdString();
    auto form = reports::Report::open(QDir(gAppPath).filePath(QStringLiteral("Report/reportsps1031.rpt")));
    const QString hundred = QStringLiteral(
        "ห้างหุ้นส่วนจำกัด ศรีสยามการค้าและอุตสาหกรรมเครื่องจักรกล อาคารสาทรธานีทาวเวอร์ ชั้น 25 ถนนสาทรเหนือ");
    const struct {
        const char* what;
        int column;
        const char* field;
        const char* caption;
        QString typed;
    } cases[] = {
        {"last workplace, one line", 3, "lastcompanyname1", "ชื่อสถานประกอบการสุดท้าย",
         QStringLiteral("บริษัท ศรีสยามการพิมพ์ จำกัด")},
        {"last workplace, two lines", 3, "lastcompanyname1", "ชื่อสถานประกอบการสุดท้าย",
         QStringLiteral("บริษัท สยามการช่างอุตสาหกรรม (ประเทศไทย) จำกัด")},
        {"other workplace, one line", 7, "othercompanyname1", "ชื่อสถานประกอบการอื่น",
         QStringLiteral("ห้างหุ้นส่วนจำกัด ศรีสยามการค้า")},
        {"last workplace, 100 characters", 3, "lastcompanyname1", "ชื่อสถานประกอบการสุดท้าย", hundred},
        {"other workplace, 100 characters", 7, "othercompanyname1", "ชื่อสถานประกอบการอื่น", hundred},
        {"other workplace, 150 characters", 7, "othercompanyname1", "ชื่อสถานประกอบการอื่น",
         hundred + QStringLiteral(" แขวงยานนาวา เขตสาทร กรุงเทพมหานคร 10120 ประเทศไทย")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool whole = form->printsWhole(QString::fromUtf8(c.field), c.typed);
        panel.MSHFlexGrid1.setRow(1);
        panel.MSHFlexGrid1.setCol(c.column);
        panel.MSHFlexGrid1.Click();
        forms::TextBox& box = c.column == 3 ? *panel.TextLastCompanyName : *panel.TextOtherCompanyName;
        ASSERT_TRUE(box.Visible());
        const QString before = panel.lines().shownText(0, c.column);
        const auto shown = msgs.shown().size();
        box.setText(c.typed);
        if (whole) {
            EXPECT_EQ(msgs.shown().size(), shown);
            EXPECT_EQ(panel.lines().shownText(0, c.column), c.typed);
            EXPECT_EQ(panel.MSHFlexGrid1.TextMatrix(1, c.column), c.typed);
        } else {
            ASSERT_EQ(msgs.shown().size(), shown + 1);
            typedtext::expectRefusal(msgs.shown().back().prompt,
                                     {QString::fromUtf8(c.caption), QStringLiteral("สปส.1-03/1"),
                                      QStringLiteral("reportsps1031.rpt"), QString::fromUtf8(c.field)},
                                     c.typed);
            EXPECT_EQ(panel.lines().shownText(0, c.column), before);
            EXPECT_EQ(box.Text(), before);
        }
    }
    // Which of them the form holds: a company's name on one line or on the
    // row's two; not one longer than the two lines hold at 7 points and 60 %.
    const bool holds[] = {true, true, true, false, true, false};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(form->printsWhole(QString::fromUtf8(cases[i].field), cases[i].typed), holds[i]);
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, TwinWorkplaceEntry, bothEngines(), engineCaseName);
