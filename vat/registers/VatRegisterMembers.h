#pragma once

#include "vat/registerdata/VatRegisterVariants.h"
#include "vat/registers/VatRegisterFeature.h"

#include <QString>

#include <functional>
#include <vector>

class PrintPreviewWindow;

// What one VAT register states: its tables and columns, its texts, and the
// pieces that only one of the two has. The sales register and the
// purchase register are VatRegisterWindow with one of these each.
struct VatRegisterMembers {
    QString windowName;  // "frmVatsale"
    QString title;       // lblTitle: " รายงานภาษีขาย - VatSale"
    QString linesTab;    // "รายการภาษีขาย"

    // The header table and its columns.
    QString recordSource;
    QString headerTable;   // "VatSale"
    QString numberColumn;  // "VatSaleNo"
    QString yearColumn;    // "VatSale_Year"

    // The line table.
    QString lineTable;         // "VatSale_Detail"
    QString lineNumberColumn;  // "VatSale_DetailNo"
    QString lineValueColumn;   // "Sale_Total"
    VatLineOrder lineOrder = VatLineOrder::Numeric;

    VatAddressJoin addressJoin = VatAddressJoin::Sales;
    // Save with no line: "กรุณา ใส่ข้อมูลรายการภาษีขาย ก่อนที่บันทึกข้อมูล".
    QString linesCheck;

    // The line entry's texts and boxes.
    QString dateColumnCaption;  // grid column 3: "วันที่ขาย"
    QString detailCaption;      // "รายการขาย :"
    QString dateCaption;        // "วันที่ขาย :"
    QString valueCaption;       // "มูลค่าขาย :"
    QString vatCaption;         // "ภาษีขาย :"
    QString taxIdBoxName;       // "txtCustTaxID"
    QString branchBoxName;      // "txtCustBranch"
    QString valueBoxName;       // "txtSale_Total"
    int taxIdMaxLength = 0;     // 0: no limit
    int branchMaxLength = 0;

    // The pieces only this register has, made for each window in this
    // order (the sales register's calculate-VAT option and import, the
    // purchase register's description pick list).
    std::vector<VatFeatureMaker> features;

    // Printing.
    std::function<PrintPreviewWindow&()> printWindow;  // frmPrintVatSale's one instance
    VatPrintFieldNames printFields;
};
