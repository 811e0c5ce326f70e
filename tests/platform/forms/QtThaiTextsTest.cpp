/*
 * Builds Qt's own dialogs and menus and compares their captions with the Thai texts the program
 * should show. The file dialog goes through prepareFileDialog and the message box through
 * createMessageBox, while the edit menu comes straight from a plain QLineEdit. Captions are read
 * from the live widgets, so a translation that is missing or not installed shows up as a different
 * text.
 */
#include "platform/forms/FileDialogSetup.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/MsgBox.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vb;

namespace {

// Finds a label by the object name Qt gives it in its widget dialog. If there is none, the
// returned placeholder makes the comparison fail with the name in its message, where a null
// pointer would end the run.
QString fileDialogLabel(const QWidget& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

QStringList fileDialogButtons(const QWidget& dialog)
{
    // Stays empty when the dialog has no button box, and the contains tests then fail.
    QStringList out;
    if (const auto* box = dialog.findChild<QDialogButtonBox*>())
        for (const QAbstractButton* b : box->buttons())
            out << b->text();
    return out;
}

}  // namespace

// The program's own file dialog (Qt's widget dialog, never the desktop's):
// its labels and buttons in Thai, open and save alike.
TEST(QtThaiTexts, FileDialogLabelsAndButtons)
{
    QTemporaryDir dir;
    // The accept button depends on the mode, so each mode brings its own caption; the labels are
    // the same for both.
    const struct {
        QFileDialog::AcceptMode mode;
        QString accept;
    } cases[] = {{QFileDialog::AcceptOpen, QStringLiteral("เปิด(&O)")},
                 {QFileDialog::AcceptSave, QStringLiteral("บันทึก(&S)")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        QFileDialog dialog(nullptr, QStringLiteral("เลือกแฟ้ม"), dir.path());
        dialog.setAcceptMode(c.mode);
        forms::prepareFileDialog(dialog);
        dialog.show();
        EXPECT_EQ(fileDialogLabel(dialog, "lookInLabel"), QStringLiteral("ค้นหาใน:"));
        EXPECT_EQ(fileDialogLabel(dialog, "fileNameLabel"), QStringLiteral("ชื่อแฟ้ม(&N):"));
        EXPECT_EQ(fileDialogLabel(dialog, "fileTypeLabel"), QStringLiteral("ชนิดแฟ้ม:"));
        const QStringList buttons = fileDialogButtons(dialog);
        EXPECT_TRUE(buttons.contains(c.accept)) << buttons.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("ยกเลิก"))) << buttons.join(QLatin1Char('|')).toStdString();
        dialog.hide();
    }
}

// Every standard button the message box draws, in Thai.
TEST(QtThaiTexts, MessageBoxButtons)
{
    const struct {
        int buttons;
        QMessageBox::StandardButton button;
        QString text;
    } cases[] = {
        {vbYesNo, QMessageBox::Yes, QStringLiteral("ใช่(&Y)")},
        {vbYesNo, QMessageBox::No, QStringLiteral("ไม่ใช่(&N)")},
        {vbOKCancel, QMessageBox::Ok, QStringLiteral("ตกลง")},
        {vbOKCancel, QMessageBox::Cancel, QStringLiteral("ยกเลิก")},
        {vbAbortRetryIgnore, QMessageBox::Abort, QStringLiteral("ยกเลิกการทำงาน")},
        {vbAbortRetryIgnore, QMessageBox::Retry, QStringLiteral("ลองอีกครั้ง")},
        {vbAbortRetryIgnore, QMessageBox::Ignore, QStringLiteral("ข้าม")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto box = forms::createMessageBox({QStringLiteral("ต้องการลบข้อมูลหรือไม่"), c.buttons, QStringLiteral("ลบ")});
        // A button outside the requested set is null, so this must stop the test before the text
        // is read.
        ASSERT_NE(box->button(c.button), nullptr);
        EXPECT_EQ(box->button(c.button)->text(), c.text);
    }
}

// A text box's edit menu in Thai.
TEST(QtThaiTexts, LineEditMenu)
{
    QLineEdit edit(QStringLiteral("abc"));
    // The caller owns this menu. It is declared after edit and so is destroyed first, while its
    // parent still exists.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    // Qt appends the shortcut to an action's text after a tab, so only the part before the tab is
    // compared.
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(texts.contains(QStringLiteral("คัดลอก(&C)"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("วาง(&P)"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("เลือกทั้งหมด"))) << texts.join(QLatin1Char('|')).toStdString();
}
