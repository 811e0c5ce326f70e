/*
 * Walks the menu bar of the main window for the tests: it gathers the entries, triggers each one
 * and finds the window that came up by comparing the shown windows before and after. A record
 * window gets its record opened for typing, the caller's function is run on the window, and
 * everything but the main window is closed before the next entry. The fixture sets up what the
 * walk needs, a company database on SQLite and the main window, so its SetUp has to run first.
 */
#include "MenuWalk.h"
#include "MenuWindowRows.h"
#include "AdminLogin.h"

#include "core/record/DataEntryForm.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace menuwindows {

bool ClickTool(DataEntryForm& w, const char* key)
{
    auto* button = forms::qtWidget(w.Toolbar)->findChild<QToolButton*>(QString::fromLatin1(key));
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    QApplication::processEvents();
    return true;
}

namespace {

forms::Form* openFromMenu(QAction* entry)
{
    // Taken before the trigger, because the new window is known only by its absence from this set;
    // an entry that shows nothing new gives null.
    const std::set<forms::Form*> before = ShownWindows();
    entry->trigger();
    QApplication::processEvents();
    for (forms::Form* f : ShownWindows()) {
        if (!before.count(f))
            return f;
    }
    return nullptr;
}

// The record open for typing: a new one, or the one record edited; or the
// record shown, edited.
void openRecord(forms::Form& w, Opening opening)
{
    auto* record = dynamic_cast<DataEntryForm*>(&w);
    if (!record)
        return;
    vb::ScriptedMsgBox answers;
    const Row* row = RowOf(w.Name());
    if (opening == Opening::StoredRecord && row && (row->use == Use::AddRecords || row->use == Use::EditRecord)) {
        EXPECT_TRUE(ClickTool(*record, "Edit")) << "no stored record to edit";
        EXPECT_TRUE(record->PrimaryCLS->IsEditRec()) << "the stored record is not open for editing";
    } else if (!ClickTool(*record, "Add")) {
        // Reached when Add is missing, hidden or disabled, as ClickTool then returns false; the
        // result of Edit is not checked.
        ClickTool(*record, "Edit");
    }
}

}  // namespace

void WalkMenuWindows(frmMain& main, const std::function<void(forms::Form&)>& use, Opening opening)
{
    const std::set<QString> leaving = {main.Exit.Caption(), main.MenuItem(QStringLiteral("Howto"))->Caption(),
                                       main.MenuItem(QStringLiteral("updateprogram"))->Caption()};
    QList<QAction*> entries;
    WindowEntries(forms::qtWidget(main)->findChild<QMenuBar*>()->actions(), leaving, entries);
    EXPECT_FALSE(entries.isEmpty());
    forms::ScriptedDialogs about;
    about.modal(QStringLiteral("FAB"));
    for (QAction* entry : entries) {
        SCOPED_TRACE(entry->text().toStdString());
        vb::ScriptedMsgBox answers;
        if (forms::Form* w = openFromMenu(entry)) {
            openRecord(*w, opening);
            use(*w);
        }
        // Runs even when no new window was found, since one left shown would be in the next
        // entry's `before` set and be overlooked.
        CloseWindows();
    }
}

void MenuWalkTest::SetUp()
{
    folder = std::make_unique<ShellTestFolder>(TestEngine::Sqlite);
    folder->run(CompanyDetails());
    main = &ShowMainAsAdmin(*folder);
    forms::ScriptedDialogs::setUnscriptedHandler([this](const QString& what) { unscripted(what); });
}

void MenuWalkTest::TearDown()
{
    // The handler holds `this`, so it is taken away before the fixture is destroyed.
    forms::ScriptedDialogs::setUnscriptedHandler({});
    CloseMainAsAdmin();
}

QString BoxName(const forms::TextBox& box)
{
    return box.Index() < 0 ? box.Name() : QStringLiteral("%1(%2)").arg(box.Name()).arg(box.Index());
}

}  // namespace menuwindows
