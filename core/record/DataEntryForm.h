#pragma once

#include "core/record/MappedControls.h"
#include "core/record/RecordAction.h"
#include "core/record/RecordToolbar.h"
#include "core/record/RecordWindow.h"
#include "core/record/clsCtlRecord.h"
#include "core/recordmode/CountBox.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace returns {
class PrintedTextBoxes;
}

// The base of every data-entry window: the parts the record controller
// reaches through RecordWindow (the record toolbar with its counter box,
// txtFieldData, lblName, lblTitle, setEnableControl and the
// optional arrays), the load that sets the controller up in its fixed
// order, the toolbar routing, the function keys and the record counter. A
// window states only its query, its boxes and its own steps:
//
//   class frmSample : public DataEntryForm {
//   public:
//       frmSample();
//       forms::Frame Frame1{*this, QStringLiteral("Frame1")};
//       forms::ControlArray<forms::CheckBox> ChkField{Frame1, QStringLiteral("ChkField")};
//   protected:
//       QString recordSource() const override;
//       void afterToolbarAction(RecordAction action, bool done) override;
//       void recordShown() override;
//       void editingChanged(bool editing) override;
//   };
//
//   frmSample::frmSample() : DataEntryForm(QStringLiteral("frmSample"))
//   {
//       // Layout: box i shows column i of the record source.
//       setMDIChild(true);
//       Move(0, 0, 9000, 5200);
//       lblTitle.setCaption(QStringLiteral(" ข้อมูลตัวอย่าง"));
//       lblTitle.Move(120, 480, 8600, 375);
//       Frame1.Move(120, 960, 8600, 3800);
//       lblName.add(0, Frame1).setCaption(QStringLiteral("รหัส"));
//       lblName(0).setTag(QStringLiteral("10035"));  // message when box 0 is empty
//       lblName(0).Move(240, 360, 1500, 315);
//       txtFieldData.add(0, Frame1).Move(1800, 360, 1215, 315);
//       ...
//       ChkField.add(2, Frame1).Move(1800, 1160, 1500, 315);  // mirrors box 2
//       Toolbar.Buttons(RecordToolbar::Print).setVisible(false);
//       // The record.
//       requiredBoxes = {0, 1};
//       keyBoxes = {0};
//       hasPrint = false;
//       mapped.checkBoxes = &ChkField;
//   }
//
//   QString frmSample::recordSource() const
//   {
//       return QStringLiteral("  SELECT CODE, NAME, ACTIVE  FROM SAMPLE   ORDER BY CODE ");
//   }
//
//   void frmSample::afterToolbarAction(RecordAction action, bool done)
//   {
//       if (action == RecordAction::Add && done)
//           txtFieldData(0).setText(vb::Format(PrimaryCLS->getNewKey(QStringLiteral("CODE")),
//                                              QStringLiteral("0000")));
//   }
//
//   void frmSample::recordShown()
//   {
//       // What the window shows of the record beyond its boxes.
//   }
//
//   void frmSample::editingChanged(bool editing)
//   {
//       // The window's own controls that go with editing.
//   }
//
// The window keeps no flag of its own for the mode: it asks PrimaryCLS's
// mode(), and reacts to the two hooks of RecordWindow, recordShown (a
// record is shown: at load, and once per action or move of the records,
// after the boxes show it) and editingChanged (editing began or ended). The toolbar is the controller's
// alone, one function of the mode (ToolbarStateOf): a window that keeps a
// button off states it in hasPrint, keepsSingleRecord or toolbarSwitches,
// and calls PrimaryCLS->UpdateToolbar() when such a switch changes.
//
// The window must not set Load or Toolbar.ButtonClick itself: its own load
// steps go in afterLoad, its steps around an action in beforeToolbarAction
// and afterToolbarAction. A function key is a click of its enabled button,
// so those steps run for keys too. Key preview is on: the keys act
// wherever the focus is (Home, End and the arrows not in a box being typed
// into). A window that writes rows going with its record (document lines)
// writes them in writeRelatedRows and deletes them in deleteRelatedRows:
// they run inside the record's transaction, and anything they raise rolls
// the record back as well. An error in a handler is shown, and the window
// stays usable. A window whose load fails is never kept half-built: when
// its records, or what its own load steps read, cannot be read (the server
// away), the user is told once that the data could not be read and the
// window unloads, so that the next opening builds it whole. Closed by the
// user (its frame, the main window's end) while adding or editing, the
// window asks before the typing is given up.
class DataEntryForm : public forms::Form, public RecordWindow {
public:
    ~DataEntryForm() override;

    forms::ImageList ImageList1{*this, QStringLiteral("ImageList1")};
    forms::Toolbar Toolbar{*this, QStringLiteral("Toolbar")};
    forms::TextBox txtRecords{Toolbar, QStringLiteral("txtRecords")};
    forms::Label lblTitle{*this, QStringLiteral("lblTitle")};
    forms::ControlArray<forms::Label> lblName{*this, QStringLiteral("lblName")};
    forms::ControlArray<forms::TextBox> txtFieldData{*this, QStringLiteral("txtFieldData")};

    // The window's controller, made by its load.
    std::unique_ptr<clsCtlRecord> PrimaryCLS;
    // Whether the window does its own editing: the controller's IsAddEdit.
    bool isAddEdit() const { return PrimaryCLS && PrimaryCLS->IsAddEdit(); }
    // A refusal of what box `box` holds, at Save (the window's own checks,
    // the controller's required boxes) or where it was typed, brings the
    // box into view first, in whatever tab it lies, the focus in it.
    void showRefusedBox(int box) override;
    // The caption of box `box` on the window: the label stated by
    // enterBoxThrough, else the control that names it (nameBoxBy), else
    // the box's own label.
    QString boxCaption(int box) override;
    // Called with the entry boxes' enabled state; switches the window's
    // own extra controls with them.
    void setEnableControl(bool enabled) override;

    // What the controller reaches.
    forms::Form& form() override { return *this; }
    forms::Toolbar& recordToolbar() override { return Toolbar; }
    forms::ControlArray<forms::TextBox>& fieldBoxes() override { return txtFieldData; }
    forms::ControlArray<forms::Label>& nameLabels() override { return lblName; }
    forms::Label& titleLabel() override { return lblTitle; }
    MappedArrays mappedArrays() const override { return mapped; }
    // hasPrint and keepsSingleRecord; a window whose switches follow the
    // record shown extends them.
    ToolbarSwitches toolbarSwitches() const override;

protected:
    explicit DataEntryForm(const QString& name);

    // The record source, read at load: the columns in box order, FROM and
    // ORDER BY.
    virtual QString recordSource() const = 0;
    // The values of the record source's "?", in order; bound, never pasted.
    virtual std::vector<vb::Variant> recordSourceParameters() const { return {}; }

    // What the window states in its constructor:
    std::vector<int> requiredBoxes;  // boxes that must not be empty (pale yellow)
    std::vector<int> keyBoxes;       // key boxes (also required; locked while editing)
    // Boxes that hold figures kept as text (amounts, rates, counts): they
    // take typing as figure boxes do. A box with a number format or bound
    // to a number column is one without being listed.
    std::vector<int> figureBoxes;
    // Boxes that hold a count or a sequence number kept as text, each with
    // the largest its printed form holds (stated by the window family's
    // table of boxes): figure boxes that take digits alone, up to that
    // largest, a note at the box naming it by its caption when a key is
    // not taken.
    std::vector<CountBox> countBoxes;
    bool hasPrint = true;            // Print is enabled with records
    bool keepsSingleRecord = false;  // no Add, Delete or Search (the company window)
    // The optional arrays it declares (ChkField, CboField, ...).
    MappedArrays mapped;

    // Box `box` is kept out of sight (a hidden frame) and filled through
    // `control`, which `label` names on the window (the signer picked from
    // a list): a refusal of the box brings `control` into view, the focus
    // in it, and names the box by the label's caption. Both live as long as
    // the window.
    void enterBoxThrough(int box, forms::Control& control, const forms::Label& label);
    // Box `box`, with no label of its own, is named on the window by the
    // text or the option in front of it (the option whose figure it
    // holds). It lives as long as the window.
    void nameBoxBy(int box, const forms::Label& caption);
    void nameBoxBy(int box, const forms::OptionButton& caption);

    // The title band under the toolbar: lblTitle with `title`, grey with
    // light text, across the window. Returns the band's bottom (twips).
    int layTitleBand(const QString& title);

    // Its own steps. Before an action: false stops it (the controller is
    // not called). After it: `done` is ControlData's answer.
    virtual bool beforeToolbarAction(RecordAction action);
    virtual void afterToolbarAction(RecordAction action, bool done);
    // Inside the record's transaction, before its write or delete.
    virtual void writeRelatedRows();
    virtual void deleteRelatedRows();
    // Inside the record's transaction, just after its write (columns the
    // record source leaves out).
    virtual void writeRowsAfterRecord();
    // Inside the record's transaction, just after its delete (further rows
    // of its key).
    virtual void deleteRowsAfterRecord();
    // First thing at load, before the record source is asked for.
    virtual void beforeLoad();
    // After the record set-up of the load.
    virtual void afterLoad();
    // True from the end of beforeLoad to the end of afterLoad: the
    // controller is set up and the window's own load steps run. Lowered
    // however the load ends, a failed step included; a window's events
    // that must wait for the load ask it.
    bool loadUnderWay() const { return m_loadUnderWay; }
    // After the counter shows a move, at every move of the records (also
    // inside an action, before the boxes settle); a window reacts to the
    // record shown in recordShown instead.
    virtual void recordMoved();

    // A box whose text a printed form may be unable to hold: `rule` gives
    // the Thai refusal of a text, empty to take it. While adding or editing
    // (the records a search found included) only a text other than the one
    // the record holds is asked about: a record stored with a longer text
    // opens, and saves, as it was. Leaving the box for another with a
    // refused text shows the refusal and brings the focus back to the box
    // (its tab shown), which keeps what was typed for the user to shorten;
    // the focus coming back raises nothing more, and the toolbar's actions
    // (Cancel among them) go on as usual. Save with a refused text shows
    // the first refusal, in box order, before the window's own checks, and
    // stops: nothing is written, and the window keeps its mode and what was
    // typed.
    using TextRule = std::function<QString(const QString& text)>;
    void refuseTypedText(int box, TextRule rule, const QString& title = QString());
    // The same with the catalogue's messages: `rule` gives the code of the
    // refusal (shown by the coded message window), empty to take the text.
    void refuseTypedTextByCode(int box, TextRule rule);
    // The same with the refusal shown by `show` (the window's own way).
    using RefusalShow = std::function<void(const QString& refusal)>;
    void refuseTypedTextShownBy(int box, TextRule rule, RefusalShow show);
    // Box `box` holds a rate or percentage: a text that is no figure from 0
    // to 100 is so refused, the refusal naming the box by `name` (none: its
    // caption).
    void refuseRateOutOfRange(int box, const QString& name = QString());
    // Each box of `printed` so refused when a form box of it cannot print
    // its text whole, the refusal naming the box by its caption. `printed`
    // lives as long as the window (a table the program states once).
    void refuseUnprintableTexts(const returns::PrintedTextBoxes& printed);
    // True while a refusal where it was typed is shown and the focus brought
    // back: a box the focus passes meanwhile was not left by the user.
    bool refusingTypedText() const { return m_refusing; }
    // True from a toolbar action's first step to its last (a function key's
    // included): the focus moved by the action's own steps (a refusal
    // bringing its box into view) is no user leaving a box, and a box's own
    // check as it is left waits for the user.
    bool actionUnderWay() const { return m_acting; }

private:
    void Form_Load();
    // The load's steps; false when the records could not be read (the
    // controller told the user).
    bool buildWindow();
    // The window of a load that failed goes, the busy pointer with it.
    void discardHalfBuilt();
    // Closing while adding or editing asks first; No keeps the window.
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    void Toolbar_ButtonClick(forms::ToolbarButton& Button);
    // A record key pressed in this window: the click of its enabled button.
    void Form_KeyDown(int& KeyCode, int Shift);
    bool focusKeepsMoveKeys() const;
    void PrimaryCLS_MoveComplete();
    void placeCounter();
    // The refusals of refuseTypedText.
    bool typingMeasured() const;
    QString storedText(int box) const;
    QString typedTextRefusal(int box, const QString& text) const;
    void typedBoxLeft(int box);
    void showTypedRefusal(int box, const QString& refusal);
    // False when Save must stop (the refusal shown).
    bool typedTextsTaken();

    std::shared_ptr<void> m_keyListener;
    std::shared_ptr<void> m_closeListener;
    // True from a toolbar action's first step to its last.
    bool m_acting = false;
    struct Rule {
        TextRule refusal;
        RefusalShow show;
    };
    std::map<int, Rule> m_textRules;
    // The boxes filled through another control (enterBoxThrough).
    struct EnteredThrough {
        forms::Control* control;
        const forms::Label* label;
    };
    std::map<int, EnteredThrough> m_enteredThrough;
    // The boxes named by another control (nameBoxBy).
    std::map<int, std::function<QString()>> m_namedBy;
    std::vector<std::shared_ptr<void>> m_textListeners;
    // True while a refusal is shown and the focus brought back: the boxes
    // the focus passes meanwhile are not measured.
    bool m_refusing = false;
    bool m_loadUnderWay = false;
};
