#pragma once

#include "core/lookup/LookupListForm.h"
#include "platform/forms/Frame.h"
#include "platform/forms/TextBox.h"

// The lookup dialog with two search boxes above the list: typing into
// either narrows the list to the rows whose column (ColumnID, ColumnName)
// holds the text anywhere; the box typed into last decides.
class frmListView : public LookupListForm {
public:
    frmListView();

    forms::Frame Frame1{*this, QStringLiteral("Frame1")};
    forms::Label lblFindID{Frame1, QStringLiteral("lblFindID")};
    forms::Label lblFindName{Frame1, QStringLiteral("lblFindName")};
    forms::TextBox txtID{Frame1, QStringLiteral("txtID")};
    forms::TextBox txtName{Frame1, QStringLiteral("txtName")};

private:
    void ApplyListFilter(const QString& searchText, const QString& column);
};
