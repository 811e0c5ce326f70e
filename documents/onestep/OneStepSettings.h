#pragma once

#include <QString>

#include <vector>

// The controls of a one-step screen that take part in its tab order.
enum class OneStepStop {
    txtName, BuyerPick, txtAddress, TxtCustTaxID, TxtCustBranch, txtPhone, txtFAX, txtDate, cmdListCompType,
    txtContactName, ContactPick, txtPONO, txtPaymentTerm, TxtDocNo, txtComment, txtFieldListName,
    txtFieldDescription, txtFieldAmount, txtFieldUOM, txtFieldUnit, Combo1, CmdImport, MSHFlexGrid1,
    txtGrandTotal, TxtSalePercen, TxtSale, VatCheck, VatRate, txtVat, txtNetTotal, CmdSave, Command3, SSTab1,
    CmdEdit, Command5, Command6,
};

// What sets the goods and the service screen apart; everything else of the
// two is one screen.
struct OneStepSettings {
    QString windowName;     // "frmGoodsForm"; also the status-bar text of the load
    QString captionTitle;   // after the name and ":" in the caption
    QString title;          // lblTitle
    QString kind;           // "สินค้า" or "บริการ": Type of the documents, the print choice's item type
    int referenceAlignment; // txtPONO, txtPaymentTerm and txtContactName
    // The tab order, first the control that has the focus when the window
    // opens.
    std::vector<OneStepStop> tabOrder;
};
