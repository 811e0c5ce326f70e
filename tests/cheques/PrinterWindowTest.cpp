// The cheque printers: the new row's key and offsets, what the boxes let
// through, the Save messages, the pick dialog, and the test outline on the
// printer named and on no other.
#include "ChequeWindowTestSupport.h"

#include "cheques/printing/frmPrinter.h"
#include "cheques/printing/frmSelectPrinter.h"
#include "core/record/RecordToolbar.h"
#include "platform/forms/QtBridge.h"
#include "platform/printer/Printer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using chequewindows::ChequeWindowFixture;
using chequewindows::key;
using recordtest::click;
using recordtest::enabledButtons;

// The leading space belongs to the message. The tests compare the whole prompt, so it must stay.
const QString kNotFound = QStringLiteral(" ไม่พบเครื่องพิมพ์นี้อยู่ในระบบ, กรุณาเลือกเครื่องพิมพ์ใหม่!!!");
const QString kQuestion = QStringLiteral("คุณต้องการจะพิมพ์ทดสอบใช่หรือไม่?");

// Sends what the windows print to a PDF file in a temporary folder. A test can then look both at
// the file and at the calls the printer recorded.
struct PrinterWindow : chequewindows::EngineChequeWindowFixture {
    void setUpOn(TestEngine engine) override
    {
        // The base fixture is set up first and torn down last, so the printer settings made here
        // lie wholly within its lifetime.
        ChequeWindowFixture::setUpOn(engine);
        printer::Printer& p = printer::Printer::current();
        // Another printer is current until a test outline chooses one.
        previousDevice = p.DeviceName();
        p.setPdfFile(pdfs.filePath(QStringLiteral("outline.pdf")));
    }
    // The current printer is reached through a static function and outlives the test, so what a
    // test changed on it has to be put back here. An open document is dropped before the device is
    // switched, because a failed test may have left one half printed.
    void TearDown() override
    {
        printer::Printer& p = printer::Printer::current();
        if (p.documentOpen())
            p.KillDoc();
        p.selectDevice(previousDevice);
        p.setPdfFile(QString());
        ChequeWindowFixture::TearDown();
    }
    // The lines of the last document, "x1,y1-x2,y2" in millimetres.
    static QStringList lines()
    {
        // Calls of other kinds are passed over, and the lines keep the order in which they were
        // drawn. A line from (10, 20) to (187, 20) reads "10,20-187,20".
        QStringList out;
        for (const printer::PrinterCall& call : printer::Printer::current().calls()) {
            if (call.kind == printer::PrinterCall::Kind::Line)
                out << QStringLiteral("%1,%2-%3,%4")
                           .arg(call.line.x1())
                           .arg(call.line.y1())
                           .arg(call.line.x2())
                           .arg(call.line.y2());
        }
        return out;
    }
    bool pdfWritten() const { return QFile::exists(pdfs.filePath(QStringLiteral("outline.pdf"))); }
    void removePdf() { QFile::remove(pdfs.filePath(QStringLiteral("outline.pdf"))); }
    // Types a key into box i as the user does.
    static void typeInto(frmPrinter& w, int index, int qtKey, const QString& text = QString())
    {
        // Key events need the Qt widget behind the form's control. The special key is pressed
        // before the text, so End can put the caret after the figure and the text is then added to
        // it.
        QWidget* box = forms::qtWidget(w.txtFieldData(index));
        box->setFocus();
        QTest::keyClick(box, Qt::Key(qtKey), Qt::NoModifier);
        if (!text.isEmpty())
            QTest::keyClicks(box, text);
        // Lets events still waiting in the queue run, so that the caller reads the box after they
        // have taken effect.
        QApplication::processEvents();
    }

    // Every test gets its own fixture object and so its own folder, which is deleted with the
    // object. An outline printed by one test can't be taken for that of the next.
    QTemporaryDir pdfs;
    QString previousDevice;
};

// Starts from a table without printers, so the first key is 0001. The second Add has to count on
// from the row just saved.
TEST_P(PrinterWindow, ANewRowTakesTheNextKeyAndOffsetsOfTen)
{
    frmPrinter& w = window<frmPrinter>();
    EXPECT_EQ(enabledButtons(w), QStringLiteral("1 8"));
    click(w, key(RecordAction::Add));
    EXPECT_EQ(w.txtFieldData(frmPrinter::KeyBox).Text(), QStringLiteral("0001"));
    // The loop relies on the four offset boxes having consecutive numbers from SmallXBox to
    // LargeYBox, with no other box among them.
    for (int i = frmPrinter::SmallXBox; i <= frmPrinter::LargeYBox; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.txtFieldData(i).Text(), QStringLiteral("10"));
    }
    // Set from code because the name box would swallow the letters if they were typed. A user
    // fills it through the pick dialog.
    w.txtFieldData(frmPrinter::NameBox).setText(printer::Printer::pdfDeviceName());
    click(w, key(RecordAction::Save));
    // SELECT * compares the whole row in column order: key, name and the four offsets. A column
    // added to the table changes this text.
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM Printer")),
              QStringList{QStringLiteral("0001|Save as PDF|10|10|10|10")});
    click(w, key(RecordAction::Add));
    EXPECT_EQ(w.txtFieldData(frmPrinter::KeyBox).Text(), QStringLiteral("0002"));
}

// Keys that are refused vanish without stopping the ones after them. Typing " 2.5" after "10"
// loses the space and the point and leaves "1025", and "HP 1" in the empty name box leaves "1".
TEST_P(PrinterWindow, TheNameAndOffsetBoxesTakeDigitsAndBackspaceOnly)
{
    frmPrinter& w = window<frmPrinter>();
    click(w, key(RecordAction::Add));
    struct Case {
        int box;
        const char* typed;
        const char* shown;  // after "10" (the name box: after nothing)
    };
    const Case cases[] = {
        {frmPrinter::SmallXBox, "a5-", "105"},
        {frmPrinter::SmallYBox, "7", "107"},
        {frmPrinter::LargeXBox, "x", "10"},
        {frmPrinter::LargeYBox, " 2.5", "1025"},
        {frmPrinter::NameBox, "HP 1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QWidget* box = forms::qtWidget(w.txtFieldData(c.box));
        box->setFocus();
        // Taking the focus selects the whole figure, so a digit typed at once would replace it:
        // "5" in place of "105". End drops the selection and puts the caret behind the figure.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QApplication::processEvents();
        EXPECT_EQ(w.txtFieldData(c.box).Text(), QString::fromLatin1(c.shown));
    }
    // Backspace works at the end of the figure (its box selects the whole
    // figure as it takes the focus); Enter does nothing in an offset box.
    typeInto(w, frmPrinter::SmallXBox, Qt::Key_End);
    // The box still holds "105" from the first case, so one Backspace leaves "10". It has the
    // focus already, and asking for it again neither selects the figure nor moves the caret.
    typeInto(w, frmPrinter::SmallXBox, Qt::Key_Backspace);
    EXPECT_EQ(w.txtFieldData(frmPrinter::SmallXBox).Text(), QStringLiteral("10"));
    typeInto(w, frmPrinter::SmallXBox, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), forms::qtWidget(w.txtFieldData(frmPrinter::SmallXBox)));
}

// The spinners aren't numbered in the order of their boxes: 2 and 3 serve the small cheque's X and
// Y, 1 and 0 the large one's. The pairs below fix that mapping.
TEST_P(PrinterWindow, TheSpinnersStepTheirOwnBoxBetweenZeroAndThreeHundred)
{
    frmPrinter& w = window<frmPrinter>();
    // No row is being added or edited yet, so the spinner must not change anything.
    EXPECT_FALSE(w.UpDown(2).Enabled());
    click(w, key(RecordAction::Add));
    struct Case {
        int spinner;
        int box;
    };
    for (const Case& c : {Case{2, frmPrinter::SmallXBox}, Case{3, frmPrinter::SmallYBox},
                          Case{1, frmPrinter::LargeXBox}, Case{0, frmPrinter::LargeYBox}}) {
        SCOPED_TRACE(c.spinner);
        EXPECT_TRUE(w.UpDown(c.spinner).Enabled());
        w.UpDown(c.spinner).step(+1);
        EXPECT_EQ(w.txtFieldData(c.box).Text(), QStringLiteral("11"));
        // Written into the box, not reached by stepping. The spinner has to start from the box's
        // text: if it kept a count of its own it would go from 11 to 12 here, where 300 must stay
        // 300.
        w.txtFieldData(c.box).setText(QStringLiteral("300"));
        w.UpDown(c.spinner).step(+1);
        EXPECT_EQ(w.txtFieldData(c.box).Text(), QStringLiteral("300"));
        w.txtFieldData(c.box).setText(QStringLiteral("0"));
        w.UpDown(c.spinner).step(-1);
        EXPECT_EQ(w.txtFieldData(c.box).Text(), QStringLiteral("0"));
    }
}

// Each case empties one or two boxes of an otherwise complete new row and expects Save to stop
// with one message, store nothing and stay in adding mode.
TEST_P(PrinterWindow, SaveAsksForEveryOffset)
{
    struct Case {
        const char* what;
        // Box numbers to empty; -1 fills the second place when only one box is meant. With an X
        // and a Y both empty, the message about X is the only one shown.
        int emptied[2];
        const char* message;  // nullptr: coded message 11059
    };
    const Case cases[] = {
        {"small X", {frmPrinter::SmallXBox, -1}, "กรุณา ใส่ตำแหน่งเริ่ม X"},
        {"large X", {frmPrinter::LargeXBox, -1}, "กรุณา ใส่ตำแหน่งเริ่ม X"},
        {"X before Y", {frmPrinter::LargeXBox, frmPrinter::SmallYBox}, "กรุณา ใส่ตำแหน่งเริ่ม X"},
        {"small Y", {frmPrinter::SmallYBox, -1}, "กรุณา ใส่ตำแหน่งเริ่ม Y"},
        {"large Y", {frmPrinter::LargeYBox, -1}, "กรุณา ใส่ตำแหน่งเริ่ม Y"},
        {"no name", {frmPrinter::NameBox, -1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before the window is made: the count of one message below holds for this
        // case alone, not for the cases before it.
        forget();
        frmPrinter& w = window<frmPrinter>();
        click(w, key(RecordAction::Add));
        w.txtFieldData(frmPrinter::NameBox).setText(QStringLiteral("Save as PDF"));
        for (int box : c.emptied)
            if (box >= 0)
                w.txtFieldData(box).setText(QString());
        QStringList codes;
        // The missing name is reported by a message code and not by a text of the window's own.
        // The list that collects the codes must be in place before Save is clicked.
        if (!c.message)
            expectMessages(codes);
        click(w, key(RecordAction::Save));
        if (c.message) {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, QString::fromUtf8(c.message));
            EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
            EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
        } else {
            EXPECT_EQ(codes, QStringList{QStringLiteral("11059")});
        }
        EXPECT_EQ(rows(QStringLiteral("SELECT PrinterID FROM Printer")), QStringList());
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    }
}

// Opens the dialog twice: OK must write the chosen name into the box, and Cancel must leave the
// box as it was.
TEST_P(PrinterWindow, ThePickDialogListsThePrintersAndWritesTheChosenName)
{
    frmPrinter& w = window<frmPrinter>();
    click(w, key(RecordAction::Add));
    QStringList listed;
    // The script is queued before the button is clicked, because a modal dialog holds up the click
    // until it closes. The lambda fills listed by reference, which works because that list
    // outlives the click.
    dialogs->modal(QStringLiteral("frmSelectPrinter"), [&listed](forms::Form& form) {
        auto& f = static_cast<frmSelectPrinter&>(form);
        EXPECT_EQ(f.Caption(), QStringLiteral("Select Printer For Print cheque"));
        for (int i = 0; i < f.Combo1.ListCount(); ++i)
            listed << f.Combo1.List(i);
        EXPECT_EQ(f.Combo1.ListIndex(), 0);
        // The last entry is chosen, while the dialog opens on the first. The check on the name box
        // therefore also expects the PDF device to stand last in DeviceNames.
        f.Combo1.setListIndex(f.Combo1.ListCount() - 1);
        f.OKButton.Click();
    });
    w.CmdField(frmPrinter::NameBox).Click();
    EXPECT_EQ(listed, printer::Printer::DeviceNames());
    EXPECT_EQ(w.txtFieldData(frmPrinter::NameBox).Text(), printer::Printer::pdfDeviceName());

    // A text that no choice in the dialog would be likely to write, so a Cancel that wrote a name
    // anyway would show.
    w.txtFieldData(frmPrinter::NameBox).setText(QStringLiteral("12"));
    dialogs->modal(QStringLiteral("frmSelectPrinter"),
                   [](forms::Form& form) { static_cast<frmSelectPrinter&>(form).CancelButton.Click(); });
    w.CmdField(frmPrinter::NameBox).Click();
    EXPECT_EQ(w.txtFieldData(frmPrinter::NameBox).Text(), QStringLiteral("12"));
}

// The test print buttons can be used only while a row is being edited or added. Cancel must switch
// them off again, and Add must switch them on as Edit does.
TEST_P(PrinterWindow, TheTestButtonsGoWithTheBoxes)
{
    storePrinter(QStringLiteral("0001"), printer::Printer::pdfDeviceName(), 10, 20, 5, 3);
    frmPrinter& w = window<frmPrinter>();
    EXPECT_FALSE(w.cmdPrint.Enabled());
    EXPECT_FALSE(w.cmdPrint2.Enabled());
    click(w, key(RecordAction::Edit));
    EXPECT_TRUE(w.cmdPrint.Enabled());
    EXPECT_TRUE(w.cmdPrint2.Enabled());
    click(w, key(RecordAction::Cancel));
    EXPECT_FALSE(w.cmdPrint.Enabled());
    click(w, key(RecordAction::Add));
    EXPECT_TRUE(w.cmdPrint2.Enabled());
}

TEST_P(PrinterWindow, TheTestOutlineStandsAtTheTypedOffsetsOnALandscapeA4Page)
{
    // The stored offsets are all 1 and the typed ones are all different. An outline drawn from the
    // stored row, or with the small and large offsets mixed up, would give other lines.
    storePrinter(QStringLiteral("0001"), printer::Printer::pdfDeviceName(), 1, 1, 1, 1);
    frmPrinter& w = window<frmPrinter>();
    click(w, key(RecordAction::Edit));
    // Typed, not saved.
    w.txtFieldData(frmPrinter::SmallXBox).setText(QStringLiteral("10"));
    w.txtFieldData(frmPrinter::SmallYBox).setText(QStringLiteral("20"));
    w.txtFieldData(frmPrinter::LargeXBox).setText(QStringLiteral("7"));
    w.txtFieldData(frmPrinter::LargeYBox).setText(QStringLiteral("2"));
    // The outline is 177 wide and 89 high, measured from the typed corner. For the small cheque 10
    // + 177 = 187 and 20 + 89 = 109; for the large one 7 + 177 = 184 and 2 + 89 = 91.
    struct Case {
        const char* what;
        forms::CommandButton* button;
        QStringList lines;
    };
    const Case cases[] = {
        {"small", &w.cmdPrint, {"10,20-187,20", "10,109-187,109", "10,20-10,109", "187,20-187,109"}},
        {"large", &w.cmdPrint2, {"7,2-184,2", "7,91-184,91", "7,2-7,91", "184,2-184,91"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        msgs.clear();
        // Without this the file from the small outline would still be there and satisfy the check
        // for the large one.
        removePdf();
        msgs.answer(vb::vbYes);
        c.button->Click();
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, kQuestion);
        EXPECT_EQ(msgs.last().icon(), vb::vbQuestion);
        EXPECT_EQ(lines(), c.lines);
        printer::Printer& p = printer::Printer::current();
        EXPECT_EQ(p.DeviceName(), printer::Printer::pdfDeviceName());
        EXPECT_EQ(p.Orientation(), printer::Printer::vbPRORLandscape);
        EXPECT_EQ(p.ScaleMode(), printer::Printer::vbMillimeters);
        EXPECT_EQ(p.PaperSize(), 9);
        EXPECT_FALSE(p.documentOpen());
        EXPECT_TRUE(pdfWritten());
    }
    // Printing from the boxes must not save them: the row still has its offsets of 1.
    EXPECT_EQ(rows(QStringLiteral("SELECT sMarginX, sMarginY FROM Printer")), QStringList{"1|1"});
}

// Covers what can stop the print: a name that matches no printer exactly, a missing offset, and
// the answer No. None of them may leave a file or an open document, or end the adding of the row.
TEST_P(PrinterWindow, ATestOutlineIsRefusedWithoutItsPrinterOrOffsetsAndNothingIsSent)
{
    struct Case {
        const char* what;
        const char* name;
        const char* x;
        const char* y;
        bool answerYes;
        // A nullptr stands for kNotFound, which has its own title and icon to check.
        const char* message;  // the last message shown
    };
    const Case cases[] = {
        {"a printer nobody has", "No Such Printer", "10", "20", true, nullptr},
        {"the name in other letter case", "SAVE AS PDF", "10", "20", true, nullptr},
        {"no name", "", "10", "20", true, nullptr},
        {"no X", "Save as PDF", "", "20", false, "กรุณา ใส่ตำแหน่งเริ่ม X"},
        {"no Y", "Save as PDF", "10", "", false, "กรุณา ใส่ตำแหน่งเริ่ม Y"},
        {"the question answered No", "Save as PDF", "10", "20", false, "คุณต้องการจะพิมพ์ทดสอบใช่หรือไม่?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        removePdf();
        frmPrinter& w = window<frmPrinter>();
        click(w, key(RecordAction::Add));
        w.txtFieldData(frmPrinter::NameBox).setText(QString::fromUtf8(c.name));
        w.txtFieldData(frmPrinter::SmallXBox).setText(QString::fromUtf8(c.x));
        w.txtFieldData(frmPrinter::SmallYBox).setText(QString::fromUtf8(c.y));
        // Yes is answered in the name cases, so that only the name is left to stop the print. In
        // the offset cases No is ready, and a question shown last instead of the offset message
        // would fail the comparison.
        msgs.answer(c.answerYes ? vb::vbYes : vb::vbNo);
        w.cmdPrint.Click();
        ASSERT_FALSE(msgs.shown().empty());
        if (c.message) {
            EXPECT_EQ(msgs.last().prompt, QString::fromUtf8(c.message));
        } else {
            EXPECT_EQ(msgs.last().prompt, kNotFound);
            EXPECT_EQ(msgs.last().icon(), vb::vbCritical);
            EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        }
        EXPECT_FALSE(pdfWritten());
        EXPECT_FALSE(printer::Printer::current().documentOpen());
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    }
}

// Calls the drawing function without a window, so the test has to choose the device and the
// millimetre scale itself. The last two arguments are width and height, not a second corner: 5 +
// 177 = 182 and 3 + 89 = 92.
TEST_P(PrinterWindow, DrawRectangleDrawsTopBottomLeftRight)
{
    printer::Printer& p = printer::Printer::current();
    ASSERT_TRUE(p.selectDevice(printer::Printer::pdfDeviceName()));
    p.setScaleMode(printer::Printer::vbMillimeters);
    frmPrinter::drawRectangle(p, 5, 3, 177, 89);
    // The recorded calls can still be read after the document has ended, and lines() depends on
    // that.
    p.EndDoc();
    EXPECT_EQ(lines(), (QStringList{"5,3-182,3", "5,92-182,92", "5,3-5,92", "182,3-182,92"}));
}

}  // namespace

// A TEST_P does not run until its suite is instantiated. This line runs each test above once for
// every engine in bothEngines().
INSTANTIATE_TEST_SUITE_P(Engines, PrinterWindow, bothEngines(), engineCaseName);
