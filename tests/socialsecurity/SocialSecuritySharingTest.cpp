// Two machines on one social-security form, the SPS1-10 return and the
// SPS1-03/1 registration (SPS6-09 is the same window over its own tables).
// The window is machine B; machine A is a connection of its own to the same
// database. A save or delete of B over lines A changed, added or removed
// since B showed the form, or of a form A deleted, is refused with the Thai
// message of a record changed elsewhere, writes nothing and leaves B
// editing what it typed; changes to other forms, and B's own saves, do not
// stop it.

#include "ChangedElsewhere.h"
#include "Sps110WindowSupport.h"
#include "StoredRows.h"

#include "socialsecurity/members/TwinFormMembers.h"
#include "socialsecurity/twinwindows/frmSPS1031.h"

#include <array>
#include <functional>

using namespace sstest;

namespace {

// What A does to the lines of form 1.
enum class LineChange { Change, Add, Remove };

struct SocialSecuritySharing;

// One of the forms: its window, tables and boxes, a form stored with two
// lines (employees E1 and E2), and A's statements on the lines of form 1.
struct Form {
    const char* name;
    QString headerTable;
    QString lineTable;
    QString lineColumns;  // every stored column but the line's own number
    int payPositionBox;
    int idBox;
    std::function<SocialSecurityForm&(SocialSecuritySharing&)> show;
    std::function<void(const QString& id)> store;
    // Add in the window, the signer and the lines of E1 and E2 (no save).
    std::function<void(SocialSecurityForm&)> addWithTwoLines;
    std::array<const char*, 3> onLinesOfOne;  // by LineChange
};

void storeTwin(const QString& id)
{
    gConnection->Execute(QStringLiteral("INSERT INTO SPS1031 (ID, PUHARK, PAY_NAME, PAY_POSITION, PRINT_DATE) VALUES "
                                        "(?, 'บริษัท นายจ้าง จำกัด', 'นาง ผู้ลงนาม', 'ผู้จัดการ', '15/03/2567')"),
                         {vb::Variant(id)});
    gConnection->Execute(QStringLiteral("INSERT INTO SPS1031_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, "
                                        "employee_name, lastcompanyname, othercompanyname, indate) SELECT ?, "
                                        "EMPLOYEE_NO, CARDID, NAME, 'บริษัท เก่า', 'ร้าน อื่น', '01/03/2567' FROM "
                                        "EMPLOYEE WHERE EMPLOYEE_NO IN ('E1', 'E2')"),
                         {vb::Variant(id)});
}

void addTwinWithTwoLines(SocialSecurityForm& form)
{
    auto& w = static_cast<frmSPS1031&>(form);
    click(w, QStringLiteral("Add"));
    w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
    TwinLinesPanel& panel = w.linesPanel();
    for (const QString& name : {QStringLiteral("นาย หนึ่ง"), QStringLiteral("นาง สอง")}) {
        for (int i = 0; i < panel.CboEmployee.ListCount(); ++i) {
            if (panel.CboEmployee.List(i) == name)
                panel.CboEmployee.setListIndex(i);
        }
        panel.CmdAdd.Click();
    }
}

struct SocialSecuritySharing : windowtest::OnBothEngines<windowtest::WithMachineA<Sps110Fixture>> {

    static std::vector<Form> forms()
    {
        return {
            {"SPS1-10", QStringLiteral("SPS110"), QStringLiteral("SPS110_DETAIL"),
             QStringLiteral("SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, salary_total, employee_total"),
             frmSPS110::BoxPayPosition, frmSPS110::BoxId,
             [](SocialSecuritySharing& f) -> SocialSecurityForm& { return f.shownWindow<frmSPS110>(); },
             [](const QString& id) {
                 storeReturn(id, {QStringLiteral("E1"), QStringLiteral("E2")}, QStringLiteral("นาง ผู้ลงนาม"));
                 run(QStringLiteral("UPDATE SPS110 SET PAY_POSITION = 'ผู้จัดการ' WHERE ID = ?"), {vb::Variant(id)});
             },
             [](SocialSecurityForm& form) {
                 auto& w = static_cast<frmSPS110&>(form);
                 addReturn(w);
                 tick(w, QStringLiteral("E1"));
                 tick(w, QStringLiteral("E2"));
             },
             {"UPDATE SPS110_DETAIL SET salary_total = 14000, employee_total = 700 WHERE SPS_ID = '1' AND "
              "EMPLOYEE_NO = 'E1'",
              "INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, salary_total, "
              "employee_total) VALUES ('1', 'E3', '3100100000003', 'นางสาว สาม', 15000, 750)",
              "DELETE FROM SPS110_DETAIL WHERE SPS_ID = '1' AND EMPLOYEE_NO = 'E2'"}},
            {"SPS1-03/1", QStringLiteral("SPS1031"), QStringLiteral("SPS1031_DETAIL"),
             QStringLiteral("SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, lastcompanyname, "
                            "othercompanyname, indate"),
             twinform::BoxPayPosition, twinform::BoxId,
             [](SocialSecuritySharing& f) -> SocialSecurityForm& { return f.shownWindow<frmSPS1031>(); },
             storeTwin, addTwinWithTwoLines,
             {"UPDATE SPS1031_DETAIL SET lastcompanyname = 'บริษัท ใหม่' WHERE SPS_ID = '1' AND EMPLOYEE_NO = 'E1'",
              "INSERT INTO SPS1031_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, lastcompanyname, "
              "othercompanyname, indate) VALUES ('1', 'E3', '3100100000003', 'นางสาว สาม', '', '', '01/03/2567')",
              "DELETE FROM SPS1031_DETAIL WHERE SPS_ID = '1' AND EMPLOYEE_NO = 'E2'"}},
        };
    }

    // A fresh start (no window, no message) with forms 1 to `count`
    // stored; shownFresh: the window showing form 1.
    void storeFresh(const Form& form, int count)
    {
        forget();
        run(QStringLiteral("DELETE FROM %1").arg(form.lineTable));
        run(QStringLiteral("DELETE FROM %1").arg(form.headerTable));
        for (int id = 1; id <= count; ++id)
            form.store(QString::number(id));
    }
    SocialSecurityForm& shownFresh(const Form& form, int count = 1)
    {
        storeFresh(form, count);
        SocialSecurityForm& b = form.show(*this);
        EXPECT_EQ(b.txtFieldData(form.idBox).Text(), count > 0 ? QStringLiteral("1") : QString());
        return b;
    }
    using WithMachineA::a;
    void a(const Form& form, LineChange change) { a(QString::fromUtf8(form.onLinesOfOne[size_t(change)])); }

    // Form `id`'s header row, and its lines by employee.
    static QStringList storedHeader(const Form& form, const QString& id = QStringLiteral("1"))
    {
        return storedRows(QStringLiteral("SELECT * FROM %1 WHERE ID = '%2'").arg(form.headerTable, id));
    }
    static bool storedPosition(const Form& form, const QString& position, const QString& id = QStringLiteral("1"))
    {
        return storedHeader(form, id).value(0).contains(QLatin1Char('|') + position + QLatin1Char('|'));
    }
    static QStringList storedLines(const Form& form, const QString& id = QStringLiteral("1"))
    {
        return storedRows(QStringLiteral("SELECT %1 FROM %2 WHERE SPS_ID = '%3' ORDER BY EMPLOYEE_NO")
                              .arg(form.lineColumns, form.lineTable, id));
    }
    static void type(SocialSecurityForm& w, const Form& form, const QString& position)
    {
        w.txtFieldData(form.payPositionBox).setText(position);
    }
    // Edit, the signer's position typed, Save, No to the print offered
    // after a save.
    void editAndSave(SocialSecurityForm& w, const Form& form, const QString& position)
    {
        msgs.clear();
        click(w, QStringLiteral("Edit"));
        type(w, form, position);
        save(w);
    }
    // Edit, A changes a line of form 1, the position typed, Save.
    void editOverAChangeAndSave(SocialSecurityForm& w, const Form& form, const QString& position)
    {
        msgs.clear();
        click(w, QStringLiteral("Edit"));
        a(form, LineChange::Change);
        type(w, form, position);
        click(w, QStringLiteral("Save"));
    }
    void save(SocialSecurityForm& w)
    {
        msgs.answer(vb::vbNo);
        click(w, QStringLiteral("Save"));
    }
    void expectSaved(SocialSecurityForm& w)
    {
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << windowtest::shownPrompts(msgs).toStdString();
        windowtest::expectNoneChangedElsewhere(msgs);
    }
};

}  // namespace

TEST_P(SocialSecuritySharing, ASaveOverLinesChangedElsewhereIsRefusedAndWritesNothing)
{
    const struct {
        const char* what;
        LineChange change;
    } cases[] = {
        {"A changed a line", LineChange::Change},
        {"A added a line", LineChange::Add},
        {"A removed a line", LineChange::Remove},
    };
    for (const Form& form : forms()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(form.name) + ": " + c.what);
            SocialSecurityForm& b = shownFresh(form);
            click(b, QStringLiteral("Edit"));
            a(form, c.change);
            const QStringList linesOfA = storedLines(form);
            const QStringList headerOfA = storedHeader(form);

            type(b, form, QStringLiteral("กรรมการผู้จัดการ"));
            msgs.clear();
            click(b, QStringLiteral("Save"));

            // Refused, with no print offered after it.
            windowtest::expectRefusedAsChangedElsewhere(msgs);
            EXPECT_EQ(storedLines(form), linesOfA);
            EXPECT_EQ(storedHeader(form), headerOfA);
            // B stays editing what it typed.
            EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Editing);
            EXPECT_EQ(b.txtFieldData(form.payPositionBox).Text(), QStringLiteral("กรรมการผู้จัดการ"));
        }
    }
}

TEST_P(SocialSecuritySharing, AFormDeletedOrItsLinesChangedElsewhereTakeNothingFromASaveOrADelete)
{
    for (const Form& form : forms()) {
        for (const windowtest::DeletedOrChanged& c : windowtest::kDeletedOrChanged) {
            SCOPED_TRACE(std::string(form.name) + ": " + c.what);
            SocialSecurityForm& b = shownFresh(form);
            if (c.saving) {
                click(b, QStringLiteral("Edit"));
                type(b, form, QStringLiteral("กรรมการผู้จัดการ"));
            }
            if (c.deletedByA) {
                a(QStringLiteral("DELETE FROM %1 WHERE SPS_ID = '1'").arg(form.lineTable));
                a(QStringLiteral("DELETE FROM %1 WHERE ID = '1'").arg(form.headerTable));
            } else {
                a(form, LineChange::Change);
            }
            const QStringList linesOfA = storedLines(form);
            msgs.clear();
            if (!c.saving)
                msgs.answer(vb::vbYes);
            click(b, c.saving ? QStringLiteral("Save") : QStringLiteral("Delete"));

            windowtest::expectRefusedAsChangedElsewhere(msgs, c.saving ? 1 : 2);
            EXPECT_EQ(storedLines(form), linesOfA);
            EXPECT_EQ(storedLines(form).size(), c.linesLeft);
            EXPECT_EQ(storedHeader(form).size(), c.headersLeft);
            // No line is left without its form.
            EXPECT_TRUE(storedRows(QStringLiteral("SELECT SPS_ID FROM %1 WHERE SPS_ID NOT IN (SELECT ID FROM %2)")
                                       .arg(form.lineTable, form.headerTable))
                            .isEmpty());
            EXPECT_EQ(b.PrimaryCLS->mode(), c.saving ? RecordMode::Editing : RecordMode::Browse);
        }
    }
}

TEST_P(SocialSecuritySharing, ChangesToOtherFormsLetTheSaveThroughAndASaveIsComparedWithItsOwnLines)
{
    for (const Form& form : forms()) {
        SCOPED_TRACE(form.name);
        SocialSecurityForm& b = shownFresh(form, 2);
        click(b, QStringLiteral("Edit"));
        // A changes form 2, its lines and its header.
        a(QStringLiteral("DELETE FROM %1 WHERE SPS_ID = '2' AND EMPLOYEE_NO = 'E2'").arg(form.lineTable));
        a(QStringLiteral("UPDATE %1 SET PAY_POSITION = 'พนักงาน' WHERE ID = '2'").arg(form.headerTable));
        const QStringList linesOfOne = storedLines(form);
        type(b, form, QStringLiteral("กรรมการ"));
        msgs.clear();
        save(b);
        expectSaved(b);
        EXPECT_TRUE(storedPosition(form, QStringLiteral("กรรมการ")));
        EXPECT_EQ(storedLines(form), linesOfOne);
        EXPECT_EQ(storedLines(form, QStringLiteral("2")).size(), 1);

        // The lines B just wrote are the ones its next save compares with:
        // a second edit of the same form saves too...
        editAndSave(b, form, QStringLiteral("ผู้จัดการใหญ่"));
        expectSaved(b);
        EXPECT_TRUE(storedPosition(form, QStringLiteral("ผู้จัดการใหญ่")));

        // ...and a third after A changed them is refused.
        editOverAChangeAndSave(b, form, QStringLiteral("ประธาน"));
        windowtest::expectRefusedAsChangedElsewhere(msgs);
        EXPECT_TRUE(storedPosition(form, QStringLiteral("ผู้จัดการใหญ่")));
    }
}

// A form just added keeps the lines its save wrote; a cancelled edit shows
// the form again, with the lines as now stored, and its next save passes.
TEST_P(SocialSecuritySharing, AFormJustAddedIsComparedWithItsLinesAndACancelReadsThemAgain)
{
    for (const Form& form : forms()) {
        SCOPED_TRACE(form.name);
        SocialSecurityForm& b = shownFresh(form, 0);
        form.addWithTwoLines(b);
        save(b);
        expectSaved(b);
        ASSERT_EQ(b.txtFieldData(form.idBox).Text(), QStringLiteral("1"));
        ASSERT_EQ(storedLines(form).size(), 2);

        editOverAChangeAndSave(b, form, QStringLiteral("กรรมการ"));
        windowtest::expectRefusedAsChangedElsewhere(msgs);
        const QStringList linesOfA = storedLines(form);
        EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Editing);

        // Cancel shows the form as stored: B's next save is over A's lines.
        click(b, QStringLiteral("Cancel"));
        editAndSave(b, form, QStringLiteral("กรรมการ"));
        expectSaved(b);
        EXPECT_TRUE(storedPosition(form, QStringLiteral("กรรมการ")));
        EXPECT_EQ(storedLines(form), linesOfA);
    }
}

// A save from search results goes back to the form shown before the
// search: that form's lines, as now stored, are the ones shown and the ones
// its next save compares with.
TEST_P(SocialSecuritySharing, AfterASaveFromSearchResultsTheFormShownIsTheOneCompared)
{
    for (const Form& form : forms()) {
        SCOPED_TRACE(form.name);
        storeFresh(form, 2);
        // Form 1 lists E1 alone, form 2 both.
        run(QString::fromUtf8(form.onLinesOfOne[size_t(LineChange::Remove)]));
        SocialSecurityForm& b = form.show(*this);
        click(b, QStringLiteral("Search"));
        b.txtFieldData(form.idBox).setText(QStringLiteral("2"));
        click(b, QStringLiteral("Search"));
        ASSERT_EQ(b.PrimaryCLS->mode(), RecordMode::SearchResults);
        ASSERT_EQ(b.txtFieldData(form.idBox).Text(), QStringLiteral("2"));
        type(b, form, QStringLiteral("กรรมการ"));
        msgs.clear();
        save(b);
        expectSaved(b);
        EXPECT_TRUE(storedPosition(form, QStringLiteral("กรรมการ"), QStringLiteral("2")));
        EXPECT_EQ(storedLines(form, QStringLiteral("2")).size(), 2);
        ASSERT_EQ(b.txtFieldData(form.idBox).Text(), QStringLiteral("1"));

        // Form 1 saved again keeps its own line.
        const QStringList linesOfOne = storedLines(form);
        editAndSave(b, form, QStringLiteral("ผู้จัดการใหญ่"));
        expectSaved(b);
        EXPECT_EQ(storedLines(form), linesOfOne);
        EXPECT_EQ(storedLines(form, QStringLiteral("2")).size(), 2);

        // A's change to form 1 stops B's next save of it.
        editOverAChangeAndSave(b, form, QStringLiteral("ประธาน"));
        windowtest::expectRefusedAsChangedElsewhere(msgs);
    }
}

// A month or year picked while a return is open lists its lines again as
// stored: those are the lines its save compares with.
TEST_P(SocialSecuritySharing, APeriodPickedReadsTheLinesTheSaveComparesWith)
{
    const Form form = forms().front();
    const struct {
        const char* what;
        bool changedBeforeThePick;
    } cases[] = {
        {"A changed a line before the pick: B saves over what it shows", true},
        {"A changed a line after the pick: refused", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& b = static_cast<frmSPS110&>(shownFresh(form));
        click(b, QStringLiteral("Edit"));
        if (c.changedBeforeThePick)
            a(form, LineChange::Change);
        b.CboMonth.setListIndex(5);
        if (!c.changedBeforeThePick)
            a(form, LineChange::Change);
        const QStringList linesOfA = storedLines(form);
        type(b, form, QStringLiteral("กรรมการ"));
        msgs.clear();
        save(b);
        if (c.changedBeforeThePick) {
            expectSaved(b);
            EXPECT_EQ(gridRows(b).value(0), QStringLiteral("X|3100100000001|นาย หนึ่ง|14,000.00|700.00|1|E1"));
            EXPECT_EQ(scalar(QStringLiteral("SELECT SPS_MONTH FROM SPS110 WHERE ID = '1'")), QStringLiteral("6"));
            EXPECT_TRUE(storedPosition(form, QStringLiteral("กรรมการ")));
        } else {
            windowtest::expectRefusedAsChangedElsewhere(msgs);
            EXPECT_EQ(scalar(QStringLiteral("SELECT SPS_MONTH FROM SPS110 WHERE ID = '1'")), QStringLiteral("3"));
        }
        EXPECT_EQ(storedLines(form), linesOfA);
    }
}

// A form whose lines could not be read when it was shown (here: their
// table was away) is not compared with the lines of the form shown before:
// its delete is refused until it is shown again, and then passes.
TEST_P(SocialSecuritySharing, AFormWhoseLinesCouldNotBeReadRefusesItsDeleteUntilShownAgain)
{
    for (const Form& form : forms()) {
        SCOPED_TRACE(form.name);
        SocialSecurityForm& b = shownFresh(form, 2);
        const QString away = form.lineTable + QStringLiteral("_AWAY");
        db->run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(form.lineTable, away));
        msgs.clear();
        click(b, QStringLiteral("NextRecord"));
        db->run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(away, form.lineTable));
        ASSERT_EQ(b.txtFieldData(form.idBox).Text(), QStringLiteral("2"));
        const QStringList linesOfTwo = storedLines(form, QStringLiteral("2"));
        ASSERT_EQ(linesOfTwo.size(), 2);

        msgs.clear();
        msgs.answer(vb::vbYes);
        click(b, QStringLiteral("Delete"));
        ASSERT_EQ(msgs.shown().size(), 2u) << windowtest::shownPrompts(msgs).toStdString();
        EXPECT_TRUE(msgs.last().prompt.contains(windowtest::kNotDeleted)) << msgs.last().prompt.toStdString();
        EXPECT_EQ(storedHeader(form, QStringLiteral("2")).size(), 1);
        EXPECT_EQ(storedLines(form, QStringLiteral("2")), linesOfTwo);

        // Shown again, its lines are read: the delete takes the form and
        // its lines.
        click(b, QStringLiteral("FirstRecord"));
        click(b, QStringLiteral("NextRecord"));
        ASSERT_EQ(b.txtFieldData(form.idBox).Text(), QStringLiteral("2"));
        msgs.clear();
        msgs.answer(vb::vbYes);
        click(b, QStringLiteral("Delete"));
        windowtest::expectNoneChangedElsewhere(msgs);
        EXPECT_TRUE(storedHeader(form, QStringLiteral("2")).isEmpty()) << windowtest::shownPrompts(msgs).toStdString();
        EXPECT_TRUE(storedLines(form, QStringLiteral("2")).isEmpty());
        EXPECT_EQ(storedLines(form).size(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SocialSecuritySharing, bothEngines(), engineCaseName);
