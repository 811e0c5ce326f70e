// The cheque template window from its keys: every value its item editor
// and its header hold, typed, applied with "บันทึก", saved and read back
// from the row; a value no box takes refused at "บันทึก" and at Save with a
// Thai message naming the box, the item and what the box takes, the typing
// kept and nothing stored. What is typed is never dropped: it is taken when
// another item is chosen and at Save, and a box of a value the chosen item
// has not is empty and takes no typing.

#include "ChequeTestSupport.h"
#include "RecordTestSupport.h"
#include "TypedKeys.h"

#include "cheques/chequedata/ChequeItemEditor.h"
#include "cheques/windows/frmBank.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/QtBridge.h"
#include "platform/vb/Convert.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace chequetest;
using namespace chequebox;

namespace {

struct TemplateTyping : EngineChequeFixture {
    frmBank& editor()
    {
        run(QStringLiteral("DELETE FROM Bank"));
        addTemplate({});
        frmBank& w = shownWindow<frmBank>();
        toolbar(w, QStringLiteral("Edit"));
        return w;
    }
    // A toolbar button clicked on the screen.
    static void toolbar(frmBank& w, const QString& key)
    {
        recordtest::click(w, key);
        QApplication::processEvents();
    }
    static QString column(const QString& name)
    {
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM Bank WHERE BankID = '0001'").arg(name), *gConnection,
                ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
        return rs.IsEOF() ? QStringLiteral("(no row)") : vb::TextOf(rs.value(0));
    }
    // The item chosen in the editor's list with the arrow keys.
    static void choose(frmBank& w, ChequeItem item)
    {
        auto* list = qobject_cast<QComboBox*>(forms::qtWidget(w.CboField(0)));
        ASSERT_TRUE(list);
        list->setFocus();
        QApplication::processEvents();
        while (list->currentIndex() != int(item)) {
            const int before = list->currentIndex();
            QTest::keyClick(list, before < int(item) ? Qt::Key_Down : Qt::Key_Up);
            QApplication::processEvents();
            if (list->currentIndex() == before)
                break;  // the list was put back
        }
    }
    // Keys typed over a box's whole text; none: the text emptied.
    static void typeInto(forms::TextBox& box, const QString& keys)
    {
        auto* edit = qobject_cast<QLineEdit*>(forms::qtWidget(box));
        ASSERT_TRUE(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(edit->hasFocus()) << box.Name().toStdString();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (keys.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            typedkeys::typeText(edit, keys);
        QApplication::processEvents();
    }
    // Every prompt shown, for a failure's note.
    std::string prompts() const
    {
        QStringList shown;
        for (const vb::MsgBoxRequest& r : msgs.shown())
            shown << r.prompt;
        return shown.join(QLatin1Char('\n')).toStdString();
    }
    static void clickOn(forms::Control& control)
    {
        QTest::mouseClick(forms::qtWidget(control), Qt::LeftButton);
        QApplication::processEvents();
    }
};

// A font name one character longer than its column.
QString fontNameTooLong()
{
    return QString(kFontNameLength + 1, QLatin1Char('F'));
}

}  // namespace

TEST_P(TemplateTyping, EveryBoxOfTheItemEditorStoresWhatIsTypedOrRefusesIt)
{
    const struct Case {
        ChequeItem item;
        int box;
        const char* column;
        const char* shown;    // the stored value the box shows
        const char* typed;    // taken and stored as typed
        QString refused;      // taken by no box
    } cases[] = {
        {ChequeItem::Cross, kEditX, "CrossPosX", "45", "50", QStringLiteral("178")},
        {ChequeItem::Cross, kEditSize, "CrossFontSize", "15", "16", QStringLiteral("0")},
        {ChequeItem::Date, kEditY, "DatePosY", "3", "7", QStringLiteral("90")},
        {ChequeItem::Pay, kEditFont, "PayFont", "AngsanaUPC", "Tahoma", QString()},
        {ChequeItem::Pay, kEditFont, "PayFont", "AngsanaUPC", "Tahoma", fontNameTooLong()},
        {ChequeItem::Bearer, kEditSize, "BearerFontSize", "20", "18", QStringLiteral("100")},
        {ChequeItem::Amt, kEditWidth, "AmtWidth", "54", "60", QStringLiteral("200")},
        {ChequeItem::AmtText, kEditSize, "AmtTextFontSize", "14", "10.5", QStringLiteral("0")},
        {ChequeItem::Company, kEditX, "CompanyPosX", "11", "12", QStringLiteral("999")},
        {ChequeItem::Company, kEditFont, "CompanyFont", "AngsanaUPC", "Cordia New", QString()},
        {ChequeItem::Logo, kEditX, "LogoPosX", "45", "40", QStringLiteral("178")},
        {ChequeItem::Logo, kEditY, "LogoPosY", "45", "30", QStringLiteral("90")},
        {ChequeItem::Logo, kEditWidth, "LogoWidth", "20", "25", QStringLiteral("178")},
        {ChequeItem::Logo, kEditHeight, "LogoHeight", "20", "3", QStringLiteral("90")},
    };
    for (const Case& c : cases) {
        const QString item = ItemCaptions().at(int(c.item));
        SCOPED_TRACE(QStringLiteral("%1, %2, \"%3\"").arg(item, EditCaption(c.box), c.refused).toStdString());
        forget();
        frmBank& w = editor();
        forms::TextBox& box = w.txtLevelData(c.box);

        // Typed, applied, saved: stored as typed.
        choose(w, c.item);
        ASSERT_EQ(w.CboField(0).ListIndex(), int(c.item));
        EXPECT_EQ(box.Text(), QString::fromLatin1(c.shown));
        typeInto(box, QString::fromLatin1(c.typed));
        clickOn(w.CmdField(2));
        EXPECT_TRUE(msgs.shown().empty()) << prompts();
        toolbar(w, QStringLiteral("Save"));
        ASSERT_FALSE(w.PrimaryCLS->IsEditRec()) << prompts();
        EXPECT_EQ(column(QString::fromLatin1(c.column)), QString::fromLatin1(c.typed));

        // A value no box takes: refused at "บันทึก" and at Save, naming the
        // box, the item and what it takes; the typing stays, nothing stored.
        toolbar(w, QStringLiteral("Edit"));
        choose(w, c.item);
        typeInto(box, c.refused);
        msgs.answer(vb::vbOK);
        clickOn(w.CmdField(2));
        ASSERT_EQ(msgs.shown().size(), 1u);
        const QString prompt = msgs.last().prompt;
        EXPECT_EQ(prompt, EditRefusal(c.item, c.box, c.refused));
        EXPECT_TRUE(prompt.startsWith(EditCaption(c.box) + QStringLiteral("ของรายการ \"") + item)) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QStringLiteral("(\"%1\")").arg(c.refused))) << prompt.toStdString();
        EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        EXPECT_EQ(box.Text(), c.refused) << "the typing is kept";
        EXPECT_TRUE(box.HasFocus());
        msgs.answer(vb::vbOK);
        toolbar(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 2u);
        EXPECT_EQ(msgs.last().prompt, prompt);
        EXPECT_TRUE(w.PrimaryCLS->IsEditRec()) << "Save stops";
        EXPECT_EQ(box.Text(), c.refused);
        EXPECT_EQ(column(QString::fromLatin1(c.column)), QString::fromLatin1(c.typed));
        msgs.clear();
    }
}

TEST_P(TemplateTyping, EverySwitchAndHeaderBoxStoresWhatIsClickedOrTyped)
{
    frmBank& w = editor();
    const struct {
        ChequeItem item;
        forms::CheckBox* box;
        const char* column;
        const char* stored;
    } switches[] = {{ChequeItem::AmtText, &w.ChkFontType, "AmtTextFontType", "0"},
                    {ChequeItem::Date, &w.ChkFontType, "DateFontType", "1"},
                    {ChequeItem::Company, &w.chkcompany, "companyStatus", "1"},
                    {ChequeItem::Logo, &w.CheckLogo, "LogoType", "1"}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.column);
        choose(w, s.item);
        ASSERT_TRUE(s.box->Enabled());
        clickOn(*s.box);
        clickOn(w.CmdField(2));
    }
    typeInto(w.txtFieldData(1), QStringLiteral("กรุงไทย สาขาสีลม"));
    typeInto(w.txtFieldData(kPictureBox), QStringLiteral("ktb.bmp"));
    auto* size = qobject_cast<QComboBox*>(forms::qtWidget(w.CboField(3)));
    size->setFocus();
    QTest::keyClick(size, Qt::Key_Down);
    toolbar(w, QStringLiteral("Save"));
    ASSERT_FALSE(w.PrimaryCLS->IsEditRec()) << prompts();
    EXPECT_TRUE(msgs.shown().empty());
    for (const auto& s : switches)
        EXPECT_EQ(column(QString::fromLatin1(s.column)), QString::fromLatin1(s.stored)) << s.column;
    EXPECT_EQ(column(QStringLiteral("BankName")), QStringLiteral("กรุงไทย สาขาสีลม"));
    EXPECT_EQ(column(QStringLiteral("BankChequeImg")), QStringLiteral("ktb.bmp"));
    EXPECT_EQ(column(QStringLiteral("ChequeSize")), QStringLiteral("1"));
}

// A box, arrow, button or switch of a value the chosen item has not is
// empty and takes no typing: the logo has no font, size or bold, a text
// item no height.
TEST_P(TemplateTyping, ABoxOfAValueTheItemHasNotTakesNoTyping)
{
    frmBank& w = editor();
    for (int k = 0; k < int(ItemCaptions().size()); ++k) {
        const auto item = ChequeItem(k);
        SCOPED_TRACE(ItemCaptions().at(k).toStdString());
        choose(w, item);
        for (const EditBox& e : kEditBoxes) {
            SCOPED_TRACE(e.caption);
            const bool has = EditedBox(item, e.box).has_value();
            EXPECT_EQ(w.txtLevelData(e.box).Enabled(), has);
            if (e.upDown != 0) {
                EXPECT_EQ(w.UpDown(e.upDown).Enabled(), has);
            }
            if (!has) {
                EXPECT_EQ(w.txtLevelData(e.box).Text(), QString());
            }
        }
        EXPECT_EQ(w.CmdField(1).Enabled(), item != ChequeItem::Logo) << "the font dialog";
        EXPECT_EQ(w.ChkFontType.Enabled(), item != ChequeItem::Logo);
        EXPECT_EQ(w.CheckLogo.Enabled(), item == ChequeItem::Logo);
        EXPECT_EQ(w.chkcompany.Enabled(), item == ChequeItem::Company);
    }
}

// What is typed is taken when another item is chosen and at Save, as
// "บันทึก" takes it; refused, the list goes back to the item, the typing
// kept.
TEST_P(TemplateTyping, TypingIsTakenWhenAnotherItemIsChosenAndAtSave)
{
    frmBank& w = editor();
    choose(w, ChequeItem::Logo);
    typeInto(w.txtLevelData(kEditHeight), QStringLiteral("3"));
    choose(w, ChequeItem::Date);
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(w.txtFieldData(kLogoHeight).Text(), QStringLiteral("3"));
    typeInto(w.txtLevelData(kEditX), QStringLiteral("100"));
    toolbar(w, QStringLiteral("Save"));
    ASSERT_FALSE(w.PrimaryCLS->IsEditRec()) << prompts();
    EXPECT_EQ(column(QStringLiteral("LogoHeight")), QStringLiteral("3"));
    EXPECT_EQ(column(QStringLiteral("DatePosX")), QStringLiteral("100"));

    toolbar(w, QStringLiteral("Edit"));
    choose(w, ChequeItem::Pay);
    typeInto(w.txtLevelData(kEditY), QStringLiteral("95"));
    msgs.answer(vb::vbOK);
    choose(w, ChequeItem::Bearer);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, EditRefusal(ChequeItem::Pay, kEditY, QStringLiteral("95")));
    EXPECT_EQ(w.CboField(0).ListIndex(), int(ChequeItem::Pay)) << "the list goes back to the item";
    EXPECT_EQ(w.txtLevelData(kEditY).Text(), QStringLiteral("95"));
    EXPECT_EQ(w.txtFieldData(kTextItems[std::size_t(ChequeItem::Pay)].y).Text(), QStringLiteral("19"));
}

INSTANTIATE_TEST_SUITE_P(Engines, TemplateTyping, bothEngines(), engineCaseName);
