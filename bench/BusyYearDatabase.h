/*
 * Adds a large, repeatable set of rows to the shared "full" database and leaves gConnection open
 * on it. Callers go through use(), which gets the database from useDatabase() and, the first time
 * in the process, sends the text of script() to SQLite through run(), inside one transaction.
 * script() joins its statements into one string, and rows() gives most of them a counter i to
 * compute their values from. Parent and detail tables are tied by arithmetic on i rather than by
 * lookups, so both sides' formulas have to stay in step. Other statements select from tables
 * filled before them, which fixes their order.
 */
#pragma once

// A year of a busy office (2569), for the windows' first-record benchmarks
// on both engines: the invoice benchmarks' database (100,000 invoices of
// ten lines, a buyer each) with the rest of the year around it:
//
//   master data   2,000 customers, 500 suppliers, 5,000 employees, 2,000
//                 payees, 200 PND54 payees, 20 filing agents, 10 users
//   documents     10,000 quotations and 5,000 purchase orders of five
//                 lines, 20,000 delivery notes of five lines; every
//                 other invoice paid by a receipt, the first 1,000
//                 receipts with their invoice's lines
//   VAT           a sales register a month with a line for each of the
//                 month's invoices (about 8,300), a purchase register a
//                 month of 500 lines, a PP30 a month
//   withholding   20,000 certificates over the twelve months, odd numbers
//                 for PND3 and even ones for PND53, each month's linked to
//                 that month's return; PND1 a month with a line for every
//                 employee, a PND1K of the year before of every employee;
//                 PND2 a month of 100 payees and its PND2K; a PND54 a month
//   social security SPS1-10 a month with every employee, an SPS1-03/1 and
//                 an SPS6-09 a month of 20 employees each
//   cheques       10 banks, 5,000 cheques, a printer
//
// Everything past the invoices is written by SQLite itself from a row
// counter (INSERT ... SELECT over a recursive WITH), so the year is built
// in a few seconds. The server's copy is this file moved onto the run's
// PostgreSQL instance table by table, as kestrova-server-setup moves a
// company's file (ServerBusyYear.h): one generator for both engines.
#include "SmokeRun.h"
#include "BenchDatabases.h"
#include "InvoiceBenchDatabase.h"

#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

namespace bench {

// Everything here is static, so no object is needed. What lasts between calls is the invoice count
// inside invoices() and the flag inside use(). The constants set how many rows are written, but
// some statements repeat such a number in their SQL text, so a changed constant may need a change
// there too.
struct BusyYear {
    // KESTROVA_BENCH_INVOICES sets fewer invoices for a quick look under
    // a profiler (the figures are taken with the full number); a smoke run
    // has 1,000.
    static int invoices()
    {
        // Worked out on the first call and then kept, so the database's size and deliveryNotes()
        // agree for the whole run even if the environment changes later. An unset or non-numeric
        // variable reads as 0 and falls through to sized(). So does 99, while 100 is taken as it
        // stands.
        static const int n = [] {
            const int set = qEnvironmentVariableIntValue("KESTROVA_BENCH_INVOICES");
            return set >= 100 ? set : bench::sized(100000, 1000);
        }();
        return n;
    }
    // Quotations and delivery notes name customer i % 2000 + 1, with the 2000 written in their
    // SQL. With fewer customers than that, some documents would name one that CUSTOMER does not
    // hold.
    static constexpr int kCustomers = 2000;
    // Purchase orders, purchase register lines and cheques name supplier i % 500 + 1, with the 500
    // written in their SQL, so this must not drop below 500 unless those statements change as
    // well.
    static constexpr int kSuppliers = 500;
    // Also the block size by which the monthly detail rows are cut into months. Codes are printed
    // as E%04d, so they keep one width, and sort as text in number order, up to 9999 employees.
    static constexpr int kEmployees = 5000;
    // Has to cover the payees that the PND2 and PND2K lines refer to, the highest of which is
    // number 2 * kPnd2Payees - 1, now 199.
    static constexpr int kPayees = 2000;
    static constexpr int kPayees54 = 200;
    static constexpr int kAgents = 20;
    static constexpr int kUsers = 10;
    static constexpr int kQuotations = 10000;
    static constexpr int kPurchaseOrders = 5000;
    // Each refers to an invoice of the year by its number: no more of them
    // than invoices, so that the year's highest number stays an invoice's.
    static int deliveryNotes() { return std::min(20000, invoices()); }
    // An upper limit: only even InvoiceIds get a receipt, so a run with 1,000 invoices has fewer
    // receipts than this, and all of them get lines.
    static constexpr int kReceiptsWithLines = 1000;
    // Lines for each month, so the purchase registers hold 12 * 500 = 6,000 lines together.
    static constexpr int kVatBuyLines = 500;
    static constexpr int kCertificates = 20000;
    static constexpr int kPnd2Payees = 100;
    // Each month's form takes the next 20 employees, so kMonths times this, now 240, must not
    // exceed kEmployees, or lines would carry codes that EMPLOYEE lacks.
    static constexpr int kTwinFormLines = 20;
    // Cheques pick bank i % 10 + 1 with the 10 written in their SQL, so fewer banks would leave
    // some cheques pointing at a BankID that does not exist.
    static constexpr int kBanks = 10;
    static constexpr int kCheques = 5000;
    // Monthly returns and registers use the month itself, 1 to 12, as their key. The 12 is also
    // written out in the date and certificate formulas of script().
    static constexpr int kMonths = 12;
    // The statements in script() spell 2569 out in their text, so another year has to be changed
    // there as well as here.
    static inline const QString kYear = QStringLiteral("2569");
    // Goes between single quotes in the SQL without any escaping, so the name must not contain a
    // single quote.
    static inline const QString kCompanyName = QStringLiteral("บริษัท ผู้จ่ายเงินตัวอย่าง จำกัด");

    // The run's busy-year database, gConnection open on it: the invoice
    // benchmarks' database of the run ("full", made by whichever asks
    // first), the rest of the year added to it once through the program's
    // connection. Its invoices and their lines are left as they are.
    static const InvoiceBenchDatabase& use()
    {
        // The lambda runs only if no database called "full" has been made yet. Either way
        // gConnection is open on that database when this returns, and the steps below depend on
        // it.
        const InvoiceBenchDatabase& db =
            useDatabase("full", [] { return std::make_unique<InvoiceBenchDatabase>(invoices()); });
        // Lives as long as the process, apart from the databases that closeAll() deletes. It
        // therefore relies on nobody asking for the year again after closeAll(), since a newly
        // made database would not get these rows.
        static bool added = false;
        if (!added) {
            // Read after useDatabase(), which may just have moved gConnection from another
            // benchmark's database. A handle taken before that call could put the rows in the
            // wrong file.
            sqlite3* handle = gConnection->handle();
            // Without a surrounding transaction SQLite would commit each statement of the script
            // on its own, with the journal work that goes with each commit.
            run(handle, QStringLiteral("BEGIN"));
            run(handle, script());
            run(handle, QStringLiteral("COMMIT"));
            added = true;
        }
        return db;
    }

private:
    // sqlite3_exec carries out the statements of a text one after another and stops at the first
    // that fails, so a single call takes the whole script. A failure turns into a runtime_error
    // with SQLite's own message, which passes through use() to its caller.
    static void run(sqlite3* db, const QString& sql)
    {
        char* message = nullptr;
        // The UTF-8 copy is a temporary that lives until the end of this condition, which is long
        // enough because sqlite3_exec has finished with the text when it returns.
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            // SQLite allocates the message, so it is copied before sqlite3_free releases it. The
            // pointer can still be null after an error, for instance when memory ran out, hence
            // the fallback text.
            const std::string text = message ? message : "?";
            sqlite3_free(message);
            throw std::runtime_error("busy year: " + text);
        }
    }

    // "WITH RECURSIVE n(i) AS (1 .. count) INSERT INTO ..." : the rows
    // i = 1 .. count of `insert`, which selects FROM n.
    static QString rows(int count, const QString& insert)
    {
        // The count goes in first and the insert last, because text put in by the final arg() is
        // not searched again and the printf formats inside it survive. With count 3 the recursion
        // gives 1, 2 and 3. The starting SELECT 1 does not look at the count, so a count of 0
        // would still give one row: counts must be at least 1.
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) %2;\n")
            .arg(count)
            .arg(insert);
    }

    // The statements hold printf's "%02d": a statement's own values go in
    // with replace(), never a QString::arg that would take "%02" for "%2".
    static QString script()
    {
        // Each piece added ends in ";\n", so the pieces run together as one valid script. Sections
        // may be reordered only where no statement reads a table that a later one fills: the lines
        // of quotations, purchase orders and delivery notes, the receipt lines and PND_DETAIL all
        // select from tables filled just above them.
        QString s;
        // The company as the returns and the social-security forms read it.
        s += QStringLiteral(
            "UPDATE Company SET COMPANY_NAME = '%1', COMPANY_BRANCH = '0', COMPANY_QUOTATION_PREFIX = 'QT', "
            "COMPANY_PURCHASEORDER_PREFIX = 'PO', PSP_RATE = '5', PSP_RATE2 = '5', PSP_RATE_COMPANY = 5, "
            "PSP_LOWSALARY = '1650', PSP_HIGHSALARY = '15000', BOOKBANK = '1234567890', BOOKBRANCH = '000001', "
            "COMPANY_ADDR1 = '99/1', COMPANY_ADDR5 = 'ถนนพหลโยธิน', COMPANY_ADDR8 = 'สามเสนใน', "
            "COMPANY_ADDR9 = 'พญาไท', COMPANY_ADDR10 = 'กรุงเทพมหานคร', COMPANY_POSTCODE = '10400';\n")
                 .arg(kCompanyName);

        // --- master data ---------------------------------------------------------
        s += rows(kCustomers,
                  QStringLiteral("INSERT INTO CUSTOMER (CUSTOMER_NO, NAME, ADDRESS, TELNO, FAX, CUST_TAXID, CUST_BRANCH, "
                                 "CUST_EMAIL) SELECT printf('C%05d', i), 'บริษัท ลูกค้าที่ ' || i || ' จำกัด', "
                                 "i || ' ถนนสุขุมวิท แขวงคลองเตย เขตคลองเตย กรุงเทพฯ 10110', '02-111-2222', "
                                 "'02-111-3333', printf('0105%09d', i), 'สำนักงานใหญ่', 'c' || i || '@example.co.th' "
                                 "FROM n"));
        // Tax numbers start from 500000 so that they differ from the customers', which share the
        // 0105 prefix but count from 1. The purchase register below computes the same numbers, so
        // the offset has to match there.
        s += rows(kSuppliers,
                  QStringLiteral("INSERT INTO SUPPLIER (SUPPLIER_NO, NAME, ADDRESS, TELNO, FAX, EMAIL, CONTACT, TAXID, "
                                 "SUPPLIER_BRANCH) SELECT printf('S%04d', i), 'บริษัท ผู้ขายที่ ' || i || ' จำกัด', "
                                 "i || ' ถนนบางนา-ตราด เขตบางนา กรุงเทพฯ 10260', '02-222-3333', '02-222-4444', "
                                 "'s' || i || '@example.co.th', 'คุณติดต่อ ' || i, printf('0105%09d', 500000 + i), "
                                 "'สำนักงานใหญ่' FROM n"));
        // The detail tables of the returns work out the code, card number and salary again from
        // the same formulas instead of reading them here. Employee 1 earns 15,003.25 with 450.10
        // withheld, which is 3 % rounded to two places. A change to a formula has to be repeated
        // in those tables.
        s += rows(kEmployees,
                  QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, ADDRESS, CARDID, VATID, EMP_POSITION, SALARY, "
                                 "TELNO, IS_PSK, HARKPASE) SELECT printf('E%04d', i), 'นาย พนักงาน ลำดับที่' || i, "
                                 "'12/' || i || ' ถนนแจ้งวัฒนะ ตำบลบางตลาด อำเภอปากเกร็ด นนทบุรี 11120', "
                                 "printf('31001%08d', i), '', 'พนักงานขาย', 15000 + i * 3.25, '08-1234-5678', '1', "
                                 "round((15000 + i * 3.25) * 0.03, 2) FROM n"));
        // The parity of i decides the kind of payee: even ones are companies with a VATID and no
        // card number, odd ones are persons with a card number and no VATID. The certificates and
        // the PND2 lines rely on the same split.
        s += rows(kPayees,
                  QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
                                 "PUTUKHARK_ADDRESS, IS_COMPANY) SELECT printf('P%05d', i), CASE WHEN i % 2 = 0 "
                                 "THEN 'บริษัท ผู้รับเงินที่ ' || i || ' จำกัด' ELSE 'นาย ผู้รับเงิน ลำดับที่' || i END, "
                                 "CASE WHEN i % 2 = 0 THEN printf('3%09d', i) ELSE '' END, CASE WHEN i % 2 = 0 "
                                 "THEN '' ELSE printf('3100%09d', i) END, '12/' || i || ' หมู่ 3 ถนนแจ้งวัฒนะ ตำบลบางพูด "
                                 "อำเภอปากเกร็ด จังหวัดนนทบุรี 11120', CASE WHEN i % 2 = 0 THEN '1' ELSE '0' END FROM n"));
        // The monthly PND54 rows repeat this name and first address line for suppliers 1 to 12, so
        // the two texts belong together.
        s += rows(kPayees54,
                  QStringLiteral("INSERT INTO PUTUKHARK_54 (PUTUKHARK54_CODE, PUTUKHARK54_NAME, PUTUKHARK54_ADDRESS1, "
                                 "PUTUKHARK54_ADDRESS2, PUTUKHARK54_ADDRESS3, PUTUKHARK54_ADDRESS4) SELECT "
                                 "printf('F%04d', i), 'Overseas Supplier ' || i || ' Ltd.', i || ' Harbour Road', "
                                 "'Wan Chai', 'Hong Kong', '' FROM n"));
        // The offset of 900000 keeps these tax numbers apart from those of the customers and the
        // suppliers, which use the same prefix.
        s += rows(kAgents,
                  QStringLiteral("INSERT INTO DOTRAN (DOTRAN_CODE, DOTRAN_VATID, DOTRAN_NAME, DOTRAN_ADDR1, DOTRAN_ADDR5, "
                                 "DOTRAN_ADDR8, DOTRAN_ADDR9, DOTRAN_ADDR10, DOTRAN_ADDR11, DOTRAN_BRANCH) SELECT "
                                 "printf('%04d', i), printf('0105%09d', 900000 + i), 'สำนักงานบัญชีที่ ' || i, "
                                 "i || '/9', 'ถนนรัชดาภิเษก', 'ดินแดง', 'ดินแดง', 'กรุงเทพมหานคร', '10400', '00000' "
                                 "FROM n"));
        s += rows(kUsers, QStringLiteral("INSERT INTO LOGIN (USERNAME, ENCODE_PASSWORD, FULLNAME) SELECT "
                                         "printf('user%02d', i), 'x', 'ผู้ใช้งาน ' || i FROM n"));

        // --- documents -----------------------------------------------------------
        const QString amounts = QStringLiteral("printf('%,d.00', 10000 + i * 7), printf('%,d.00', (10000 + i * 7) * 7 / 100), "
                                               "printf('%,d.00', (10000 + i * 7) * 107 / 100)");
        // Taking the day modulo 28 gives 1 to 28, which exists in every month. Row 1 becomes
        // 02/02/2569 and row 28 becomes 01/05/2569.
        const QString date = QStringLiteral("printf('%02d/%02d/2569', i % 28 + 1, i % 12 + 1)");
        // Both fragments go in with one arg() call: chained calls would search the inserted date
        // again and take its "%02" for "%2". For i = 1 the amounts are 10,007.00, 700.00 and
        // 10,707.00, as the divisions are whole-number ones. The column list decides where they
        // land: here QuotationGrandTotal gets the first and QuotationNetTotal the last, while
        // PurchaseOrder and DeliveryOrder have the two the other way round.
        s += rows(kQuotations,
                  QStringLiteral("INSERT INTO Quotation (QuotationNo, QuotationDate, QuotationName, QuotationAddress, "
                                 "QuotationPhone, QuotationValidity, QuotationContactName, QuotationGrandTotal, "
                                 "QuotationVAT, QuotationNetTotal, Type, QuotationUseSign, USE_VAT, VAT_RATE, "
                                 "QuotationPaymentTerm, QuotationSale, QuotationCustTaxID, QuotationCustBranch, "
                                 "OperateFlag) SELECT printf('QT69%06d', i), %1, 'บริษัท ลูกค้าที่ ' || (i % 2000 + 1) "
                                 "|| ' จำกัด', '99 ถนนสุขุมวิท กรุงเทพฯ 10110', '02-111-2222', '30 วัน', 'คุณติดต่อ', %2, "
                                 "'สินค้า', '0', '1', '7', '30 วัน', '0.00', '0105559876543', 'สำนักงานใหญ่', '0' FROM n")
                      .arg(date, amounts));
        // Joining without a condition pairs every quotation with k = 1 to 5, so 10,000 quotations
        // give 50,000 lines. The amounts are fixed at 2,000.00 a line and do not follow the totals
        // of the quotation.
        s += QStringLiteral("INSERT INTO Item (QuotationNo, ItemNo, ItemName, ItemQuantity, ItemUOM, ItemUnitPrice, "
                            "ItemAmount) SELECT QuotationNo, k, 'สินค้าทดสอบ รุ่น ' || k, '1.00', 'ชิ้น', '2,000.00', "
                            "'2,000.00' FROM Quotation, (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL "
                            "SELECT 4 UNION ALL SELECT 5);\n");
        // Supplier i % 500 + 1 is named, so the first order goes to supplier 2 and order 500 to
        // supplier 1. Only the name matches SUPPLIER: the address and tax number are the same on
        // all orders.
        s += rows(kPurchaseOrders,
                  QStringLiteral("INSERT INTO PurchaseOrder (PurchaseOrderNo, PurchaseOrderDate, PurchaseOrderName, "
                                 "PurchaseOrderAddress, PurchaseOrderPhone, PurchaseOrderPaymentTerm, "
                                 "PurchaseOrderContactName, PurchaseOrderNetTotal, PurchaseOrderVAT, "
                                 "PurchaseOrderGrandTotal, PurchaseOrderUseSign, USE_VAT, VAT_RATE, PurchaseOrderSale, "
                                 "PurchaseOrderCustTaxID, PurchaseOrderCustBranch) SELECT printf('PO69%06d', i), %1, "
                                 "'บริษัท ผู้ขายที่ ' || (i % 500 + 1) || ' จำกัด', '1 ถนนบางนา-ตราด กรุงเทพฯ 10260', "
                                 "'02-222-3333', '30 วัน', 'คุณติดต่อ', %2, '0', '1', '7', '0.00', '0105559876543', "
                                 "'สำนักงานใหญ่' FROM n")
                      .arg(date, amounts));
        s += QStringLiteral("INSERT INTO ItemPurchaseOrder (PurchaseOrderNo, ItemNo, ItemName, ItemQuantity, ItemUOM, "
                            "ItemUnitPrice, ItemAmount) SELECT PurchaseOrderNo, k, 'วัตถุดิบ รุ่น ' || k, '1.00', "
                            "'ชิ้น', '2,000.00', '2,000.00' FROM PurchaseOrder, (SELECT 1 AS k UNION ALL SELECT 2 "
                            "UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5);\n");
        // Note i carries the number of invoice i, such as IV69000001 for the first, which is why
        // the count is held to the number of invoices.
        s += rows(deliveryNotes(),
                  QStringLiteral("INSERT INTO DeliveryOrder (DeliveryOrderNo, DeliveryOrderRef, DeliveryOrderDate, "
                                 "DeliveryOrderAddress, DeliveryOrderPhone, DeliveryOrderName, DeliveryOrderNetTotal, "
                                 "DeliveryOrderVAT, DeliveryOrderGrandTotal, DeliveryOrderTaxID, Type, InvoiceNo, USE_VAT, "
                                 "VAT_RATE, DeliveryOrderSale, DeliveryCustTaxID, DeliveryCustBranch) SELECT "
                                 "printf('DN69%06d', i), printf('PO-%d', i), %1, '99 ถนนสุขุมวิท กรุงเทพฯ 10110', "
                                 "'02-111-2222', 'บริษัท ลูกค้าที่ ' || (i % 2000 + 1) || ' จำกัด', %2, '0105551234567', "
                                 "'สินค้า', printf('IV69%06d', i), '1', '7', '0.00', '0105559876543', 'สำนักงานใหญ่' "
                                 "FROM n")
                      .arg(date, amounts));
        // Five lines to a note, by the same unconditional join as for quotations: 100,000 lines
        // when there are 20,000 notes.
        s += QStringLiteral("INSERT INTO ItemDeliveryOrder (DeliveryOrderNo, ItemNo, ItemName, ItemQuantity, ItemUOM, "
                            "ItemUnitPrice, ItemAmount) SELECT DeliveryOrderNo, k, 'สินค้าทดสอบ รุ่น ' || k, '1.00', "
                            "'ชิ้น', '2,000.00', '2,000.00' FROM DeliveryOrder, (SELECT 1 AS k UNION ALL SELECT 2 "
                            "UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5);\n");
        // Every other invoice paid by a receipt of its own, as the invoice
        // benchmarks' receipt shape stores them.
        s += QStringLiteral("INSERT INTO Receipt (ReceiptNo, ReceiptDate, ReceiptName, ReceiptGrandTotal, ReceiptVAT, "
                            "ReceiptNetTotal, InvoiceNo, Type, USE_VAT, VAT_RATE, ReceiptSale) SELECT 'RC' || "
                            "substr(InvoiceNo, 3), InvoiceDate, InvoiceName, InvoiceGrandTotal, InvoiceVAT, "
                            "InvoiceNetTotal, InvoiceNo, 'สินค้า', '1', '7', '0.00' FROM Invoice WHERE InvoiceId % 2 = 0 "
                            "ORDER BY InvoiceId;\n");
        // The LIMIT stands inside the subquery so that it counts receipts. Outside, after the
        // join, it would count lines and cut the set off after about a hundred receipts of ten
        // lines. The final ORDER BY inserts the lines receipt by receipt, in the order they have
        // on the invoice.
        s += QStringLiteral("INSERT INTO ItemReceipt (ReceiptNo, ItemNo, ItemName, ItemDescription, ItemQuantity, "
                            "ItemUOM, ItemUnitPrice, ItemAmount) SELECT r.ReceiptNo, l.ItemNo, l.ItemName, "
                            "l.ItemDescription, l.ItemQuantity, l.ItemUOM, l.ItemUnitPrice, l.ItemAmount FROM (SELECT "
                            "ReceiptNo, InvoiceNo FROM Receipt ORDER BY ReceiptNo LIMIT %1) r JOIN ItemInvoice l ON "
                            "l.InvoiceNo = r.InvoiceNo ORDER BY r.ReceiptNo, l.ItemId;\n")
                 .arg(kReceiptsWithLines);

        // --- VAT -------------------------------------------------------------------
        const QString companyColumns =
            QStringLiteral("'%1', '%1', '0105551234567', '99/1 ถนนพหลโยธิน แขวงสามเสนใน เขตพญาไท กรุงเทพมหานคร 10400', "
                           "'0', '99/1', 'พญาไท', 'กรุงเทพมหานคร', '10400'")
                .arg(kCompanyName);
        // VatSaleNo is the month number, which the detail rows below work out from the invoice
        // date. The company fragment fills nine columns, CompanyName to Addr11, so the column list
        // must keep those nine together and in that order.
        s += rows(kMonths, QStringLiteral("INSERT INTO VatSale (VatSaleNo, VatSale_Month, VatSale_Year, VatSale_Date, "
                                          "CompanyName, LocationName, VatID, Addr, Branch, Addr1, Addr9, Addr10, "
                                          "Addr11, Sale_Total, Vat_Total) SELECT i, i, '2569', printf('15/%02d/2569', "
                                          "i), %1, '0.00', '0.00' FROM n")
                               .arg(companyColumns));
        // Characters 4 and 5 of a dd/mm/yyyy date are the month, so an invoice of 17/02/2569 goes
        // to register 2. row_number() starts again at 1 for each month and follows InvoiceId,
        // which numbers the lines of each register without gaps.
        s += QStringLiteral("INSERT INTO VatSale_Detail (VatSaleNo, VatSale_DetailNo, TaxInvoiceNo, TaxInvoiceDetail, "
                            "TaxInvoiceDate, Sale_Total, Vat_Total, TaxInvoiceCustTaxID, TaxInvoiceCustBranch) SELECT "
                            "CAST(substr(InvoiceDate, 4, 2) AS INTEGER), row_number() OVER (PARTITION BY "
                            "substr(InvoiceDate, 4, 2) ORDER BY InvoiceId), InvoiceNo, InvoiceName, InvoiceDate, "
                            "InvoiceNetTotal, InvoiceVAT, InvoiceCustTaxID, InvoiceCustBranch FROM Invoice;\n");
        s += rows(kMonths, QStringLiteral("INSERT INTO VatBuy (VatbuyNo, Vatbuy_Month, Vatbuy_Year, Vatbuy_Date, "
                                          "CompanyName, LocationName, VatID, Addr, Branch, Addr1, Addr9, Addr10, "
                                          "Addr11, buy_Total, Vat_Total) SELECT i, i, '2569', printf('15/%02d/2569', "
                                          "i), %1, '0.00', '0.00' FROM n")
                               .arg(companyColumns));
        s += rows(kMonths * kVatBuyLines,
                  QStringLiteral("INSERT INTO VatBuy_Detail (VatbuyNo, Vatbuy_DetailNo, TaxInvoiceNo, TaxInvoiceDetail, "
                                 "TaxInvoiceDate, buy_Total, Vat_Total, TaxInvoiceCustTaxID, TaxInvoiceCustBranch) SELECT "
                                 "(i - 1) / %1 + 1, (i - 1) % %1 + 1, printf('INV-%06d', i), 'บริษัท ผู้ขายที่ ' || "
                                 "(i % 500 + 1) || ' จำกัด', printf('%02d/%02d/2569', i % 28 + 1, (i - 1) / %1 + 1), "
                                 "printf('%,d.00', 1000 + i), printf('%,d.%02d', (1000 + i) * 7 / 100, (1000 + i) * 7 % "
                                 "100), printf('0105%09d', 500000 + i % 500 + 1), 'สำนักงานใหญ่' FROM n")
                      .arg(kVatBuyLines));
        // The figures are constants that agree among themselves: 7 % of 1,000,000 is 70,000, less
        // 35,000 on purchases leaves 35,000 to pay. They are not summed from the registers above.
        s += rows(kMonths, QStringLiteral("INSERT INTO PP30 (PP30_No, Company_Name, Location_Name, VatID, Branch, Addr, "
                                          "PP30_Date, PP30_Month, PP30_Year, Chk_NormalSubmit, Chk_Head, Chk_IsHead, "
                                          "Name_payer, TotalS_ofMonth, TotalS_vat_0per, TotalS_ExcemptVAT, TotalS_Vat, "
                                          "VAtSale_ofMonth, ValidVatBuy, VatBuy_ofMonth, Vat_Pay, Vat_OverPay, "
                                          "NetVat_Pay, NetVat_OverPay, extrapay, fine, Total_vat_extra, "
                                          "Total_OverVat) SELECT i, '%1', '%1', '0105551234567', '0', '99/1 ถนนพหลโยธิน', "
                                          "printf('15/%02d/2569', i), i, '2569', '1', '1', '1', 'นางสาว ผู้ลงนาม "
                                          "ตัวอย่าง', '1,000,000.00', '0.00', '0.00', '1,000,000.00', '70,000.00', "
                                          "'500,000.00', '35,000.00', '35,000.00', '0.00', '35,000.00', '0.00', '0.00', "
                                          "'0.00', '0.00', '0.00' FROM n")
                               .arg(kCompanyName));

        // --- withholding -----------------------------------------------------------
        // Certificate i is of month (i - 1) * 12 / count + 1; odd numbers for
        // PND3 (a person), even ones for PND53 (a company).
        const QString month = QStringLiteral("((i - 1) * 12 / %1 + 1)").arg(kCertificates);
        // The month formula spreads the certificates evenly in number order: 1 to 1,667 fall in
        // month 1, 1,668 opens month 2 and 20,000 falls in month 12. The first certificate has
        // 10,007 as income and 300.21 withheld, 3 % of it. Parity sets P3 or P53, and with it
        // whether a card number or a VATID is filled in, as for the payees.
        s += rows(kCertificates,
                  QStringLiteral("INSERT INTO BIHARKNATIJAI (BOOK_NUMBER, [NUMBER], PUHARK_NAME, PUHARK_VATID, "
                                 "PUHARK_ADDRESS, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, PUTUKHARK_ADDRESS, "
                                 "P1, P2, P3, P53, PASETYPE1, PASETYPE2, PASETYPE3, PASETYPE4, CREATE_DATE, "
                                 "DOTRAN_VATID, TYPE5_3_DATE, TYPE5_3_RATE, TYPE5_3_AMOUNT, TYPE5_3_HARKWI) SELECT "
                                 "'1', i, '%1', '0105551234567', '99/1 ถนนพหลโยธิน แขวงสามเสนใน เขตพญาไท "
                                 "กรุงเทพมหานคร 10400', CASE WHEN i % 2 = 1 THEN 'นาย ผู้รับเงิน ลำดับที่' || i ELSE "
                                 "'บริษัท ผู้รับเงินที่ ' || i || ' จำกัด' END, CASE WHEN i % 2 = 0 THEN "
                                 "printf('3%09d', i) ELSE '' END, CASE WHEN i % 2 = 1 THEN printf('3100%09d', i) ELSE "
                                 "'' END, '12/' || i || ' หมู่ 3 ถนนแจ้งวัฒนะ ตำบลบางพูด อำเภอปากเกร็ด จังหวัดนนทบุรี "
                                 "11120', '0', '0', CASE WHEN i % 2 = 1 THEN '1' ELSE '0' END, CASE WHEN i % 2 = 0 "
                                 "THEN '1' ELSE '0' END, '0', '0', '1', '0', printf('%02d/%02d/2569', i % 28 + 1, {month}), "
                                 "'', printf('%02d/%02d/2569', i % 28 + 1, {month}), 3, 10000 + i * 7, "
                                 "round((10000 + i * 7) * 0.03, 2) FROM n")
                      .replace(QStringLiteral("{month}"), month)
                      .replace(QStringLiteral("%1"), kCompanyName));
        // Each entry gives the return's table, the certificate column that selects its
        // certificates, and the three section columns in which the two tables differ. The values
        // below are given by position, so an entry must name exactly three columns, and the first
        // of them is the one set to '1'.
        for (const auto& [table, flag, sections] :
             {std::tuple{"PND3", "P3", "MT3, MT48, MT50"}, std::tuple{"PND53", "P53", "MT3, MT65, MT69"}}) {
            s += rows(kMonths, QStringLiteral("INSERT INTO %1 (ID, PND_MONTH, PND_YEAR, PUHARK, PUHARK_VATID, "
                                              "PUHARK_BRANCH, PAY_NAME, PAY_POSITION, PRINT_DATE, INCOME_TOTAL, "
                                              "VAT_TOTAL, MONEY_OTHER, VAT_OTHER_TOTAL, TYPE1, TYPE2, {sections}, NORMAL, "
                                              "DOTRAN) SELECT i, i, '2569', '{company}', '0105551234567', '0', 'นางสาว "
                                              "ผู้ลงนาม ตัวอย่าง', 'ผู้จัดการฝ่ายบัญชี', printf('07/%02d/2569', i), "
                                              "'0.00', '0.00', '0.00', '0.00', '1', '0', '1', '0', '0', '1', '0' FROM n")
                                   .replace(QStringLiteral("%1"), QLatin1String(table))
                                   .replace(QStringLiteral("{sections}"), QLatin1String(sections))
                                   .replace(QStringLiteral("{company}"), kCompanyName));
            // The return's ID is its month, so the month cut from CREATE_DATE serves directly as
            // PND_ID. Certificate 1,668, dated 17/02/2569, is even and so becomes a line of PND53
            // return 2.
            s += QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) SELECT '%1', "
                                "CAST(substr(CREATE_DATE, 4, 2) AS INTEGER), ID FROM BIHARKNATIJAI WHERE %2 = '1' "
                                "ORDER BY ID;\n")
                     .arg(QLatin1String(table), QLatin1String(flag));
        }
        // Shared by the four returns whose lines are kept in a detail table of their own. %2 lists
        // the period columns and %3 their values, so the two must match in number and order. All
        // four values go in with a single arg() call.
        const QString lineReturn =
            QStringLiteral("INSERT INTO %1 (ID, %2, PUHARK, PUHARK_VATID, PUHARK_BRANCH, TYPE1, TYPE2, M1, M2, "
                           "PAY_NAME, PAY_POSITION, PRINT_DATE, OTHER_MONEY, GRAND_TOTAL) SELECT i, %3, '%4', "
                           "'0105551234567', '0', '1', '0', '1', '0', 'นางสาว ผู้ลงนาม ตัวอย่าง', 'ผู้จัดการฝ่ายบัญชี', "
                           "'07/01/2569', '0.00', '0.00' FROM n");
        s += rows(kMonths, lineReturn.arg(QStringLiteral("PND1"), QStringLiteral("PND_MONTH, PND_YEAR"),
                                          QStringLiteral("i, '2569'"), kCompanyName));
        // 60,000 rows, one for each employee and month: the quotient by kEmployees gives the
        // return and the remainder the employee. Row 5,000 is E5000 on return 1 and row 5,001 is
        // E0001 on return 2.
        s += rows(kMonths * kEmployees,
                  QStringLiteral("INSERT INTO PND1_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, employee_name, Employee_CARDID, "
                                 "Employee_VATID, salary_total, employee_total, pnd_date, PND_Case) SELECT (i - 1) / %1 + "
                                 "1, '1', printf('E%04d', (i - 1) % %1 + 1), 'นาย พนักงาน ลำดับที่' || ((i - 1) % %1 + 1), "
                                 "printf('31001%08d', (i - 1) % %1 + 1), '', 15000 + ((i - 1) % %1 + 1) * 3.25, "
                                 "round((15000 + ((i - 1) % %1 + 1) * 3.25) * 0.03, 2), printf('25/%02d/69', (i - 1) / "
                                 "%1 + 1), 1 FROM n")
                      .arg(kEmployees));
        // A single row, so i and with it the ID are 1, the PND_ID that the detail rows below carry
        // as a constant.
        s += rows(1, lineReturn.arg(QStringLiteral("PND1K"), QStringLiteral("PND_YEAR"), QStringLiteral("'2568'"),
                                    kCompanyName));
        // Twelve months of the same salary, and 0.36 is twelve times the monthly 3 %: employee 1
        // has 180,039 for the year with 5,401.17 withheld.
        s += rows(kEmployees,
                  QStringLiteral("INSERT INTO PND1K_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, employee_name, Employee_CARDID, "
                                 "Employee_VATID, salary_total, employee_total, PND_Case, Employee_address) SELECT '1', "
                                 "'1', printf('E%04d', i), 'นาย พนักงาน ลำดับที่' || i, printf('31001%08d', i), '', "
                                 "(15000 + i * 3.25) * 12, round((15000 + i * 3.25) * 0.36, 2), 1, '12/' || i || ' "
                                 "ถนนแจ้งวัฒนะ ตำบลบางตลาด อำเภอปากเกร็ด นนทบุรี 11120' FROM n"));
        s += rows(kMonths, lineReturn.arg(QStringLiteral("PND2"), QStringLiteral("PND_MONTH, PND_YEAR"),
                                          QStringLiteral("i, '2569'"), kCompanyName));
        // Takes only odd payee numbers, since those are the persons with a card number. Row 100 is
        // P00199 on return 1, and row 101 starts again with P00001 on return 2. The 15 % is
        // rounded to two places, so the first row's 1,001 gives 150.15.
        s += rows(kMonths * kPnd2Payees,
                  QStringLiteral("INSERT INTO PND2_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, employee_name, Employee_CARDID, "
                                 "Employee_VATID, bank_book, Rate_pase, salary_total, employee_total, pnd_date, PND_Case) "
                                 "SELECT (i - 1) / %1 + 1, '1', printf('P%05d', 2 * ((i - 1) % %1) + 1), 'นาย ผู้รับเงิน "
                                 "ลำดับที่' || (2 * ((i - 1) % %1) + 1), printf('3100%09d', 2 * ((i - 1) % %1) + 1), '', "
                                 "printf('%010d', i), '15', 1000 + i, round((1000 + i) * 0.15, 2), printf('25/%02d/69', "
                                 "(i - 1) / %1 + 1), 1 FROM n")
                      .arg(kPnd2Payees));
        s += rows(1, lineReturn.arg(QStringLiteral("PND2K"), QStringLiteral("PND_YEAR"), QStringLiteral("'2568'"),
                                    kCompanyName));
        // The same odd-numbered payees as in the monthly returns, here as 2 * i - 1: row 1 is
        // P00001 and row 100 is P00199.
        s += rows(kPnd2Payees,
                  QStringLiteral("INSERT INTO PND2K_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, employee_name, Employee_CARDID, "
                                 "Employee_VATID, Rate_pase, salary_total, employee_total, PND_Case, Employee_address, "
                                 "bank_book) SELECT '1', '1', printf('P%05d', 2 * i - 1), 'นาย ผู้รับเงิน ลำดับที่' || "
                                 "(2 * i - 1), printf('3100%09d', 2 * i - 1), '', '15', 12000 + i, round((12000 + i) * "
                                 "0.15, 2), 1, '12/' || i || ' ถนนแจ้งวัฒนะ นนทบุรี 11120', printf('%010d', i) FROM n"));
        // Payee and amounts stand in the return's own row, so no detail rows follow. The tax of
        // 15,000 is 15 % of the 100,000 income, in line with RATE1.
        s += rows(kMonths, QStringLiteral("INSERT INTO PND54 (ID, PUHARK_NAME, PUHARK_VATID, PUHARK_BRANCH, TYPE1, TYPE2, "
                                          "TYPE1_NAME, TYPE1_ADDR1, TYPE1_DATE, MT1, PAY_NAME1, PAY_POSITION1, "
                                          "PRINT_DATE, INCOME_TOTAL1, TAX_TOTAL1, MONEY_OTHER1, GRAND_TOTAL1, RATE1, "
                                          "TYPE_NAME, T1, T2) SELECT i, '%1', '0105551234567', '0', '1', '0', "
                                          "'Overseas Supplier ' || i || ' Ltd.', i || ' Harbour Road', "
                                          "printf('10/%02d/2569', i), '1', 'นางสาว ผู้ลงนาม ตัวอย่าง', "
                                          "'ผู้จัดการฝ่ายบัญชี', printf('07/%02d/2569', i), '100,000.00', '15,000.00', "
                                          "'0.00', '15,000.00', '15', 'ค่าสิทธิ', '1', '0' FROM n")
                               .arg(kCompanyName));

        // --- social security -------------------------------------------------------
        s += rows(kMonths, QStringLiteral("INSERT INTO SPS110 (ID, SPS_MONTH, SPS_YEAR, PUHARK, PRINT_DATE, PAY_NAME, "
                                          "PAY_POSITION, TYPE1, TYPE2, TYPE3, TYPE4, PUHARK_BRANCH, PUHARK_BOOKBANK, "
                                          "PUHARK_BOOKBRANCH, PUHARK_PSP_RATE, PUHARK_PSP_RATE2, "
                                          "PUHARK_PSP_RATE_COMPANY) SELECT i, i, '2569', '%1', printf('05/%02d/2569', "
                                          "i), 'นางสาว ผู้ลงนาม ตัวอย่าง', 'ผู้จัดการฝ่ายบัญชี', '1', '0', '0', '0', "
                                          "'0', '1234567890', '000001', 5, 5, 5 FROM n")
                               .arg(kCompanyName));
        // The same split into months and employees as for PND1. The contribution is a flat 750,
        // which is 5 % of 15,000, the PSP_RATE and PSP_HIGHSALARY put in Company above. Every
        // salary made here lies above 15,000, so no row needs a smaller amount.
        s += rows(kMonths * kEmployees,
                  QStringLiteral("INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, "
                                 "salary_total, employee_total) SELECT (i - 1) / %1 + 1, printf('E%04d', (i - 1) % %1 + 1), "
                                 "printf('31001%08d', (i - 1) % %1 + 1), 'นาย พนักงาน ลำดับที่' || ((i - 1) % %1 + 1), "
                                 "15000 + ((i - 1) % %1 + 1) * 3.25, 750 FROM n")
                      .arg(kEmployees));
        // SPS1031 and SPS609 take the same columns, so one text serves both. The company is filled
        // in here, and %1 stays in place for the table name.
        const QString twinForm = QStringLiteral(
            "INSERT INTO %1 (ID, PUHARK, PAY_NAME, PAY_POSITION, PRINT_DATE, PUHARK_BRANCH, PUHARK_BOOKBANK, "
            "PUHARK_BOOKBRANCH) SELECT i, '{company}', 'นางสาว ผู้ลงนาม ตัวอย่าง', 'ผู้จัดการฝ่ายบัญชี', "
            "printf('05/%02d/2569', i), '0', '1234567890', '000001' FROM n")
                                   .replace(QStringLiteral("{company}"), kCompanyName);
        // replace() changes the string it is called on, so each use works on a copy and the shared
        // text keeps its %1 for the next one.
        s += rows(kMonths, QString(twinForm).replace(QStringLiteral("%1"), QStringLiteral("SPS1031")));
        // Employees run on from month to month instead of starting again: form 1 has E0001 to
        // E0020, form 2 opens with E0021 and form 12 ends with E0240.
        s += rows(kMonths * kTwinFormLines,
                  QStringLiteral("INSERT INTO SPS1031_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, "
                                 "lastcompanyname, othercompanyname, indate) SELECT (i - 1) / %1 + 1, printf('E%04d', i), "
                                 "printf('31001%08d', i), 'นาย พนักงาน ลำดับที่' || i, 'บริษัท เดิม จำกัด', '', "
                                 "printf('01/%02d/2569', (i - 1) / %1 + 1) FROM n")
                      .arg(kTwinFormLines));
        s += rows(kMonths, QString(twinForm).replace(QStringLiteral("%1"), QStringLiteral("SPS609")));
        // Uses the same employees for each month as the SPS1031 lines. The leaving date is the
        // 28th, a day that every month has.
        s += rows(kMonths * kTwinFormLines,
                  QStringLiteral("INSERT INTO SPS609_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, outdate, "
                                 "stype) SELECT (i - 1) / %1 + 1, printf('E%04d', i), printf('31001%08d', i), "
                                 "'นาย พนักงาน ลำดับที่' || i, printf('28/%02d/2569', (i - 1) / %1 + 1), 1 FROM n")
                      .arg(kTwinFormLines));

        // --- cheques -----------------------------------------------------------------
        s += rows(kBanks, QStringLiteral("INSERT INTO Bank (BankID, BankName, BankChequeImg, ChequeSize) SELECT "
                                         "printf('%02d', i), 'ธนาคารที่ ' || i, '', '1' FROM n"));
        // ChequeBank is printed with two digits like BankID, so the two match as text: cheque 9 is
        // drawn on bank 10 and cheque 10 on bank 01. The amount in words is the same on all rows
        // and does not follow ChequeAmount.
        s += rows(kCheques,
                  QStringLiteral("INSERT INTO Cheque (ChequeID, ChequeDate, ChequePay, ChequeBearer, ChequeAmount, "
                                 "ChequeBank, ChequePayee, ChequeCross, ChequeAmountText, ChequeAmountTextFont, "
                                 "ChequeNumber) SELECT printf('%06d', i), printf('%02d/%02d/2569', i % 28 + 1, i % 12 + "
                                 "1), 'บริษัท ผู้ขายที่ ' || (i % 500 + 1) || ' จำกัด', '1', 1000 + i, printf('%02d', "
                                 "i % 10 + 1), '1', '1', 'หนึ่งพันบาทถ้วน', '0', printf('%08d', i) FROM n"));
        s += QStringLiteral("INSERT INTO Printer (PrinterID, PrinterName, sMarginX, sMarginY, LMarginX, LMarginY) "
                            "VALUES ('1', 'เครื่องพิมพ์เช็ค', 0, 0, 0, 0);\n");
        return s;
    }
};

}  // namespace bench
