// The look tests' picture check finds what a user would see as wrong: a
// caption cut by its control (Thai marks included), a column header, a
// cell or a tab caption cut, a box too low for Thai marks, a control cut
// by its window, two controls over each other; and it honours a window's
// exceptions only while they excuse something.

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"
#include "PictureCheck.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using picturecheck::Allowed;
using picturecheck::PictureFaults;

namespace {

// Sizes are in twips, 15 to a pixel at 96 dots an inch, so the button of 1095 by 375 is 73 by 25
// pixels. Every control starts with room to spare: Check1 ends at 120 + 2400 = 2520, well left of
// cmdOK at 3000, and cmdOK ends at 4095, inside the frame's 5000. The cases below take away one of
// these margins at a time, so a new control or a moved one must leave them intact.
class Sample : public forms::Form {
public:
    Sample() : Form(QStringLiteral("frmSample"))
    {
        Move(0, 0, 6000, 3000);
        Frame1.Move(120, 120, 5000, 2000);
        Frame1.setCaption(QStringLiteral("ข้อมูลผู้ใช้งาน"));
        lblName.setCaption(QStringLiteral("ชื่อผู้ใช้งาน"));
        lblName.Move(120, 300, 1500, 285);
        Check1.setCaption(QStringLiteral("นำส่งประกันสังคม"));
        Check1.Move(120, 700, 2400, 315);
        cmdOK.setCaption(QStringLiteral("ตกลง"));
        cmdOK.Move(3000, 700, 1095, 375);
    }
    // Members are built in the order they are declared, and the three controls below take Frame1
    // as their container, so it has to stay ahead of them.
    forms::Frame Frame1{*this, QStringLiteral("Frame1")};
    forms::Label lblName{Frame1, QStringLiteral("lblName")};
    forms::CheckBox Check1{Frame1, QStringLiteral("Check1")};
    forms::CommandButton cmdOK{Frame1, QStringLiteral("cmdOK")};
};

// One case of a check: the change that makes a sample window faulty, and
// the start of the first fault it makes (none: the window stays sound).
template <class Window>
struct FaultCase {
    // Goes into the trace, so that a failure tells which row of the table it came from.
    const char* what;
    std::function<void(Window&)> change;
    const char* fault;
};

// Each case on a new window of its own, changed, then shown. With an
// `ending`, the faulty window has that one fault, ending so.
template <class Window>
void checkCases(const std::vector<FaultCase<Window>>& cases, const QString& ending = {})
{
    // Each round builds, changes, shows, measures and unloads one window, so no case sees
    // another's change.
    for (const FaultCase<Window>& c : cases) {
        SCOPED_TRACE(c.what);
        Window& window = forms::New<Window>();
        // The change comes before Show, so the check measures the window as it is first laid out
        // with the fault in it.
        c.change(window);
        window.Show();
        const QStringList faults = PictureFaults(window);
        if (!c.fault) {
            EXPECT_EQ(faults, QStringList());
        } else {
            // An ASSERT here, since front() below may not be called on an empty list; it leaves
            // the whole helper, so later cases do not run.
            ASSERT_FALSE(faults.isEmpty());
            EXPECT_TRUE(faults.front().startsWith(QString::fromUtf8(c.fault))) << qPrintable(faults.join('\n'));
            EXPECT_TRUE(faults.front().contains(QStringLiteral(" px "))) << qPrintable(faults.front());
            if (!ending.isEmpty()) {
                // The count is tested only together with an ending; without one, further faults
                // may follow the first.
                EXPECT_EQ(faults.size(), 1) << qPrintable(faults.join('\n'));
                EXPECT_TRUE(faults.front().endsWith(ending)) << qPrintable(faults.front());
            }
        }
        forms::Unload(window);
    }
}

// The window w is made when the fixture is constructed and shown in SetUp, so a test body starts
// with it on screen. Tests that build windows of their own do so beside it.
struct PictureCheck : ::testing::Test {
    void SetUp() override { w.Show(); }
    // Runs after a failed ASSERT as well, when a case has been left before its own Unload.
    void TearDown() override { forms::FormRegistry::instance().clear(); }
    Sample& w = forms::New<Sample>();
};

}  // namespace

TEST_F(PictureCheck, ASoundWindowHasNoFaults)
{
    // Hidden controls are not measured, so without this line an empty list could also mean that
    // nothing was looked at.
    ASSERT_TRUE(w.cmdOK.Visible());
    EXPECT_EQ(PictureFaults(w), QStringList());
}

TEST_F(PictureCheck, EachFaultNamesTheWindowTheControlAndThePixels)
{
    struct Case {
        const char* what;
        std::function<void(Sample&)> change;
        // Null does not mean the same here as in checkCases: a fault is still demanded, and only
        // its wording is left open. The narrowed frame needs this, because at 600 wide it also
        // cuts its children (lblName alone reaches 120 + 1500 = 1620), so the first fault need not
        // be about the caption.
        const char* fault;  // the start of the one fault found
    };
    // The numbers follow from Sample. A label 300 wide has 20 pixels for its word, and a button 90
    // high has 6. With its left edge at 2000, cmdOK covers the last 520 twips of Check1, which
    // ends at 2520. At 4500 it reaches 5595, which is 595 past the frame's width of 5000.
    const Case cases[] = {
        {"a label too narrow: its word does not break", [](Sample& s) { s.lblName.setWidth(300); },
         "frmSample: lblName: text is"},
        {"a label too low for its upper marks", [](Sample& s) { s.lblName.setHeight(150); },
         "frmSample: lblName: text is"},
        {"a check box too narrow", [](Sample& s) { s.Check1.setWidth(900); }, "frmSample: Check1: text is"},
        {"a button lower than its caption's ink", [](Sample& s) { s.cmdOK.setHeight(90); }, "frmSample: cmdOK: text is"},
        {"a frame caption wider than the frame", [](Sample& s) { s.Frame1.setWidth(600); }, nullptr},
        {"two controls over each other", [](Sample& s) { s.cmdOK.setLeft(2000); },
         "frmSample: Check1 and cmdOK overlap by"},
        {"a control past its container's edge", [](Sample& s) { s.cmdOK.setLeft(4500); },
         "frmSample: cmdOK: runs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, because the changes are never undone; the fixture's w stays
        // as it was.
        Sample& s = forms::New<Sample>();
        c.change(s);
        s.Show();
        const QStringList faults = PictureFaults(s);
        ASSERT_FALSE(faults.isEmpty());
        if (c.fault) {
            EXPECT_TRUE(faults.front().startsWith(QString::fromUtf8(c.fault))) << qPrintable(faults.join('\n'));
        }
        EXPECT_TRUE(faults.front().contains(QStringLiteral(" px"))) << qPrintable(faults.front());
        forms::Unload(s);
    }
}

TEST_F(PictureCheck, ExceptionsExcuseOnlyTheirKindAndSayWhetherTheyWereUsed)
{
    // Two faults at once: from 2000 to 2520 the button lies on Check1, and 90 twips leave 6 pixels
    // of height for the caption.
    w.cmdOK.Move(2000, 700, 1095, 90);  // over the check box, and too low for its caption
    std::vector<bool> used;
    // The overlap lies between two controls, yet an exception naming only cmdOK is enough to
    // excuse it. The cut caption is of another kind and must still be reported.
    const QStringList overlapOnly =
        PictureFaults(w, {{QStringLiteral("cmdOK"), Allowed::Overlaps, QStringLiteral("meant")}}, &used);
    ASSERT_EQ(overlapOnly.size(), 1);
    EXPECT_TRUE(overlapOnly.front().startsWith(QStringLiteral("frmSample: cmdOK: text is")));
    EXPECT_EQ(used, std::vector<bool>{true});

    // The third exception names a label that fits, so it has nothing to excuse and must come back
    // as unused. The same vector goes in with one entry left from the first call and must come out
    // with three, so the call has to replace the old contents, not append to them.
    const QStringList none = PictureFaults(w,
                                           {{QStringLiteral("cmdOK"), Allowed::Overlaps, QStringLiteral("meant")},
                                            {QStringLiteral("cmdOK"), Allowed::Clips, QStringLiteral("meant")},
                                            {QStringLiteral("lblName"), Allowed::Clips, QStringLiteral("stale")}},
                                           &used);
    EXPECT_TRUE(none.isEmpty()) << qPrintable(none.join('\n'));
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ(used, (std::vector<bool>{true, true, false}));
}

TEST_F(PictureCheck, HiddenControlsAreLeftOut)
{
    // The same move gives an overlap and a cut caption while the button is visible, so an empty
    // list here is due to the hiding alone.
    w.cmdOK.Move(2000, 700, 1095, 90);
    w.cmdOK.setVisible(false);
    EXPECT_EQ(PictureFaults(w), QStringList());
}

namespace {

// A lookup list and a grid whose column headers are wide enough.
class Lists : public forms::Form {
public:
    // Both hidden columns carry captions far wider than they are, so a check that forgot to skip
    // them would report a fault even in the unchanged window.
    Lists() : Form(QStringLiteral("frmLists"))
    {
        Move(0, 0, 9000, 6000);
        ListView1.Move(120, 120, 8000, 2000);
        // The caption starts with two blanks, but the fault expected below quotes it without them.
        ListView1.AddColumnHeader(QStringLiteral("  รหัสลูกค้า"), 1100);
        ListView1.AddColumnHeader(QStringLiteral("ชื่อลูกค้า"), 4000);
        // A width of 1 twip is less than a pixel, and the check has to treat it as hidden just
        // like the grid's width of 0.
        ListView1.AddColumnHeader(QStringLiteral("เลขประจำตัวผู้เสียภาษี"), 1);  // hidden
        Grid1.Move(120, 2400, 8000, 2000);
        Grid1.setCols(2);
        // Arguments are row, then column, both from 0; row 0 holds the headers.
        Grid1.setTextMatrix(0, 0, QStringLiteral("รหัสพนักงาน"));
        Grid1.setColWidth(0, 1500);
        Grid1.setTextMatrix(0, 1, QStringLiteral("ที่อยู่"));
        Grid1.setColWidth(1, 0);  // hidden
    }
    forms::ListView ListView1{*this, QStringLiteral("ListView1")};
    forms::FlexGrid Grid1{*this, QStringLiteral("Grid1")};
};

}  // namespace

TEST_F(PictureCheck, ColumnHeadersOfListsAndGridsAreMeasuredHiddenColumnsLeftOut)
{
    // ColumnHeaders counts from 1 and setColWidth from 0, while both faults say "column 1". The
    // list's column shrinks from 73 pixels to 53, the grid's from 100 to 46. The ending passed
    // last also demands that each faulty window has exactly one fault, which keeps the hidden
    // columns silent there too.
    checkCases<Lists>(
        {
            {"every header fits", [](Lists&) {}, nullptr},
            {"a list's code column too narrow", [](Lists& l) { l.ListView1.ColumnHeaders(1).setWidth(800); },
             "frmLists: ListView1: column 1 \"รหัสลูกค้า\" is"},
            {"a grid's header cell too narrow", [](Lists& l) { l.Grid1.setColWidth(0, 700); },
             "frmLists: Grid1: column 1 \"รหัสพนักงาน\" is"},
        },
        QStringLiteral(" px wider than its header"));
}

namespace {

// A tab control, a grid of ids, a box and a list for typed text, each with
// room for what it shows.
// A juristic person's name of 60 characters.
const QString kLongName = QStringLiteral("บริษัท ทุนไทยพัฒนาอสังหาริมทรัพย์และการก่อสร้างแห่งชาติ จำกัด (มหาชน)");

// All the texts fit as built, which the first case proves before the others each take the room
// from one of them.
class Texts : public forms::Form {
public:
    Texts() : Form(QStringLiteral("frmTexts"))
    {
        Move(0, 0, 9000, 6000);
        SSTab1.Move(120, 120, 8000, 2400);
        // Tabs are set from 0 but reported from 1, so this one is "tab 1" in a fault.
        SSTab1.setTabCaption(0, QStringLiteral("ข้อมูลหลัก"));
        SSTab1.setTabCaption(1, QStringLiteral("รายละเอียด"));
        Grid1.Move(120, 2700, 8000, 1500);
        Grid1.setCols(2);
        Grid1.setRows(2);
        Grid1.setTextMatrix(0, 0, QStringLiteral("เลขประจำตัว"));
        Grid1.setColWidth(0, 1800);
        // The first row below the headers. A fault calls this cell "column 1 row 1": the column is
        // counted from 1, while the row keeps its index because the header is row 0.
        Grid1.setTextMatrix(1, 0, QStringLiteral("3101234567890"));
        Grid1.setTextMatrix(0, 1, QStringLiteral("ชื่อ"));
        Grid1.setColWidth(1, 3000);
        Grid1.setTextMatrix(1, 1, QStringLiteral("นางสาวกาญจนาภรณ์"));
        txtName.Move(120, 4400, 3000, 315);
        txtName.setText(QStringLiteral("ปั๊มน้ำมันฎีกา"));
        cboKind.Move(3300, 4400, 3000, 315);
        cboKind.AddItem(QStringLiteral("ภาษี ณ ที่จ่าย"));
        // Selects the entry, so the closed box has a text to show. The long name added in a later
        // case is not selected and therefore only matters to the list that drops down.
        cboKind.setListIndex(0);
    }
    forms::SSTab SSTab1{*this, QStringLiteral("SSTab1"), 2};
    forms::FlexGrid Grid1{*this, QStringLiteral("Grid1")};
    forms::TextBox txtName{*this, QStringLiteral("txtName")};
    forms::ComboBox cboKind{*this, QStringLiteral("cboKind")};
};

}  // namespace

TEST_F(PictureCheck, TabCaptionsCellsAndTypedTextsShowWholeWithTheirMarks)
{
    // No ending is given, so only the first fault of each window is held to its text. The two null
    // cases near the end mark the limits of the check: a cell may be cut if its tooltip has the
    // whole text, and an entry may be wider than the closed box if the dropped list has room for
    // it.
    checkCases<Texts>({
        {"every text has its room", [](Texts&) {}, nullptr},
        {"a tab strip lower than its captions' lower vowels",
         [](Texts& t) {
             // Reaches past the control to Qt's own tab bar, so the 14 is in pixels, not in twips.
             QTabBar* strip = forms::qtWidget(t.SSTab1)->findChild<QTabBar*>();
             strip->setGeometry(0, 0, strip->width(), 14);
         },
         "frmTexts: SSTab1: tab 1 \"ข้อมูลหลัก\" is"},
        {"more tabs than the strip holds", [](Texts& t) { t.SSTab1.setWidth(1500); },
         "frmTexts: SSTab1: tab 2 \"รายละเอียด\" runs"},
        {"a 13-digit id in a column too narrow for it", [](Texts& t) { t.Grid1.setColWidth(0, 1000); },
         "frmTexts: Grid1: column 1 row 1 \"3101234567890\" is"},
        {"grid rows too low for marks above and below", [](Texts& t) { t.Grid1.setRowHeight(1, 150); },
         "frmTexts: Grid1: column 1: the rows are"},
        {"a text box too low for marks above and below", [](Texts& t) { t.txtName.setHeight(180); },
         "frmTexts: txtName: text is"},
        {"a list too narrow for its entry", [](Texts& t) { t.cboKind.setWidth(900); }, "frmTexts: cboKind: text is"},
        {"a name cut by its column, whole in its tooltip", [](Texts& t) { t.Grid1.setColWidth(1, 600); }, nullptr},
        {"a long entry of a list that drops down as wide as it",
         [](Texts& t) { t.cboKind.AddItem(kLongName); }, nullptr},
        {"a tooltip wider than the screen",
         [](Texts& t) { t.txtName.setToolTipText(QStringList(40, kLongName).join(QLatin1Char(' '))); },
         "frmTexts: txtName: its tooltip runs"},
    });
}

TEST_F(PictureCheck, ADialogOfQtIsMeasuredAsItDrawsItsTexts)
{
    QDialog dialog;
    auto* layout = new QGridLayout(&dialog);
    auto* name = new QLabel(QStringLiteral("ชื่อแฟ้ม(&N):"), &dialog);
    auto* edit = new QLineEdit(&dialog);
    // Only a label with a buddy takes "&" as a mnemonic and leaves it undrawn; without this line
    // the character would be part of the visible text.
    name->setBuddy(edit);
    auto* question = new QLabel(QStringLiteral("แฟ้มนี้มีอยู่แล้ว\nต้องการเขียนทับหรือไม่"), &dialog);
    auto* list = new QTreeWidget(&dialog);
    list->setHeaderLabels({QStringLiteral("ชื่อ"), QStringLiteral("วันที่แก้ไข")});
    list->setSortingEnabled(true);
    // The sorted column also draws an arrow in its header, next to the caption that has to stay
    // whole.
    list->sortByColumn(0, Qt::AscendingOrder);
    list->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("ใบกำกับภาษี.pdf"), QStringLiteral("17/12/2569")}));
    list->setColumnWidth(0, 200);
    layout->addWidget(name, 0, 0);
    layout->addWidget(edit, 0, 1);
    layout->addWidget(question, 1, 0, 1, 2);
    layout->addWidget(list, 2, 0, 1, 2);
    dialog.show();
    // Lets the layout settle, so that the widths measured are those on screen.
    QApplication::processEvents();
    // As laid out: the mnemonic's "&" is not drawn, a text of two lines
    // is as wide as its longer line, a sorted column keeps its caption.
    EXPECT_EQ(picturecheck::CutTexts(dialog, QStringLiteral("file dialog")), QStringList());

    // Both changes take effect at once, so no events need processing before the second
    // measurement. Widths here are in pixels.
    name->setFixedWidth(30);
    list->setColumnWidth(0, 70);
    const QStringList faults = picturecheck::CutTexts(dialog, QStringLiteral("file dialog"));
    // Exactly two: the header of the narrowed column still fits in 70 pixels, and only the file
    // name below it is cut.
    ASSERT_EQ(faults.size(), 2) << qPrintable(faults.join('\n'));
    EXPECT_TRUE(faults[0].startsWith(QStringLiteral("file dialog: QLabel "))) << qPrintable(faults[0]);
    // The label has no object name, so the fault gives its class. It quotes the text as set, with
    // the "&" that the measuring leaves out.
    EXPECT_TRUE(faults[0].contains(QStringLiteral("\"ชื่อแฟ้ม(&N):\": text is"))) << qPrintable(faults[0]);
    EXPECT_TRUE(faults[1].contains(QStringLiteral("column 1 row 1 \"ใบกำกับภาษี.pdf\" is"))) << qPrintable(faults[1]);
}
