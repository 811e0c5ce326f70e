/*
 * Gives the optional parts of a record window their defaults: empty hooks, value-initialised
 * results, and a box caption read from the label with the same index.
 */
#include "core/record/RecordWindow.h"

#include "platform/forms/ControlArray.h"
#include "platform/forms/Label.h"

QString RecordWindow::boxCaption(int box)
{
    forms::ControlArray<forms::Label>& labels = nameLabels();
    // A box may have no label, so the index is tested before it is used.
    return labels.Exists(box) ? labels(box).Caption() : QString();
}

void RecordWindow::showRefusedBox(int) {}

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
