/*
 * Checks the message boxes built from a request of prompt, style and title: their buttons, icon,
 * default, Esc button, size, and the answer read back from them. The boxes are made by
 * createMessageBox and never run modally; a test clicks a button or leaves the box alone, then
 * asks answerOf with the same request. The sizes are read after show(), when the layout has been
 * done. The long text case needs a screen of a known size, so on any other screen it starts this
 * program again for that one case and judges the child's exit code and output.
 */
#include "platform/forms/MessageBox.h"
#include "platform/forms/MessageBoxWindow.h"
#include "platform/vb/MsgBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vb;

namespace {

// vbNo has no case of its own: it lands in the default, as would any value not listed.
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

// A failed schema upgrade's report: every statement with the database's
// reason, some two hundred lines.
QString longReport()
{
    QString text = QStringLiteral("ปรับปรุงโครงสร้างฐานข้อมูลไม่สำเร็จ");
    // Each round adds three lines: a blank one, the statement and its reason. With the heading and
    // the blank and closing lines at the end that makes 1 + 60 * 3 + 2 = 183 lines.
    for (int i = 1; i <= 60; ++i)
        text += QStringLiteral("\r\n\r\nALTER table BIHARKNATIJAI Add type%1_HarkWi Currency\r\nrelation \"biharknatijai\" does not exist")
                    .arg(i);
    return text + QStringLiteral("\r\n\r\nโปรแกรมจะปรับปรุงส่วนที่เหลืออีกครั้งเมื่อเปิดโปรแกรมครั้งต่อไป");
}

// The whole widget, in global coordinates.
QRect globalRect(const QWidget& widget)
{
    // A child widget's own position counts from its parent, so the corner is mapped to the screen;
    // only then can a button, its box and the screen's room be compared.
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

// Runs one case of this program again, alone, on an offscreen screen of
// 1366 x 768; its output when it fails.
void runOnLaptopScreen(const char* testCase)
{
    // The folder is deleted when this object goes out of scope, so it has to live until the child,
    // which reads the screen file from it, has finished.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing writes out what is still buffered, so the child finds the whole file.
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt picks its platform and screens when the application starts, so another screen takes a new
    // process with this set in its environment.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + QLatin1String(testCase)});
    // Waits two minutes at most. A failed ASSERT leaves only this function, not the test that
    // called it.
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAll());
    // The case's own lines only: the child's summary would read as this
    // program's to whatever reads its output.
    const qsizetype begin = output.indexOf(QLatin1String("[ RUN      ]"));
    // Cuts before the next line that starts with a bracket and two spaces, which is the case's own
    // OK or FAILED line.
    const qsizetype end = output.indexOf(QLatin1String("\n[  "), begin + 1);
    // Without a RUN line the child ended before the case began, so the first 2000 characters are
    // shown instead. Without an end line, -1 takes all the rest.
    const QString caseLines = begin < 0 ? output.left(2000) : output.mid(begin, end < 0 ? -1 : end - begin);
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(caseLines);
    // The exit code is not enough: a filter that matches no test also ends with 0, but then
    // reports 0 tests passed.
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << qPrintable(caseLines);
}

}  // namespace

// Every button set with every icon and every default button, as the
// windows combine them; Thai texts as they stand.
TEST(MessageBoxWindow, EveryButtonIconDefaultAndTitleCombination)
{
    // The order of the answers matters: the default button's number is used below as an index into
    // them.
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
                // The default button sits above the low eight bits: d of 0, 1 and 2 adds 0, 256
                // and 512. For vbOKCancel, 512 asks for a third button that is not there, so vbOK
                // is expected.
                const int style = set.buttons | ic.style | (d << 8);
                SCOPED_TRACE(style);
                const MsgBoxRequest request{prompt, style, title};
                const auto box = forms::createMessageBox(request);
                EXPECT_EQ(box->text(), prompt);
                EXPECT_EQ(box->windowTitle(), title);
                EXPECT_EQ(box->icon(), ic.icon);
                const auto buttons = box->buttons();
                // The equal count, together with each answer's button being found, shows that the
                // box has no button beyond its set.
                ASSERT_EQ(buttons.size(), qsizetype(set.answers.size()));
                for (MsgBoxResult a : set.answers)
                    EXPECT_NE(box->button(buttonOf(a)), nullptr) << a;
                // A default beyond the set falls back to the first button.
                const MsgBoxResult expectedDefault = size_t(d) < set.answers.size() ? set.answers[size_t(d)]
                                                                                    : set.answers.front();
                EXPECT_EQ(box->defaultButton(), box->button(buttonOf(expectedDefault)));
                // The answer is the clicked button's.
                for (MsgBoxResult a : set.answers) {
                    // A new box for each answer, so that no earlier click can be what answerOf
                    // reads.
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
    // Nothing was clicked here, so the answer comes from the request's style: the second button of
    // Yes/No is No.
    EXPECT_EQ(forms::answerOf(*yesNo, request), vbNo);
}

TEST(MessageBoxWindow, AShortMessageLeavesRoomForItsWholeTitle)
{
    const QString title = QStringLiteral("ผลการนำเข้าข้อมูล ของเดือนที่แล้วทั้งหมด");
    const auto box = forms::createMessageBox({QStringLiteral("ok"), vbOKOnly | vbInformation, title});
    box->show();
    QFont bold = box->font();
    bold.setBold(true);
    // The message is far shorter than the title, so the text alone would not make the box this
    // wide. The title is measured in bold, with 100 pixels to spare beside it.
    EXPECT_GT(box->width(), QFontMetrics(bold).horizontalAdvance(title) + 100);
    box->hide();
}

// A report of two hundred lines on a 1366 x 768 screen: the box stays on
// the screen with its OK button in sight, and the whole text scrolls inside
// it. A text that fits gets no scroll bar.
TEST(MessageBoxWindow, ALongTextScrollsInsideABoxThatFitsTheScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The child started here finds the size it was given and goes on to the checks below; the
    // parent only reports the child's result.
    if (screen->size() != QSize(1366, 768)) {
        runOnLaptopScreen("MessageBoxWindow.ALongTextScrollsInsideABoxThatFitsTheScreen");
        return;
    }
    const QRect room = screen->availableGeometry();
    const QString report = longReport();
    const auto box = forms::createMessageBox({report, vbOKOnly | vbExclamation, QStringLiteral("Kestrova")});
    box->show();
    QApplication::processEvents();
    const QString folder = qEnvironmentVariable("KESTROVA_PICTURES", QDir::tempPath());
    // The picture is saved before the checks, so it is there to look at when one fails. Whether
    // the saving worked is not tested.
    box->grab().save(QDir(folder).filePath(QStringLiteral("kestrova-messagebox-long-1366.png")));

    // height() leaves out the window's frame, so an allowance for it is taken off the room.
    EXPECT_LE(box->height(), room.height() - forms::MessageBoxWindow::kFrameAllowance);
    EXPECT_TRUE(room.contains(box->frameGeometry())) << box->frameGeometry().y() << " + " << box->frameGeometry().height();
    const QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_TRUE(globalRect(*box).contains(globalRect(*ok)));
    EXPECT_TRUE(room.contains(globalRect(*ok)));
    // The whole text is there, its end reached by the scroll bar.
    EXPECT_EQ(box->text(), report);
    const auto* scroll = box->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    // At its maximum the bar shows the text's last pixel at the foot of the viewport. A 1000 pixel
    // text in a 400 pixel viewport needs a maximum of 600; less would leave the end out of reach.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(), scroll->widget()->height());
    // Text no wider than the viewport has nothing to scroll sideways.
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
    EXPECT_TRUE(globalRect(*box).contains(globalRect(*scroll)));
    box->hide();

    const auto shortBox = forms::createMessageBox({QStringLiteral("บันทึกเรียบร้อย"), vbOKOnly, QStringLiteral("Kestrova")});
    shortBox->show();
    QApplication::processEvents();
    // A text that fits has no scroll area at all, not just a hidden bar.
    EXPECT_EQ(shortBox->findChild<QScrollArea*>(), nullptr);
    shortBox->hide();
}
