// The PND2 and PND2K windows' print and texts: a save answered Yes opens
// the cover and the pages of the return as saved, the toolbar's Print
// opens another pair; the lines page names its payees as each return does,
// PND2 hints at editing in the cells and PND2K notes its provincial
// office.

#include "Pnd2WindowTestSupport.h"

#include "platform/reports/Report.h"

#include <QDate>

namespace {

using B = Pnd2Boxes;

struct Pnd2WindowKind {
    const char* name;
    bool annual;
    const char* table;
};

const Pnd2WindowKind kPnd2WindowKinds[] = {{"frmPND2", false, "PND2"}, {"frmPND2K", true, "PND2K"}};

struct Pnd2Window : pnd2test::Pnd2WindowFixture {};

}  // namespace

TEST_F(Pnd2Window, ASaveAnsweredYesAndThePrintButtonEachOpenTheCoverThenThePages)
{
    for (const Pnd2WindowKind& kind : kPnd2WindowKinds) {
        SCOPED_TRACE(kind.name);
        forget();
        LineEntryReturnEditor& w = open(kind.annual);
        addReturnOfAll(w);
        msgs.answer(vb::vbYes);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        ASSERT_FALSE(msgs.shown().empty());
        EXPECT_EQ(msgs.last().prompt, QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "));
        std::vector<ReportViewerWindow*> shown = viewers();
        ASSERT_EQ(shown.size(), 2u) << msgs.last().prompt.toStdString();
        const QString viewer = QStringLiteral("frmPrint") + QString::fromLatin1(kind.table);
        EXPECT_EQ(shown[0]->Name(), viewer + QStringLiteral("Head"));
        EXPECT_EQ(shown[1]->Name(), viewer + QStringLiteral("Detail"));
        reports::Report& cover = shown[0]->Report();
        // The one individual payee, on one page.
        EXPECT_EQ(cover.text(QStringLiteral("TextGAmount1")), QStringLiteral("1"));
        EXPECT_EQ(cover.text(QStringLiteral("TextPages")), QStringLiteral("1"));
        EXPECT_EQ(cover.text(QStringLiteral("TextPayName")), QStringLiteral("นาง ผู้ลงนาม"));
        EXPECT_EQ(shown[1]->Report().pageCount(), 1);
        if (kind.annual) {
            EXPECT_EQ(cover.text(QStringLiteral("TextPT1")), QStringLiteral("พื้นที่ ก"));
            EXPECT_FALSE(cover.isSuppressed(QStringLiteral("PT1")));
        } else {
            // This month, picked on Add, ticked.
            EXPECT_FALSE(cover.isSuppressed(QStringLiteral("PicM%1").arg(QDate::currentDate().month())));
        }

        // The stored return again, from the toolbar: two more viewers.
        msgs.clear();
        certtest::click(w, QStringLiteral("Print"));
        EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
        shown = viewers();
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown[2]->Name(), viewer + QStringLiteral("Head"));
        EXPECT_EQ(shown[3]->Name(), viewer + QStringLiteral("Detail"));
    }
}

TEST_F(Pnd2Window, APrintThatCannotBeBuiltOpensNoViewerAndSaysWhy)
{
    for (const Pnd2WindowKind& kind : kPnd2WindowKinds) {
        SCOPED_TRACE(kind.name);
        forget();
        LineEntryReturnEditor& w = open(kind.annual);
        addReturnOfAll(w);
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_TRUE(viewers().empty()) << "No to printing";
        msgs.clear();
        w.setText(B::BoxPrintDate, QStringLiteral("99/99/25xx"));
        certtest::click(w, QStringLiteral("Print"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("พิมพ์แบบไม่ได้: "))) << msgs.last().prompt.toStdString();
        EXPECT_TRUE(viewers().empty());
        EXPECT_TRUE(w.comboClickEnabled());
    }
}

TEST_F(Pnd2Window, TheLinesPageAndTheHeaderShowEachReturnsTexts)
{
    const struct Case {
        Pnd2WindowKind kind;
        const char* chooser;
        const char* hint;  // Label2 under the grid; null: none
        const char* note;  // the red note on the withholder's frame; null: none
    } cases[] = {
        {kPnd2WindowKinds[0], "เลือกผู้ถูกหักภาษี", "หมายเหตุ: ใช้ mouse click ในช่องที่ต้องการจะทำการแก้ไขข้อมูล", nullptr},
        {kPnd2WindowKinds[1], "เลือกผู้มีเงินได้", nullptr, "(กรณีต่างจังหวัดที่ไม่มีสรรพากรพื้นที่)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        forget();
        LineEntryReturnEditor& w = open(c.kind.annual);
        EXPECT_EQ(w.lblName(17).Caption(), QString::fromUtf8(c.chooser));
        if (c.hint) {
            EXPECT_TRUE(w.Label2.Visible());
            EXPECT_EQ(w.Label2.Caption(), QString::fromUtf8(c.hint));
        }
        // No legend of income types, and no heading over none.
        EXPECT_EQ(w.lblLegend.Count(), 0);
        EXPECT_FALSE(w.lblName(1).Visible());
        if (c.note) {
            ASSERT_EQ(w.lblNote.Count(), 1);
            EXPECT_EQ(w.lblNote(0).Caption(), QString::fromUtf8(c.note));
            EXPECT_EQ(w.lblNote(0).ForeColor(), 0x000000FF);
            EXPECT_TRUE(w.lblNote(0).Visible());
        } else {
            EXPECT_EQ(w.lblNote.Count(), 0);
        }
    }
}
