#pragma once

#include "platform/forms/Adodc.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"

#include <QString>

// The window part both lookup dialogs share (frmListView with its search
// boxes, frmListViewVatBuy with the list alone): the list of the query's
// rows, the data control that runs the query on its own connection, the
// title label, and the sorting of the list by a click on a column header.
class LookupListForm : public forms::Form {
public:
    forms::ListView ListView1{*this, QStringLiteral("ListView1")};
    forms::Adodc Adodc1{*this, QStringLiteral("Adodc1")};
    forms::Label lblTitle{*this, QStringLiteral("lblTitle")};

    // The columns the two search boxes filter (frmListView only).
    QString ColumnID;
    QString ColumnName;

    // The list's columns from a header text "caption:width,caption:width"
    // (widths in twips), one per query column; further entries are ignored.
    void fill_listView_detailheader(const QString& strHeader);
    // The list refilled from the rows the data control lets through; its
    // first row is the current one.
    void showDataList();
    // The data control's current row as row n (from 1) of the list.
    void addDataList(int n);
    void add_subitem(forms::ListItem& itmX, int index, const QString& text);
    // Number of the query's columns.
    int columnCount();

protected:
    explicit LookupListForm(const QString& name);
    // Places the shared controls; the list where the window wants it.
    void layOut(int listTop);

private:
    void ListView1_ColumnClick(forms::ColumnHeader& ColumnHeader);
};
