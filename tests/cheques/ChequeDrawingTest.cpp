// A cheque drawn on the PDF target: where each element stands, which
// elements the ticks and switches bring, the crossing lines, the logo box,
// and a cheque abandoned whole when a step other than the logo fails.

#include "ChequeTestSupport.h"

#include "platform/vb/Error.h"

using namespace chequetest;

namespace {

// Each text row gives X, Y, font name, size and a bold flag in millimetres on the template; the
// logo row gives X, Y, width and height. makeChequeLayout moves X by 8, so the date's 129 is
// already 137 in the layout before a margin is added. The tests below repeat these numbers in
// their expectations, so a change here has to be carried there.
ChequeLayout defaultLayout()
{
    const QString f = QStringLiteral("AngsanaUPC");
    return makeChequeLayout(129, 3, f, 14, 0,    // date
                            26, 19, f, 12, 0,    // pay
                            26, 27, f, 14, 1,    // words
                            111, 37, f, 16, 1,   // amount
                            160, 18, f, 20, 1,   // bearer
                            11, 42, f, 12, 0,    // company
                            45, 45, 20, 20,      // logo
                            45, 5, f, 15, 1);    // cross
}

// The words and the amount are given bare, because the drawing puts "**" on both sides of them.
// logoPath is left unset; the logo test fills it in case by case.
ChequeTexts sampleTexts()
{
    ChequeTexts t;
    t.payText = QStringLiteral("นายสมชาย ใจดี");
    t.dateText = QStringLiteral("05/01/2567");
    t.amountText = QStringLiteral("1,500.00");
    t.wordsText = QStringLiteral("หนึ่งพันห้าร้อยบาทถ้วน");
    t.companyText = QStringLiteral("บริษัท ทดสอบ จำกัด");
    return t;
}

struct Drawing : ChequeFixture {
    // Millimetres have to be set before the fields are drawn, since every expected position is in
    // that unit. An error from printChequeFields leaves before EndDoc is reached, which is why the
    // failure test does these steps itself and closes with KillDoc.
    void draw(const ChequeLayout& layout, const ChequeTexts& texts, qint16 size, const PrinterMargins& margins,
              const ChequeElements& elements)
    {
        printer::Printer& p = printer::Printer::current();
        p.setScaleMode(printer::Printer::vbMillimeters);
        p.setOrientation(printer::Printer::vbPRORLandscape);
        printChequeFields(p, layout, texts, size, margins, elements);
        p.EndDoc();
    }
};

}  // namespace

TEST_F(Drawing, EachElementStandsAtTemplatePlusEightPlusTheMarginsOfItsSize)
{
    // The first pair is X and Y for size 0, the second pair X and Y for size 1. All four differ,
    // so a swapped axis or size shows up.
    const PrinterMargins margins{3, 4, 7, 2};
    const struct {
        qint16 size;
        // Sizes other than 0 and 1 take no margin at all. For size 1 the date is expected at 129 +
        // 8 + 7 = 144 across and 3 + 2 = 5 down.
        double mX, mY;
    } cases[] = {{0, 3, 4}, {1, 7, 2}, {2, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        draw(defaultLayout(), sampleTexts(), c.size, margins, ChequeElements{});
        const ChequeTexts t = sampleTexts();
        expectAt(textCall(t.dateText), 129 + 8 + c.mX, 3 + c.mY);
        expectAt(textCall(t.payText), 26 + 8 + c.mX, 19 + c.mY);
        expectAt(textCall(QStringLiteral("**") + t.wordsText + QStringLiteral("**")), 26 + 8 + c.mX, 27 + c.mY);
        expectAt(textCall(QStringLiteral("**1,500.00**")), 111 + 8 + c.mX, 37 + c.mY);
        const PrinterCall* amount = textCall(QStringLiteral("**1,500.00**"));
        // The call is dereferenced below, so a missing amount must end the test here.
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->fontSize, 16);
        EXPECT_TRUE(amount->bold);
        EXPECT_EQ(amount->fontName, QStringLiteral("AngsanaUPC"));
    }
    // A small cheque, printer X margin 3: a template X of 10 stands at 21 mm.
    ChequeLayout l = defaultLayout();
    // PosX is written directly, past makeChequeLayout, so the shift of 8 is added by hand: 10 + 8
    // + 3 = 21.
    l.PayItem.PosX = 10 + 8;
    draw(l, sampleTexts(), 0, margins, ChequeElements{});
    expectAt(textCall(sampleTexts().payText), 21, 19 + 4);
}

TEST_F(Drawing, TheTicksBringTheBearerMarkTheCrossTextAndTheLines)
{
    const ChequeLayout l = defaultLayout();
    const PrinterMargins margins{3, 4, 0, 0};
    const QString payeeOnly = QStringLiteral("A/C Payee Only");
    // The list is compared in printing order: date, payee, words, amount, then the bearer mark and
    // the crossing text.
    const QStringList always = {QStringLiteral("05/01/2567"), QStringLiteral("นายสมชาย ใจดี"),
                                QStringLiteral("**หนึ่งพันห้าร้อยบาทถ้วน**"), QStringLiteral("**1,500.00**")};
    const struct {
        const char* what;
        // The flags run bearer, A/C payee, crossed. Either of the last two brings the lines, but
        // only A/C payee brings the text.
        ChequeMarks marks;
        QStringList extra;
        bool lines;
    } cases[] = {{"no tick", {false, false, false}, {}, false},
                 {"bearer", {true, false, false}, {QStringLiteral("///")}, false},
                 {"A/C payee", {false, true, false}, {payeeOnly}, true},
                 {"crossed alone", {false, false, true}, {}, true},
                 {"crossed and bearer", {true, false, true}, {QStringLiteral("///")}, true},
                 {"all three", {true, true, true}, {QStringLiteral("///"), payeeOnly}, true}};
    // The lines are measured in the cross element's font whatever was printed before.
    const QSizeF box = measured(l.CrossItem, payeeOnly);
    // The crossing text's top left corner with the margins added: 56 across, 9 down.
    const double x0 = 45 + 8 + 3, y0 = 5 + 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChequeElements e;
        e.marks = c.marks;
        draw(l, sampleTexts(), 0, margins, e);
        EXPECT_EQ(texts(), always + c.extra);
        const auto lines = drawn(PrinterCall::Kind::Line);
        // Without a crossing there is nothing to index, so the case ends here.
        if (!c.lines) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 2u);
        // Both lines overhang the text box by 1 mm at each end and run 1 mm above and below it:
        // from x = 55, at y = 8 and y = 10 + the text's height. "Crossed alone" expects the same
        // length although no text is printed.
        const QLineF above(x0 - 1, y0 - 1, x0 + 1 + box.width(), y0 - 1);
        const QLineF below(x0 - 1, y0 + 1 + box.height(), x0 + 1 + box.width(), y0 + 1 + box.height());
        for (const auto& [got, want] : {std::pair{lines[0].line, above}, std::pair{lines[1].line, below}}) {
            EXPECT_NEAR(got.x1(), want.x1(), kTolerance);
            EXPECT_NEAR(got.y1(), want.y1(), kTolerance);
            EXPECT_NEAR(got.x2(), want.x2(), kTolerance);
            EXPECT_NEAR(got.y2(), want.y2(), kTolerance);
        }
        if (c.marks.payeeOnly) {
            expectAt(textCall(payeeOnly), x0, y0);
            // The text lies between the lines, 1 mm clear of each.
            EXPECT_NEAR(textCall(payeeOnly)->rect.width(), box.width(), kTolerance);
        }
    }
    // The bearer mark's bigger font does not stretch the lines.
    EXPECT_GT(measured(l.BearerItem, payeeOnly).width(), box.width() + 1);
}

TEST_F(Drawing, TheCompanyNameAndTheLogoFollowTheirSwitches)
{
    writePicture(imagesFile(QStringLiteral("logo.png")));
    ChequeLayout l = defaultLayout();
    // Both sizes are exact halves, which a float holds without error. Rounding halves up would
    // give 21 by 22, so the width tells the two rules apart.
    l.LogoWidth = 20.5f;
    l.LogoHeight = 21.5f;
    const PrinterMargins margins{3, 4, 0, 0};
    const struct {
        const char* what;
        bool company, logo;
        QString logoFile;
        // The logo needs its switch, a name and a picture that exists; "gone.png" is never
        // written, and its absence must not raise.
        bool companyShown, logoShown;
    } cases[] = {{"neither", false, false, QStringLiteral("logo.png"), false, false},
                 {"company", true, false, QStringLiteral("logo.png"), true, false},
                 {"logo", false, true, QStringLiteral("logo.png"), false, true},
                 {"logo missing", false, true, QStringLiteral("gone.png"), false, false},
                 {"no logo name", true, true, QString(), true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChequeTexts t = sampleTexts();
        // An empty name stays an empty path instead of being turned into a path among the images.
        t.logoPath = c.logoFile.isEmpty() ? QString() : imagesFile(c.logoFile);
        ChequeElements e;
        e.company = c.company;
        e.logo = c.logo;
        draw(l, t, 0, margins, e);
        // The company name prints as it is, without stars.
        EXPECT_EQ(textCall(t.companyText) != nullptr, c.companyShown);
        if (c.companyShown)
            expectAt(textCall(t.companyText), 11 + 8 + 3, 42 + 4);
        const auto pictures = drawn(PrinterCall::Kind::Picture);
        // The count is asserted first because pictures[0] is read below.
        ASSERT_EQ(pictures.size(), c.logoShown ? 1u : 0u);
        if (c.logoShown) {
            // 20.5 by 21.5 mm is drawn 20 by 22 (halves to even).
            EXPECT_NEAR(pictures[0].rect.left(), 45 + 8 + 3, kTolerance);
            EXPECT_NEAR(pictures[0].rect.top(), 45 + 4, kTolerance);
            EXPECT_NEAR(pictures[0].rect.width(), 20, kTolerance);
            EXPECT_NEAR(pictures[0].rect.height(), 22, kTolerance);
        }
        // Everything else prints whatever became of the logo.
        EXPECT_NE(textCall(QStringLiteral("**1,500.00**")), nullptr);
    }
}

TEST_F(Drawing, AFailingStepOtherThanTheLogoRaisesAndNamesTheElement)
{
    const struct {
        const char* what;
        // Each entry spoils one element of a fresh layout, and the error's description must
        // contain that element's name.
        void (*spoil)(ChequeLayout&);
        const char* element;
    } cases[] = {{"payee font size 0", [](ChequeLayout& l) { l.PayItem.FontSize = 0; }, "ชื่อผู้รับเงิน"},
                 {"words without a font", [](ChequeLayout& l) { l.AmtTextItem.Font.clear(); }, "จำนวนเงินตัวอักษร"},
                 {"amount size too big", [](ChequeLayout& l) { l.AmtItem.FontSize = 5000; }, "จำนวนเงิน"},
                 {"cross size 0", [](ChequeLayout& l) { l.CrossItem.FontSize = 0; }, "A/C Payee Only"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChequeLayout l = defaultLayout();
        c.spoil(l);
        ChequeElements e;
        // The crossing text is drawn only with this tick, so the "cross size 0" case depends on
        // it.
        e.marks.payeeOnly = true;
        printer::Printer& p = printer::Printer::current();
        p.setScaleMode(printer::Printer::vbMillimeters);
        try {
            printChequeFields(p, l, sampleTexts(), 0, PrinterMargins{}, e);
            // Reached only when nothing was raised, which fails the case.
            ADD_FAILURE() << "drawn";
        } catch (const vb::Error& error) {
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.element))) << error.description().toStdString();
        }
        // The half-drawn document is dropped before the next case starts, and no PDF may be left
        // behind.
        p.KillDoc();
        EXPECT_FALSE(pdfWritten());
    }
}
