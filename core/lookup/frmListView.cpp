#include "core/lookup/frmListView.h"

#include "core/record/SearchFilter.h"
#include "core/messages/modTrace.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/vb/Error.h"

frmListView::frmListView() : LookupListForm(QStringLiteral("frmListView"))
{
    // Layout
    setBorderStyle(forms::vbFixedToolWindow);
    Move(0, 0, 5670 + 120, 5640 + 390);
    // The search boxes and their labels lie in the frame, below its caption.
    Frame1.Move(0, 0, 5655, 975);
    Frame1.setCaption(QStringLiteral("ช่วยค้นหา"));
    lblFindID.Move(120, 270, 1125, 225);
    lblFindID.setCaption(QStringLiteral("ค้นหาจาก รหัส :"));
    lblFindName.Move(2040, 270, 1125, 225);
    lblFindName.setCaption(QStringLiteral("ค้นหาจาก ชื่อ :"));
    // Thai captions run wider than the boxes' labels were laid out for.
    lblFindID.setAutoSize(true);
    lblFindName.setAutoSize(true);
    txtID.Move(120, 540, 1815, 375);
    txtName.Move(2040, 540, 3495, 375);
    layOut(1080);
    // The code box has the focus first, then the name box, then the list.
    txtID.setTabIndex(0);
    txtName.setTabIndex(1);
    ListView1.setTabIndex(int(Controls().size()));
    // Events
    txtID.Change = [this] {
        if (!ColumnID.isEmpty())
            ApplyListFilter(txtID.Text(), ColumnID);
    };
    txtName.Change = [this] {
        if (!ColumnName.isEmpty())
            ApplyListFilter(txtName.Text(), ColumnName);
    };
}

void frmListView::ApplyListFilter(const QString& searchText, const QString& column)
{
    try {
        // What was typed is text to look for, wildcards and apostrophes too.
        Adodc1.Recordset().setFilter(
            searchText.isEmpty() ? QString() : SearchFilter::Condition({column, ado::adVarWChar, searchText}));
        showDataList();
    } catch (const vb::Error& e) {
        // The list stays as it was.
        WriteTrace(40, Name() + QStringLiteral("[ApplyListFilter]: ") + e.description());
    }
}
