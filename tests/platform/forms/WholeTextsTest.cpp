// What a window shows whole however long the text: a drop-down list opens
// as wide as its widest entry, a grid cell or a box too narrow for its text
// holds it whole in its tooltip, a box shows a text the program set from
// its start, a caption pushed onto its next line by a run of
// blanks breaks its line there, and Thai lines break between words.

#include "FormsTestSupport.h"

#include "platform/forms/ComboBox.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/WideListCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTextBoundaryFinder>

using namespace forms;
using formstest::FormsFixture;

namespace {

// A payee's name of 60 characters, a juristic person's.
const QString kSixtyLetterName = QStringLiteral("บริษัท ทุนไทยพัฒนาอสังหาริมทรัพย์และการก่อสร้างแห่งชาติ จำกัด (มหาชน)");

class frmWholeTexts : public Form {
public:
    frmWholeTexts() : Form(QStringLiteral("frmWholeTexts"))
    {
        Move(0, 0, 9000, 6000);
        cboList.Move(120, 120, 2400, 315);
        cboList.setStyle(vbComboDropdownList);
        dcbList.Move(120, 600, 2400, 315);
        grid.Move(120, 1100, 6000, 1500);
        lblNote.Move(120, 2800, 3000, 900);
        txtName.Move(120, 3800, 2400, 315);
        txtOther.Move(3000, 3800, 1200, 315);
        dcbName.Move(120, 4300, 2400, 315);
    }
    ComboBox cboList{*this, QStringLiteral("cboList")};
    DataCombo dcbList{*this, QStringLiteral("dcbList")};
    FlexGrid grid{*this, QStringLiteral("grid")};
    Label lblNote{*this, QStringLiteral("lblNote")};
    TextBox txtName{*this, QStringLiteral("txtName")};
    TextBox txtOther{*this, QStringLiteral("txtOther")};
    DataCombo dcbName{*this, QStringLiteral("dcbName")};
};

// Thai typed character by character, as a keyboard types it.
void typeThai(QWidget* target, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Whether a line edit shows its text from its start: the caret before the
// first character and, once drawn, the text not scrolled.
bool showsFromStart(QLineEdit& edit)
{
    edit.grab();
    const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return edit.cursorPosition() == 0 && caret.left() < edit.width() / 4;
}

// The width the list drops down at, and what its widest entry needs.
std::pair<int, int> droppedWidth(QComboBox* combo)
{
    combo->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = combo->view();
    int need = 0;
    for (int row = 0; row < combo->count(); ++row)
        need = std::max(need, WideListCombo::entryWidth(*list, combo->model()->index(row, 0)));
    const int room = list->isVisible() ? list->viewport()->width() : 0;
    combo->hidePopup();
    QApplication::processEvents();
    return {room, need};
}

}  // namespace

TEST_F(FormsFixture, ADroppedDownListIsAsWideAsItsWidestEntry)
{
    auto& f = Default<frmWholeTexts>();
    f.Show();
    for (int i = 0; i < 12; ++i)
        f.cboList.AddItem(QStringLiteral("บริษัท %1").arg(i));
    f.cboList.AddItem(kSixtyLetterName);
    auto* list = qobject_cast<QComboBox*>(qtWidget(f.cboList));
    auto* data = qobject_cast<QComboBox*>(qtWidget(f.dcbList));
    data->addItem(QStringLiteral("ก"));
    data->addItem(kSixtyLetterName);
    for (QComboBox* combo : {list, data}) {
        SCOPED_TRACE(combo == list ? "list" : "data combo");
        const auto [room, need] = droppedWidth(combo);
        EXPECT_GT(need, combo->width());
        EXPECT_GE(room, need);
    }
}

TEST_F(FormsFixture, AGridCellTooNarrowForItsTextHoldsItWholeInItsTooltip)
{
    auto& f = Default<frmWholeTexts>();
    f.Show();
    f.grid.setCols(2);
    f.grid.setRows(3);
    f.grid.setFixedRows(1);
    f.grid.setColWidth(0, 3000);
    f.grid.setColWidth(1, 1200);
    f.grid.setTextMatrix(1, 0, kSixtyLetterName);
    f.grid.setTextMatrix(2, 0, QStringLiteral("บริษัท ก จำกัด"));
    f.grid.setTextMatrix(1, 1, QStringLiteral("1,500.00"));
    QApplication::processEvents();
    auto* view = qobject_cast<QTableView*>(qtWidget(f.grid));
    const auto tip = [&](int row, int col) { return view->model()->index(row, col).data(Qt::ToolTipRole).toString(); };
    EXPECT_EQ(tip(0, 0), kSixtyLetterName);
    EXPECT_EQ(tip(1, 0), QString());
    EXPECT_EQ(tip(0, 1), QString());
    // Widened by the user, the column shows the name and needs no tooltip.
    view->setColumnWidth(0, 900);
    EXPECT_EQ(tip(0, 0), QString());
}

// The original's captions push their rest onto the next line with a run of
// blanks: the label breaks the line there, and keeps its caption as given.
TEST_F(FormsFixture, ARunOfBlanksInACaptionBreaksItsLine)
{
    auto& f = Default<frmWholeTexts>();
    f.Show();
    auto* label = qobject_cast<QLabel*>(qtWidget(f.lblNote));
    const struct {
        const char* caption;
        int width;
        const char* shown;
    } cases[] = {
        {"3. เงินได้ตามมาตรา 40(1)(2) กรณีนายจ้างจ่ายให้ครั้งเดียวเพราะ                 เหตุออกจากงาน", 6000,
         "3. เงินได้ตามมาตรา 40(1)(2) กรณีนายจ้างจ่ายให้ครั้งเดียวเพราะ\nเหตุออกจากงาน"},
        {"     ภาษีที่หัก          และนำส่งไว้    ", 1500, "     ภาษีที่หัก\nและนำส่งไว้    "},
        // On one line it fits: the blanks stay a gap.
        {"ภาษีที่หัก     และนำส่งไว้", 6000, "ภาษีที่หัก     และนำส่งไว้"},
        // Blanks that lead or end a caption, or two between words, break nothing.
        {"             (1.1) อัตราร้อยละ 30 ของกำไรสุทธิ             ", 1500,
         "             (1.1) อัตราร้อยละ 30 ของกำไรสุทธิ             "},
        {"ค่าเช่า  ค่าขนส่ง ค่าบริการ ค่าโฆษณา ค่าจ้างทำของ", 1500, "ค่าเช่า  ค่าขนส่ง ค่าบริการ ค่าโฆษณา ค่าจ้างทำของ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        f.lblNote.setWidth(c.width);
        f.lblNote.setCaption(QString::fromUtf8(c.caption));
        QApplication::processEvents();
        EXPECT_EQ(label->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(f.lblNote.Caption(), QString::fromUtf8(c.caption));
    }
    // Narrowed after its caption was set, the label breaks at the blanks.
    f.lblNote.setWidth(6000);
    f.lblNote.setCaption(QStringLiteral("ภาษีที่หัก     และนำส่งไว้"));
    f.lblNote.setWidth(900);
    QApplication::processEvents();
    EXPECT_EQ(label->text(), QStringLiteral("ภาษีที่หัก\nและนำส่งไว้"));
}

// The text layout breaks a Thai line between words, as the word breaker
// finds them, never inside one.
TEST_F(FormsFixture, ThaiLinesBreakBetweenWords)
{
    const QString caption = QStringLiteral("ประเภทเงินได้รวมคำนวณภาษี");
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, caption);
    QStringList words;
    int from = 0;
    while (breaks.toNextBoundary() != -1) {
        words << caption.mid(from, breaks.position() - from);
        from = breaks.position();
    }
    EXPECT_EQ(words, (QStringList{"ประเภท", "เงิน", "ได้", "รวม", "คำนวณ", "ภาษี"}));
}

// A text the program sets in a box (a record shown, a lookup filled) reads
// from its start, the one the user left there included; one wider than the
// box is whole in its tooltip, which follows the text, typed or set.
TEST_F(FormsFixture, ABoxShowsATextSetByTheProgramFromItsStartAndALongOneWholeInItsTooltip)
{
    auto& f = Default<frmWholeTexts>();
    f.Show();
    formstest::activate(f);
    auto* edit = qobject_cast<QLineEdit*>(qtWidget(f.txtName));
    const QString shortName = QStringLiteral("บริษัท ก จำกัด");
    const struct {
        const char* name;
        QString before;       // what the user typed there first (nothing: none)
        QString set;          // what the program sets
        QString ownTip;       // the tip the window gave the box
        int alignment;
        QString tip;          // the tooltip then
    } cases[] = {
        {"a long name", {}, kSixtyLetterName, {}, vbLeftJustify, kSixtyLetterName},
        {"a short name", {}, shortName, {}, vbLeftJustify, {}},
        {"the long name typed, saved and shown again", kSixtyLetterName, kSixtyLetterName, {}, vbLeftJustify,
         kSixtyLetterName},
        {"a long name over a short one typed", shortName, kSixtyLetterName, {}, vbLeftJustify, kSixtyLetterName},
        {"a long name in a box aligned right", {}, kSixtyLetterName, {}, vbRightJustify, kSixtyLetterName},
        {"a long name in a box with a tip of its own", {}, kSixtyLetterName, QStringLiteral("ชื่อผู้ถูกหัก"),
         vbLeftJustify, kSixtyLetterName},
        {"a short name in a box with a tip of its own", {}, shortName, QStringLiteral("ชื่อผู้ถูกหัก"), vbLeftJustify,
         QStringLiteral("ชื่อผู้ถูกหัก")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.txtName.setText(QString());
        f.txtName.setToolTipText(c.ownTip);
        f.txtName.setAlignment(c.alignment);
        if (!c.before.isEmpty()) {
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
            typeThai(edit, c.before);
            QTest::keyClick(edit, Qt::Key_Tab);
            QApplication::processEvents();
            ASSERT_FALSE(edit->hasFocus());
        }
        f.txtName.setText(c.set);
        QApplication::processEvents();
        EXPECT_TRUE(showsFromStart(*edit)) << "the caret at " << edit->cursorPosition();
        EXPECT_EQ(edit->toolTip(), c.tip);
    }

    // While the user types, the caret follows the typing and the tooltip
    // the text; widened, the box needs no tooltip.
    f.txtName.setToolTipText(QString());
    f.txtName.setAlignment(vbLeftJustify);
    f.txtName.setText(QString());
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    typeThai(edit, shortName);
    EXPECT_EQ(edit->toolTip(), QString());
    typeThai(edit, QStringLiteral(" ทุนไทยพัฒนาอสังหาริมทรัพย์"));
    EXPECT_EQ(f.txtName.SelStart(), int(f.txtName.Text().size()));
    EXPECT_EQ(edit->toolTip(), f.txtName.Text());
    // Set by the program while the user is in the box, the text keeps the
    // caret where the user is.
    f.txtName.setText(f.txtName.Text());
    EXPECT_EQ(f.txtName.SelStart(), int(f.txtName.Text().size()));
    f.txtName.setWidth(9000);
    QApplication::processEvents();
    EXPECT_EQ(edit->toolTip(), QString());

    // A password box never shows its text.
    f.txtName.setWidth(2400);
    f.txtName.setPasswordChar(QStringLiteral("*"));
    f.txtName.setText(kSixtyLetterName);
    EXPECT_EQ(edit->toolTip(), QString());
    f.txtName.setPasswordChar(QString());
    EXPECT_EQ(edit->toolTip(), kSixtyLetterName);

    // A data combo's text set by the program reads from its start too.
    auto* combo = qobject_cast<QComboBox*>(qtWidget(f.dcbName));
    f.dcbName.setText(kSixtyLetterName);
    QApplication::processEvents();
    EXPECT_TRUE(showsFromStart(*combo->lineEdit()));
    EXPECT_EQ(combo->lineEdit()->toolTip(), kSixtyLetterName);
}
