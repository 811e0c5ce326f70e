// PND3's save refused without a signer, by F7 from the certificates' grid
// with the window in front of the main window: the focus goes to the
// signer's list, and the refusal names it as the window captions it, never
// by a column.

#include "DesktopKeys.h"
#include "PictureCheck.h"
#include "Pnd3TestSupport.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QRegularExpression>

namespace {

struct Pnd3RefusedSaveInView : pnd3test::Pnd3Fixture {};

bool focusIn(const forms::Control& control)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* widget = forms::qtWidget(control);
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

}  // namespace

TEST_F(Pnd3RefusedSaveInView, ASaveWithoutASignerShowsTheSignerListNamedByItsCaption)
{
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "1000", "30"}}});
    frmPND3& w = pnd3();
    forms::MDIForm& main = picturecheck::MainWindowAt1366();
    w.Show();
    ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(main)));
    addReturn(w);
    tick(w, QStringLiteral("1/1"));
    w.DcboPayPerson.setText(QString());
    w.MSHFlexGrid1.SetFocus();
    desktopkeys::Settle();
    ASSERT_TRUE(focusIn(w.MSHFlexGrid1)) << "the focus starts in the certificates' grid";

    QString text;
    dialogs->modal(QStringLiteral("frmErrorMsg"), [&text](forms::Form& f) {
        auto& dialog = static_cast<frmErrorMsg&>(f);
        text = dialog.txtFielddata(1).Text() + QLatin1Char('|') + dialog.txtFielddata(2).Text();
    });
    ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F7));
    desktopkeys::Settle();

    EXPECT_EQ(dialogs->pending(), 0) << "the refusal was shown";
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding) << "the return stays as typed";
    EXPECT_TRUE(focusIn(w.DcboPayPerson)) << "the focus is in the signer's list";
    EXPECT_TRUE(text.contains(QStringLiteral("ชื่อผู้จ่าย"))) << text.toStdString();
    EXPECT_FALSE(QRegularExpression(QStringLiteral("\\([^)]*[A-Z_]{4,}[^)]*\\)")).match(text).hasMatch())
        << text.toStdString();
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 0) << "nothing is stored";
}
