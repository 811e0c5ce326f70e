/*
 * Builds the rows a VAT register is printed from. The field list is laid down first, the recordset
 * is opened without a connection, and each kept line is then written by field position, so the
 * order of the Append calls and the numbers given to setValue must agree. Amount texts are
 * converted on the way in, and one that cannot be read ends the whole build with an error.
 */
#include "vat/registerdata/VatPrintData.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"
#include "vat/registerdata/VatAmounts.h"

namespace vatprint {

namespace {

// Blank text is sorted out first, so an empty result from read can only mean text that is no
// number. An amount of 2.345 is stored as 2.35, and -2.345 as -2.35.
vb::Variant amountOf(const QString& text, const QString& lineNo)
{
    if (text.trimmed().isEmpty())
        return vb::Variant(vb::Null);
    const std::optional<Money> amount = vatamounts::read(text);
    if (!amount)
        vb::Raise(vb::ErrNo::TypeMismatch, unreadableAmountMessage(lineNo));
    // Two decimals, as the grid shows it.
    return vb::Variant(amount->rounded(2, Money::Rounding::HalfAwayFromZero).toCurrency());
}

// Unlike an amount, a line number that cannot be read raises nothing: "3" gives 3, "3a" or an
// empty text gives Null.
vb::Variant wholeNumberOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? vb::Variant(qint32(value)) : vb::Variant(vb::Null);
}

}  // namespace

QString unreadableAmountMessage(const QString& lineNo)
{
    return QStringLiteral("รายการที่ %1 มีมูลค่าหรือภาษีที่ไม่ใช่ตัวเลข กรุณาแก้ไขก่อนพิมพ์").arg(lineNo);
}

std::shared_ptr<ado::Recordset> build(const VatPrintFieldNames& names, const Header& header,
                                      const std::vector<VatLine>& lines)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    ado::FieldCollection& f = rs->Fields();
    // Positions count from 0 here: id is 0, CompanyBranch 12. A field inserted in the middle
    // shifts the index of those after it.
    f.Append(QStringLiteral("id"), ado::adInteger);
    f.Append(names.month, ado::adVarChar, 50);
    f.Append(names.year, ado::adVarChar, 50);
    f.Append(QStringLiteral("CompanyName"), ado::adVarChar, 255);
    f.Append(QStringLiteral("LocationName"), ado::adVarChar, 255);
    f.Append(QStringLiteral("VATID"), ado::adVarChar, 20);
    f.Append(QStringLiteral("gID"), ado::adInteger);
    f.Append(names.date, ado::adVarChar, 20);
    f.Append(names.number, ado::adVarChar, 20);
    f.Append(names.detail, ado::adVarChar, 255);
    f.Append(names.value, ado::adCurrency);
    f.Append(QStringLiteral("Vat_Total"), ado::adCurrency);
    f.Append(QStringLiteral("CompanyBranch"), ado::adVarChar, 250);
    f.Append(QStringLiteral("TaxInvoiceCustTaxID"), ado::adVarChar, 13);
    f.Append(QStringLiteral("TaxInvoiceCustBranch"), ado::adVarChar, 250);
    rs->Open();
    // Leaves the new row open; the caller fills in the rest and must call Update.
    const auto addHeader = [&](qint32 id) {
        rs->AddNew();
        rs->setValue(0, vb::Variant(id));
        rs->setValue(1, header.month);
        rs->setValue(2, header.year);
        rs->setValue(3, header.companyName);
        rs->setValue(4, header.locationName);
        rs->setValue(5, header.vatId);
        rs->setValue(12, header.companyBranch);
    };
    qint32 id = 0;
    for (const VatLine& line : lines) {
        if (line.invoiceNo.isEmpty())
            continue;
        // Checked before the row is begun: a refused line leaves no half row.
        const vb::Variant value = amountOf(line.value, line.lineNo);
        const vb::Variant vat = amountOf(line.vat, line.lineNo);
        addHeader(++id);
        rs->setValue(6, wholeNumberOf(line.lineNo));
        rs->setValue(7, line.date);
        rs->setValue(8, line.invoiceNo);
        rs->setValue(9, line.detail);
        rs->setValue(10, value);
        rs->setValue(11, vat);
        rs->setValue(13, line.partnerTaxId);
        rs->setValue(14, line.partnerBranch);
        rs->Update();
    }
    // Still 0 means that no line was kept, whether the list was empty or all its invoice numbers
    // were.
    if (id == 0) {
        addHeader(0);
        rs->Update();
    }
    // Adding rows leaves the last one current, so a reader would otherwise start there.
    if (!rs->IsEOF() || !rs->IsBOF())
        rs->MoveFirst();
    return rs;
}

}  // namespace vatprint
