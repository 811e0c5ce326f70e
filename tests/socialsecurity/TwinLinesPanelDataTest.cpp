// The lines tab of the SPS1-03/1 and SPS6-09 windows is made from the
// form's line layout alone: the note under the grid, the workplace editors
// of the columns whose click opens them, and the legend beside the grid
// are the layout's, whichever form it is (a layout that mixes the two
// forms' data gets exactly what it states).
#include "socialsecurity/twinwindows/TwinLinesPanel.h"

#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"

#include <gtest/gtest.h>

namespace {

using namespace twinlines;

// The SPS1-03/1 columns and clicks with no workplace editor, and the
// SPS6-09 note and a two-line legend.
TwinLineLayout mixedLayout()
{
    TwinLineLayout l = registrationLayout();
    for (CellClick& click : l.clicks) {
        if (click == CellClick::LastCompanyEditor)
            click = CellClick::None;
    }
    l.gridNote = terminationLayout().gridNote;
    l.legendTitle = QStringLiteral("หัวข้อ");
    l.legend = {{QStringLiteral("ก. หนึ่ง"), 1}, {QStringLiteral("ข. สอง"), 2}};
    return l;
}

struct PanelCase {
    const char* name;
    TwinLineLayout layout;
    bool lastCompanyEditor;
    bool otherCompanyEditor;
    QStringList legend;  // title, then its lines
};

std::vector<PanelCase> panelCases()
{
    return {
        {"SPS1-03/1", registrationLayout(), true, true, {}},
        {"SPS6-09", terminationLayout(), false, false,
         {QStringLiteral("สาเหตุของการสิ้นสุดความเป็นผู้ประกันตน"), QStringLiteral("1. ลาออก"),
          QStringLiteral("2. สิ้นสุดระบะเวลาการจ้าง"), QStringLiteral("3. เลิกจ้าง"), QStringLiteral("4. เกษียณอายุ"),
          QStringLiteral("5. ไล่ออก/ปลดออก/ให้ออกเนื่องจากกระทำควมผิด"), QStringLiteral("6. ตาย")}},
        {"mixed", mixedLayout(), false, true,
         {QStringLiteral("หัวข้อ"), QStringLiteral("ก. หนึ่ง"), QStringLiteral("ข. สอง")}},
    };
}

// The captions of lblReason, lblReason1, ... as far as they go.
QStringList legendCaptions(const forms::Form& form)
{
    QStringList captions;
    for (int k = 0;; ++k) {
        const QString name = k == 0 ? QStringLiteral("lblReason") : QStringLiteral("lblReason%1").arg(k);
        const auto* label = form.control<forms::Label>(name);
        if (!label)
            return captions;
        captions << label->Caption();
    }
}

}  // namespace

TEST(TwinLinesPanelData, ThePanelShowsWhatItsLayoutStates)
{
    for (const PanelCase& c : panelCases()) {
        SCOPED_TRACE(c.name);
        forms::Form form{QStringLiteral("frmTwin")};
        forms::Frame frame{form, QStringLiteral("Frame1")};
        TwinLinesPanel panel(frame, c.layout);
        EXPECT_EQ(panel.Label2.Caption(), c.layout.gridNote);
        EXPECT_EQ(panel.TextLastCompanyName != nullptr, c.lastCompanyEditor);
        EXPECT_EQ(panel.TextOtherCompanyName != nullptr, c.otherCompanyEditor);
        EXPECT_EQ(form.control<forms::TextBox>(QStringLiteral("TextLastCompanyName")) != nullptr, c.lastCompanyEditor);
        EXPECT_EQ(legendCaptions(form), c.legend);
    }
    EXPECT_NE(registrationLayout().gridNote, terminationLayout().gridNote);
}
