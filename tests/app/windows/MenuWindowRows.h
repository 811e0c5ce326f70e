#pragma once

// The windows of the main window's menus, one row each, with how an office
// uses each one: what a new record needs typed, what its print shows.

#include <QString>

#include <QList>

#include <functional>
#include <set>
#include <utility>
#include <vector>

class QAction;

class DataEntryForm;
class frmMain;
namespace forms {
class Form;
class ScriptedDialogs;
}  // namespace forms

namespace menuwindows {

enum class Use {
    AddRecords,  // a record window: two records added and saved, moved through, searched, printed
    EditRecord,  // a record window of one record: edited and saved, printed
    Report,      // a window worked by its own buttons: it prints what is stored (a sale screen saves first)
    Settings,    // a window of settings: opened and closed
};

// A box of the window's txtFieldData array and the text typed into it.
using Typed = std::vector<std::pair<int, QString>>;

struct Row {
    const char* window;
    Use use;
    // What a new (or the edited) record gets: the n-th one (1, 2) typed.
    std::function<Typed(int n)> typed;
    // What else the record needs (lines, ticks), after the typing.
    std::function<void(DataEntryForm&, int n)> more;
    // Whether a record window prints (its toolbar's Print is enabled).
    bool prints = false;
    // A record window's own print, when it prints otherwise than into a
    // print window; a report's print is clicked here.
    std::function<void(forms::Form&, forms::ScriptedDialogs&)> print;
    // The box searched for the record, its text as saved.
    int searchBox = 0;
    // A save asks whether to print the record now; no is answered.
    bool asksToPrint = false;
};

const std::vector<Row>& Rows();
// The company's details as its window keeps them once filled in (an UPDATE
// of Company): the tax id and VAT rate the documents take, their
// numbering, the social-security figures the company window requires.
QString CompanyDetails();
// The menu entries of `actions` that open a window: every enabled, visible
// entry without a submenu (submenus walked), but for those whose text is in
// `skipped`.
void WindowEntries(const QList<QAction*>& actions, const std::set<QString>& skipped, QList<QAction*>& found);
const Row* RowOf(const QString& window);
// The windows shown now, but the main window.
std::set<forms::Form*> ShownWindows();
// Back to the main window alone: every other window unloaded and gone.
void CloseWindows();

}  // namespace menuwindows
