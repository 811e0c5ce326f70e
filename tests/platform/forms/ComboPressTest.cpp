// A mouse press opens a combo's list, whatever kind of combo it is: on the
// arrow of every kind, and anywhere on a pick-only one. Enter opens an empty
// data combo's list.
#include "FormsTestSupport.h"
#include "TestDatabase.h"

#include "platform/forms/Adodc.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/TextBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

using namespace forms;
using formstest::FormsFixture;

namespace {

// A database with one table and two names. The options come from a static function because the
// base class needs them before this object's own part exists.
class NamesDatabase : public TestDatabase {
public:
    NamesDatabase() : TestDatabase(Names()) {}

private:
    static Options Names()
    {
        Options o;
        // Empties the list of script files, leaving the inline SQL below to set up the data.
        o.sqlFiles.clear();
        o.sql = QStringLiteral("CREATE TABLE PERSON (NAME VARCHAR(100) COLLATE NOCASE);"
                               "INSERT INTO PERSON VALUES ('กนกพร ศรีสุข');"
                               "INSERT INTO PERSON VALUES ('สมชาย ใจดี');");
        return o;
    }
};

// Two data combos on the left and two plain ones on the right, one of each pair taking typing and
// the other pick-only. It needs a connection string, so the tests make it with New and an
// argument. Adodc1 is declared above the data combos that point to it, so it is destroyed after
// them.
class frmCombos : public Form {
public:
    explicit frmCombos(const QString& connection) : Form(QStringLiteral("frmCombos"))
    {
        Move(0, 0, 6000, 3000);
        txtFirst.Move(120, 120, 2000, 315);
        Adodc1.setConnectionString(connection);
        Adodc1.setRecordSource(QStringLiteral("select NAME from PERSON order by NAME"));
        Adodc1.setVisible(false);
        int top = 540;
        for (DataCombo* c : {&dcboTyped, &dcboPicked}) {
            c->Move(120, top, 3000, 315);
            c->setRowSource(&Adodc1);
            c->setListField(QStringLiteral("NAME"));
            top += 420;
        }
        dcboPicked.setStyle(DataCombo::dbcDropdownList);
        for (ComboBox* c : {&cboTyped, &cboPicked}) {
            // After the first loop top is 1380, and taking off its two steps of 420 gives 540
            // again. The plain combos thus line up with the data combos, at 540 and 960.
            c->Move(3300, top - 840, 2400, 315);
            c->AddItems(QStringList{QStringLiteral("มกราคม"), QStringLiteral("กุมภาพันธ์")});
            top += 420;
        }
        cboPicked.setStyle(vbComboDropdownList);
        // Heard on this combo alone, to tell the Enter it keeps for its list from the one it
        // passes on.
        dcboTyped.KeyPress = [this](int& KeyAscii) { keysHeard << KeyAscii; };
    }
    TextBox txtFirst{*this, QStringLiteral("txtFirst")};
    Adodc Adodc1{*this, QStringLiteral("Adodc1")};
    DataCombo dcboTyped{*this, QStringLiteral("dcboTyped")};
    DataCombo dcboPicked{*this, QStringLiteral("dcboPicked")};
    ComboBox cboTyped{*this, QStringLiteral("cboTyped")};
    ComboBox cboPicked{*this, QStringLiteral("cboPicked")};
    QList<int> keysHeard;  // the typing data combo's KeyPress
};

QComboBox* comboOf(Control& c)
{
    // The cast is unchecked, so pass only a control whose widget is a QComboBox.
    return static_cast<QComboBox*>(qtWidget(c));
}

// Asks the style where it draws the arrow, so the press lands on it under whatever style the tests
// run. The rectangle is in the combo's own coordinates, as the mouse calls expect.
QRect arrowOf(QComboBox* c)
{
    QStyleOptionComboBox option;
    option.initFrom(c);
    // initFrom() fills in what all widgets share, such as the size and state; whether the combo is
    // editable must be added by hand, since a style may lay out the two kinds differently.
    option.editable = c->isEditable();
    option.subControls = QStyle::SC_All;
    return c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, c);
}

// A press held a moment and its release where it was pressed.
void pressAndRelease(QComboBox* c, QPoint at)
{
    QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, at);
    // Gives the list time to open on the press alone. The release follows 150 ms later and must
    // not close it again.
    QApplication::processEvents();
    QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, at, 150);
    QApplication::processEvents();
}

}  // namespace

TEST_F(FormsFixture, APressOnAComboOpensItsListAndTheReleaseLeavesItOpen)
{
    NamesDatabase db;
    auto& f = New<frmCombos>(db.connectionString());
    f.Show();
    formstest::activate(f);

    enum class Where { Arrow, Body };
    struct Case {
        const char* what;
        // A reference to the common base lets data combos and plain ones share one table.
        Control& control;
        Where where;
    } cases[] = {
        {"a data combo that takes typing, on its arrow", f.dcboTyped, Where::Arrow},
        {"a pick-only data combo, on its arrow", f.dcboPicked, Where::Arrow},
        {"a pick-only data combo, on its body", f.dcboPicked, Where::Body},
        {"a combo that takes typing, on its arrow", f.cboTyped, Where::Arrow},
        {"a pick-only combo, on its arrow", f.cboPicked, Where::Arrow},
        {"a pick-only combo, on its body", f.cboPicked, Where::Body},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QComboBox* box = comboOf(c.control);
        // Each press comes from another control holding the focus.
        qtWidget(f.txtFirst)->setFocus();
        QApplication::processEvents();
        // The list must start closed, or finding it open after the press would prove nothing.
        ASSERT_FALSE(box->view()->isVisible());
        // The body point is 8 pixels in from the left edge at half height, away from an arrow on
        // the right.
        const QPoint at = c.where == Where::Arrow ? arrowOf(box).center() : QPoint(8, box->height() / 2);
        pressAndRelease(box, at);
        EXPECT_TRUE(box->view()->isVisible());
        box->hidePopup();
        QApplication::processEvents();
        // Closed, the list leaves the focus on its combo.
        EXPECT_TRUE(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()));
    }
}

TEST_F(FormsFixture, EnterInAnEmptyTypingDataComboOpensItsListAndWithATextIsTheWindowsKey)
{
    NamesDatabase db;
    auto& f = New<frmCombos>(db.connectionString());
    f.Show();
    formstest::activate(f);
    QComboBox* box = comboOf(f.dcboTyped);
    f.dcboTyped.SetFocus();
    QApplication::processEvents();

    // Asked for afresh before each key, because the focus may pass to the list when it opens and
    // back to the combo when it closes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(box->view()->isVisible()) << "the empty combo's list opened";
    EXPECT_TRUE(f.keysHeard.isEmpty()) << "the window did not hear that Enter";
    // Home then Enter in the open list picks the first row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(box->view()->isVisible());
    // The query sorts by NAME, so row 0 is the name beginning with ก, and picking it gives the
    // combo the text that the last step needs.
    EXPECT_EQ(f.dcboTyped.Text(), f.dcboTyped.List(0));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(box->view()->isVisible()) << "with a text, Enter opens nothing";
    // Three Enters were pressed and one was heard: the first opened the list, the second picked a
    // row, and the third, with a text in the box, reached KeyPress.
    EXPECT_EQ(f.keysHeard, QList<int>{vbKeyReturn});
}
