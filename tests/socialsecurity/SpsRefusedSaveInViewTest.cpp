// The social-security forms' save refused without a signer, by F7 from
// the lines' tab: the signer's list comes into view with the focus in it,
// and the refusal names it as the window captions it ("นายจ้าง"), never by
// a column.

#include "DesktopKeys.h"
#include "Sps110WindowSupport.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QRegularExpression>
#include <QWidget>

using namespace sstest;

namespace {

struct SpsRefusedSaveInView : Sps110Fixture {};

bool focusIn(const forms::Control& control)
{
    QWidget* focus = QApplication::focusWidget();
    QWidget* widget = forms::qtWidget(control);
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

// The first widget of the lines' frame that takes the focus, given it.
bool focusTheLines(SocialSecurityForm& w)
{
    for (QWidget* child : forms::qtWidget(w.Frame1)->findChildren<QWidget*>()) {
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
            child->setFocus();
            QApplication::processEvents();
            return child->hasFocus();
        }
    }
    return false;
}

}  // namespace

TEST_F(SpsRefusedSaveInView, ASaveWithoutASignerShowsTheSignerListNamedAsTheWindowCaptionsIt)
{
    const QRegularExpression columnName(QStringLiteral("\\([^)]*[A-Z_]{4,}[^)]*\\)"));
    for (const FormKind& kind : formKinds()) {
        SCOPED_TRACE(kind.name);
        forget();
        SocialSecurityForm& w = kind.open(*this);
        ASSERT_EQ(w.txtFieldData(kind.payName).Text(), QString());
        w.SSTab1.setTab(1);
        ASSERT_TRUE(focusTheLines(w)) << "the focus starts on the lines' tab";
        QString code;
        QString text;
        dialogs->modal(QStringLiteral("frmErrorMsg"), [&](forms::Form& f) {
            auto& dialog = static_cast<frmErrorMsg&>(f);
            code = dialog.txtFielddata(0).Text();
            text = dialog.txtFielddata(1).Text() + QLatin1Char('|') + dialog.txtFielddata(2).Text();
        });
        press(w, Qt::Key_F7);
        desktopkeys::Settle();
        EXPECT_EQ(code, QStringLiteral("11026"));
        EXPECT_EQ(w.SSTab1.Tab(), 0) << "the signer's tab is shown";
        EXPECT_TRUE(focusIn(w.DcboPayPerson)) << "the focus is in the signer's list";
        EXPECT_TRUE(text.contains(QStringLiteral("นายจ้าง"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("ผู้จ่ายเงินหรือผู้มีอำนาจลงนาม"))) << text.toStdString();
        EXPECT_FALSE(columnName.match(text).hasMatch()) << text.toStdString();
        EXPECT_TRUE(w.PrimaryCLS->IsAddRec()) << "nothing was saved";
    }
}
