// The PND1 window's print and export: the question after a save, a print
// that cannot be built opening no viewer, and the export button shown by
// the company's switch.

#include "Pnd1TestSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "platform/forms/FormRegistry.h"

#include <QDir>
#include <QFile>

using namespace pnd1test;

namespace {

using F = frmPND1;

struct Pnd1WindowPrint : Pnd1Fixture {
    static int openViewers()
    {
        int n = 0;
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
            n += dynamic_cast<ReportViewerWindow*>(f) != nullptr;
        return n;
    }
};

}  // namespace

TEST_F(Pnd1WindowPrint, ASaveAsksWhetherToPrintAndAPrintThatCannotBeBuiltOpensNoViewer)
{
    frmPND1& w = pnd1();
    saveNew(w);
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    ASSERT_FALSE(msgs.shown().empty());
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "));
    EXPECT_EQ(msgs.last().title, QStringLiteral("ข้อมูล"));
    msgs.clear();
    // A filing date that is no date: nothing to print, and the reason told.
    w.setText(F::BoxPrintDate, QStringLiteral("99/99/25xx"));
    certtest::click(w, QStringLiteral("Print"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("พิมพ์แบบไม่ได้: "))) << msgs.last().prompt.toStdString();
    EXPECT_EQ(openViewers(), 0);
    EXPECT_TRUE(w.comboClickEnabled()) << "raised again after the failed build";
}

TEST_F(Pnd1WindowPrint, TheExportButtonShowsOnlyWhenTheCompanySaysY)
{
    const struct {
        const char* flag;  // null: Null
        bool shown;
    } cases[] = {{"Y", true}, {"N", false}, {"y", false}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag ? c.flag : "Null");
        forget();
        run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = ?"),
            {c.flag ? vb::Variant(QString::fromLatin1(c.flag)) : vb::Variant(vb::Null)});
        frmPND1& w = pnd1();
        EXPECT_EQ(w.CommandExport.Visible(), c.shown);
        EXPECT_EQ(w.CommandExport.Caption(), QStringLiteral("สร้างเอกสารนำส่งภาษี online"));
    }
}

TEST_F(Pnd1WindowPrint, TheExportWritesTheLinesAsTheGridShowsThem)
{
    run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    frmPND1& w = pnd1();
    saveNew(w);
    msgs.clear();
    const QString path = userFile(QStringLiteral("pnd1.txt"));
    dialogs->file(path);
    w.CommandExport.Click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Three employees, three lines, each ended by CR LF.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith('\r'));
    EXPECT_TRUE(lines[3].isEmpty());
    ASSERT_FALSE(msgs.shown().empty());
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("สร้างเอกสารเรียบร้อย: "))) << msgs.last().prompt.toStdString();
    EXPECT_TRUE(w.comboClickEnabled());
}
