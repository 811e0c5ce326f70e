// A box with a largest length says so where the user is looking when it
// takes no more: a key typed into a full box, or the part of a paste past
// the length, is not taken, and a note under the box names the length and
// how much was left out, every key of one run of typing counted. What fits
// of a paste is taken; text the program sets is kept whole.
#include "FormsTestSupport.h"

#include "platform/forms/BoxNote.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/TextBox.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>

using namespace forms;
using formstest::FormsFixture;

namespace lengthnotetest {

class frmLengths : public Form {
public:
    frmLengths() : Form(QStringLiteral("frmLengths"))
    {
        Move(0, 0, 9000, 4000);
        txtOther.Move(120, 120, 6000, 315);
        txtOther.setMaxLength(50);
        txtAddress.Move(120, 600, 6000, 1200);
        txtAddress.setMultiLine(true);
        txtAddress.setMaxLength(200);
        txtLine.Move(120, 2000, 6000, 315);
        txtLine.setMaxLength(200);
        cmdOther.Move(120, 2600, 1200, 375);
        for (TextBox* box : {&txtOther, &txtAddress, &txtLine})
            box->Change = [this, box] { changes << box->Name(); };
    }

    TextBox txtOther{*this, QStringLiteral("txtOther")};
    TextBox txtAddress{*this, QStringLiteral("txtAddress")};
    TextBox txtLine{*this, QStringLiteral("txtLine")};
    CommandButton cmdOther{*this, QStringLiteral("cmdOther")};
    QStringList changes;
};

QString letters(int count, QChar from = QLatin1Char('a'))
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(from.unicode() + i % 26);
    return s;
}

}  // namespace lengthnotetest

using namespace lengthnotetest;

TEST_F(FormsFixture, TypingPastTheLengthIsNotedAndWhatFitsOfAPasteIsTaken)
{
    auto& f = Default<frmLengths>();
    f.Show();
    formstest::activate(f);
    QClipboard* clipboard = QGuiApplication::clipboard();

    struct Case {
        const char* what;
        TextBox* box;
        QString before;   // the box's text, the caret at its end
        QString pasted;   // empty: `typed` is typed key by key
        QString typed;
        QString kept;
        int leftOut;
    };
    const QString fifty = letters(50);
    const QString address = letters(253);
    const QString thaiAddress = letters(253, QChar(0x0E01));  // Thai letters from ก
    const Case cases[] = {
        {"a 51-character paste into an empty 50-character box", &f.txtOther, {}, letters(51), {}, fifty, 1},
        {"a paste into a box that is nearly full", &f.txtOther, letters(45), QStringLiteral("0123456789"), {},
         letters(45) + QStringLiteral("01234"), 5},
        {"a key into a full box", &f.txtOther, fifty, {}, QStringLiteral("z"), fifty, 1},
        {"a 253-character address typed into a 200-character box", &f.txtAddress, {}, {}, address, address.left(200),
         53},
        {"a 253-character Thai paste into a 200-character multi-line box", &f.txtAddress, {}, thaiAddress, {},
         thaiAddress.left(200), 53},
        {"a 253-character line typed into a 200-character box", &f.txtLine, {}, {}, address, address.left(200), 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxnote::hide();
        c.box->setText(c.before);
        c.box->SetFocus();
        c.box->setSelStart(int(c.before.size()));
        QApplication::processEvents();
        f.changes.clear();
        if (!c.pasted.isEmpty()) {
            clipboard->setText(c.pasted);
            formstest::key(*c.box, Qt::Key_V, Qt::ControlModifier);
        } else {
            formstest::type(*c.box, c.typed);
        }
        QApplication::processEvents();
        EXPECT_EQ(c.box->Text(), c.kept);
        EXPECT_EQ(boxnote::shown(), QStringLiteral("ช่องนี้ใส่ได้ไม่เกิน %1 ตัวอักษร: ไม่ได้ใส่ %2 ตัวอักษรที่เกิน")
                                        .arg(c.box->MaxLength())
                                        .arg(c.leftOut));
        // A change is told only when something was taken.
        EXPECT_EQ(f.changes.isEmpty(), c.kept == c.before);
    }

    SCOPED_TRACE("what fits is taken without a note; code sets any length");
    boxnote::hide();
    f.txtOther.setText(QString());
    formstest::type(f.txtOther, QStringLiteral("abc"));
    EXPECT_EQ(f.txtOther.Text(), QStringLiteral("abc"));
    EXPECT_EQ(boxnote::shown(), QString());
    f.txtOther.setText(letters(60));
    EXPECT_EQ(f.txtOther.Text(), letters(60));
    EXPECT_EQ(boxnote::shown(), QString());
}

TEST_F(FormsFixture, TheLengthNoteCountsTheKeysOfOneRunOfTyping)
{
    auto& f = Default<frmLengths>();
    f.Show();
    formstest::activate(f);
    const auto note = [](int leftOut) {
        return QStringLiteral("ช่องนี้ใส่ได้ไม่เกิน 50 ตัวอักษร: ไม่ได้ใส่ %1 ตัวอักษรที่เกิน").arg(leftOut);
    };
    const auto fullBox = [&f] {
        boxnote::hide();
        f.txtOther.setText(letters(50));
        f.txtOther.SetFocus();
        f.txtOther.setSelStart(50);
        QApplication::processEvents();
    };

    SCOPED_TRACE("keys typed on while the note shows add to it");
    fullBox();
    formstest::type(f.txtOther, QStringLiteral("xyz"));
    EXPECT_EQ(boxnote::shown(), note(3));
    formstest::type(f.txtOther, QStringLiteral("xy"));
    EXPECT_EQ(boxnote::shown(), note(5));

    SCOPED_TRACE("a run ends when text is taken");
    formstest::key(f.txtOther, Qt::Key_Backspace);
    formstest::type(f.txtOther, QStringLiteral("abc"));
    EXPECT_EQ(f.txtOther.Text(), letters(49) + QStringLiteral("a"));
    EXPECT_EQ(boxnote::shown(), note(2));

    SCOPED_TRACE("a run ends when the note has gone");
    boxnote::hide();
    formstest::type(f.txtOther, QStringLiteral("q"));
    EXPECT_EQ(boxnote::shown(), note(1));

    SCOPED_TRACE("a run ends when the box is left");
    formstest::type(f.txtOther, QStringLiteral("qq"));
    EXPECT_EQ(boxnote::shown(), note(3));
    f.cmdOther.SetFocus();
    QApplication::processEvents();
    f.txtOther.SetFocus();
    f.txtOther.setSelStart(50);
    QApplication::processEvents();
    formstest::type(f.txtOther, QStringLiteral("q"));
    EXPECT_EQ(boxnote::shown(), note(1));
}

// The note is about typing: once the box takes no more (disabled, as a
// record's Cancel leaves it, locked, or gone with its window) the note goes
// at once; a note of another box stays.
TEST_F(FormsFixture, TheLengthNoteGoesWhenItsBoxTakesNoMoreTyping)
{
    struct Case {
        const char* what;
        std::function<void(frmLengths&)> end;
        bool goes;
    };
    const Case cases[] = {
        {"the box disabled", [](frmLengths& f) { f.txtOther.setEnabled(false); }, true},
        {"the box locked", [](frmLengths& f) { f.txtOther.setLocked(true); }, true},
        {"the window hidden", [](frmLengths& f) { f.Hide(); }, true},
        {"another box disabled", [](frmLengths& f) { f.txtLine.setEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& f = Default<frmLengths>();
        f.Show();
        formstest::activate(f);
        f.txtOther.setText(letters(50));
        f.txtOther.SetFocus();
        f.txtOther.setSelStart(50);
        QApplication::processEvents();
        formstest::type(f.txtOther, QStringLiteral("z"));
        ASSERT_EQ(boxnote::shown(), QStringLiteral("ช่องนี้ใส่ได้ไม่เกิน 50 ตัวอักษร: ไม่ได้ใส่ 1 ตัวอักษรที่เกิน"));
        c.end(f);
        QApplication::processEvents();
        EXPECT_EQ(boxnote::shown().isEmpty(), c.goes);
        boxnote::hide();
        forms::Unload(f);
    }
}
