#pragma once

// The document benchmarks' database: a program folder holding the shipped
// schema and rows, the company's document prefixes, the message catalogue,
// the data link and the shipped layouts, and a number of invoices of ten
// lines each (see InvoiceBenchShape) stored as the invoice window stores them ("IV69000001", "dd/mm/2569", amounts
// "#,##0.00" with the totals the window works out). The rows go in through
// prepared statements in one transaction, straight on the file, before
// the program's connection opens it.
#include "core/data/GlobalConnection.h"
#include "core/globals/sysGlobal.h"
#include "documents/documentdata/DocumentAmounts.h"
#include "documents/documentdata/DocumentLine.h"
#include "documents/documentdata/DocumentTotals.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <stdexcept>
#include <vector>

namespace bench {

// How the invoices of a benchmark database are spread.
struct InvoiceBenchShape {
    // All in March 2569 rather than over the twelve months of 2569.
    bool oneMonth = false;
    // The buyers' names repeat after this many invoices; 0: a buyer each.
    int customers = 0;
    // Every other invoice paid by a receipt of its own.
    bool receipts = false;
    // The first invoice's lines (the others have kLinesPerInvoice).
    int firstInvoiceLines = 10;
};

class InvoiceBenchDatabase {
public:
    static constexpr int kLinesPerInvoice = 10;
    static inline const QString kVatRate = QStringLiteral("7");

    explicit InvoiceBenchDatabase(int invoices, InvoiceBenchShape shape = InvoiceBenchShape())
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no temporary folder for the benchmark database");
        sqlite3* db = nullptr;
        if (sqlite3_open(databasePath().toUtf8().constData(), &db) != SQLITE_OK)
            throw std::runtime_error("cannot make the benchmark database");
        exec(db, sourceText(QStringLiteral("db/schema.sql")) + sourceText(QStringLiteral("db/seed.sql"))
                     + QStringLiteral("UPDATE Company SET COMPANY_INVOICE_PREFIX = 'IV', COMPANY_RECEIPT_PREFIX = "
                                      "'RC', COMPANY_DELIVERYNOTE_PREFIX = 'DN', RunningNumber = 0, "
                                      "VAT_AMOUNT = '7', COMPANY_VATID = '0105551234567';"));
        exec(db, QStringLiteral("BEGIN"));
        fill(db, invoices, shape);
        exec(db, QStringLiteral("COMMIT"));
        sqlite3_close(db);
        ado::DataLink::fromInitString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=")
                                      + databasePath())
            .write(m_dir.filePath(QStringLiteral("datalink.udl")));
        os::WriteTextCp874(m_dir.filePath(QStringLiteral("errmsg.txt")),
                           sourceText(QStringLiteral("appdir/errmsg.txt"))
                               .replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
        // The shipped layouts, for the print windows.
        const QDir layouts(QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir/Report")));
        QDir(m_dir.path()).mkdir(QStringLiteral("Report"));
        for (const QString& name : layouts.entryList({QStringLiteral("*.rpt")}, QDir::Files))
            QFile::copy(layouts.filePath(name), m_dir.filePath(QStringLiteral("Report/") + name));
    }

    QString folder() const { return m_dir.path(); }
    QString databasePath() const { return m_dir.filePath(QStringLiteral("Kestrova.db")); }

    // gConnection open on this database as the program opens it, with this
    // folder as the program folder.
    void connect() const
    {
        if (gConnection)
            gConnection->Close();
        gConnection.reset();
        gAppPath = folder();
        os::App::setPath(folder());
        OpenGlobalConnection();
    }

    // The number of the n-th invoice (from 1).
    static QString number(int n) { return QStringLiteral("IV69%1").arg(n, 6, 10, QLatin1Char('0')); }

    // The lines of the n-th invoice, as the grid shows them; `count` lines,
    // `variant` changing quantities and prices.
    static std::vector<DocumentLine> lines(int n, int count = kLinesPerInvoice, int variant = 0)
    {
        std::vector<DocumentLine> out;
        out.reserve(size_t(count));
        for (int k = 1; k <= count; ++k) {
            DocumentLine l;
            l.itemNo = QString::number(k);
            l.name = QStringLiteral("สินค้าทดสอบ รุ่น %1-%2").arg(n % 97).arg(k);
            l.quantity = docamounts::format(Money::fromWhole((n + k + variant) % 5 + 1));
            l.uom = QStringLiteral("ชิ้น");
            l.unitPrice = docamounts::format(Money::fromScaled(qint64((n * 37 + k * 1250 + variant) % 500000 + 100) * 100));
            l.amount = docamounts::format(docamounts::lineAmount(l.quantity, l.unitPrice).value_or(Money()));
            out.push_back(std::move(l));
        }
        return out;
    }

    // The totals the window shows for these lines (VAT charged, no discount).
    static TotalsTexts totals(const std::vector<DocumentLine>& lines)
    {
        std::vector<Money> amounts;
        amounts.reserve(lines.size());
        for (const DocumentLine& l : lines)
            amounts.push_back(Money::parse(l.amount));
        return doctotals::compute(amounts, QString(), QString(), true, kVatRate);
    }

    // The columns of an invoice's stored header, in the order of headerValues.
    static inline const QString kHeaderColumns = QStringLiteral(
        "InvoiceNo, InvoicePaymentTerm, InvoicePONO, InvoiceDate, InvoiceTaxID, InvoiceName, InvoiceAddress, "
        "InvoicePhone, InvoiceFAX, InvoiceGrandTotal, InvoiceVAT, InvoiceNetTotal, InvoiceComment, Type, USE_VAT, "
        "VAT_RATE, InvoiceSale, SalePercen, InvoiceCustTaxID, InvoiceCustBranch");

    // The stored header of the n-th invoice whose lines are `rows`.
    static std::vector<QString> headerValues(int n, const std::vector<DocumentLine>& rows,
                                             const InvoiceBenchShape& shape = InvoiceBenchShape())
    {
        const TotalsTexts t = totals(rows);
        return {number(n), QStringLiteral("30 วัน"), QStringLiteral("PO-%1").arg(n), dateOf(n, shape),
                QStringLiteral("0105551234567"), buyerOf(n, shape),
                QStringLiteral("99 ถนนสุขุมวิท แขวงคลองเตย เขตคลองเตย กรุงเทพฯ 10110"),
                QStringLiteral("02-111-2222"), QStringLiteral("02-111-3333"), t.grandTotal, t.vat,
                t.netTotal, QString(), QStringLiteral("สินค้า"), QStringLiteral("1"), kVatRate,
                QStringLiteral("0.00"), QString(), QStringLiteral("0105559876543"),
                QStringLiteral("สำนักงานใหญ่")};
    }

    // A file of the source tree (db/schema.sql, ...) as text.
    static QString sourceText(const QString& relative)
    {
        QFile file(QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(relative));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("missing source file " + relative.toStdString());
        return QString::fromUtf8(file.readAll());
    }

private:
    static QString dateOf(int n, const InvoiceBenchShape& shape)
    {
        return QStringLiteral("%1/%2/2569").arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
            .arg(shape.oneMonth ? 3 : n % 12 + 1, 2, 10, QLatin1Char('0'));
    }

    static QString buyerOf(int n, const InvoiceBenchShape& shape)
    {
        return QStringLiteral("บริษัท ลูกค้าที่ %1 จำกัด").arg(shape.customers > 0 ? n % shape.customers + 1 : n);
    }

    static void exec(sqlite3* db, const QString& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : "";
            sqlite3_free(message);
            throw std::runtime_error("benchmark database: " + text);
        }
    }

    static sqlite3_stmt* prepare(sqlite3* db, const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("benchmark database: ") + sqlite3_errmsg(db));
        return statement;
    }

    static void bindTexts(sqlite3_stmt* statement, const std::vector<QString>& values)
    {
        sqlite3_reset(statement);
        for (size_t i = 0; i < values.size(); ++i) {
            const QByteArray utf8 = values[i].toUtf8();
            sqlite3_bind_text(statement, int(i) + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
            throw std::runtime_error("benchmark database: an insert failed");
    }

    static void fill(sqlite3* db, int invoices, const InvoiceBenchShape& shape)
    {
        sqlite3_stmt* header = prepare(
            db, (QStringLiteral("INSERT INTO Invoice (") + kHeaderColumns
                 + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
                    .toUtf8()
                    .constData());
        sqlite3_stmt* line = prepare(
            db, "INSERT INTO ItemInvoice (InvoiceNo, ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM, "
                "ItemUnitPrice, ItemAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        sqlite3_stmt* receipt = prepare(
            db, "INSERT INTO Receipt (ReceiptNo, ReceiptDate, ReceiptName, ReceiptGrandTotal, ReceiptVAT, "
                "ReceiptNetTotal, InvoiceNo, Type, USE_VAT, VAT_RATE, ReceiptSale) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?)");
        for (int n = 1; n <= invoices; ++n) {
            const QString no = number(n);
            const std::vector<DocumentLine> rows = lines(n, n == 1 ? shape.firstInvoiceLines : kLinesPerInvoice);
            for (const DocumentLine& l : rows)
                bindTexts(line, {no, l.itemNo, l.name, l.description, l.quantity, l.uom, l.unitPrice, l.amount});
            const TotalsTexts t = totals(rows);
            const QString date = dateOf(n, shape);
            const QString buyer = buyerOf(n, shape);
            bindTexts(header, headerValues(n, rows, shape));
            if (shape.receipts && n % 2 == 0)
                bindTexts(receipt, {QStringLiteral("RC69%1").arg(n, 6, 10, QLatin1Char('0')), date, buyer,
                                    t.grandTotal, t.vat, t.netTotal, no, QStringLiteral("สินค้า"), QStringLiteral("1"),
                                    kVatRate, QStringLiteral("0.00")});
        }
        sqlite3_finalize(receipt);
        sqlite3_finalize(header);
        sqlite3_finalize(line);
    }

    QTemporaryDir m_dir;
};

}  // namespace bench
