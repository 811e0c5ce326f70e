#pragma once

#include "core/record/MappedControls.h"
#include "core/record/ToolbarState.h"

#include <QString>

namespace forms {
class Form;
class Label;
class TextBox;
class Toolbar;
template <class T>
class ControlArray;
}  // namespace forms

// What a record controller (clsCtlRecord) needs of its window. The parts
// every data-entry window has are pure: a window without one does not
// compile. The optional parts have defaults that do nothing, so a window
// without them works. DataEntryForm, the window base, implements it.
class RecordWindow {
public:
    // The window itself: its name, its caption, its unload.
    virtual forms::Form& form() = 0;
    // The record toolbar, laid out by RecordToolbar.
    virtual forms::Toolbar& recordToolbar() = 0;
    // txtFieldData: box i shows column i of the records.
    virtual forms::ControlArray<forms::TextBox>& fieldBoxes() = 0;
    // lblName: label i's tag is the message code shown when required box i
    // is empty.
    virtual forms::ControlArray<forms::Label>& nameLabels() = 0;
    // lblTitle: its caption follows the window's name in the caption.
    virtual forms::Label& titleLabel() = 0;

    // Optional: the caption that names box i to the user (a refusal of
    // its value names it); by default the caption of label i, else none.
    virtual QString boxCaption(int box);

    // Optional: a save refused for what box i holds brings the box into
    // view before the refusal is told: the tab that holds it shown, the
    // focus in it.
    virtual void showRefusedBox(int box);

    // Optional: called with the entry boxes' enabled state, for the
    // window's own extra controls.
    virtual void setEnableControl(bool enabled);
    // Optional: the arrays switched (and mirrored) with the entry boxes.
    virtual MappedArrays mappedArrays() const;
    // Optional: the buttons the window keeps off whatever the mode; asked
    // each time the toolbar is written, so a switch may follow the record
    // shown.
    virtual ToolbarSwitches toolbarSwitches() const;

    // The window's hooks, called by the controller once its own steps are
    // done (the boxes show the record, the toolbar its state). A record is
    // shown: after the window is set up, and once after each action or move
    // of the records that moved them (the blank record of an add or a
    // search included, the end record again after a move past the end).
    virtual void recordShown();
    // Editing began (Add, Edit) or ended (a save kept, a cancel, a delete).
    // A save refused stays editing and is not told.
    virtual void editingChanged(bool editing);

protected:
    RecordWindow() = default;
    ~RecordWindow() = default;
    RecordWindow(const RecordWindow&) = delete;
    RecordWindow& operator=(const RecordWindow&) = delete;
};
