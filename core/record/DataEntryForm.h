#pragma once

#include "core/record/MappedControls.h"
#include "core/record/RecordToolbar.h"
#include "core/record/clsCtlRecord.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"

#include <memory>
#include <vector>

// The base of every data-entry window: the members the record controller
// reaches (the record toolbar with its counter box, txtFieldData, lblName,
// lblTitle, isAddEdit, setEnableControl), the load that sets the
// controller up in its fixed order, the toolbar routing and the record
// counter. A window states only its query, its boxes and its own steps:
//
//   class frmCustomer : public DataEntryForm {
//   public:
//       frmCustomer();
//       forms::Frame Frame1{*this, QStringLiteral("Frame1")};
//   protected:
//       QString recordSource() const override;
//       void afterToolbarAction(const QString& key, bool done) override;
//   };
//
//   frmCustomer::frmCustomer() : DataEntryForm(QStringLiteral("frmCustomer"))
//   {
//       // Layout: box i shows column i of the record source.
//       setMDIChild(true);
//       Move(0, 0, 9000, 5200);
//       lblTitle.setCaption(QStringLiteral(" ข้อมูลลูกค้า"));
//       lblTitle.Move(120, 480, 8600, 375);
//       Frame1.Move(120, 960, 8600, 3800);
//       lblName.add(0, Frame1).setCaption(QStringLiteral("รหัสลูกค้า"));
//       lblName(0).setTag(QStringLiteral("10035"));  // message when box 0 is empty
//       lblName(0).Move(240, 360, 1500, 315);
//       txtFieldData.add(0, Frame1).Move(1800, 360, 1215, 315);
//       ...
//       Toolbar.Buttons(RecordToolbar::Print).setVisible(false);
//       // The record.
//       requiredBoxes = {0, 1};
//       keyBoxes = {0};
//       hasPrint = false;
//   }
//
//   QString frmCustomer::recordSource() const
//   {
//       return QStringLiteral("  SELECT CUSTOMER_NO, NAME,  ADDRESS, TELNO, FAX, CUST_TAXID, "
//                             "CUST_BRANCH, CUST_EMAIL  FROM CUSTOMER   ORDER BY CUSTOMER_NO ");
//   }
//
//   void frmCustomer::afterToolbarAction(const QString& key, bool done)
//   {
//       if (key == QLatin1String("Add") && done)
//           txtFieldData(0).setText(vb::Format(PrimaryCLS->getNewKey(QStringLiteral("CUSTOMER_NO")),
//                                              QStringLiteral("0000")));
//   }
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
// stays usable.
class DataEntryForm : public forms::Form {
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
    // True while adding or editing (set by the controller before each action).
    bool isAddEdit = false;
    // Called with the entry boxes' enabled state; switches the window's
    // own extra controls with them.
    virtual void setEnableControl(bool enabled);

protected:
    explicit DataEntryForm(const QString& name);

    // The record source, read at load: the columns in box order, FROM and
    // ORDER BY.
    virtual QString recordSource() const = 0;

    // What the window states in its constructor:
    std::vector<int> requiredBoxes;  // boxes that must not be empty (pale yellow)
    std::vector<int> keyBoxes;       // key boxes (also required; locked while editing)
    bool hasPrint = true;            // Print is enabled with records
    bool keepsSingleRecord = false;  // no Add, Delete or Search (the company window)
    // The optional arrays it declares (ChkField, CboField, ...).
    std::vector<MappedControls::Kind> mappedArrays;

    // Its own steps. Before an action: false stops it (the controller is
    // not called). After it: `done` is ControlData's answer.
    virtual bool beforeToolbarAction(const QString& key);
    virtual void afterToolbarAction(const QString& key, bool done);
    // Inside the record's transaction, before its write or delete.
    virtual void writeRelatedRows();
    virtual void deleteRelatedRows();
    // After the record set-up of the load.
    virtual void afterLoad();
    // After the counter shows a move.
    virtual void recordMoved();

private:
    void Form_Load();
    void Toolbar_ButtonClick(forms::ToolbarButton& Button);
    void PrimaryCLS_MoveComplete();
    void placeCounter();
    // Buttons the window keeps off whatever the mode.
    void applyStandingSwitches();
};
