// A new user's social-security forms, start to end on the shipped program
// folder, every window reached from the main window's menu: an SPS1-03/1
// form of two employees with both workplaces typed into their editors and a
// start date picked from the calendar, saved and printed; an SPS6-09 form
// whose employee was dismissed (reason 3), saved and printed; then the
// year's monthly summary on the shipped layout.
#include "AdminLogin.h"
#include "MenuAction.h"
#include "StoredRows.h"
#include "ShellTestFolder.h"

#include "core/lookup/frmMonth.h"
#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/frmMain.h"
#include "socialsecurity/members/TwinFormMembers.h"
#include "socialsecurity/menu/SocialSecurityWindows.h"
#include "socialsecurity/twins/TwinLines.h"
#include "socialsecurity/window/frmPrintSPSSummary.h"
#include "socialsecurity/twinwindows/frmSPS1031.h"
#include "socialsecurity/twinwindows/frmSPS609.h"

#include <QAbstractButton>
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The window of this name that is shown, or null.
template <class W>
W* shown(const QString& name)
{
    // Forms come from the registry rather than from the menu call, so a window that is loaded but
    // hidden is passed over. A form with the right name but another type also gives null through
    // the cast, so a caller's null check covers both cases.
    for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
        if (f->Name() == name && f->Visible())
            return dynamic_cast<W*>(f);
    }
    return nullptr;
}

// Thai text typed key by key into the widget (QTest types ASCII only).
void typeKeys(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        // The letter travels in the event's text, not in its key code: Thai letters go out as
        // Key_unknown, and just the space has a real key.
        QKeyEvent press(QEvent::KeyPress, ch == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier,
                        QString(ch));
        // sendEvent delivers the event before it returns, so a caller can check the grid cell
        // directly after typeKeys without running the event loop.
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// The visible print viewers in the registry's order. saveAndPrint and the reprint check take the
// last entry as the newest, so this order must not be changed by sorting.
std::vector<ReportViewerWindow*> viewers()
{
    std::vector<ReportViewerWindow*> out;
    for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
        if (auto* v = dynamic_cast<ReportViewerWindow*>(f); v && v->Visible())
            out.push_back(v);
    }
    return out;
}

// The texts a rendered page shows, top to bottom and left to right, the
// texts of one line joined by "|".
QStringList pageLines(reports::Report& report, int page)
{
    // The outer key is twice the top, rounded, so texts at nearly the same height share a line:
    // tops 10.0 and 10.2 both give 20, while 10.3 gives 21. The inner map sorts by the left edge,
    // and a second text at the same key and left edge replaces the first.
    std::map<int, std::map<double, QString>> lines;
    for (const reports::DrawItem& item : report.page(page).items) {
        if (item.kind == reports::DrawKind::Text && !item.text.isEmpty())
            lines[qRound(item.rect.top() * 2)][item.rect.left()] = item.text;
    }
    QStringList out;
    for (const auto& [top, texts] : lines) {
        QStringList line;
        for (const auto& [left, text] : texts)
            line << text;
        out << line.join(QLatin1Char('|'));
    }
    return out;
}

// The fixture for the walk: a program folder filled with one company and four employees, the main
// window opened on it, and helpers that work the windows through their Qt widgets. Message boxes
// and dialogs are answered from scripts, and an answer must be queued before the click that raises
// the box.
class SpsTwinsWalkThrough : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerSocialSecurityWindows();
        // The company's details as its window keeps them, and four employees:
        // the managing director who signs, and three insured.
        folder.run(QStringLiteral(
            "UPDATE Company SET COMPANY_NAME = 'บริษัท นายจ้าง จำกัด', COMPANY_BRANCH = '00002', BRANCH = 'สาขา 2', "
            "COMPANY_ADDR1 = 'อาคาร ก', COMPANY_ADDR4 = '99', COMPANY_ADDR6 = 'สุขุมวิท 21', "
            "COMPANY_ADDR7 = 'สุขุมวิท', COMPANY_ADDR8 = 'คลองเตยเหนือ', COMPANY_ADDR9 = 'วัฒนา', "
            "COMPANY_ADDR10 = 'กรุงเทพมหานคร', COMPANY_POSTCODE = '10110', COMPANY_PHONE = '02-111-2222', "
            "BOOKBANK = '1234567890', BOOKBRANCH = '000001', PSP_RATE = '5', "
            "PSP_RATE2 = '5', PSP_RATE_COMPANY = 5, PSP_LOWSALARY = '1650', PSP_HIGHSALARY = '15000'"));
        // The signer has IS_PSK '0', unlike the three employees after her. Her position is stored
        // here because the print is later expected to show it beside her name.
        folder.run(QStringLiteral(
            "INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION, IS_PSK) VALUES ('E0', 'นาง ผู้ลงนาม', "
            "'กรรมการผู้จัดการ', '0')"));
        // The three salaries lie on different sides of the company's limits of 1650 and 15000:
        // 1000 is below the lower one, 9870 between them and 20000 above the upper one.
        folder.run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, CARDID, SALARY, IS_PSK) VALUES "
                                  "('E1', 'นาย หนึ่ง', '3100100000001', 1000, '1')"));
        folder.run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, CARDID, SALARY, IS_PSK) VALUES "
                                  "('E2', 'นาง สอง', '3100100000002', 9870, '1')"));
        folder.run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, CARDID, SALARY, IS_PSK) VALUES "
                                  "('E3', 'นางสาว สาม', '3100100000003', 20000, '1')"));
        // The main window opens after the rows are stored, so whatever is opened from it finds the
        // company and the employees in place.
        main = &ShowMainAsAdmin(folder);
    }
    void TearDown() override
    {
        // This runs after a failed test too. The windows close first and the global report
        // recordset is dropped after them, so that it does not carry over into a later test.
        CloseMainAsAdmin();
        gReportRecordset.reset();
    }

    // The entry chosen from the main window's menu bar, through Qt.
    void choose(const char* item)
    {
        // A failed ASSERT leaves this helper but not the test that called it. The test therefore
        // asserts after each choice that the expected window is shown.
        const forms::Menu* entry = main->MenuItem(QString::fromLatin1(item));
        ASSERT_TRUE(entry) << item;
        ASSERT_TRUE(entry->Enabled()) << item;
        // The menu item supplies the caption, and the Qt action is looked up by that caption from
        // the menu bar's top-level actions. Triggering the action tests the link from the Qt menu
        // to the window as well.
        QAction* action =
            menuAction(forms::qtWidget(*main)->findChild<QMenuBar*>()->actions(), entry->Caption());
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    // A toolbar button of the window clicked as the user clicks it.
    static void click(TwinLinesForm& w, const QString& key)
    {
        // The button is found by its Qt object name, which must equal the toolbar key.
        auto* button = forms::qtWidget(w.Toolbar)->findChild<QToolButton*>(key);
        ASSERT_NE(button, nullptr) << key.toStdString();
        // Qt ignores click() on a disabled button, so without this check the failure would show up
        // later and in a less obvious place.
        ASSERT_TRUE(button->isEnabled()) << key.toStdString() << " is disabled";
        button->click();
    }
    // A click of the mouse in the middle of a grid cell, through Qt.
    static void clickCell(TwinLinesPanel& panel, int row, int column)
    {
        // Pending layout and paint events are handled first, because visualRect below measures the
        // grid as it is laid out at that moment.
        QApplication::processEvents();
        auto* view = static_cast<QTableView*>(forms::qtWidget(panel.MSHFlexGrid1));
        // The caller counts rows as the grid does, headings included, while the model starts below
        // them. With one fixed row, grid row 1 is model row 0. Columns are not shifted.
        const QRect cell = view->visualRect(view->model()->index(row - panel.MSHFlexGrid1.FixedRows(), column));
        // A cell scrolled out of view has its rectangle outside the viewport, and a click there
        // would not reach it.
        ASSERT_TRUE(view->viewport()->rect().contains(cell.center())) << row << ", " << column;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        // The row alone is checked, since a click may move the current column: picking a date in
        // column 4 leaves it at column 8.
        EXPECT_EQ(panel.MSHFlexGrid1.Row(), row);
    }
    static void addEmployee(TwinLinesPanel& panel, const QString& name)
    {
        // A name that is not in the list selects nothing, and the check on the box's text below
        // then stops the helper before Add is clicked.
        for (int i = 0; i < panel.CboEmployee.ListCount(); ++i) {
            if (panel.CboEmployee.List(i) == name)
                panel.CboEmployee.setListIndex(i);
        }
        ASSERT_EQ(panel.CboEmployee.Text(), name);
        auto* add = qobject_cast<QAbstractButton*>(forms::qtWidget(panel.CmdAdd));
        ASSERT_NE(add, nullptr);
        add->click();
    }
    // Add, and the signer picked.
    static void newForm(TwinLinesForm& w)
    {
        click(w, QStringLiteral("Add"));
        w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
        // The tab is brought forward before any line is touched, since clickCell sends real mouse
        // clicks and needs the grid laid out and visible.
        w.SSTab1.setTab(1);
    }
    // Saved, and Yes to printing: the print's viewer.
    ReportViewerWindow* saveAndPrint(TwinLinesForm& w)
    {
        // The count is taken before saving, so the new viewer is recognised even when those of
        // earlier prints are still open.
        const size_t before = viewers().size();
        // Earlier messages are cleared so that the count of one below covers this save alone. The
        // Yes is queued before the click because the question comes up while the click is still
        // running.
        msgs.clear();
        msgs.answer(vb::vbYes);
        click(w, QStringLiteral("Save"));
        // This helper returns a pointer, so it uses EXPECT: gtest's ASSERT needs a function
        // returning void. Execution goes on after a failure, hence the guard before front() below.
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(msgs.shown().size(), 1u);
        if (!msgs.shown().empty()) {
            EXPECT_EQ(msgs.shown().front().prompt, QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "));
        }
        const std::vector<ReportViewerWindow*> now = viewers();
        EXPECT_EQ(now.size(), before + 1);
        // Null unless exactly one viewer was added, so the test must check the result before using
        // it.
        return now.size() == before + 1 ? now.back() : nullptr;
    }
    // The viewer's PDF button, the file named in its dialog (in a folder of
    // the user's: the program folder is refused): the file starts as a PDF
    // does. A copy goes to the folder KESTROVA_PICTURES names, to look at.
    void exportPdf(reports::ReportViewer& viewer, const QString& name)
    {
        const QString path = QDir(saved.path()).filePath(name + QStringLiteral(".pdf"));
        // The path is queued first, because the file dialog is answered from the script during
        // ExportReport.
        dialogs.file(path);
        viewer.ExportReport();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(file.read(5) == "%PDF-") << name.toStdString();
        const QString pictures = qEnvironmentVariable("KESTROVA_PICTURES");
        if (!pictures.isEmpty()) {
            const QString copy = QDir(pictures).filePath(QStringLiteral("kestrova-") + name + QStringLiteral(".pdf"));
            // QFile::copy refuses to overwrite, so the copy left by an earlier run has to go
            // first.
            QFile::remove(copy);
            QFile::copy(path, copy);
        }
    }
    static QString field(ado::Recordset& rs, const QString& name)
    {
        const vb::Variant v = rs.Fields(name).Value();
        // A Null gets its own text here, so it cannot be mistaken for an empty string. storedRows
        // differs in this: it gives "" for both.
        return v.isNull() ? QStringLiteral("<null>") : vb::CStr(v);
    }

    // Members are destroyed in reverse order, so the scripted dialogs and message boxes go first
    // and the program folder last. The temporary directory removes the exported PDFs with itself.
    ShellTestFolder folder;
    QTemporaryDir saved;
    frmMain* main = nullptr;
    vb::ScriptedMsgBox msgs;
    forms::ScriptedDialogs dialogs;
};

}  // namespace

// One long walk on a single main window, whose parts depend on each other: the viewers left open
// by the two forms are counted again after the reprint, so a part cannot be moved or dropped
// alone.
TEST_F(SpsTwinsWalkThrough, TwoFormsFromTheMenuToTheirPrintsAndTheYearsSummary)
{
    // The Buddhist year is 543 ahead of the Gregorian one, so 29 February 2024 reads 29/02/2567.
    // The last four characters are then the year, here 2567.
    const QString today = twinlines::buddhistDate(QDate::currentDate());
    const QString thisYear = today.right(4);

    // --- SPS1-03/1: two employees who come from other workplaces.
    choose("mnuPSP(2)");
    auto* sps1031 = shown<frmSPS1031>(QStringLiteral("frmSPS1031"));
    ASSERT_NE(sps1031, nullptr);
    TwinLinesPanel& panel = sps1031->linesPanel();
    newForm(*sps1031);
    // Nobody typed the employer: Add has filled it from the company's row.
    EXPECT_EQ(sps1031->txtFieldData(twinform::BoxEmployer).Text(), QStringLiteral("บริษัท นายจ้าง จำกัด"));
    addEmployee(panel, QStringLiteral("นาย หนึ่ง"));
    addEmployee(panel, QStringLiteral("นาง สอง"));
    ASSERT_EQ(panel.CountTickedRows(), 2);

    // The last workplace of the first, typed into its editor; Enter parks.
    clickCell(panel, 1, 3);
    ASSERT_TRUE(panel.TextLastCompanyName->Visible());
    // Typed key by key: each keystroke is in the cell at once.
    QWidget* editor = forms::qtWidget(*panel.TextLastCompanyName);
    editor->setFocus();
    typeKeys(editor, QStringLiteral("บริษัท ก้าวหน้า"));
    // This check comes between two bursts of typing, before Enter, so it fails if the text reaches
    // the cell only when the editor closes.
    EXPECT_EQ(panel.MSHFlexGrid1.TextMatrix(1, 3), QStringLiteral("บริษัท ก้าวหน้า"));
    typeKeys(editor, QStringLiteral(" จำกัด"));
    EXPECT_EQ(panel.MSHFlexGrid1.TextMatrix(1, 3), QStringLiteral("บริษัท ก้าวหน้า จำกัด"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(panel.TextLastCompanyName->Visible());
    // Column 8 is where the current cell is parked once an entry is finished, both after Enter
    // here and after the date pick below.
    EXPECT_EQ(panel.MSHFlexGrid1.Col(), 8);
    // The other workplace of the second; a click elsewhere closes it.
    clickCell(panel, 2, 7);
    ASSERT_TRUE(panel.TextOtherCompanyName->Visible());
    panel.TextOtherCompanyName->setText(QStringLiteral("ร้าน ข้าวมันไก่ สาขา 2"));
    clickCell(panel, 2, 2);
    EXPECT_FALSE(panel.TextOtherCompanyName->Visible());
    // The first one's start date from the calendar: 29 February 2024.
    dialogs.modal(QStringLiteral("frmMonth"), [](forms::Form& f) {
        // The handler is registered before the cell is clicked, because the calendar is modal and
        // the click does not return until it closes. The double click is what accepts the date.
        auto& month = static_cast<frmMonth&>(f);
        month.MonthView1.setValue(vb::Date::fromParts(2024, 2, 29));
        month.MonthView1.DblClick();
    });
    clickCell(panel, 1, 4);
    // 2024 + 543 = 2567. The leap day is a sharp case: 2567 is no leap year in the Gregorian
    // calendar, so code that took the shown year as Gregorian would find no such day.
    EXPECT_EQ(panel.MSHFlexGrid1.TextMatrix(1, 4), QStringLiteral("29/02/2567"));
    EXPECT_EQ(panel.MSHFlexGrid1.Col(), 8);  // parked after the pick

    ReportViewerWindow* print1031 = saveAndPrint(*sps1031);
    const QString id1031 = sps1031->txtFieldData(twinform::BoxId).Text();
    // Lines are stored in the order they were added. The second employee's date was never picked,
    // so it is today's, and the workplace left blank on each line comes back as "".
    EXPECT_EQ(sstest::storedRows(QStringLiteral("select EMPLOYEE_NO, lastcompanyname, othercompanyname, indate from "
                                         "SPS1031_DETAIL order by id")),
              (QStringList{QStringLiteral("E1|บริษัท ก้าวหน้า จำกัด||29/02/2567"),
                           QStringLiteral("E2||ร้าน ข้าวมันไก่ สาขา 2|") + today}));
    ASSERT_NE(print1031, nullptr);
    {
        reports::Report& report = print1031->Report();
        EXPECT_EQ(QFileInfo(report.layout().source).fileName(), QStringLiteral("reportsps1031.rpt"));
        EXPECT_EQ(report.pageCount(), 1);
        EXPECT_TRUE(report.cuts().empty()) << report.cutSummary().toStdString();
        EXPECT_EQ(report.text(QStringLiteral("TextPayName")), QStringLiteral("นาง ผู้ลงนาม"));
        EXPECT_EQ(report.text(QStringLiteral("TextPosition")), QStringLiteral("กรรมการผู้จัดการ"));
        // The day is printed without a leading zero, so the fifth is "5" and not "05". The year
        // below it is the Buddhist one.
        EXPECT_EQ(report.text(QStringLiteral("TextPayDay")), QString::number(QDate::currentDate().day()));
        EXPECT_EQ(report.text(QStringLiteral("TextPayYear")), thisYear);
        EXPECT_EQ(report.text(QStringLiteral("TextBranchName")), QStringLiteral("สาขา 2"));
        EXPECT_EQ(report.text(QStringLiteral("TextTel")), QStringLiteral("02-111-2222"));
        EXPECT_EQ(report.text(QStringLiteral("A6")), QStringLiteral("สุขุมวิท 21"));
        EXPECT_EQ(report.text(QStringLiteral("A10")), QStringLiteral("กรุงเทพมหานคร"));
        ASSERT_TRUE(print1031->rs);
        ado::Recordset& rs = *print1031->rs;
        // The report reads one record per page, with the lines side by side in numbered columns:
        // gid1 and name1 for the first person, gid2 and name2 for the second. Without a third
        // person gid3 is Null.
        ASSERT_EQ(rs.RecordCount(), 1);
        rs.MoveFirst();
        const QStringList got = {field(rs, "gid1"),   field(rs, "name1"), field(rs, "cardid1"),
                                 field(rs, "lastcompanyname1"), field(rs, "indate1"), field(rs, "gid2"),
                                 field(rs, "name2"),  field(rs, "othercompanyname2"), field(rs, "gid3"),
                                 field(rs, "companyname"), field(rs, "bookbank"), field(rs, "pay_postcode")};
        EXPECT_EQ(got, (QStringList{"1", "นาย หนึ่ง", "3100100000001", "บริษัท ก้าวหน้า จำกัด", "29/02/2567", "2",
                                    "นาง สอง", "ร้าน ข้าวมันไก่ สาขา 2", "<null>", "บริษัท นายจ้าง จำกัด",
                                    "1234567890", "10110"}));
        // Both persons are drawn on the page.
        const QString page = pageLines(report, 0).join(QLatin1Char('\n'));
        // The checks above read the report's data; this one reads the drawn items, so it also
        // catches a field that is filled but missing from the page.
        for (const char* seen : {"นาย หนึ่ง", "นาง สอง", "บริษัท ก้าวหน้า จำกัด", "ร้าน ข้าวมันไก่ สาขา 2"})
            EXPECT_TRUE(page.contains(QString::fromUtf8(seen))) << seen;
        exportPdf(print1031->CRViewer1, QStringLiteral("sps1031-walk"));
    }

    // --- SPS6-09: the third employee dismissed.
    choose("mnuPSP(3)");
    auto* sps609 = shown<frmSPS609>(QStringLiteral("frmSPS609"));
    ASSERT_NE(sps609, nullptr);
    TwinLinesPanel& reasons = sps609->linesPanel();
    newForm(*sps609);
    addEmployee(reasons, QStringLiteral("นางสาว สาม"));
    ASSERT_EQ(reasons.CountTickedRows(), 1);
    // The reasons sit side by side from column 4, so reason 3 is in column 4 + 3 - 1 = 6.
    clickCell(reasons, 1, 6);  // "3. เลิกจ้าง"
    EXPECT_EQ(twinlines::GetTerminationReason(reasons.lines(), reasons.layout(), 0), 3);

    ReportViewerWindow* print609 = saveAndPrint(*sps609);
    // The leaving date was not touched and is stored as today's.
    EXPECT_EQ(sstest::storedRows(QStringLiteral("select EMPLOYEE_NO, outdate, stype from SPS609_DETAIL order by id")),
              QStringList{QStringLiteral("E3|%1|3").arg(today)});
    ASSERT_NE(print609, nullptr);
    {
        reports::Report& report = print609->Report();
        EXPECT_EQ(QFileInfo(report.layout().source).fileName(), QStringLiteral("reportsps609.rpt"));
        EXPECT_EQ(report.pageCount(), 1);
        EXPECT_TRUE(report.cuts().empty()) << report.cutSummary().toStdString();
        ASSERT_TRUE(print609->rs);
        ado::Recordset& rs = *print609->rs;
        ASSERT_EQ(rs.RecordCount(), 1);
        rs.MoveFirst();
        // The type is checked separately because field() turns the value into text, where a number
        // and a string would look alike.
        EXPECT_EQ(rs.Fields(QStringLiteral("gid1")).Value().type(), vb::VarType::Long);
        EXPECT_EQ(field(rs, "gid1"), QStringLiteral("1"));
        EXPECT_EQ(field(rs, "name1"), QStringLiteral("นางสาว สาม"));
        EXPECT_EQ(field(rs, "stype1"), QStringLiteral("3"));
        EXPECT_EQ(field(rs, "gid2"), QStringLiteral("<null>"));
        exportPdf(print609->CRViewer1, QStringLiteral("sps609-walk"));
    }
    // Printed again from the toolbar: a second viewer, the first stays.
    click(*sps609, QStringLiteral("Print"));
    const std::vector<ReportViewerWindow*> open = viewers();
    // Three viewers: the SPS1-03/1 print, the first SPS6-09 print and the one just made.
    ASSERT_EQ(open.size(), 3u);
    EXPECT_NE(open.back(), print609);
    ASSERT_TRUE(open.back()->rs);
    open.back()->rs->MoveFirst();
    EXPECT_EQ(field(*open.back()->rs, "stype1"), QStringLiteral("3"));

    // --- The year's summary: SPS1-10 returns filed for January, March
    // (twice) and October of this year, and one of last year.
    const auto filed = [&](const char* id, int month, const QString& year, const char* wages, const char* each,
                           const char* total) {
        // One arg() call fills all the places together, so %3 serves both the year and the date,
        // and %6 gives employee and company the same share. %4 is the month in two digits: month 3
        // gives '15/03/2567' for the year 2567.
        folder.run(QStringLiteral("INSERT INTO SPS110 (ID, SPS_MONTH, SPS_YEAR, PRINT_DATE, SALARY_TOTAL, "
                                  "EMPLOYEE_TOTAL, COMPANY_TOTAL, GRAND_TOTAL) VALUES ('%1', '%2', '%3', '15/%4/%3', "
                                  "%5, %6, %6, %7)")
                       .arg(QString::fromLatin1(id), QString::number(month), year,
                            QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')), QString::fromLatin1(wages),
                            QString::fromLatin1(each), QString::fromLatin1(total)));
    };
    filed("S1", 1, thisYear, "30000", "1500", "3000");
    // Two returns in one month must be added into one summary line: 15000 + 10000 = 25000 in
    // wages, 750 + 500 = 1250 for each share and 1500 + 1000 = 2500 in total.
    filed("S2", 3, thisYear, "15000", "750", "1500");
    filed("S3", 3, thisYear, "10000", "500", "1000");
    filed("S4", 10, thisYear, "45000.50", "2250.25", "4500.50");
    // This is filed in March as well, so a summary that ignored the year would show 124,999.00 as
    // March's wages instead of 25,000.00.
    filed("S5", 3, QString::number(thisYear.toInt() - 1), "99999", "9999", "19998");

    choose("mnuPSP(5)");
    auto* summary = shown<frmPrintSPSSummary>(QStringLiteral("frmPrintSPSSummary"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->CboMonth.Text(), QStringLiteral("เลือกทุกเดือน"));
    EXPECT_EQ(summary->CboYear.Text(), thisYear);
    // Entry 0 stands for the whole year, as the January to December period expected below shows.
    summary->CboMonth.setListIndex(0);
    qobject_cast<QAbstractButton*>(forms::qtWidget(summary->cmdPrint))->click();
    reports::Report* report = summary->currentReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(summary->CRViewer1.ReportSource(), report);
    EXPECT_EQ(QFileInfo(report->layout().source).fileName(), QStringLiteral("cRptSPSSummary.rpt"));
    EXPECT_EQ(report->text(QStringLiteral("PeriodText")),
              QStringLiteral("มกราคม %1 - ธันวาคม %1").arg(thisYear));
    ASSERT_EQ(report->pageCount(), 1);
    EXPECT_TRUE(report->cuts().empty()) << report->cutSummary().toStdString();
    const QStringList lines = pageLines(*report, 0);
    const auto lineOf = [&](const QString& start) {
        for (const QString& line : lines)
            if (line.startsWith(start))
                return line;
        return QStringLiteral("<none: %1>").arg(lines.join(QStringLiteral(" / ")));
    };
    // The bar belongs to the search text: "1|" matches the row number alone, not a line starting
    // with "10" or "1,500". The amounts are wages, employee's share, company's share and total.
    EXPECT_EQ(lineOf(QStringLiteral("1|")), QStringLiteral("1|มกราคม|30,000.00|1,500.00|1,500.00|3,000.00"));
    EXPECT_EQ(lineOf(QStringLiteral("2|")), QStringLiteral("2|มีนาคม|25,000.00|1,250.00|1,250.00|2,500.00"));
    EXPECT_EQ(lineOf(QStringLiteral("3|")), QStringLiteral("3|ตุลาคม|45,000.50|2,250.25|2,250.25|4,500.50"));
    EXPECT_EQ(lineOf(QStringLiteral("4|")).left(6), QStringLiteral("<none:"));
    // The totals add up the three lines above: wages 30,000 + 25,000 + 45,000.50 = 100,000.50,
    // each share 1,500 + 1,250 + 2,250.25 = 5,000.25, and together 3,000 + 2,500 + 4,500.50 =
    // 10,000.50.
    EXPECT_EQ(lineOf(QStringLiteral("รวมทั้งสิ้น")),
              QStringLiteral("รวมทั้งสิ้น|100,000.50|5,000.25|5,000.25|10,000.50"));
    exportPdf(summary->CRViewer1, QStringLiteral("sps-summary-walk"));
}
