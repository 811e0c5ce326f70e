// The template editor: the key of a new template, its default layout, the
// preview following the typing, the three stages of a change, the size a
// template must have, the font dialog, the cheque picture and the look.

#include "ChequeTestSupport.h"

#include "FullDisk.h"
#include "PictureCheck.h"
#include "cheques/windows/frmBank.h"
#include "platform/forms/ToolbarButton.h"

#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <QDir>
#include <QFile>
#include <QRect>

using namespace chequetest;

namespace {

// Drives the editor by setting box texts and calling the controls' events directly. The window is
// loaded but not shown here, so these tests don't rely on keyboard focus.
struct Editor : EngineChequeFixture {
    frmBank& window()
    {
        frmBank& w = forms::New<frmBank>();
        forms::Load(w);
        return w;
    }
    static void click(frmBank& w, const QString& key)
    {
        forms::ToolbarButton& b = w.Toolbar.Buttons(key);
        // A failed ASSERT leaves only this function. The failure is recorded and the handler isn't
        // called, but the calling test goes on with its next line.
        ASSERT_TRUE(b.Enabled()) << key.toStdString() << " is disabled";
        w.Toolbar.ButtonClick(b);
    }
    static QString column(const QString& id, const QString& name)
    {
        // A column name can't be bound as a parameter, so it is put into the statement text; the
        // key is bound. "(no row)" keeps a missing template apart from one whose column is empty.
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM Bank WHERE BankID = ?").arg(name), *gConnection, ado::adOpenStatic,
                ado::adLockReadOnly, ado::adCmdText, {id});
        return rs.IsEOF() ? QStringLiteral("(no row)") : vb::TextOf(rs.value(0));
    }
};

}  // namespace

// The next key is the highest one plus one. With 0001 and 0007 stored it is 0008, not 0002 for the
// first gap and not 0003 for the number of rows.
TEST_P(Editor, ANewTemplateTakesTheNextKeyAndTheDefaultLayout)
{
    const struct {
        QStringList ids;
        const char* next;
    } cases[] = {{{}, "0001"}, {{QStringLiteral("0001"), QStringLiteral("0007")}, "0008"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        run(QStringLiteral("DELETE FROM Bank"));
        for (const QString& id : c.ids)
            addTemplate({id, QStringLiteral("ธนาคาร ") + id, QStringLiteral("0"), {}, {}});
        frmBank& w = window();
        click(w, QStringLiteral("Add"));
        EXPECT_EQ(w.txtFieldData(0).Text(), QString::fromLatin1(c.next));
        EXPECT_FALSE(w.txtFieldData(0).Enabled());
        // Box numbers with the text each must show. They don't follow the order of the columns: 28
        // to 33 hold the Cross entry, while the amount's position is in 4 and 5.
        const struct {
            int box;
            const char* value;
        } defaults[] = {{28, "45"}, {29, "5"},  {30, "AngsanaUPC"}, {31, "15"}, {32, "1"}, {33, "45"},
                        {34, "129"}, {35, "3"}, {37, "14"}, {38, "0"}, {16, "26"}, {17, "19"}, {22, "160"},
                        {4, "111"}, {5, "37"}, {10, "26"}, {11, "27"}, {40, "11"}, {41, "42"}, {45, "70"},
                        {46, "45"}, {47, "45"}, {48, "0"}, {49, "20"}, {50, "20"}, {51, "0"}, {2, ""}};
        for (const auto& d : defaults)
            EXPECT_EQ(w.txtFieldData(d.box).Text(), QString::fromLatin1(d.value)) << "box " << d.box;
        // The Cross entry is in the editor.
        EXPECT_EQ(w.txtLevelData(4).Text(), QStringLiteral("45"));
        // Box 32 holds "1" for the Cross entry, and the check box in the item editor shows it.
        EXPECT_EQ(w.ChkFontType.Value(), 1);
        EXPECT_TRUE(w.Image1.Picture().IsEmpty());
        // Drops the loaded forms, so that the next case starts with a newly loaded window and not
        // with this one, which is still adding.
        forms::FormRegistry::instance().clear();
    }
}

TEST_P(Editor, ASizeChosenForANewTemplatePlacesTheSampleBoxes)
{
    run(QStringLiteral("DELETE FROM Bank"));
    frmBank& w = window();
    click(w, QStringLiteral("Add"));
    // No size yet: no scale, every box at the corner.
    EXPECT_EQ(w.TextDate.Left(), 0);
    w.CboField(3).setListIndex(0);
    // Picture1's width stands for the cheque's 177 millimetres, so s is the number of units in one
    // millimetre. With a ScaleWidth of 354, s would be 2 and the date would stand at 258 and 6.
    // The cast drops fractions.
    const double s = w.Picture1.ScaleWidth() / 177.0;
    EXPECT_EQ(w.TextDate.Left(), int(129 * s));
    EXPECT_EQ(w.TextDate.Top(), int(3 * s));
    EXPECT_EQ(w.TextAmt.Left(), int(111 * s));
    EXPECT_EQ(w.TextAmt.Top(), int(37 * s));
}

// A refused Save has to lose nothing: the window keeps adding and keeps the typed name, so
// choosing a size and saving again is enough.
TEST_P(Editor, ATemplateIsSavedOnlyWithASizeChosen)
{
    frmBank& w = window();
    click(w, QStringLiteral("Add"));
    w.txtFieldData(1).setText(QStringLiteral("กรุงเทพ"));
    // An index of -1 leaves the size list with nothing selected.
    w.CboField(3).setListIndex(-1);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
    EXPECT_TRUE(w.PrimaryCLS->IsAddRec());
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("กรุงเทพ"));
    EXPECT_EQ(column(QStringLiteral("0001"), QStringLiteral("BankName")), QStringLiteral("(no row)"));
    w.CboField(3).setListIndex(1);
    click(w, QStringLiteral("Save"));
    EXPECT_FALSE(w.PrimaryCLS->IsAddRec());
    EXPECT_EQ(column(QStringLiteral("0001"), QStringLiteral("ChequeSize")), QStringLiteral("1"));
    // The layout defaults are saved with the row, even though no one touched the logo's boxes.
    EXPECT_EQ(column(QStringLiteral("0001"), QStringLiteral("LogoHeight")), QStringLiteral("20"));
}

// A value passes through three stages: the item editor (txtLevelData), the template's bound boxes
// (txtFieldData) and the stored row. CmdField(2) moves it from the first to the second and the
// toolbar's Save on to the third, while CmdField(3) and the toolbar's Cancel go back.
TEST_P(Editor, ThePreviewFollowsTheTypingAndTheThreeStagesKeepTheirValues)
{
    // Height and width differ on purpose: with equal numbers, a mix-up of the two columns would go
    // unnoticed.
    addTemplate({QStringLiteral("0001"), QStringLiteral("กรุงเทพ"), QStringLiteral("0"), {},
                 {{QStringLiteral("LogoHeight"), QStringLiteral("30")}, {QStringLiteral("LogoWidth"), QStringLiteral("25")}}});
    frmBank& w = window();
    const double s = w.Picture1.ScaleWidth() / 177.0;
    // Every item at its stored place.
    const struct {
        forms::Control* box;
        double x, y, width;
    } places[] = {{&w.TextCross, 45, 5, 45}, {&w.TextDate, 129, 3, 40}, {&w.TextPay, 26, 19, 113},
                  {&w.TextBearer, 160, 18, 11}, {&w.TextAmt, 111, 37, 54}, {&w.TextAmtText, 26, 27, 113},
                  {&w.TextCompany, 11, 42, 70}, {&w.ImgLogo, 45, 45, 25}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.box->Name().toStdString());
        EXPECT_EQ(p.box->Left(), int(p.x * s));
        EXPECT_EQ(p.box->Top(), int(p.y * s));
        EXPECT_EQ(p.box->Width(), int(p.width * s));
    }
    EXPECT_EQ(w.ImgLogo.Height(), int(30 * s));

    click(w, QStringLiteral("Edit"));
    // Choosing an item loads its bound boxes into the item editor. Box 4 there is the X of
    // whichever item is chosen, here box 34 of the template.
    w.CboField(0).setListIndex(int(ChequeItem::Date));
    EXPECT_EQ(w.txtLevelData(4).Text(), QStringLiteral("129"));
    w.txtLevelData(4).setText(QStringLiteral("100"));
    // The preview moves as soon as the editor's text changes, before anything is applied or saved.
    EXPECT_EQ(w.TextDate.Left(), int(100 * s));
    w.txtLevelData(7).setText(QStringLiteral("30"));  // the size moves nothing
    EXPECT_EQ(w.TextDate.Top(), int(3 * s));
    // "ยกเลิก" brings back the bound value and the box returns.
    w.CmdField(3).Click();
    EXPECT_EQ(w.txtLevelData(4).Text(), QStringLiteral("129"));
    EXPECT_EQ(w.TextDate.Left(), int(129 * s));
    // "บันทึก" then the toolbar's Save store it.
    w.txtLevelData(4).setText(QStringLiteral("100"));
    w.CmdField(2).Click();
    EXPECT_EQ(w.txtFieldData(34).Text(), QStringLiteral("100"));
    // The new X is in the bound box only. The table still has 129 until the toolbar's Save.
    EXPECT_EQ(column(QStringLiteral("0001"), QStringLiteral("DatePosX")), QStringLiteral("129"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(column(QStringLiteral("0001"), QStringLiteral("DatePosX")), QStringLiteral("100"));
    // Save puts the item list back on its first entry, so the next edit has to choose its item
    // again.
    EXPECT_EQ(w.CboField(0).ListIndex(), 0);

    // The logo's height and width reach their own columns.
    click(w, QStringLiteral("Edit"));
    w.CboField(0).setListIndex(int(ChequeItem::Logo));
    // The two check boxes belong to one item each: CheckLogo can be used only with the logo
    // chosen, and chkcompany only with the company.
    EXPECT_TRUE(w.CheckLogo.Enabled());
    EXPECT_FALSE(w.chkcompany.Enabled());
    EXPECT_EQ(w.txtLevelData(10).Text(), QStringLiteral("30"));
    EXPECT_EQ(w.txtLevelData(9).Text(), QStringLiteral("25"));
    w.txtLevelData(10).setText(QStringLiteral("33"));
    EXPECT_EQ(w.ImgLogo.Height(), int(33 * s));
    w.CmdField(2).Click();
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(column(QStringLiteral("0001"), QStringLiteral("LogoHeight")), QStringLiteral("33"));
    // Only the height was changed to 33. The width must come through the same Save as it was.
    EXPECT_EQ(column(QStringLiteral("0001"), QStringLiteral("LogoWidth")), QStringLiteral("25"));
    // The toolbar's Cancel puts the stored row back.
    click(w, QStringLiteral("Edit"));
    w.CboField(0).setListIndex(int(ChequeItem::Company));
    EXPECT_TRUE(w.chkcompany.Enabled());
    EXPECT_FALSE(w.CheckLogo.Enabled());
    w.txtLevelData(4).setText(QStringLiteral("99"));
    // The 99 is applied to the bound box first, so the toolbar's Cancel has to undo the second
    // stage too and not just the item editor.
    w.CmdField(2).Click();
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(w.txtFieldData(40).Text(), QStringLiteral("11"));
    EXPECT_EQ(w.TextCompany.Left(), int(11 * s));
}

TEST_P(Editor, TheFontDialogFillsTheEditBoxesAndCancelChangesNothing)
{
    addTemplate({});
    frmBank& w = window();
    click(w, QStringLiteral("Edit"));
    EXPECT_EQ(w.txtLevelData(6).Text(), QStringLiteral("AngsanaUPC"));
    // Queues one answer for the next font dialog. The fraction in 10.5 must reach the size box,
    // and with both flags false ChkFontType goes to 0.
    dialogs->font({QStringLiteral("Tahoma"), 10.5, false, false});
    w.CmdField(1).Click();
    EXPECT_EQ(w.txtLevelData(6).Text(), QStringLiteral("Tahoma"));
    EXPECT_EQ(w.txtLevelData(7).Text(), QStringLiteral("10.5"));
    EXPECT_EQ(w.ChkFontType.Value(), 0);
    dialogs->cancelFont();
    w.CmdField(1).Click();
    EXPECT_EQ(w.txtLevelData(6).Text(), QStringLiteral("Tahoma"));
    EXPECT_EQ(w.txtLevelData(7).Text(), QStringLiteral("10.5"));
    // Both queued answers have been used, so the second click did open the dialog and was
    // cancelled there. Without this check, a button that did nothing would pass as well.
    EXPECT_EQ(dialogs->pending(), 0);
}

// The two pictures share a file name but not a size, so the width of the file in the images folder
// tells which one is there: 50 for the old one, 70 for the new one.
TEST_P(Editor, APictureOfTheSameNameIsReplacedOnlyWhenTheUserSaysSo)
{
    for (vb::MsgBoxResult answer : {vb::vbNo, vb::vbYes}) {
        SCOPED_TRACE(answer == vb::vbYes ? "yes" : "no");
        run(QStringLiteral("DELETE FROM Bank"));
        addTemplate({});
        const QString kept = imagesFile(QStringLiteral("ktb.bmp"));
        writePicture(kept, 50, 20);
        // On the second turn the folder exists already and mkdir just returns false, which does no
        // harm here.
        QDir(folder()).mkdir(QStringLiteral("scans"));
        const QString chosen = folder() + QStringLiteral("/scans/ktb.bmp");
        writePicture(chosen, 70, 30);
        frmBank& w = window();
        click(w, QStringLiteral("Edit"));
        dialogs->file(chosen);
        msgs.clear();
        msgs.answer(answer);
        w.CmdField(0).Click();
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().title, QStringLiteral("Confirm Replace"));
        // The box shows the same name after either answer, so it can't tell the two apart. The
        // width of the file below does.
        EXPECT_EQ(w.txtFieldData(2).Text(), QStringLiteral("ktb.bmp"));
        EXPECT_EQ(QImage(kept).width(), answer == vb::vbYes ? 70 : 50);
        forms::FormRegistry::instance().clear();
    }
}

// A copy that runs out of room keeps the folder's picture and the name in
// the box, and says the disk is full.
TEST_P(Editor, APictureThatCannotBeCopiedKeepsTheOldOneAndSaysTheDiskIsFull)
{
    struct Case {
        const char* name;
        const char* chosenName;
        // Whether the replace question comes up before the copy. It does only when the images
        // folder already has a file of that name, and then two messages are expected instead of
        // one.
        bool asked;
    };
    for (const Case& c : {Case{"the same name, replaced", "ktb.bmp", true}, Case{"a new name", "kbank.bmp", false}}) {
        SCOPED_TRACE(c.name);
        run(QStringLiteral("DELETE FROM Bank"));
        TemplateRow row;
        row.image = QStringLiteral("ktb.bmp");
        addTemplate(row);
        const QString kept = imagesFile(QStringLiteral("ktb.bmp"));
        writePicture(kept, 50, 20);
        QDir(folder()).mkdir(QStringLiteral("scans"));
        const QString chosen = folder() + QStringLiteral("/scans/") + QString::fromLatin1(c.chosenName);
        writePicture(chosen, 70, 30);
        frmBank& w = window();
        click(w, QStringLiteral("Edit"));
        dialogs->file(chosen);
        msgs.clear();
        if (c.asked)
            msgs.answer(vb::vbYes);
        {
            testsupport::FullDisk full;
            w.CmdField(0).Click();
        }
        ASSERT_EQ(msgs.shown().size(), c.asked ? 2u : 1u);
        EXPECT_EQ(msgs.last().title, QStringLiteral("Error"));
        EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("Disk full"))) << qPrintable(msgs.last().prompt);
        EXPECT_EQ(w.txtFieldData(2).Text(), QStringLiteral("ktb.bmp"));
        EXPECT_EQ(QImage(kept).width(), 50);
        // The window must still show the old file, not a picture loaded from the scans folder
        // before the copy failed.
        EXPECT_EQ(w.Image1.Picture().FileName(), kept);
        // A copy that broke off must not leave part of a file behind under the new name.
        EXPECT_FALSE(QFile::exists(imagesFile(QStringLiteral("kbank.bmp"))));
        forms::FormRegistry::instance().clear();
    }
}

// Three tries in a row in one window: a value that is no number, no size chosen, and a valid
// print. The first two must stop before the printer dialog opens, so that nothing is printed.
TEST_P(Editor, TheTestPrintRefusesAnItemThatIsNoNumberAndPrintsTheAppliedValues)
{
    addPdfPrinter(5, 3, 7, 2);
    addTemplate({});
    frmBank& w = window();
    click(w, QStringLiteral("Edit"));
    w.CboField(0).setListIndex(int(ChequeItem::Pay));
    // A stored value that is no number (the item editor takes none).
    w.txtFieldData(16).setText(QStringLiteral("ซ้าย"));
    w.CmdField(4).Click();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("จ่ายเช็คให้"))) << msgs.last().prompt.toStdString();
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_FALSE(pdfWritten());
    // No size chosen: refused the same way, no dialog, no page.
    w.txtLevelData(4).setText(QStringLiteral("30"));
    w.CmdField(2).Click();
    w.CboField(3).setListIndex(-1);
    w.CmdField(4).Click();
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_TRUE(dialogs->shown().isEmpty());
    EXPECT_FALSE(pdfWritten());
    w.CboField(3).setListIndex(0);
    // Applied but not saved: the test page prints it.
    w.txtLevelData(4).setText(QStringLiteral("30"));
    w.CmdField(2).Click();
    // Queued only now, because the refused prints must not open a dialog. The cast relies on the
    // form name given here being that of frmSelectPrinter2.
    dialogs->modal(QStringLiteral("frmSelectPrinter2"),
                   [](forms::Form& f) { static_cast<frmSelectPrinter2&>(f).OKButton.Click(); });
    w.CmdField(4).Click();
    ASSERT_TRUE(pdfWritten());
    const PrinterCall* pay = textCall(QStringLiteral("จ่ายเช็คให้"));
    ASSERT_NE(pay, nullptr);
    // The left edge uses the applied 30 and not the stored 26, and with the printer's X offset of
    // 5 it comes to 30 + 8 + 5 = 43. The top is the stored 19 plus the printer's 3, which is 22.
    EXPECT_NEAR(pay->rect.left(), 30 + 8 + 5, 0.1);
    EXPECT_NEAR(pay->rect.top(), 19 + 3, 0.1);
}

// The item editor takes positions and sizes in whole millimetres within
// the cheque (177 by 89): anything else is told at "บันทึก", naming the box
// and the item, and neither the template nor the preview takes it.
TEST_P(Editor, PositionsAreWholeMillimetresWithinTheCheque)
{
    addTemplate({});
    frmBank& w = window();
    const double s = w.Picture1.ScaleWidth() / 177.0;
    click(w, QStringLiteral("Edit"));
    struct Case {
        const char* what;
        ChequeItem item;
        int editBox;
        // The same value has one number in the item editor and another among the template's boxes.
        // Box 4 is the X of each item, but its bound box is 34 for the date and 16 for the payee.
        int boundBox;
        const char* typed;
        const char* caption;  // of the refused box; nullptr: taken
    };
    // Both limits belong to the range: 177 is taken and 178 refused across, 89 is taken and 90
    // refused down. Each value is checked by itself, not together with the width: the date may
    // stand at 177 although its box then runs past the edge.
    const Case cases[] = {
        {"an X beyond any number", ChequeItem::Date, 4, 34, "99999999999", "ตำแหน่งซ้าย"},
        {"an X past the cheque's width", ChequeItem::Date, 4, 34, "178", "ตำแหน่งซ้าย"},
        {"a Y past the cheque's height", ChequeItem::Amt, 5, 5, "90", "ตำแหน่งบน"},
        {"a width in tenths", ChequeItem::Pay, 9, 21, "100.5", "ความยาวช่อง"},
        {"a negative X", ChequeItem::Pay, 4, 16, "-1", "ตำแหน่งซ้าย"},
        {"a logo height past the cheque", ChequeItem::Logo, 10, 49, "120", "ความสูงโลโก้"},
        {"an X at the cheque's edge", ChequeItem::Date, 4, 34, "177", nullptr},
        {"a Y of 0", ChequeItem::Amt, 5, 5, "0", nullptr},
        {"a logo height at the cheque's foot", ChequeItem::Logo, 10, 49, "89", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        msgs.clear();
        w.CboField(0).setListIndex(int(c.item));
        // The bound text and the sample box's place are noted before typing, because a refused
        // value must leave both as they were. Earlier cases may have changed them, so fixed
        // numbers wouldn't do.
        const QString stored = w.txtFieldData(c.boundBox).Text();
        forms::Control& sample = w.previewBox(c.item);
        const QRect before(sample.Left(), sample.Top(), sample.Width(), sample.Height());
        // Setting the text from code gets round the key filter and the limit of three characters.
        // That is how a sign, a point and eleven digits reach the check made when the item is
        // applied.
        w.txtLevelData(c.editBox).setText(QString::fromLatin1(c.typed));
        if (c.caption)
            msgs.answer(vb::vbOK);
        w.CmdField(2).Click();
        if (!c.caption) {
            EXPECT_TRUE(msgs.shown().empty());
            EXPECT_EQ(w.txtFieldData(c.boundBox).Text(), QString::fromLatin1(c.typed));
            // An accepted value stays applied, so there is nothing to take back before the next
            // case.
            continue;
        }
        ASSERT_EQ(msgs.shown().size(), 1u);
        const QString prompt = msgs.last().prompt;
        EXPECT_TRUE(prompt.startsWith(QString::fromUtf8(c.caption))) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QString::fromLatin1(c.typed))) << prompt.toStdString();
        EXPECT_EQ(w.txtFieldData(c.boundBox).Text(), stored);
        // The preview keeps the sample box where it was.
        EXPECT_EQ(QRect(sample.Left(), sample.Top(), sample.Width(), sample.Height()), before);
        // Brings the bound value back into the item editor, so that the refused text isn't still
        // there when the next case chooses its item.
        w.CmdField(3).Click();
    }
    // The 177 accepted for the date outlasts the later cases, which work on other items.
    EXPECT_EQ(w.TextDate.Left(), int(177 * s));
    // The boxes take digits only, three of them.
    EXPECT_EQ(w.txtLevelData(4).MaxLength(), 3);
    int key = '.';
    // KeyPress takes the key by reference, and a handler swallows it by setting it to 0. The point
    // becomes 0, while the digit comes back unchanged.
    w.txtLevelData(4).KeyPress(key);
    EXPECT_EQ(key, 0);
    key = '7';
    w.txtLevelData(4).KeyPress(key);
    EXPECT_EQ(key, '7');
}

TEST_P(Editor, Look)
{
    addTemplate({});
    frmBank& w = window();
    // Overlaps that belong to the design, each with the control's name and the reason. The sample
    // boxes are placed by the template's data and so may lie over each other and over the cheque
    // picture.
    const std::vector<picturecheck::Exception> preview = {
        {QStringLiteral("Image1"), picturecheck::Allowed::Overlaps, QStringLiteral("the cheque picture lies under the sample boxes")},
        {QStringLiteral("lblSample"), picturecheck::Allowed::Overlaps, QStringLiteral("the caption lies across the cheque")},
        {QStringLiteral("TextCross"), picturecheck::Allowed::Overlaps, QStringLiteral("items stand where the template puts them")},
        {QStringLiteral("TextAmtText"), picturecheck::Allowed::Overlaps, QStringLiteral("items stand where the template puts them")},
        {QStringLiteral("TextPay"), picturecheck::Allowed::Overlaps, QStringLiteral("items stand where the template puts them")},
        {QStringLiteral("TextAmt"), picturecheck::Allowed::Overlaps, QStringLiteral("items stand where the template puts them")},
        {QStringLiteral("TextDate"), picturecheck::Allowed::Overlaps, QStringLiteral("items stand where the template puts them")},
    };
    // The picture is taken while editing, with the item editor's controls in the state the user
    // works with.
    click(w, QStringLiteral("Edit"));
    picturecheck::CheckPicture(w, QStringLiteral("cheque-template"), preview);
}

TEST_P(Editor, PrintDialogLook)
{
    // The printer is stored before the dialog loads, so there is one to list.
    addPdfPrinter(5, 3, 7, 2);
    frmSelectPrinter2& d = forms::New<frmSelectPrinter2>();
    // The job is set before the load, so that it is already known while the dialog fills itself. A
    // test page has no cheque to point to, hence the nullptr.
    d.setJob(ChequePrintJob{ChequePrintType::TestPage, nullptr});
    forms::Load(d);
    picturecheck::CheckPicture(d, QStringLiteral("cheque-print-dialog"));
}

INSTANTIATE_TEST_SUITE_P(Engines, Editor, bothEngines(), engineCaseName);
