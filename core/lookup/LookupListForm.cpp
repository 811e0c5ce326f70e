/*
 * Turns the rows of a query, read through a data control, into a report-style list that the user
 * can sort. The headers come first, built from a caption text that is checked against the query's
 * column count; the rows are then copied one by one into list items. Both steps read the data
 * control's Recordset, so the query must have run before them. showDataList can be repeated alone
 * when the filter changes, and a header click reorders the list items without touching the
 * recordset.
 */
#include "core/lookup/LookupListForm.h"

#include "core/lookup/PickListTitle.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/ListItem.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <algorithm>

LookupListForm::LookupListForm(const QString& name) : Form(name)
{
    // Events
    ListView1.ColumnClick = [this](forms::ColumnHeader& header) { ListView1_ColumnClick(header); };
}

void LookupListForm::layOut(int listTop)
{
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::vbStartUpOwner);
    // The list fills the window's inside below `listTop`.
    ListView1.Move(0, listTop, 5655, std::min(4575, ScaleHeight() - listTop));
    ListView1.setFullRowSelect(true);
    ListView1.setHideSelection(false);
    // The first header click sorts ascending.
    ListView1.setSortOrder(forms::ListView::lvwDescending);
    // Below the window's inside: the data control and the title are not seen.
    Adodc1.Move(480, 5880, 4815, 495);
    Adodc1.setVisible(false);
    lblTitle.Move(360, 6360, 4815, 375);
    PickListTitle::apply(lblTitle);
    lblTitle.setVisible(false);
}

int LookupListForm::columnCount()
{
    return Adodc1.Recordset().fieldCount();
}

void LookupListForm::fill_listView_detailheader(const QString& strHeader)
{
    ListView1.setView(forms::ListView::lvwReport);
    ListView1.setLabelEdit(false);
    ListView1.ClearListItems();
    ListView1.ClearColumnHeaders();
    const QStringList entries = strHeader.split(QLatin1Char(','));
    const int columns = columnCount();
    for (int k = 0; k < columns; ++k) {
        // Entries are checked while columns are being added, so an error here leaves the earlier
        // columns in the list.
        if (k >= entries.size())
            vb::Raise(9, QStringLiteral("The column captions name fewer columns than the query has."));
        const QStringList parts = entries.at(k).split(QLatin1Char(':'));
        // "Code:1200" gives a caption and a width; "Code" alone or "Code:abc" raises error 13.
        if (parts.size() < 2 || !vb::IsNumeric(parts.at(1)))
            vb::Raise(13, QStringLiteral("The column caption \"%1\" has no width.").arg(entries.at(k)));
        ListView1.AddColumnHeader(parts.at(0), vb::CLng(vb::Variant(parts.at(1))));
    }
}

void LookupListForm::showDataList()
{
    // Sorted once, after the fill, not at every row.
    const bool sorted = ListView1.Sorted();
    ListView1.setSorted(false);
    ListView1.ClearListItems();
    ado::Recordset& rs = Adodc1.Recordset();
    const int count = rs.RecordCount();
    if (count > 0)
        rs.MoveFirst();
    // With 3 rows MoveNext runs twice, so the recordset ends on its last row and not past it.
    for (int n = 1; n <= count; ++n) {
        addDataList(n);
        if (n < count)
            rs.MoveNext();
    }
    // A sort chosen by a header click applies again here, so the row selected next is the first in
    // sorted order.
    ListView1.setSorted(sorted);
    if (ListView1.ListItemCount() > 0)
        ListView1.setSelectedItem(&ListView1.ListItems(1));
}

void LookupListForm::addDataList(int n)
{
    ado::Recordset& rs = Adodc1.Recordset();
    forms::ListItem* row = nullptr;
    for (int k = 0; k < rs.fieldCount(); ++k) {
        // Each cell on its own: one that cannot be read stays empty.
        vb::TryStep([&] {
            // Column 0 creates the item, with key KK1 for n = 1. If that fails, row stays null and
            // the other columns are skipped.
            if (k == 0) {
                row = &ListView1.AddListItem(QStringLiteral("KK") + QString::number(n), vb::TextOf(rs.value(0)));
            } else if (row) {
                const vb::Variant value = rs.value(k);
                if (!value.isNull())
                    add_subitem(*row, k, vb::CStr(value));
            }
        });
    }
    vb::Err().Clear();
}

void LookupListForm::add_subitem(forms::ListItem& itmX, int index, const QString& text)
{
    itmX.setSubItems(index, text);
    itmX.setSubItemForeColor(index, forms::vbWindowText);
    itmX.setSubItemToolTipText(index, text);
}

void LookupListForm::ListView1_ColumnClick(forms::ColumnHeader& ColumnHeader)
{
    // One direction for the whole list: every click turns it round.
    ListView1.setSortKey(ColumnHeader.Index() - 1);
    ListView1.setSorted(true);
    ListView1.setSortOrder(ListView1.SortOrder() == forms::ListView::lvwAscending ? forms::ListView::lvwDescending
                                                                                 : forms::ListView::lvwAscending);
}
