#pragma once

// The five business documents' print windows as the tests drive them: each
// window with its fields' prefix, and the print data its editor hands it
// (every row the document's fields and one line's).

#include "core/printing/PrintPreviewWindow.h"
#include "documents/printing/frmPrintDeliveryOrder.h"
#include "documents/printing/frmPrintInvoice.h"
#include "documents/printing/frmPrintPurchaseOrder.h"
#include "documents/printing/frmPrintQuotation.h"
#include "documents/printing/frmPrintReceipt.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Layout.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace doctest {

struct PrintedDocument {
    const char* what;
    std::function<PrintPreviewWindow&()> open;
    const char* prefix;     // of the document's fields: "Invoice" gives InvoiceNo, InvoiceName...
    const char* copyField;  // nullptr: one set, no copies
    int pageOfLines;        // short lines that fill its one page (a taller head holds fewer)
};

inline const std::vector<PrintedDocument>& printedDocuments()
{
    static const std::vector<PrintedDocument> all = {
        {"invoice", [] () -> PrintPreviewWindow& { return forms::New<frmPrintInvoice>(); }, "Invoice", "copy", 22},
        {"receipt", [] () -> PrintPreviewWindow& { return forms::New<frmPrintReceipt>(); }, "Receipt", "copy", 22},
        {"delivery note", [] () -> PrintPreviewWindow& { return forms::New<frmPrintDeliveryOrder>(); },
         "DeliveryOrder", "Copy", 22},
        {"quotation", [] () -> PrintPreviewWindow& { return forms::New<frmPrintQuotation>(); }, "Quotation", nullptr, 20},
        {"purchase order", [] () -> PrintPreviewWindow& { return forms::New<frmPrintPurchaseOrder>(); },
         "PurchaseOrder", "Copy", 20},
    };
    return all;
}

// One line of a document: its name, description (without the print data's
// leading line break) and figures.
struct PrintLine {
    QString name;
    QString description;
    QString quantity = QStringLiteral("2.00");
    QString price = QStringLiteral("50.00");
    QString amount = QStringLiteral("100.00");
};

// The print data of a document with `layout`: a column for every field the
// layout and its window read, a row a line, each with the document's
// `fields` (those the layout has no column for are left out).
inline std::shared_ptr<ado::Recordset> documentPrintData(const reports::Layout& layout,
                                                         const std::map<QString, QString>& fields,
                                                         const std::vector<PrintLine>& lines)
{
    QStringList columns{QStringLiteral("Header"), QStringLiteral("ItemName"), QStringLiteral("ItemDescription")};
    for (const reports::Section& s : layout.sections) {
        if (!s.groupField.isEmpty())
            columns << s.groupField;
        for (const reports::ReportObject& o : s.objects)
            if (!o.source.isEmpty())
                columns << o.source;
    }
    columns.removeDuplicates();
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    for (const QString& column : columns)
        rs->Fields().Append(column, ado::adVarChar, 1000);
    rs->Open();
    int no = 0;
    for (const PrintLine& line : lines) {
        rs->AddNew();
        for (const auto& [field, value] : fields)
            if (columns.contains(field))
                rs->Fields(field).setValue(value);
        rs->Fields(QStringLiteral("ItemNo")).setValue(QString::number(++no));
        rs->Fields(QStringLiteral("ItemName")).setValue(line.name);
        rs->Fields(QStringLiteral("ItemDescription")).setValue(QStringLiteral("\r\n") + line.description);
        rs->Fields(QStringLiteral("ItemQuantity")).setValue(line.quantity);
        rs->Fields(QStringLiteral("ItemUnitPrice")).setValue(line.price);
        rs->Fields(QStringLiteral("ItemAmount")).setValue(line.amount);
        rs->Fields(QStringLiteral("ItemUOM")).setValue(QStringLiteral("ชิ้น"));
        rs->Update();
    }
    return rs;
}

}  // namespace doctest
