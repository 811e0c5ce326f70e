/*
 * Seeds a test database and drives document windows through their own boxes and buttons. Once
 * setUpOn has prepared the database, storeInvoice writes rows straight into the tables, while
 * addLine, fillRequiredBoxes and typeByHand work through a window. gridRows and storedLines turn
 * the screen and the tables into the same six-cell text, so a test can compare one with the other.
 * The SQL written here runs on the shared gConnection.
 */
#include "DocumentTestSupport.h"

#include "core/text/ThaiDate.h"
#include "documents/documentdata/DocumentAmounts.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"
#include "documents/quotations/frmPurchaseOrder.h"
#include "documents/quotations/frmQuotation.h"
#include "platform/ado/Connection.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QDate>
#include <QTest>

namespace doctest {

void DocumentFixture::setUpOn(TestEngine engine)
{
    WindowFixture::setUpOn(engine);
    setCompanyPrefixes();
    // Last, so that a suite's own statements find the company prefixes set and may replace them.
    prepare();
}

QString DocumentFixture::firstNumber(const QString& prefix)
{
    return prefix + DocYearDigits(qint16(QDate::currentDate().year()), 0) + QStringLiteral("001");
}

void DocumentFixture::addLine(DocumentEditor& w, const Line& line)
{
    w.txtFieldListName.setText(QString::fromUtf8(line.name));
    w.txtFieldAmount.setText(QString::fromUtf8(line.quantity));
    w.txtFieldUOM.setText(QString::fromUtf8(line.uom));
    w.txtFieldUnit.setText(QString::fromUtf8(line.price));
    // A fatal assertion leaves only this helper: the click is skipped, but the calling test runs
    // on unless it checks for the failure itself.
    ASSERT_TRUE(w.Command1.Enabled()) << line.name;
    w.Command1.Click();
}

std::vector<OpenedKind> DocumentFixture::documentKinds(bool shown)
{
    // Runs when the list is built, before an opener from it is called, and has no WHERE, so it
    // sets every Company row.
    gConnection->Execute(
        QStringLiteral("UPDATE Company SET COMPANY_QUOTATION_PREFIX = 'QT', COMPANY_PURCHASEORDER_PREFIX = 'PO'"));
    // The null pointer only carries the window type for W to be deduced from. The openers capture
    // the fixture and must not outlive it.
    const auto opener = [this, shown]<class W>(W*) {
        // The spelled-out return type keeps a reference to the window; a deduced one would drop
        // the reference and try to copy it.
        return [this, shown]() -> DocumentEditor& { return shown ? shownWindow<W>() : window<W>(); };
    };
    return {{"invoice", opener(static_cast<frmInvoice*>(nullptr))},
            {"receipt", opener(static_cast<frmReceipt*>(nullptr))},
            {"delivery note", opener(static_cast<frmDeliveryNote*>(nullptr))},
            {"quotation", opener(static_cast<frmQuotation*>(nullptr))},
            {"purchase order", opener(static_cast<frmPurchaseOrder*>(nullptr))}};
}

void DocumentFixture::fillRequiredBoxes(DocumentEditor& w)
{
    const DocumentMembers& m = w.members();
    for (int box : m.requiredBoxes()) {
        if (box != m.boxes().number && box != m.boxes().date)
            w.txtFieldData(box).setText(QStringLiteral("ร้าน ทดสอบ"));
    }
    // Columns carry their own refusal of an empty box, apart from requiredBoxes(), so both lists
    // are walked.
    for (const DocumentColumn& c : m.columns) {
        if (!c.emptyRefusal.isEmpty())
            w.txtFieldData(c.box).setText(QStringLiteral("ร้าน ทดสอบ"));
    }
}

QStringList DocumentFixture::gridRows(DocumentEditor& w)
{
    QStringList rows;
    // The cell order must stay that of the SELECT in storedLines, or comparisons between grid and
    // table fail.
    for (const DocumentLine& l : w.lineGrid().lines())
        rows << QStringList{l.itemNo, l.name, l.quantity, l.uom, l.unitPrice, l.amount}.join(QLatin1Char('|'));
    return rows;
}

QStringList DocumentFixture::storedLines(const QString& table, const QString& numberColumn, const QString& number)
{
    ado::Recordset rs;
    // The number is bound, but SQL cannot bind table or column names, so those are joined into the
    // text and must be valid identifiers.
    rs.Open(QStringLiteral("SELECT ItemNo, ItemName, ItemQuantity, ItemUOM, ItemUnitPrice, ItemAmount FROM ") + table
                + QStringLiteral(" WHERE ") + numberColumn + QStringLiteral(" = ? ORDER BY ItemId"),
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(number)});
    QStringList rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < 6; ++i)
            cells << vb::TextOf(rs.value(i));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void DocumentFixture::storeInvoice(const QString& number, const QString& name, const std::vector<Line>& lines,
                                   const QString& percent, const QString& sale)
{
    Money total;
    int n = 0;
    for (const Line& l : lines) {
        // The amount is worked out from the formatted texts that are stored, not from the raw
        // ones: 2 at 117.25 gives 234.50. If lineAmount gives no value, the line counts as zero.
        const QString quantity = docamounts::formatText(QString::fromUtf8(l.quantity));
        const QString price = docamounts::formatText(QString::fromUtf8(l.price));
        const Money amount = docamounts::lineAmount(quantity, price).value_or(Money());
        total += amount;
        gConnection->Execute(QStringLiteral("INSERT INTO ItemInvoice (InvoiceNo, ItemNo, ItemName, ItemDescription, "
                                            "ItemQuantity, ItemUOM, ItemUnitPrice, ItemAmount) "
                                            "VALUES (?, ?, ?, '', ?, ?, ?, ?)"),
                             {number, QString::number(++n), QString::fromUtf8(l.name), quantity,
                              QString::fromUtf8(l.uom), price, docamounts::format(amount)});
    }
    // VAT goes in as 0.00 and the net total equals the grand total, although USE_VAT is 1 at rate
    // 10. For 1,234.50 the window works out 123.45, so a suite that saves such an invoice first
    // stores matching totals or turns VAT off.
    gConnection->Execute(
        QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoicePaymentTerm, InvoicePONO, InvoiceDate, InvoiceTaxID, "
                       "InvoiceName, InvoiceAddress, InvoicePhone, InvoiceFAX, InvoiceGrandTotal, InvoiceVAT, "
                       "InvoiceNetTotal, InvoiceComment, Type, USE_VAT, VAT_RATE, InvoiceSale, SalePercen, "
                       "InvoiceCustTaxID, InvoiceCustBranch) "
                       "VALUES (?, '30 วัน', 'PO-7', '01/02/2567', '0105551234567', ?, 'กรุงเทพฯ', '02-111', "
                       "'02-222', ?, '0.00', ?, 'ส่งด่วน', 'บริการ', '1', '10', ?, ?, '0105559876543', "
                       "'สาขาบางนา')"),
        {number, name, docamounts::format(total), docamounts::format(total), sale, percent});
}

int DocumentFixture::rowCount(const QString& table)
{
    return int(recordtest::storedRows(table).size());
}

void DocumentFixture::typeByHand(DocumentEditor& w, int box, const QString& keys)
{
    QWidget* edit = forms::qtWidget(w.txtFieldData(box));
    // Selecting everything makes the first key replace the old text. With empty `keys` the old
    // text stays, merely selected.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, keys);
    QApplication::processEvents();
}

}  // namespace doctest
