#pragma once

#include "cheques/chequedata/ChequeItemEditor.h"
#include "cheques/windows/frmBankPreview.h"
#include "core/record/DataEntryForm.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/UpDown.h"

#include <optional>

// The cheque templates of table Bank. Box i holds column i of the record
// (the size and the 48 layout values out of sight); the user edits one item
// at a time in the item editor, applies it to the record with "บันทึก",
// takes it back with "ยกเลิก", and stores the record with the toolbar's
// Save. The preview shows each item's box at its position over the bank's
// cheque picture and follows the typing. A test page goes through the
// cheque print dialog.
class frmBank : public DataEntryForm {
public:
    frmBank();

    forms::Frame fraBank{*this, QStringLiteral("fraBank")};
    forms::Label lblSize{fraBank, QStringLiteral("lblSize")};
    forms::ControlArray<forms::ComboBox> CboField{*this, QStringLiteral("CboField")};
    forms::ControlArray<forms::CommandButton> CmdField{*this, QStringLiteral("CmdField")};
    forms::Frame fraEdit{*this, QStringLiteral("fraEdit")};
    forms::ControlArray<forms::TextBox> txtLevelData{fraEdit, QStringLiteral("txtLevelData")};
    forms::ControlArray<forms::Label> lblLevel{fraEdit, QStringLiteral("lblLevel")};
    forms::ControlArray<forms::UpDown> UpDown{fraEdit, QStringLiteral("UpDown")};
    forms::CheckBox ChkFontType{fraEdit, QStringLiteral("ChkFontType")};
    forms::CheckBox CheckLogo{fraEdit, QStringLiteral("CheckLogo")};
    forms::CheckBox chkcompany{fraEdit, QStringLiteral("chkcompany")};
    forms::Label lblPicture{*this, QStringLiteral("lblPicture")};
    forms::Frame fraPicture{*this, QStringLiteral("fraPicture")};
    forms::PictureBox Picture1{fraPicture, QStringLiteral("Picture1")};
    forms::Label lblSample{Picture1, QStringLiteral("lblSample")};
    forms::Image Image1{Picture1, QStringLiteral("Image1")};
    forms::Label TextCross{Picture1, QStringLiteral("TextCross")};
    forms::Label TextDate{Picture1, QStringLiteral("TextDate")};
    forms::Label TextPay{Picture1, QStringLiteral("TextPay")};
    forms::Label TextBearer{Picture1, QStringLiteral("TextBearer")};
    forms::Label TextAmt{Picture1, QStringLiteral("TextAmt")};
    forms::Label TextAmtText{Picture1, QStringLiteral("TextAmtText")};
    forms::Label TextCompany{Picture1, QStringLiteral("TextCompany")};
    forms::Image ImgLogo{Picture1, QStringLiteral("ImgLogo")};
    forms::Label lblNote{*this, QStringLiteral("lblNote")};
    forms::TextBox txtImgLogo{*this, QStringLiteral("txtImgLogo")};
    forms::CommonDialog cdlBrowse{*this, QStringLiteral("cdlBrowse")};
    forms::CommonDialog CommonDialog1{*this, QStringLiteral("CommonDialog1")};

    void setEnableControl(bool enabled) override;

    // The selected entry of the item list (Cross when none).
    ChequeItem selectedItem() const;
    // The sample box of an item on the preview.
    forms::Control& previewBox(ChequeItem item);
    // Preview units (twips) per millimetre for the size chosen now.
    double previewScale() const;
    // The preview's sample boxes at that scale.
    ChequePreview preview();

    // The item editor: the selected item's bound values into the edit
    // boxes ("ยกเลิก"), and back ("บันทึก"): every value the item has is
    // taken, or the first refused is told (naming its box, the item and
    // what the box takes) and takes the focus, nothing taken, and the answer
    // is false. A box of a value the item has not is empty and takes no
    // typing. What the editor holds is taken the same way when another item
    // is chosen (refused: the list goes back to the item) and at Save.
    void getFieldData();
    bool setFieldData();
    void clearFieldData();
    // The preview: every box from the bound values, and the selected one
    // from the edit boxes.
    void SetPosition();
    void movetextControl();
    void setDefaultLayout();
    void refreshTemplateView();
    void printTest();
    void getPic();
    void chooseFont();
    void showLogo(qint32 value);
    void showCompanyName(qint32 value);

protected:
    QString recordSource() const override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void afterLoad() override;

private:
    void loadCompanyNameAndLogo();
    void showChequePicture();
    void followSizeBox();
    void tickSwitches();
    void enableEditor();
    void switchItem();
    // The item editor holds a value other than the item's bound one.
    bool editorChanged();
    forms::CheckBox& switchBox(chequebox::ChequeSwitch which);
    // Box i's text as a whole number of millimetres (halves to even), or none.
    static std::optional<double> wholeMm(const QString& text);
    // A switch's text: 1 when it reads as a number other than 0.
    static qint32 switchOn(const QString& text);

    bool m_recordExisted = false;
    bool m_fieldsEnabled = false;
    // The item whose values the item editor holds.
    ChequeItem m_editorItem = ChequeItem::Cross;
    // The list is put back on that item: its Click loads nothing.
    bool m_restoringItem = false;
};
