// The print dialog: its printer list, the printer it refuses, the margins
// read at every print, the test page, and the real cheque printed through
// the register's drawer with the template it names or not at all.

#include "ChequeTestSupport.h"

#include <QFile>

#include <functional>
#include <optional>

using namespace chequetest;

namespace {

// Runs on each database engine. The dialog is reached in two ways: dialog() loads one that the
// test clicks itself, while PrintCheque2 opens its own and needs a script queued beforehand.
struct PrintDialog : EngineChequeFixture {
    frmSelectPrinter2& dialog(ChequePrintType type = ChequePrintType::TestPage)
    {
        frmSelectPrinter2& d = forms::New<frmSelectPrinter2>();
        // The job is set before Load so that it is in place while the form loads. Its second
        // member stays null: no Register takes part in a test page.
        d.setJob(ChequePrintJob{type, nullptr});
        forms::Load(d);
        return d;
    }
    // A template test page of the default layout, its size as given.
    void testLayout(qint16 size)
    {
        const QString f = QStringLiteral("AngsanaUPC");
        // The layout and the size are globals that the test page draws from, so they have to be
        // set before OK is clicked. makeChequeLayout adds 8 to each X given here.
        gChequeLayout = makeChequeLayout(10, 20, f, 14, 0, 26, 19, f, 12, 0, 26, 27, f, 14, 1, 111, 37, f, 16, 1,
                                         160, 18, f, 20, 1, 11, 42, f, 12, 0, 45, 45, 20, 20, 45, 5, f, 15, 1);
        gChequeSize = size;
    }
};

// The register window's part in printing, as a test plays it.
struct Register : ChequeDrawer {
    // The test fills in the texts and marks; templateLoaded adds what comes from the template.
    ChequePrintRequest request;
    // Stays empty until a template has loaded, which is how a refused cheque is told from a
    // cancelled one.
    std::optional<ChequeTemplate> loaded;
    int drawn = 0;
    // Has to run before the drawing, because the request handed on in DoPrintReal takes its logo
    // type and company status from here.
    void templateLoaded(const ChequeTemplate& t) override
    {
        loaded = t;
        request.templateLogoType = t.logoType;
        request.templateCompanyStatus = t.companyStatus;
    }
    // Hands the drawing to the free function of the same name, adding the request. The leading ::
    // is needed: without it the name would find this three-argument member.
    void DoPrintReal(printer::Printer& p, const PrinterMargins& m, float dateFormatType) override
    {
        // Counted before the drawing starts, so an attempt that fails halfway still counts.
        ++drawn;
        ::DoPrintReal(p, m, dateFormatType, request);
    }
};

}  // namespace

TEST_P(PrintDialog, ListsTheChequePrintersByKeyAndSelectsTheFirst)
{
    // Stored in reverse order, so the list can only come out right if it is sorted by key.
    addPrinter(QStringLiteral("0002"), QStringLiteral("Office"), 0, 0, 0, 0);
    addPrinter(QStringLiteral("0001"), QStringLiteral("Front desk"), 0, 0, 0, 0);
    frmSelectPrinter2& d = dialog();
    ASSERT_EQ(d.Combo1.ListCount(), 2);
    EXPECT_EQ(d.Combo1.List(0), QStringLiteral("Front desk"));
    // The item data is the key as a number: "0001" gives 1.
    EXPECT_EQ(d.Combo1.ItemData(0), 1);
    EXPECT_EQ(d.Combo1.Text(), QStringLiteral("Front desk"));
    EXPECT_EQ(d.cboDateFormat.List(0), QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(d.cboDateFormat.List(1), QStringLiteral("dd MM yyyy"));
    EXPECT_EQ(d.cboDateFormat.ListIndex(), 0);
    EXPECT_EQ(d.Caption(), QStringLiteral("Select Printer For Print cheque"));
}

TEST_P(PrintDialog, APrinterThatCannotBeUsedIsRefusedAndNothingIsSent)
{
    const QString pdf = printer::Printer::pdfDeviceName();
    const struct {
        const char* what;
        // setUp runs before the dialog reads its list and choose runs after it. The last case
        // needs that gap to delete a printer that is already listed.
        std::function<void()> setUp;
        std::function<void(frmSelectPrinter2&)> choose;
    } cases[] = {
        {"no printers", [] {}, [](frmSelectPrinter2&) {}},
        {"not installed", [] { addPrinter(QStringLiteral("0001"), QStringLiteral("Nowhere 9000"), 5, 3, 7, 2); },
         [](frmSelectPrinter2&) {}},
        {"other letter case",
         [pdf] { addPrinter(QStringLiteral("0001"), pdf.toUpper(), 5, 3, 7, 2); }, [](frmSelectPrinter2&) {}},
        {"row deleted after the list was read", [] { addPdfPrinter(5, 3, 7, 2); },
         [](frmSelectPrinter2&) { run(QStringLiteral("DELETE FROM Printer")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(QStringLiteral("DELETE FROM Printer"));
        // Earlier messages are dropped so that the count of one below belongs to this case.
        msgs.clear();
        c.setUp();
        testLayout(0);
        frmSelectPrinter2& d = dialog();
        c.choose(d);
        // The chosen printer is checked again here, not only when the list is filled: a row
        // deleted in between is refused as well.
        d.OKButton.Click();
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, QStringLiteral(" ไม่พบเครื่องพิมพ์นี้อยู่ในระบบ, กรุณาเลือกเครื่องพิมพ์ใหม่!!!"));
        EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        // Masked because the style can carry button flags beside the icon.
        EXPECT_EQ(msgs.last().style & vb::vbCritical, vb::vbCritical);
        // A refusal leaves the dialog open, so another printer can be picked.
        EXPECT_TRUE(d.IsLoaded());
        EXPECT_FALSE(printer::Printer::current().documentOpen());
        EXPECT_TRUE(printer::Printer::current().calls().empty() || !pdfWritten());
        EXPECT_FALSE(pdfWritten());
        EXPECT_FALSE(d.chosenMargins().has_value());
        // The refused dialog is still loaded, so it is cleared away before the next case makes its
        // own.
        forms::FormRegistry::instance().clear();
    }
}

TEST_P(PrintDialog, TheTestPageOutlinesTheChequeAtTheMarginsOfItsSize)
{
    addPdfPrinter(5, 3, 7, 2);
    // Size 0 takes the first pair of margins, 5 and 3, and size 1 the second, 7 and 2. Size 2 gets
    // neither margins nor outline, yet its texts are still printed.
    const struct {
        qint16 size;
        bool outline;
        double mX, mY;
    } cases[] = {{0, true, 5, 3}, {1, true, 7, 2}, {2, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        testLayout(c.size);
        frmSelectPrinter2& d = dialog();
        d.cboDateFormat.setListIndex(1);
        d.OKButton.Click();
        EXPECT_FALSE(d.IsLoaded());
        ASSERT_TRUE(pdfWritten());
        const auto lines = drawn(PrinterCall::Kind::Line);
        if (c.outline) {
            // Asserted because the first four lines are indexed below.
            ASSERT_EQ(lines.size(), 6u);  // four edges, then the crossing lines
            // Top, bottom, left, right of a 177 by 89 outline. At size 0 the top edge runs from
            // (5, 3) to (182, 3) and the bottom one lies at 3 + 89 = 92. The order matters, as
            // edges are compared by position.
            const QLineF edges[] = {{c.mX, c.mY, c.mX + 177, c.mY},
                                    {c.mX, c.mY + 89, c.mX + 177, c.mY + 89},
                                    {c.mX, c.mY, c.mX, c.mY + 89},
                                    {c.mX + 177, c.mY, c.mX + 177, c.mY + 89}};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(lines[std::size_t(i)].line, edges[i]) << i;
        } else {
            EXPECT_EQ(lines.size(), 2u);
        }
        // Element X 10, Y 20: 8 mm right of the template, measured from the outline.
        expectAt(textCall(QStringLiteral("วันที่ออกเช็ค")), 10 + 8 + c.mX, 20 + c.mY);
        expectAt(textCall(QStringLiteral("**จำนวนเงินตัวอักษร**")), 26 + 8 + c.mX, 27 + c.mY);
        expectAt(textCall(QStringLiteral("///")), 160 + 8 + c.mX, 18 + c.mY);
        expectAt(textCall(QStringLiteral("A/C Payee Only")), 45 + 8 + c.mX, 5 + c.mY);
        // One press, one page.
        EXPECT_TRUE(drawn(PrinterCall::Kind::NewPage).empty());
        // Still one in the third case, so the recorded calls are those of the latest print alone.
        EXPECT_EQ(drawn(PrinterCall::Kind::EndDoc).size(), 1u);
        // All four margins are reported, whichever pair the size used, even when it used none.
        EXPECT_EQ(d.chosenMargins(), (PrinterMargins{5, 3, 7, 2}));
        // Removed so that the next case's pdfWritten can only be true for a new file.
        QFile::remove(pdfPath());
    }
}

TEST_P(PrintDialog, TheTestPageShowsCompanyAndLogoOnlyWhenAsked)
{
    addPdfPrinter(5, 3, 7, 2);
    writePicture(imagesFile(QStringLiteral("logo.png")));
    // The path is set directly in the global that the test page reads, without going through the
    // Company row.
    gChequeLogoPath = imagesFile(QStringLiteral("logo.png"));
    for (bool company : {false, true}) {
        for (bool logo : {false, true}) {
            SCOPED_TRACE(testing::Message() << "company " << company << " logo " << logo);
            testLayout(0);
            gChequeTestCompany = company;
            gChequeTestLogo = logo;
            dialog().OKButton.Click();
            // textCall gives null when the text was not drawn.
            EXPECT_EQ(textCall(QStringLiteral("***ชื่อบริษัท***")) != nullptr, company);
            EXPECT_EQ(drawn(PrinterCall::Kind::Picture).size(), logo ? 1u : 0u);
        }
    }
}

TEST_P(PrintDialog, MarginsAreReadAfreshAtEveryPrintAndCancelChoosesNone)
{
    addPdfPrinter(5, 3, 7, 2);
    testLayout(0);
    frmSelectPrinter2& first = dialog();
    first.OKButton.Click();
    // The first line drawn is the outline's top edge, so its start point is the margin pair
    // itself.
    EXPECT_EQ(drawn(PrinterCall::Kind::Line).front().line.p1(), QPointF(5, 3));
    EXPECT_EQ(first.chosenMargins(), (PrinterMargins{5, 3, 7, 2}));
    // Only the first pair changes, so the second print must report 9 and 8 beside the old 7 and 2.
    run(QStringLiteral("UPDATE Printer SET sMarginX = 9, sMarginY = 8"));
    frmSelectPrinter2& second = dialog();
    second.OKButton.Click();
    EXPECT_EQ(drawn(PrinterCall::Kind::Line).front().line.p1(), QPointF(9, 8));
    EXPECT_EQ(second.chosenMargins(), (PrinterMargins{9, 8, 7, 2}));
    // The two prints above left a file; with it gone, the last check shows that Cancel wrote none.
    QFile::remove(pdfPath());
    run(QStringLiteral("UPDATE Printer SET sMarginX = 1, sMarginY = 1"));
    frmSelectPrinter2& d = dialog();
    d.CancelButton.Click();
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_FALSE(d.chosenMargins().has_value());
    EXPECT_FALSE(pdfWritten());
}

TEST_P(PrintDialog, ARealChequePrintsWithItsTemplateAtTemplatePlusEightPlusOffset)
{
    addPdfPrinter(3, 4, 7, 2);
    // The third value is the cheque size, here "1", which selects the margins 7 and 2.
    addTemplate({QStringLiteral("0002"), QStringLiteral("กสิกร"), QStringLiteral("1"), {}, {}});
    Register reg;
    reg.request.dateText = QStringLiteral("05/01/2567");
    reg.request.payText = QStringLiteral("นายสมชาย ใจดี");
    reg.request.amountText = QStringLiteral("1,500.00");
    reg.request.wordsText = QStringLiteral("หนึ่งพันห้าร้อยบาทถ้วน");
    reg.request.marks.payeeOnly = true;
    // Queued before PrintCheque2, which opens the dialog itself and returns only when it has
    // closed. The cast holds because the script runs for this form name only.
    dialogs->modal(QStringLiteral("frmSelectPrinter2"), [](forms::Form& f) {
        auto& d = static_cast<frmSelectPrinter2&>(f);
        d.cboDateFormat.setListIndex(1);
        d.OKButton.Click();
    });
    EXPECT_EQ(PrintCheque2(QStringLiteral("0002"), reg), ChequePrintOutcome::Printed);
    // Nothing pending means the script was used, so the dialog did open.
    EXPECT_EQ(dialogs->pending(), 0);
    ASSERT_TRUE(reg.loaded);
    EXPECT_EQ(reg.loaded->name, QStringLiteral("กสิกร"));
    EXPECT_EQ(gChequeSize, 1);
    EXPECT_EQ(reg.drawn, 1);
    ASSERT_TRUE(pdfWritten());
    // Large cheque: margins 7, 2.
    expectAt(textCall(QStringLiteral("0 5 0 1 2 5 6 7 ")), 129 + 8 + 7, 3 + 2);
    expectAt(textCall(QStringLiteral("นายสมชาย ใจดี")), 26 + 8 + 7, 19 + 2);
    // The amount is printed between two stars on either side. Its X is 111 + 8 + 7 = 126.
    expectAt(textCall(QStringLiteral("**1,500.00**")), 111 + 8 + 7, 37 + 2);
    expectAt(textCall(QStringLiteral("A/C Payee Only")), 45 + 8 + 7, 5 + 2);
    // Only the crossing lines: unlike the test page, which has six lines at this size, a real
    // cheque gets no outline.
    EXPECT_EQ(drawn(PrinterCall::Kind::Line).size(), 2u);
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_P(PrintDialog, AChequeWhoseTemplateCannotBeLoadedIsRefusedWithoutADialog)
{
    addPdfPrinter(3, 4, 7, 2);
    const struct {
        const char* what;
        // The key the row is stored under. Template 0009 is the one asked for, so a row 0008
        // leaves it missing.
        const char* id;
        // Column values that replace the defaults of the stored row.
        std::vector<std::pair<QString, QString>> over;
        QString size;
        // What the message has to name: the missing key, the column that does not convert, or the
        // cheque size.
        const char* named;
    } cases[] = {{"no template row", "0008", {}, QStringLiteral("0"), "\"0009\""},
                 {"an empty position", "0009", {{QStringLiteral("PayPosX"), QString()}}, QStringLiteral("0"), "PayPosX"},
                 {"a size that is no number", "0009", {{QStringLiteral("AmtFontSize"), QStringLiteral("ใหญ่")}},
                  QStringLiteral("0"), "AmtFontSize"},
                 {"no size chosen", "0009", {}, QStringLiteral("-1"), "ขนาดเช็ค"},
                 {"size 2", "0009", {}, QStringLiteral("2"), "ขนาดเช็ค"},
                 {"empty size", "0009", {}, QString(), "ขนาดเช็ค"}};
    // A layout loaded before is never used for another template.
    const ChequeLayout before = makeChequeLayout(1, 1, QStringLiteral("x"), 1, 1, 1, 1, {}, 1, 1, 1, 1, {}, 1, 1, 1, 1, {},
                                                 1, 1, 1, 1, {}, 1, 1, 1, 1, {}, 1, 1, 1, 1, 1, 1, 1, 1, {}, 1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(QStringLiteral("DELETE FROM Bank"));
        msgs.clear();
        const QString id = QString::fromLatin1(c.id);
        TemplateRow row{id, QStringLiteral("ออมสิน"), c.size, {}, c.over};
        addTemplate(row);
        gChequeLayout = before;
        gChequeSize = 0;
        Register reg;
        // Refused comes before any dialog, whereas closing the dialog without printing gives
        // Cancelled.
        EXPECT_EQ(PrintCheque2(QStringLiteral("0009"), reg), ChequePrintOutcome::Refused);
        EXPECT_TRUE(dialogs->shown().isEmpty());
        EXPECT_FALSE(reg.loaded);
        // A failed load must leave the global layout as it was, not half filled.
        EXPECT_EQ(gChequeLayout, before);
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        EXPECT_TRUE(msgs.last().prompt.contains(QString::fromUtf8(c.named))) << msgs.last().prompt.toStdString();
        // Without a row there is no bank name to show, so it is expected only where 0009 exists.
        if (id == QStringLiteral("0009")) {
            EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("ออมสิน")));
        }
        EXPECT_FALSE(pdfWritten());
    }
}

TEST_P(PrintDialog, ADrawingStepThatFailsAbandonsTheChequeAndKeepsTheDialog)
{
    addPdfPrinter(3, 4, 7, 2);
    // A font size of 0 converts, so the template loads and the dialog opens; the failure comes
    // only when the payee is drawn.
    addTemplate({QStringLiteral("0001"), QStringLiteral("กรุงไทย"), QStringLiteral("0"), {},
                 {{QStringLiteral("PayFontSize"), QStringLiteral("0")}}});
    Register reg;
    reg.request.payText = QStringLiteral("นายสมชาย ใจดี");
    bool stayedOpen = false;
    dialogs->modal(QStringLiteral("frmSelectPrinter2"), [&stayedOpen](forms::Form& f) {
        static_cast<frmSelectPrinter2&>(f).OKButton.Click();
        // Noted inside the script, since the dialog is gone once PrintCheque2 returns. The Cancel
        // click after it is what ends the modal dialog.
        stayedOpen = f.IsLoaded();
        static_cast<frmSelectPrinter2&>(f).CancelButton.Click();
    });
    // The outcome follows how the dialog ended, so the failed attempt before Cancel is not
    // reported as Refused.
    EXPECT_EQ(PrintCheque2(QStringLiteral("0001"), reg), ChequePrintOutcome::Cancelled);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(reg.drawn, 1);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("ชื่อผู้รับเงิน")));
    // The half-drawn document is dropped, not finished: it is no longer open and no file is
    // written.
    EXPECT_FALSE(printer::Printer::current().documentOpen());
    EXPECT_FALSE(pdfWritten());
}

TEST_P(PrintDialog, TheCompanyLogoIsTakenOnlyFromTheImagesFolder)
{
    const struct {
        const char* stored;
        bool taken;
    } cases[] = {{"cheque.png", true}, {"../cheque.png", false}, {"/etc/cheque.png", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // An update needs a row to change, so the Company row must already exist when this runs.
        run(QStringLiteral("UPDATE Company SET COMPANY_NAME = ?, Cheque_Logo = ?"),
            {QStringLiteral("บริษัท ทดสอบ จำกัด"), QString::fromLatin1(c.stored)});
        const CompanyChequeLogo logo = loadCompanyChequeLogo();
        EXPECT_EQ(logo.companyName, QStringLiteral("บริษัท ทดสอบ จำกัด"));
        // The stored name is returned as it stands even when it is not taken; only the path is
        // left empty.
        EXPECT_EQ(logo.chequeLogoFile, QString::fromLatin1(c.stored));
        EXPECT_EQ(logo.logoPath, c.taken ? imagesFile(QStringLiteral("cheque.png")) : QString());
        // Loading also sets the global path. A name that is not taken empties it, so the logo of
        // the case before does not linger.
        EXPECT_EQ(gChequeLogoPath, logo.logoPath);
    }
}

// Without this line the TEST_P bodies above would have no engine to run on.
INSTANTIATE_TEST_SUITE_P(Engines, PrintDialog, bothEngines(), engineCaseName);
