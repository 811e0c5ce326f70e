// The register's Print key, from the key to the page: the cheque shown,
// with the template it names, on the printer chosen, each item at the
// template's place plus 8 mm and the printer's offset; a template that is
// gone prints nothing.
#include "ChequeWindowTestSupport.h"

#include "cheques/windows/frmCheque.h"
#include "cheques/printing/frmSelectPrinter2.h"
#include "core/record/RecordToolbar.h"
#include "platform/printer/Printer.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using chequewindows::ChequeWindowFixture;
using recordtest::click;

// In the units of the template's places. Far smaller than the 1 between the two y offsets, so an
// offset taken from the wrong pair still fails.
constexpr double kPlacedTolerance = 0.1;

// Prints into a PDF file in a folder of its own for each test. The printer object is shared by the
// whole program, so what is changed on it in setUpOn is put back in TearDown.
struct ChequeRegisterPrint : chequewindows::EngineChequeWindowFixture {
    void setUpOn(TestEngine engine) override
    {
        ChequeWindowFixture::setUpOn(engine);
        printer::Printer& p = printer::Printer::current();
        // Read before anything is changed on the printer, or TearDown would select the wrong
        // device.
        previousDevice = p.DeviceName();
        p.setPdfFile(pdfPath());
        // The PDF target set up as the cheque printer, and a template made
        // of the default layout.
        storePrinter(QStringLiteral("0001"), printer::Printer::pdfDeviceName(), 5, 3, 7, 2);
        storeTemplate(QStringLiteral("0001"), QStringLiteral("ธนาคาร ก"));
        // The last argument makes this the large template, which takes the second pair of offsets.
        storeTemplate(QStringLiteral("0002"), QStringLiteral("ธนาคาร ข"), QStringLiteral("1"));
    }
    void TearDown() override
    {
        printer::Printer& p = printer::Printer::current();
        // A test that fails halfway may leave a document open; it is dropped before the device and
        // the file are changed.
        if (p.documentOpen())
            p.KillDoc();
        p.selectDevice(previousDevice);
        p.setPdfFile(QString());
        ChequeWindowFixture::TearDown();
    }
    QString pdfPath() const { return pdfs.filePath(QStringLiteral("cheque.pdf")); }

    // The dialog played by the user: the first printer, a date format, print.
    void printWith(int dateFormat)
    {
        // Only sets up the answers; the dialog opens later, inside the Print click. The number is
        // therefore captured by value, as this call has returned by then. The printer list is not
        // touched, which leaves its first entry chosen.
        dialogs->modal(QStringLiteral("frmSelectPrinter2"), [dateFormat](forms::Form& form) {
            auto& d = static_cast<frmSelectPrinter2&>(form);
            d.cboDateFormat.setListIndex(dateFormat);
            d.OKButton.Click();
        });
    }
    // Gives the first drawn text that matches exactly, or null when nothing on the page does, so
    // callers must check before they use it.
    static const printer::PrinterCall* textAt(const QString& text)
    {
        for (const printer::PrinterCall& c : printer::Printer::current().calls()) {
            if (c.kind == printer::PrinterCall::Kind::Text && c.text == text)
                return &c;
        }
        return nullptr;
    }

    QTemporaryDir pdfs;
    QString previousDevice;
};

// An expected text with the left and top edges it must be drawn at.
struct Placed {
    const char* text;
    double x;
    double y;
};

TEST_P(ChequeRegisterPrint, AChequeOf1500PrintsAtTheTemplatePlusEightAndTheOffset)
{
    struct Case {
        const char* what;
        const char* bank;
        bool byKey;
        int dateFormat;
        // The 8 is added across the page only. The small cheque's date goes to 129 + 8 + 5 = 142
        // across and 3 + 3 = 6 down, the large one's to 129 + 8 + 7 = 144 and 3 + 2 = 5.
        std::vector<Placed> placed;
    };
    // Small cheque, offsets 5 and 3: Date 129,3; Pay 26,19; words 26,27; amount 111,37.
    // Large cheque, offsets 7 and 2.
    const Case cases[] = {
        {"a small cheque, the button", "0001", false, 0,
         {{"05/01/2567", 129 + 8 + 5, 3 + 3},
          {"บริษัท ตัวอย่าง จำกัด", 26 + 8 + 5, 19 + 3},
          {"**หนึ่งพันห้าร้อยบาทถ้วน**", 26 + 8 + 5, 27 + 3},
          {"**1,500.00**", 111 + 8 + 5, 37 + 3}}},
        {"a large cheque, F8, a box per digit", "0002", true, 1,
         {{"0 5 0 1 2 5 6 7 ", 129 + 8 + 7, 3 + 2},
          {"บริษัท ตัวอย่าง จำกัด", 26 + 8 + 7, 19 + 2},
          {"**1,500.00**", 111 + 8 + 7, 37 + 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        // The file of the case before would otherwise satisfy the check at the end of this one.
        QFile::remove(pdfPath());
        run(QStringLiteral("DELETE FROM Cheque"));
        frmCheque& w = window<frmCheque>();
        click(w, RecordToolbar::Key(RecordAction::Add));
        w.txtFieldData(frmCheque::PayeeBox).setText(QStringLiteral("บริษัท ตัวอย่าง จำกัด"));
        w.txtFieldData(frmCheque::AmountBox).setText(QStringLiteral("1,500.00"));
        // Typed without zeros on purpose: the page must show the padded 05/01/2567 that Save makes
        // of it.
        w.txtFieldData(frmCheque::DateBox).setText(QStringLiteral("5/1/2567"));
        frmCheque::SelectItemData(w.CboField(frmCheque::TemplateBox), QString::fromLatin1(c.bank));
        click(w, RecordToolbar::Key(RecordAction::Save));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);

        // The dialog's answers must be in place before Print, which does not come back until the
        // dialog is closed.
        printWith(c.dateFormat);
        if (c.byKey)
            press(w, Qt::Key_F8);
        else
            click(w, RecordToolbar::Key(RecordAction::Print));
        EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("frmSelectPrinter2")});
        // The streamed text is worked out only when the check fails, so last() is not called on an
        // empty list.
        EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
        for (const Placed& p : c.placed) {
            SCOPED_TRACE(p.text);
            const printer::PrinterCall* call = textAt(QString::fromUtf8(p.text));
            // Stops here when the text is missing, because the next lines read through the
            // pointer.
            ASSERT_NE(call, nullptr);
            EXPECT_NEAR(call->rect.left(), p.x, kPlacedTolerance);
            EXPECT_NEAR(call->rect.top(), p.y, kPlacedTolerance);
        }
        EXPECT_TRUE(QFile::exists(pdfPath()));
        // A document still open would mean that the print job was never ended.
        EXPECT_FALSE(printer::Printer::current().documentOpen());
    }
}

TEST_P(ChequeRegisterPrint, AChequeWhoseTemplateIsGoneIsRefusedAndNoDialogOpens)
{
    storeCheque(QStringLiteral("0001"), QStringLiteral("05/01/2567"), QStringLiteral("บริษัท ก"),
                QStringLiteral("1500"), QStringLiteral("0009"));
    // storeCheque leaves the words empty, and a cheque without words is refused for that. They are
    // filled in so that the missing template 0009 is the one thing wrong.
    run(QStringLiteral("UPDATE Cheque SET ChequeAmountText = 'หนึ่งพันห้าร้อยบาทถ้วน'"));
    frmCheque& w = window<frmCheque>();
    click(w, RecordToolbar::Key(RecordAction::Print));
    EXPECT_TRUE(dialogs->shown().isEmpty());
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("0009"))) << msgs.last().prompt.toStdString();
    EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
    EXPECT_FALSE(QFile::exists(pdfPath()));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
}

// The rows are written straight into the table, past the checks Save makes, so Print has to make
// them itself. Each case has one fault, and its code tells which check caught it: 11083 the
// amount, 11084 the date, 11086 the words.
TEST_P(ChequeRegisterPrint, AStoredRowWithoutWhatSaveAsksForIsNotPrinted)
{
    struct Case {
        const char* what;
        const char* date;
        const char* amount;
        const char* words;
        const char* code;
    };
    const Case cases[] = {
        {"an amount of 0", "05/01/2567", "0", "ศูนย์บาทถ้วน", "11083"},
        {"a date not padded", "5/1/2567", "1500", "หนึ่งพันห้าร้อยบาทถ้วน", "11084"},
        {"no date", "", "1500", "หนึ่งพันห้าร้อยบาทถ้วน", "11084"},
        {"the words' error text", "05/01/2567", "1500", "ใส่จำนวนเงินไม่ถูกต้อง..", "11086"},
        {"no words", "05/01/2567", "1500", "", "11086"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM Cheque"));
        storeCheque(QStringLiteral("0001"), QString::fromUtf8(c.date), QStringLiteral("บริษัท ก"),
                    QString::fromUtf8(c.amount), QStringLiteral("0001"));
        run(QStringLiteral("UPDATE Cheque SET ChequeAmountText = ?"), {QString::fromUtf8(c.words)});
        frmCheque& w = window<frmCheque>();
        QStringList codes;
        // Asked for before the click, so that the codes of messages shown during it land in the
        // list.
        expectMessages(codes);
        click(w, RecordToolbar::Key(RecordAction::Print));
        EXPECT_EQ(codes, QStringList{QString::fromLatin1(c.code)});
        EXPECT_EQ(dialogs->shown(), QStringList{QStringLiteral("frmErrorMsg")}) << "no print dialog";
        EXPECT_FALSE(QFile::exists(pdfPath()));
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, ChequeRegisterPrint, bothEngines(), engineCaseName);
