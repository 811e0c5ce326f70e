/*
 * Prepares the contents of a document filled from an invoice, without touching the window. fill
 * first has prepare check and recompute the lines, and only when none is refused collects the
 * header texts and numbers the lines anew. A refusal comes back alone, so the caller never holds
 * half an import.
 */
#include "documents/documentdata/InvoiceImport.h"

#include "documents/documentdata/DocumentAmounts.h"

namespace invoiceimport {

namespace {

QString refusal(const QString& invoiceNumber, const QString& lineNumber, const DocumentLine& line,
                const QString& box, const QString& text)
{
    return QStringLiteral("ไม่สามารถนำเข้าข้อมูลจากใบแจ้งหนี้เลขที่ %1 ได้ เนื่องจากรายการที่ %2 \"%3\" มี%4 \"%5\" "
                          "ซึ่งไม่ใช่ตัวเลข กรุณาแก้ไขใบแจ้งหนี้ก่อน")
        .arg(invoiceNumber, lineNumber, line.name, box, text);
}

}  // namespace

Lines prepare(const QString& invoiceNumber, const std::vector<DocumentLine>& stored)
{
    Lines result;
    result.lines.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        const DocumentLine& source = stored[i];
        // A line stored without a number is named by its place: the third one becomes "3".
        const QString lineNumber = source.itemNo.trimmed().isEmpty() ? QString::number(i + 1) : source.itemNo.trimmed();
        if (!docamounts::read(source.quantity))
            return {{}, refusal(invoiceNumber, lineNumber, source, QStringLiteral("จำนวน"), source.quantity)};
        if (!docamounts::read(source.unitPrice))
            return {{}, refusal(invoiceNumber, lineNumber, source, QStringLiteral("ราคาต่อหน่วย"), source.unitPrice)};
        DocumentLine line = source;
        line.quantity = docamounts::formatText(source.quantity);
        line.unitPrice = docamounts::formatText(source.unitPrice);
        // Multiplies the two texts just written, not the stored ones, so the amount agrees with
        // the figures the grid shows.
        line.amount = docamounts::format(*docamounts::lineAmount(line.quantity, line.unitPrice));
        result.lines.push_back(std::move(line));
    }
    return result;
}

Filled fill(const QString& invoiceNumber, const std::function<QString(const QString&)>& column,
            const std::vector<std::pair<QString, int>>& importedColumns, int dateBox, const QString& today,
            const std::vector<DocumentLine>& stored)
{
    Lines prepared = prepare(invoiceNumber, stored);
    if (!prepared.refusal.isEmpty())
        return {{}, {}, prepared.refusal};
    Filled filled;
    // The date box takes today's date whatever the invoice holds; the other boxes take their
    // column's text.
    for (const auto& [name, box] : importedColumns)
        filled.headerTexts.emplace_back(box, box == dateBox ? today : column(name));
    filled.lines = std::move(prepared.lines);
    // Done after prepare, so that a refusal still names a line by the invoice's own number. Lines
    // stored as 2, 5, 9 become 1, 2, 3.
    for (size_t i = 0; i < filled.lines.size(); ++i)
        filled.lines[i].itemNo = QString::number(i + 1);
    return filled;
}

}  // namespace invoiceimport
