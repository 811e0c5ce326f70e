// The SPS1-10 print's two viewers inside the main window, closed as a user
// closes them (the close box, Ctrl+F4), offscreen and under a window
// manager (tools/under-window-manager): closing part 2 brings part 1 to the
// front, active and taking the keys; closing part 1 then brings back the
// SPS1-10 window that printed them.

#include "Sps110WindowSupport.h"

#include "DesktopKeys.h"
#include "PictureCheck.h"

#include "core/globals/sysGlobal.h"
#include "core/printing/ReportViewerWindow.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

using namespace sstest;

namespace {

// Adds the two layouts and the logo to the window fixture, because the print reads its layouts
// from the Report folder under gAppPath and stops if one is missing.
struct Sps110PreviewOrder : Sps110Fixture {
    void setUpOn(TestEngine engine) override
    {
        // The base runs first, so the copies go to the gAppPath that holds once it is done.
        // QFile::copy never overwrites, so a file already there stays.
        Sps110Fixture::setUpOn(engine);
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        for (const char* file : {"reportsps110head.rpt", "reportsps110detail.rpt", "sps-logo.png"})
            QFile::copy(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + QString::fromLatin1(file),
                        QDir(gAppPath).filePath(QStringLiteral("Report/") + QString::fromLatin1(file)));
    }

    // The window whose frame is the main window's active child now.
    static QWidget* activeInArea(forms::MDIForm& main)
    {
        // Without an area or an active child this gives null, so the caller's comparison fails
        // instead of crashing.
        auto* area = forms::qtWidget(main)->findChild<QMdiArea*>();
        QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
        return sub ? sub->widget() : nullptr;
    }
};

TEST_F(Sps110PreviewOrder, ClosingPartTwoBringsPartOneToTheFrontThenTheSps110Window)
{
    // Closes the QMdiSubWindow around the form, which is what the close box acts on. A failed
    // ASSERT leaves just the lambda, not the test.
    const auto closeBox = [](forms::Form& f) {
        auto* frame = qobject_cast<QMdiSubWindow*>(forms::qtWidget(f)->parentWidget());
        ASSERT_NE(frame, nullptr);
        frame->close();
    };
    // The form passed in is ignored: the key goes wherever the focus is, so this case also shows
    // that the viewer expected in front takes the keys.
    const auto ctrlF4 = [](forms::Form&) { ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F4, Qt::ControlModifier)); };
    const struct {
        const char* what;
        std::function<void(forms::Form&)> close;
    } cases[] = {{"the close box", closeBox}, {"Ctrl+F4", ctrlF4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        forms::MDIForm& main = picturecheck::MainWindowAt1366();
        frmSPS110& w = sps110();
        ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(main)));
        click(w, QStringLiteral("Add"));
        w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
        tick(w, QStringLiteral("E1"));
        msgs.answer(vb::vbYes);
        click(w, QStringLiteral("Save"));
        desktopkeys::Settle();
        // Index 0 is taken as part 1 and index 1 as part 2, so this relies on the windows being
        // listed in the order they opened.
        const std::vector<ReportViewerWindow*> viewers = loadedWindows<ReportViewerWindow>();
        ASSERT_EQ(viewers.size(), 2u) << prompts(msgs).join(u'|').toStdString();
        ReportViewerWindow& partOne = *viewers[0];
        ReportViewerWindow& partTwo = *viewers[1];
        ASSERT_EQ(main.ActiveForm(), &partTwo);

        c.close(partTwo);
        desktopkeys::Settle();
        ASSERT_FALSE(desktopkeys::Loaded(&partTwo));
        // The form layer, the Qt area and the application are asked separately, since a window can
        // be in front for one and not for another.
        EXPECT_EQ(main.ActiveForm(), &partOne);
        EXPECT_EQ(activeInArea(main), forms::qtWidget(partOne));
        EXPECT_EQ(QApplication::activeWindow(), forms::qtWidget(main));

        c.close(partOne);
        desktopkeys::Settle();
        ASSERT_FALSE(desktopkeys::Loaded(&partOne));
        EXPECT_EQ(main.ActiveForm(), &w);
        EXPECT_EQ(activeInArea(main), forms::qtWidget(w));
    }
}

}  // namespace
