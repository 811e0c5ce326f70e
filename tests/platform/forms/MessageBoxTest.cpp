#include "platform/forms/MessageBox.h"
#include "platform/vb/MsgBox.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vb;

namespace {

QMessageBox::StandardButton buttonOf(MsgBoxResult r)
{
    switch (r) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    default: return QMessageBox::No;
    }
}

}  // namespace

// Every button set with every icon and every default button, as the
// windows combine them; Thai texts as they stand.
TEST(MessageBoxWindow, EveryButtonIconDefaultAndTitleCombination)
{
    const struct {
        int buttons;
        std::vector<MsgBoxResult> answers;
    } sets[] = {
        {vbOKOnly, {vbOK}},
        {vbOKCancel, {vbOK, vbCancel}},
        {vbAbortRetryIgnore, {vbAbort, vbRetry, vbIgnore}},
        {vbYesNoCancel, {vbYes, vbNo, vbCancel}},
        {vbYesNo, {vbYes, vbNo}},
        {vbRetryCancel, {vbRetry, vbCancel}},
    };
    const struct {
        int style;
        QMessageBox::Icon icon;
    } icons[] = {{0, QMessageBox::NoIcon},
                 {vbCritical, QMessageBox::Critical},
                 {vbQuestion, QMessageBox::Question},
                 {vbExclamation, QMessageBox::Warning},
                 {vbInformation, QMessageBox::Information}};
    const QString prompt = QStringLiteral("คุณต้องการออกจากโปรแกรมใช่หรือไม่? ");
    const QString title = QStringLiteral("สถานะการทำงาน");
    for (const auto& set : sets) {
        for (const auto& ic : icons) {
            for (int d = 0; d < 3; ++d) {
                const int style = set.buttons | ic.style | (d << 8);
                SCOPED_TRACE(style);
                const MsgBoxRequest request{prompt, style, title};
                const auto box = forms::createMessageBox(request);
                EXPECT_EQ(box->text(), prompt);
                EXPECT_EQ(box->windowTitle(), title);
                EXPECT_EQ(box->icon(), ic.icon);
                const auto buttons = box->buttons();
                ASSERT_EQ(buttons.size(), qsizetype(set.answers.size()));
                for (MsgBoxResult a : set.answers)
                    EXPECT_NE(box->button(buttonOf(a)), nullptr) << a;
                // A default beyond the set falls back to the first button.
                const MsgBoxResult expectedDefault = size_t(d) < set.answers.size() ? set.answers[size_t(d)]
                                                                                    : set.answers.front();
                EXPECT_EQ(box->defaultButton(), box->button(buttonOf(expectedDefault)));
                // The answer is the clicked button's.
                for (MsgBoxResult a : set.answers) {
                    const auto again = forms::createMessageBox(request);
                    again->button(buttonOf(a))->click();
                    EXPECT_EQ(forms::answerOf(*again, request), a);
                }
            }
        }
    }
}

TEST(MessageBoxWindow, EscapeAnswersCancelOrTheOnlyButton)
{
    const auto yesNoCancel = forms::createMessageBox({QStringLiteral("?"), vbYesNoCancel, QStringLiteral("t")});
    EXPECT_EQ(yesNoCancel->escapeButton(), yesNoCancel->button(QMessageBox::Cancel));
    const auto ok = forms::createMessageBox({QStringLiteral("!"), vbOKOnly, QStringLiteral("t")});
    EXPECT_EQ(ok->escapeButton(), ok->button(QMessageBox::Ok));
    // Yes/No has no Esc: a box closed without a button answers its default.
    const MsgBoxRequest request{QStringLiteral("Do you want to delete?"), vbYesNo | vbCritical | vbDefaultButton2,
                                QStringLiteral("Delete Record")};
    const auto yesNo = forms::createMessageBox(request);
    EXPECT_EQ(yesNo->escapeButton(), nullptr);
    EXPECT_EQ(forms::answerOf(*yesNo, request), vbNo);
}

TEST(MessageBoxWindow, AShortMessageLeavesRoomForItsWholeTitle)
{
    const QString title = QStringLiteral("ผลการนำเข้าข้อมูล ของเดือนที่แล้วทั้งหมด");
    const auto box = forms::createMessageBox({QStringLiteral("ok"), vbOKOnly | vbInformation, title});
    box->show();
    QFont bold = box->font();
    bold.setBold(true);
    EXPECT_GT(box->width(), QFontMetrics(bold).horizontalAdvance(title) + 100);
    box->hide();
}
