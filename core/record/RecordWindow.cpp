#include "core/record/RecordWindow.h"

void RecordWindow::setAddEdit(bool) {}

void RecordWindow::setEnableControl(bool) {}

MappedArrays RecordWindow::mappedArrays() const
{
    return {};
}

ToolbarSwitches RecordWindow::toolbarSwitches() const
{
    return {};
}

void RecordWindow::recordShown() {}

void RecordWindow::editingChanged(bool) {}
