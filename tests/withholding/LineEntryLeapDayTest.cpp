// A return filed on 29 February of a Buddhist leap year on the returns
// whose lines are typed into a grid (PND1, PND1K, PND2, PND2K), on both
// engines: picked from the calendar and saved, the window opened again
// shows it with Add at hand, finds it, prints it, and browses the returns
// of a period by the day of their filing date; the order key reads the
// day of every filing date on both engines. 2567 read as a Christian year
// has no 29 February, so none of this may hang on reading the text as a
// Christian date.

#include "Pnd1TestSupport.h"

#include "core/lookup/frmMonth.h"
#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportData.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd1k/frmPND1K.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"

#include <functional>

namespace {

struct LineEntryLeapDay : windowtest::OnBothEngines<pnd1test::Pnd1Fixture> {
    void setUpOn(TestEngine engine) override
    {
        Pnd1Fixture::setUpOn(engine);
        // The PND2K cover names the area revenue office.
        run(QStringLiteral("UPDATE Company SET PND_PT1 = 'พื้นที่ ก'"));
    }

    struct Window {
        const char* name;
        const char* table;
        std::function<LineEntryReturnEditor&()> open;
    };

    // The four windows by name, each opened as the user opens it.
    std::vector<Window> windows()
    {
        return {{"frmPND1", "PND1", [this]() -> LineEntryReturnEditor& { return shownWindow<frmPND1>(); }},
                {"frmPND1K", "PND1K", [this]() -> LineEntryReturnEditor& { return shownWindow<frmPND1K>(); }},
                {"frmPND2", "PND2", [this]() -> LineEntryReturnEditor& { return shownWindow<frmPND2>(); }},
                {"frmPND2K", "PND2K", [this]() -> LineEntryReturnEditor& { return shownWindow<frmPND2K>(); }}};
    }

    // Add, the signer picked, every employee or payee the chooser offers
    // added as lines, and 29 February 2024 picked as the filing date.
    void addLeapDayReturn(LineEntryReturnEditor& w)
    {
        certtest::click(w, QStringLiteral("Add"));
        w.DcboPayPerson().setText(QStringLiteral("นาง ผู้ลงนาม"));
        w.CboEmployee.setListIndex(0);
        w.CmdAdd.Click();
        dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) {
            auto& month = static_cast<frmMonth&>(f);
            month.MonthView1.setValue(vb::Date::fromParts(2024, 2, 29));
            month.MonthView1.DblClick();
        });
        w.cmdListCompType(lineentry::BoxPrintDate).Click();
    }

    // An annual return has the area office where a monthly one has its month.
    static bool annualTable(const QString& table)
    {
        return table.endsWith(QLatin1Char('K'));
    }

    static QString lastMessage(const vb::ScriptedMsgBox& box)
    {
        return box.shown().empty() ? QString() : box.last().prompt;
    }

    // The cover and the pages the window printed last carry the filing
    // date 29 February 2567.
    void expectPrintedLeapDay()
    {
        const std::vector<ReportViewerWindow*> shown = loadedWindows<ReportViewerWindow>();
        ASSERT_EQ(shown.size(), 2u) << lastMessage(msgs).toStdString();
        reports::Report& cover = shown[0]->Report();
        EXPECT_EQ(cover.text(QStringLiteral("TextPayDay")), QStringLiteral("29"));
        EXPECT_EQ(cover.text(QStringLiteral("TextPayMonth")), QStringLiteral("กุมภาพันธ์"));
        EXPECT_EQ(cover.text(QStringLiteral("TextPayYear")), QStringLiteral("2567"));
        const std::shared_ptr<reports::ReportData>& pages = shown[1]->Report().dataSource();
        ASSERT_TRUE(pages);
        ASSERT_GE(pages->rowCount(), 1);
        pages->moveTo(0);
        EXPECT_EQ(vb::TextOf(pages->value(QStringLiteral("pay_day"))), QStringLiteral("29"));
        EXPECT_EQ(vb::TextOf(pages->value(QStringLiteral("pay_month"))), QStringLiteral("กุมภาพันธ์"));
        EXPECT_EQ(vb::TextOf(pages->value(QStringLiteral("pay_year"))), QStringLiteral("2567"));
    }
};

TEST_P(LineEntryLeapDay, AReturnFiledOnTheLeapDayIsSavedShownFoundAndPrinted)
{
    for (const Window& window : windows()) {
        SCOPED_TRACE(window.name);
        forget();
        LineEntryReturnEditor& w = window.open();
        addLeapDayReturn(w);
        ASSERT_EQ(w.text(lineentry::BoxPrintDate), QStringLiteral("29/02/2567"));
        const QString id = w.text(lineentry::BoxId);
        msgs.answer(vb::vbYes);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << lastMessage(msgs).toStdString();
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM %1 WHERE PRINT_DATE = '29/02/2567'")
                               .arg(QString::fromLatin1(window.table))),
                  1);
        EXPECT_EQ(w.text(lineentry::BoxId), id);
        expectPrintedLeapDay();
        // A second return of the period, filed earlier, for the search to pass over.
        const QString table = QString::fromLatin1(window.table);
        run(QStringLiteral("INSERT INTO %1 (ID, PND_YEAR, %2, PRINT_DATE) VALUES ('99', ?, ?, '01/02/2567')")
                .arg(table, annualTable(table) ? QStringLiteral("PT1") : QStringLiteral("PND_MONTH")),
            {vb::Variant(w.text(lineentry::BoxYear)), vb::Variant(w.text(0))});

        // Opened again: the returns are there in the order of their filing
        // days, and a new one can be added.
        forget();
        LineEntryReturnEditor& again = window.open();
        EXPECT_EQ(again.text(lineentry::BoxId), QStringLiteral("99"));
        certtest::click(again, QStringLiteral("NextRecord"));
        EXPECT_EQ(again.text(lineentry::BoxId), id);
        EXPECT_EQ(again.text(lineentry::BoxPrintDate), QStringLiteral("29/02/2567"));
        EXPECT_TRUE(again.Toolbar.Buttons(QStringLiteral("Add")).Enabled());

        // Printed from the toolbar.
        msgs.clear();
        certtest::click(again, QStringLiteral("Print"));
        expectPrintedLeapDay();

        // Found by its filing date.
        certtest::click(again, QStringLiteral("Search"));
        again.setText(lineentry::BoxPrintDate, QStringLiteral("29/02/2567"));
        certtest::click(again, QStringLiteral("Search"));
        EXPECT_EQ(again.text(lineentry::BoxId), id) << lastMessage(msgs).toStdString();
        EXPECT_EQ(again.text(lineentry::BoxPrintDate), QStringLiteral("29/02/2567"));
    }
}

TEST_P(LineEntryLeapDay, TheReturnsOfAPeriodGoByTheDayOfTheirFilingDate)
{
    // Stored filing dates, in the order the window browses them.
    const QStringList filed = {QStringLiteral("1/02/2567"), QStringLiteral("05/02/2567"),
                               QStringLiteral("28/02/2567"), QStringLiteral("29/02/2567")};
    const QStringList stored = {filed[2], filed[3], filed[0], filed[1]};
    for (const Window& window : windows()) {
        SCOPED_TRACE(window.name);
        forget();
        const QString table = QString::fromLatin1(window.table);
        run(QStringLiteral("DELETE FROM %1").arg(table));
        for (int i = 0; i < stored.size(); ++i) {
            const bool annual = annualTable(table);
            run(QStringLiteral("INSERT INTO %1 (ID, PND_YEAR, %2, PRINT_DATE) VALUES (?, '2567', ?, ?)")
                    .arg(table, annual ? QStringLiteral("PT1") : QStringLiteral("PND_MONTH")),
                {vb::Variant(QString::number(i + 1)),
                 vb::Variant(annual ? QStringLiteral("พื้นที่ ก") : QStringLiteral("2")), vb::Variant(stored[i])});
        }
        LineEntryReturnEditor& w = window.open();
        QStringList browsed;
        for (int i = 0; i < filed.size(); ++i) {
            browsed << w.text(lineentry::BoxPrintDate);
            if (i + 1 < filed.size())
                certtest::click(w, QStringLiteral("NextRecord"));
        }
        EXPECT_EQ(browsed, filed) << lastMessage(msgs).toStdString();
        EXPECT_TRUE(w.Toolbar.Buttons(QStringLiteral("Add")).Enabled());
    }
}

TEST_P(LineEntryLeapDay, TheOrderKeyReadsTheDayOfEveryFilingDate)
{
    struct Case {
        const char* filed;
        int day;
        bool christianDate;  // Day(CDate(...)) reads it too, and gives the same day
    };
    const Case cases[] = {
        {"29/02/2567", 29, false}, {"29/02/2571", 29, false}, {"28/02/2567", 28, true},
        {"01/03/2567", 1, true},   {"5/1/2567", 5, true},     {"31/12/2566", 31, true},
        {"29/02/2024", 29, true},  {"29-02-2567", 29, false}, {"31/02/2567", 31, false},
    };
    const QString key = lineentry::filingDayOrder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filed);
        run(QStringLiteral("DELETE FROM PND1"));
        run(QStringLiteral("INSERT INTO PND1 (ID, PND_YEAR, PND_MONTH, PRINT_DATE) VALUES ('1', '2567', '2', ?)"),
            {vb::Variant(QString::fromUtf8(c.filed))});
        ado::Recordset rs;
        const QString dayRead = c.christianDate ? QStringLiteral(", day(cdate(print_date))") : QString();
        rs.Open(QStringLiteral("SELECT ") + key + dayRead + QStringLiteral(" FROM PND1 ORDER BY ") + key,
                *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(vb::CLng(rs.value(0)), c.day);
        if (c.christianDate) {
            EXPECT_EQ(vb::CLng(rs.value(1)), c.day);
        }
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, LineEntryLeapDay, bothEngines(), engineCaseName);
