#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace ado {
class Connection;
}

class LookupListForm;

// What both lookup objects (clsListView, clsListViewVatBuy) do with their
// dialog. One object serves one lookup: create it, set the title, the
// connection text, Header_Name, the search columns and the query, call
// Initialize (which returns when the dialog has closed), read GetCode and
// GetDescA 1, 2, ... of the picked row, release it. An empty GetCode is no
// pick. A double-click or Enter in the list picks its current row; Esc and
// closing the window close it without a pick.
class LookupListController {
public:
    virtual ~LookupListController();
    LookupListController(const LookupListController&) = delete;
    LookupListController& operator=(const LookupListController&) = delete;

    // "caption:width,caption:width,..." in twips, one entry per query column.
    QString Header_Name;
    // Set when the user picks a row.
    bool isSelect = false;

    void AssignSQL(const QString& sSql);
    // Kept, not used: the dialog reads through its own connection.
    void SetCon(ado::Connection* Connect);
    void AssignCon(const QString& Connect);
    void setTitle(const QString& sTitle);
    void setColumnID(const QString& strcol);
    void setColumnName(const QString& strcol);

    // Runs the query, fills the list and shows the dialog until it closes;
    // a failure is shown and the dialog is not.
    void Initialize();

    // The picked row: value 0 trimmed, the others as the list shows them;
    // empty texts when nothing was picked.
    QString GetCode() const { return GetDescA(0); }
    QString GetDesc() const { return GetDescA(1); }
    QString GetDesc2() const { return GetDescA(2); }
    QString GetDescA(qint16 index) const;
    QString GetTrimDescA(qint16 index) const;

    // The dialog, while it is loaded (for tests that play the user).
    LookupListForm& window() { return *m_window; }

protected:
    explicit LookupListController(LookupListForm& window);
    // Picks the list's current row and closes the dialog.
    void pick();
    // Closes the dialog without a pick.
    void close();
    // Keeps a listener of the window's events for as long as the object.
    void keep(std::shared_ptr<void> listener) { m_listeners.push_back(std::move(listener)); }

private:
    void setPickedValues();

    LookupListForm* m_window;
    QStringList m_values;
    ado::Connection* m_connection = nullptr;
    bool m_connectionSet = false;
    std::vector<std::shared_ptr<void>> m_listeners;
};
