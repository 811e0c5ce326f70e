// Every enabled window of the main window's menus, on a company database of
// the test server, as an office uses it: chosen from the menu after the
// login, a record added and saved (twice, so there is somewhere to move),
// moved through, printed and searched for; a report or a sale screen
// worked by its own buttons and printed. A data-entry window's records are
// told apart by a key it reads, so that a save compares only the columns it
// changed. A window the menu opens without a
// row of MenuWindowRows fails the test, and so does a row whose window the
// menu does not open.
#include "MenuWindowRows.h"
#include "AdminLogin.h"
#include "ShellTestFolder.h"

#include "app/windows/ProgramWindows.h"

#include "core/globals/sysGlobal.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/record/DataEntryForm.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/RowIdentity.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/frmMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace menuwindows;

namespace {

// The shell's test environment (tests/shell) holds HOME, the end of the
// program and the hash rounds; the windows are the program's.
class MenuWindowsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { registerProgramWindows(); }
};

const auto* const menuWindowsEnvironmentRegistered = ::testing::AddGlobalTestEnvironment(new MenuWindowsEnvironment);

// A click of a toolbar button, through Qt as the user clicks it.
void click(DataEntryForm& w, const QString& key)
{
    auto* button = forms::qtWidget(w.Toolbar)->findChild<QToolButton*>(key);
    ASSERT_NE(button, nullptr) << key.toStdString();
    ASSERT_TRUE(button->isEnabled()) << key.toStdString() << " is disabled";
    button->click();
}

// The window's record as its save finds it: by a key (or auto-number) it
// reads, not by every value, so that two machines' changes to different
// fields both stay. A table of its own: the first field's.
void expectRecordsToldApart(DataEntryForm& w)
{
    ado::Recordset& rs = w.PrimaryCLS->adoPrimaryRS();
    ASSERT_GT(rs.fieldCount(), 0);
    std::vector<ado::FieldInfo> fields;
    for (int i = 0; i < rs.fieldCount(); ++i)
        fields.push_back(rs.fieldInfo(i));
    const QString table = fields.front().baseTable;
    std::vector<int> tableFields;
    std::set<QString> named;
    std::vector<ado::SqlValue> values;
    for (int i = 0; i < int(fields.size()); ++i) {
        if (fields[size_t(i)].baseTable == table && named.insert(fields[size_t(i)].baseColumn.toLower()).second)
            tableFields.push_back(i);
        values.push_back(rs.value(i).isNull() ? ado::SqlValue() : ado::SqlValue::text(QStringLiteral("x")));
    }
    const ado::RowIdentity identity = ado::RowIdentity::of(*gConnection->database(), table, fields, tableFields);
    EXPECT_TRUE(identity.tellsRecordsApart(values)) << table.toStdString() << " is told apart by every value";
}

QString prompts(const vb::ScriptedMsgBox& msgs)
{
    QStringList texts;
    for (const vb::MsgBoxRequest& r : msgs.shown())
        texts << r.prompt;
    return texts.join(QStringLiteral(" | "));
}

struct MenuWindowsServer : ::testing::Test {
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(TestEngine::Postgres);
        folder = std::make_unique<ShellTestFolder>(TestEngine::Postgres);
        folder->run(CompanyDetails());
        main = &ShowMainAsAdmin(*folder);
    }
    void TearDown() override { CloseMainAsAdmin(); }

    // A step that shows no message: a message box, or the coded error
    // window, whose texts the failure names.
    void quietly(const char* step, const std::function<void()>& action, size_t questions = 0)
    {
        msgs.clear();
        QString coded;
        {
            forms::ScriptedDialogs errors;
            errors.modal(QStringLiteral("frmErrorMsg"), [&](forms::Form& f) {
                auto& e = static_cast<ErrorMessageDialog&>(f);
                for (int i = 0; i < 3; ++i)
                    coded += e.txtFielddata(i).Text() + QLatin1Char(' ');
            });
            action();
        }
        EXPECT_EQ(msgs.shown().size(), questions) << step << ": " << prompts(msgs).toStdString();
        EXPECT_TRUE(coded.isEmpty()) << step << ": " << coded.toStdString();
        msgs.clear();
    }
    void quietClick(DataEntryForm& w, const char* key) { quietly(key, [&] { click(w, QString::fromLatin1(key)); }); }

    void printRecord(DataEntryForm& w, const Row& row)
    {
        if (!row.prints) {
            const forms::ToolbarButton& print = w.Toolbar.Buttons(QStringLiteral("Print"));
            EXPECT_FALSE(print.Visible() && print.Enabled()) << "the window prints: say how";
            return;
        }
        forms::ScriptedDialogs dialogs;
        if (row.print) {
            msgs.clear();
            row.print(w, dialogs);
            EXPECT_TRUE(msgs.shown().empty()) << prompts(msgs).toStdString();
            return;
        }
        const std::set<forms::Form*> before = ShownWindows();
        quietClick(w, "Print");
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_GT(ShownWindows().size() + dialogs.shown().size(), before.size()) << "the print showed nothing";
    }

    void addRecords(DataEntryForm& w, const Row& row)
    {
        QStringList keys;
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(n);
            quietClick(w, "Add");
            for (const auto& [box, text] : row.typed(n))
                w.txtFieldData(box).setText(text);
            if (row.more)
                row.more(w, n);
            if (row.asksToPrint)
                msgs.answer(vb::vbNo);
            quietly("Save", [&] { click(w, QStringLiteral("Save")); }, row.asksToPrint ? 1 : 0);
            EXPECT_FALSE(w.PrimaryCLS->IsAddRec()) << "still adding after the save";
            keys << w.txtFieldData(row.searchBox).Text();
        }
        for (const char* move : {"FirstRecord", "NextRecord", "LastRecord", "PreviousRecord"}) {
            SCOPED_TRACE(move);
            quietClick(w, move);
        }
        EXPECT_EQ(w.txtFieldData(row.searchBox).Text(), keys.at(keys.size() - 2));
        printRecord(w, row);
        quietClick(w, "Search");
        w.txtFieldData(row.searchBox).setText(keys.first());
        quietClick(w, "Search");
        EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("1/1"));
        EXPECT_EQ(w.txtFieldData(row.searchBox).Text(), keys.first());
    }

    void editRecord(DataEntryForm& w, const Row& row)
    {
        quietClick(w, "Edit");
        for (const auto& [box, text] : row.typed(1))
            w.txtFieldData(box).setText(text);
        quietClick(w, "Save");
    }

    void use(forms::Form& w, const Row& row)
    {
        auto* record = dynamic_cast<DataEntryForm*>(&w);
        switch (row.use) {
        case Use::AddRecords:
            ASSERT_NE(record, nullptr);
            addRecords(*record, row);
            expectRecordsToldApart(*record);
            break;
        case Use::EditRecord:
            ASSERT_NE(record, nullptr);
            editRecord(*record, row);
            printRecord(*record, row);
            expectRecordsToldApart(*record);
            break;
        case Use::Report: {
            forms::ScriptedDialogs dialogs;
            ASSERT_TRUE(row.print) << "a report prints";
            quietly("print", [&] { row.print(w, dialogs); });
            break;
        }
        case Use::Settings:
            break;
        }
    }

    // The one window a menu entry opens; null (and a failure) for none.
    forms::Form* open(QAction* entry)
    {
        const std::set<forms::Form*> before = ShownWindows();
        quietly("open", [&] { entry->trigger(); });
        std::vector<forms::Form*> opened;
        for (forms::Form* f : ShownWindows()) {
            if (!before.count(f))
                opened.push_back(f);
        }
        EXPECT_EQ(opened.size(), 1u) << "the entry opens one window";
        return opened.size() == 1 ? opened.front() : nullptr;
    }

    std::unique_ptr<ShellTestFolder> folder;
    frmMain* main = nullptr;
    vb::ScriptedMsgBox msgs;
};

}  // namespace

TEST_F(MenuWindowsServer, EveryMenuWindowOpensAndIsUsedOnTheServer)
{
    const std::set<QString> program = {main->Exit.Caption(), main->MenuItem(QStringLiteral("about(1)"))->Caption(),
                                       main->MenuItem(QStringLiteral("Howto"))->Caption(),
                                       main->MenuItem(QStringLiteral("updateprogram"))->Caption()};
    QList<QAction*> entries;
    WindowEntries(forms::qtWidget(*main)->findChild<QMenuBar*>()->actions(), program, entries);
    ASSERT_FALSE(entries.isEmpty());
    // Which window each entry opens; each must have its row.
    std::map<QString, QAction*> entryOf;
    for (QAction* entry : entries) {
        SCOPED_TRACE(entry->text().toStdString());
        forms::Form* w = open(entry);
        if (!w)
            continue;
        entryOf[w->Name()] = entry;
        EXPECT_TRUE(RowOf(w->Name())) << w->Name().toStdString() << " opens from the menu but has no row in MenuWindowRows";
        CloseWindows();
    }
    // Each row's window in the table's order (the data a window needs is
    // made by a window before it), opened from its entry and used.
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.window);
        const auto found = entryOf.find(QString::fromLatin1(row.window));
        if (found == entryOf.end()) {
            ADD_FAILURE() << row.window << " has a row but the menu did not open it";
            continue;
        }
        if (forms::Form* w = open(found->second))
            use(*w, row);
        CloseWindows();
    }
}
