// A new user's PND2 month, start to end on the shipped layouts: two
// individual payees entered in the payee window, the return opened from
// the menu, every payee added, types, rates, amounts and a bank account
// typed in their cells, a surcharge, the totals read, the save answered
// Yes to printing (cover and pages open and agree with the return); then
// the year's PND2K opened from the menu, the month imported, saved and
// printed.

#include "Pnd2WindowTestSupport.h"

#include "core/startup/MenuRegistry.h"
#include "core/values/Money.h"
#include "masterdata/windows/frmPuTukHark.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd2/Pnd2Windows.h"

#include <initializer_list>
#include <utility>

namespace {

using B = Pnd2Boxes;

struct Pnd2WalkThrough : pnd2test::Pnd2WindowFixture {
    void setUpOn(TestEngine engine) override
    {
        Pnd2WindowFixture::setUpOn(engine);
        // A new user: no payees yet.
        run(QStringLiteral("DELETE FROM PUTUKHARK"));
    }

    // A person entered and saved in the payee window.
    void enterPayee(frmPuTukHark& w, const QString& name, const QString& cardId)
    {
        certtest::click(w, QStringLiteral("Add"));
        w.txtFieldData(1).setText(name);
        w.txtFieldData(3).setText(cardId);
        w.txtFieldData(4).setText(QStringLiteral("1 ถนนสุขุมวิท กรุงเทพมหานคร"));
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << (msgs.shown().empty() ? "" : msgs.last().prompt.toStdString());
    }
    template <class W>
    static W& openFromTheMenu(const QString& name)
    {
        const WindowOpener open = MenuWindowOpener(name);
        EXPECT_TRUE(open);
        open();
        const std::vector<W*> shown = loadedWindows<W>();
        if (shown.empty())
            throw std::runtime_error("the menu opened no window");
        return *shown.front();
    }
    static int rowOf(LineEntryReturnEditor& w, const QString& name)
    {
        const LineTable& t = w.lines().table();
        for (int line = 0; line < t.lineCount(); ++line) {
            if (t.shownText(line, w.lines().data().keyColumn) == name)
                return lineGridRow(line);
        }
        return -1;
    }
    // Types `text` into the in-cell editor of the cell, then leaves it.
    static void typeInCell(LineEntryReturnEditor& w, int row, int column, const QString& editor, const QString& text)
    {
        w.MSHFlexGrid1.setRow(row);
        w.MSHFlexGrid1.setCol(column);
        w.MSHFlexGrid1.Click();
        auto& box = static_cast<forms::TextBox&>(w.cellEditor(editor));
        ASSERT_TRUE(box.Visible()) << editor.toStdString();
        box.setText(text);
        w.MSHFlexGrid1.setCol(w.lines().data().keyColumn);
        w.MSHFlexGrid1.Click();
        box.LostFocus();
    }
    // The cover's objects hold these texts, and nothing on it is cut.
    static void expectPrinted(ReportViewerWindow& viewer,
                              std::initializer_list<std::pair<const char*, const char*>> printed)
    {
        reports::Report& cover = viewer.Report();
        for (const auto& [object, text] : printed)
            EXPECT_EQ(cover.text(QString::fromLatin1(object)), QString::fromUtf8(text)) << object;
        EXPECT_TRUE(cover.cuts().empty());
    }
    static QStringList storedLines(const QString& table, const QString& id)
    {
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM %1 WHERE PND_ID = ? ORDER BY employee_name").arg(table), *gConnection,
                ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(id)});
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList fields;
            for (const char* f : {"PND_TYPE", "employee_name", "Rate_pase", "bank_book"})
                fields << vb::TextOf(rs.value(QString::fromLatin1(f)));
            for (const char* f : {"salary_total", "employee_total"})
                fields << Money(vb::CCur(rs.value(QString::fromLatin1(f)))).format();
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }
};

}  // namespace

TEST_F(Pnd2WalkThrough, ANewUsersMonthFromThePayeesToThePrintThenTheYearFromItsMonths)
{
    // Two people the company pays: royalties to one, interest to the other.
    frmPuTukHark& payees = shownWindow<frmPuTukHark>();
    enterPayee(payees, QStringLiteral("นาย หนึ่ง"), QStringLiteral("3100100000011"));
    enterPayee(payees, QStringLiteral("นาง สอง"), QStringLiteral("3100100000022"));
    forms::Unload(payees);

    registerPnd2Windows();
    frmPND2& w = openFromTheMenu<frmPND2>(QStringLiteral("frmPND2"));
    ASSERT_EQ(w.CboEmployee.ListCount(), 3);  // every payee, then the two
    addReturnOfAll(w);

    namespace C = pnd2lines;
    const int first = rowOf(w, QStringLiteral("นาย หนึ่ง"));
    const int second = rowOf(w, QStringLiteral("นาง สอง"));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // The interest is of type 2, the royalties stay of type 1.
    w.MSHFlexGrid1.setRow(first);
    w.MSHFlexGrid1.setCol(C::ColType);
    w.MSHFlexGrid1.Click();
    static_cast<forms::ComboBox&>(w.cellEditor(QStringLiteral("CboType"))).setListIndex(1);
    EXPECT_EQ(w.lines().table().shownText(gridRowLine(first), C::ColType), QStringLiteral("ประเภท 2"));
    typeInCell(w, first, C::ColRate, QStringLiteral("TextRate"), QStringLiteral("15"));
    typeInCell(w, first, C::ColIncome, QStringLiteral("TextSalary"), QStringLiteral("1000"));
    typeInCell(w, first, C::ColTax, QStringLiteral("TextPase"), QStringLiteral("150"));
    typeInCell(w, first, C::ColBank, QStringLiteral("TextBank"), QStringLiteral("123-4-56789-0"));
    typeInCell(w, second, C::ColRate, QStringLiteral("TextRate"), QStringLiteral("15"));
    typeInCell(w, second, C::ColIncome, QStringLiteral("TextSalary"), QStringLiteral("500.5"));
    typeInCell(w, second, C::ColTax, QStringLiteral("TextPase"), QStringLiteral("75.08"));
    EXPECT_EQ(w.lines().table().shownText(gridRowLine(second), C::ColIncome), QStringLiteral("500.50"));
    w.setText(B::BoxSurcharge, QStringLiteral("100"));

    // The totals: a line of each type, both together, and the surcharge on top.
    const std::pair<int, const char*> totals[] = {
        {B::BoxFirstTypeTotal, "1"},     {B::BoxFirstTypeTotal + 1, "500.50"},   {B::BoxFirstTypeTotal + 2, "75.08"},
        {B::BoxFirstTypeTotal + 3, "1"}, {B::BoxFirstTypeTotal + 4, "1,000.00"}, {B::BoxFirstTypeTotal + 5, "150.00"},
        {B::BoxAllCount, "2"},           {B::BoxAllIncome, "1,500.50"},          {B::BoxAllTax, "225.08"},
        {B::BoxGrandTotal, "325.08"},
    };
    for (const auto& [box, text] : totals)
        EXPECT_EQ(w.text(box), QString::fromLatin1(text)) << "box " << box;

    // Saved, and Yes to printing: the cover and the one page of lines.
    msgs.answer(vb::vbYes);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(storedLines(QStringLiteral("PND2_DETAIL"), w.text(B::BoxId)),
              (QStringList{QStringLiteral("1|นาง สอง|15.00||500.50|75.08"),
                           QStringLiteral("2|นาย หนึ่ง|15.00|123-4-56789-0|1,000.00|150.00")}));
    std::vector<ReportViewerWindow*> shown = viewers();
    ASSERT_EQ(shown.size(), 2u) << (msgs.shown().empty() ? std::string() : msgs.last().prompt.toStdString());
    EXPECT_EQ(shown[0]->Name(), QStringLiteral("frmPrintPND2Head"));
    EXPECT_EQ(shown[1]->Name(), QStringLiteral("frmPrintPND2Detail"));
    expectPrinted(*shown[0], {{"TextAmount11", "1"},    {"TextAmount12", "500"},   {"TextAmount12c", "50"},
                              {"TextAmount21", "1"},    {"TextAmount22", "1,000"}, {"TextAmount23", "150"},
                              {"TextGAmount1", "2"},    {"TextGAmount3", "225"},   {"TextGAmount3c", "08"},
                              {"TextOther", "100"},     {"TextOther2", "00"},      {"TextTotal", "325"},
                              {"TextTotal2", "08"},     {"TextPages", "2"},        {"TextPayName", "นาง ผู้ลงนาม"}});
    // A page for each income type.
    EXPECT_EQ(shown[1]->Report().pageCount(), 2);
    EXPECT_TRUE(shown[1]->Report().cuts().empty());

    // The year: its PND2K opened from the menu, the month's lines imported
    // (type 1 is not filed yearly), saved and printed.
    frmPND2K& year = openFromTheMenu<frmPND2K>(QStringLiteral("frmPND2K"));
    addReturnOfAll(year);
    msgs.answer(vb::vbYes);  // empty the grid first
    year.CmdImport.Click();
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("ต้องการลบข้อมูลในตารางก่อนหรือไม่ "));
    const LineTable& lines = year.lines().table();
    ASSERT_EQ(lines.lineCount(), 1);
    EXPECT_EQ(lines.shownText(0, C::KColName), QStringLiteral("นาย หนึ่ง"));
    EXPECT_EQ(lines.shownText(0, C::KColType), QStringLiteral("ประเภท 2"));
    EXPECT_EQ(lines.shownText(0, C::KColIncome), QStringLiteral("1,000.00"));
    EXPECT_EQ(year.text(B::BoxAllTax), QStringLiteral("150.00"));
    msgs.answer(vb::vbYes);
    certtest::click(year, QStringLiteral("Save"));
    ASSERT_EQ(year.PrimaryCLS->mode(), RecordMode::Browse) << msgs.last().prompt.toStdString();
    EXPECT_EQ(storedLines(QStringLiteral("PND2K_DETAIL"), year.text(B::BoxId)),
              QStringList{QStringLiteral("2|นาย หนึ่ง|15.00|123-4-56789-0|1,000.00|150.00")});
    shown = viewers();
    ASSERT_EQ(shown.size(), 4u) << msgs.last().prompt.toStdString();
    EXPECT_EQ(shown[2]->Name(), QStringLiteral("frmPrintPND2KHead"));
    EXPECT_EQ(shown[3]->Name(), QStringLiteral("frmPrintPND2KDetail"));
    expectPrinted(*shown[2], {{"TextAmount21", "1"},
                              {"TextAmount22", "1,000"},
                              {"TextAmount23", "150"},
                              {"TextGAmount3", "150"},
                              {"TextTotalThai", "***หนึ่งร้อยห้าสิบบาทถ้วน***"},
                              {"TextPT1", "พื้นที่ ก"},
                              {"TextPages", "1"}});
    EXPECT_EQ(shown[3]->Report().pageCount(), 1);
    EXPECT_TRUE(shown[3]->Report().cuts().empty());
}
