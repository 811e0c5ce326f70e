// What a figure box takes where it is typed: figures only, a letter
// refused with a note at the box, a paste's letters as its typed keys; a
// count box digits alone, up to its largest, a paste of anything else
// refused whole; and a box holding the program's placeholder ("---") typed
// over whole as a figure is.
#include "CountBoxChecks.h"
#include "FormsTestSupport.h"

#include "platform/forms/BoxNote.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UpDown.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace forms;
using formstest::FormsFixture;

namespace figurekeystest {

// The note of a figure box. A count box shows a longer one of its own, with its label and its
// largest count.
const QString kFiguresOnly = QStringLiteral("ช่องนี้ใส่ได้เฉพาะตัวเลข");

// Holds the three ways a box comes to take figures only (declared, by a numeric format, as the
// buddy of an UpDown), a count box, and two boxes that must stay silent: a plain one and a locked
// one.
class frmKeys : public Form {
public:
    frmKeys() : Form(QStringLiteral("frmKeys"))
    {
        Move(0, 0, 6000, 4000);
        txtDeclared.Move(120, 120, 2400, 315);
        txtDeclared.setFigureEntry(true);
        txtFormatted.Move(120, 520, 2400, 315);
        txtFormatted.setDataFormat(QStringLiteral("#,##0.00"));
        txtBuddy.Move(120, 920, 2400, 315);
        // txtBuddy gets no figure setting of its own; being the buddy is what makes it a figure
        // box.
        updBuddy.setBuddyControl(&txtBuddy);
        txtCount.Move(120, 1320, 900, 315);
        // Wide enough for 123, so in the count test it is the largest count, 99, that stops the
        // third digit and not the length.
        txtCount.setMaxLength(10);
        txtCount.setCountEntry(99, QStringLiteral("ยื่นเพิ่มเติมครั้งที่"));
        txtPlain.Move(120, 1720, 2400, 315);
        txtLocked.Move(120, 2120, 2400, 315);
        txtLocked.setFigureEntry(true);
        txtLocked.setLocked(true);
        cmdOther.Move(120, 2600, 1200, 375);
    }

    TextBox txtDeclared{*this, QStringLiteral("txtDeclared")};
    TextBox txtFormatted{*this, QStringLiteral("txtFormatted")};
    TextBox txtBuddy{*this, QStringLiteral("txtBuddy")};
    UpDown updBuddy{*this, QStringLiteral("updBuddy")};
    TextBox txtCount{*this, QStringLiteral("txtCount")};
    TextBox txtPlain{*this, QStringLiteral("txtPlain")};
    TextBox txtLocked{*this, QStringLiteral("txtLocked")};
    CommandButton cmdOther{*this, QStringLiteral("cmdOther")};
};

// A click near the right end of the box's text, coming from another control.
void clickAtEnd(CommandButton& other, TextBox& box)
{
    // The focus has to come from elsewhere: the typing over whole that the tests check happens
    // when a click enters the box.
    other.SetFocus();
    QApplication::processEvents();
    QWidget* edit = forms::qtWidget(box);
    // Three pixels from the right edge lies beyond these short texts, so the click by itself would
    // put the caret at the end.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 3, edit->height() / 2));
    QApplication::processEvents();
}

void typeText(TextBox& box, const QString& text)
{
    countbox::typeInto(formstest::keyTarget(box), text);
}

void paste(TextBox& box, const QString& text)
{
    // Uses the real clipboard and Ctrl+V, so the text takes the user's way into the box; whatever
    // the clipboard held is lost.
    QGuiApplication::clipboard()->setText(text);
    formstest::key(box, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
}

}  // namespace figurekeystest

using namespace figurekeystest;

TEST_F(FormsFixture, AFigureBoxRefusesLettersWhereTheyAreTypedOrPasted)
{
    auto& f = Default<frmKeys>();
    f.Show();
    formstest::activate(f);
    for (TextBox* box : {&f.txtDeclared, &f.txtFormatted, &f.txtBuddy}) {
        SCOPED_TRACE(box->Name().toStdString());
        // The 0 must be gone from the result below, which shows that the first key replaces it.
        box->setText(QStringLiteral("0"));
        clickAtEnd(f.cmdOther, *box);
        boxnote::hide();
        // The x and the Thai letter are dropped and the rest closes up: -1,2 and 34.5 become
        // -1,234.5.
        typeText(*box, QStringLiteral("-1,2x34.5ก"));
        EXPECT_EQ(box->Text(), QStringLiteral("-1,234.5")) << "the figure's own signs kept";
        EXPECT_EQ(boxnote::shown(), kFiguresOnly);

        SCOPED_TRACE("a paste's letters are left out as typed ones are");
        boxnote::hide();
        formstest::key(*box, Qt::Key_A, Qt::ControlModifier);
        // The blank, the word and the line end are left out, and the eight characters of 2,500.75
        // stay; Ctrl+A below selects those 8.
        paste(*box, QStringLiteral("2,500.75 บาท\r\n"));
        EXPECT_EQ(box->Text(), QStringLiteral("2,500.75"));
        EXPECT_EQ(boxnote::shown(), kFiguresOnly);

        SCOPED_TRACE("Ctrl keys work as ever");
        formstest::key(*box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->SelLength(), 8);
        // The paste above left its text on the clipboard; emptied, it can hold 2,500.75 only if
        // Ctrl+C put it there.
        QGuiApplication::clipboard()->clear();
        formstest::key(*box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2,500.75"));
        formstest::key(*box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box->Text(), QString());
    }

    SCOPED_TRACE("a plain box and a locked figure box say nothing");
    // Hidden once for both boxes: the single check at the end finds a note raised by either of
    // them.
    boxnote::hide();
    f.txtPlain.setText(QString());
    clickAtEnd(f.cmdOther, f.txtPlain);
    typeText(f.txtPlain, QStringLiteral("ab1"));
    EXPECT_EQ(f.txtPlain.Text(), QStringLiteral("ab1"));
    f.txtLocked.setText(QStringLiteral("5"));
    clickAtEnd(f.cmdOther, f.txtLocked);
    typeText(f.txtLocked, QStringLiteral("a"));
    EXPECT_EQ(f.txtLocked.Text(), QStringLiteral("5"));
    EXPECT_EQ(boxnote::shown(), QString());
}

TEST_F(FormsFixture, ACountBoxTakesDigitsUpToItsLargest)
{
    auto& f = Default<frmKeys>();
    f.Show();
    formstest::activate(f);
    const QString note = QStringLiteral("ช่อง ยื่นเพิ่มเติมครั้งที่ ใส่ได้เฉพาะตัวเลข ไม่เกิน 99");
    // Only setCountEntry was called on this box, so it must have switched figure entry on as well.
    EXPECT_TRUE(f.txtCount.FigureEntry());
    EXPECT_EQ(f.txtCount.CountLargest(), 99);
    const struct Case {
        const char* what;
        QString typed;   // key by key; empty: `pasted` pasted
        QString pasted;
        QString kept;
        bool noted;
    } cases[] = {
        {"a digit replaces the count", QStringLiteral("2"), {}, QStringLiteral("2"), false},
        {"two digits", QStringLiteral("12"), {}, QStringLiteral("12"), false},
        {"a third digit goes past 99", QStringLiteral("123"), {}, QStringLiteral("12"), true},
        {"a point", QStringLiteral("1.5"), {}, QStringLiteral("15"), true},
        {"a letter", QStringLiteral("ก"), {}, QStringLiteral("3"), true},
        {"a minus sign", QStringLiteral("-4"), {}, QStringLiteral("4"), true},
        {"150.00 pasted", {}, QStringLiteral("150.00"), QStringLiteral("3"), true},
        {"a letter pasted", {}, QStringLiteral("2a"), QStringLiteral("3"), true},
        {"150 pasted, past 99", {}, QStringLiteral("150"), QStringLiteral("3"), true},
        {"15 pasted", {}, QStringLiteral("15\r\n"), QStringLiteral("15"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from 3, selected whole. The first key accepted replaces it, while a
        // refused key or paste leaves it: for -4 the minus is refused and the 4 then replaces the
        // 3; for 1.5 the point is dropped and 15 remains; for 123 the third digit would pass 99,
        // so 12 stays.
        f.txtCount.setText(QStringLiteral("3"));
        clickAtEnd(f.cmdOther, f.txtCount);
        ASSERT_EQ(f.txtCount.SelLength(), 1) << "the count is typed over whole";
        boxnote::hide();
        // A case fills either `typed` or `pasted`. A paste is judged as a whole: 150.00 is refused
        // and not cut down to 15, while the line end after 15 does no harm.
        if (c.typed.isEmpty())
            paste(f.txtCount, c.pasted);
        else
            typeText(f.txtCount, c.typed);
        EXPECT_EQ(f.txtCount.Text(), c.kept);
        // The note is expected exactly where something was refused, so a note shown without reason
        // fails as well.
        EXPECT_EQ(boxnote::shown(), c.noted ? note : QString());
    }

    SCOPED_TRACE("a count the program stored otherwise is put right by the user");
    // Text set by code is not checked as typing is, so the box can hold more than digits; typing
    // over it whole gets rid of the word.
    f.txtCount.setText(QStringLiteral("3 แผ่น"));
    clickAtEnd(f.cmdOther, f.txtCount);
    typeText(f.txtCount, QStringLiteral("4"));
    EXPECT_EQ(f.txtCount.Text(), QStringLiteral("4"));
}

TEST_F(FormsFixture, ThePlaceholderIsTypedOverWhole)
{
    auto& f = Default<frmKeys>();
    f.Show();
    formstest::activate(f);
    // Two lengths, so the rule cannot rest on one fixed number of dashes.
    for (const QString& placeholder : {QStringLiteral("---"), QStringLiteral("-----")}) {
        SCOPED_TRACE(placeholder.toStdString());
        f.txtPlain.setText(placeholder);
        clickAtEnd(f.cmdOther, f.txtPlain);
        typeText(f.txtPlain, QStringLiteral("15"));
        EXPECT_EQ(f.txtPlain.Text(), QStringLiteral("15"));
        // Reached by code as well.
        f.txtPlain.setText(placeholder);
        // Moves the focus away first, so that SetFocus on the box is a real entry, this time
        // without a click.
        f.cmdOther.SetFocus();
        f.txtPlain.SetFocus();
        QApplication::processEvents();
        typeText(f.txtPlain, QStringLiteral("ร้อยละ 15"));
        EXPECT_EQ(f.txtPlain.Text(), QStringLiteral("ร้อยละ 15")) << "a placeholder's box takes words too";
    }

    SCOPED_TRACE("a text of the user's keeps its caret where the click lands");
    // Starts and ends with a dash but is not made of dashes alone, so it is no placeholder: the 1
    // goes in at the caret and gives -a-1.
    f.txtPlain.setText(QStringLiteral("-a-"));
    clickAtEnd(f.cmdOther, f.txtPlain);
    typeText(f.txtPlain, QStringLiteral("1"));
    EXPECT_EQ(f.txtPlain.Text(), QStringLiteral("-a-1"));
}
