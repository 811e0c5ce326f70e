// What the old engine's dialect costs: the first translation of a window's
// query, and two typical window queries (the invoice window's record source,
// the PND3 return's certificate query) run through Recordset and through
// the translation alone, each beside the same statement written by hand in
// SQLite's dialect and prepared once.
#include "AdoBenchSupport.h"

#include "platform/ado/Connection.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

namespace {

// Builds one temporary SQLite file, fills it with made-up invoices and certificates, and times
// reads of it along three paths. The first benchmark that calls dialectDatabase() pays for the
// build before its timed loop starts, and later ones share the same open connection. The Recordset
// path works through that connection, while the translated and handwritten paths take its raw
// SQLite handle and step a statement of their own. The two translation benchmarks at the end only
// turn text into text and never touch the database.
constexpr int kDialectInvoices = 2'000;
// Twelve books of 500 certificates, as the constructor numbers them.
constexpr int kDialectCertificates = 6'000;

// The record source of the invoice window, as the window builds it.
const QString kInvoiceSource = QStringLiteral(
    "  SELECT InvoiceNo, InvoicePaymentTerm, InvoicePONO, InvoiceDate, InvoiceTaxID, InvoiceName, "
    "InvoiceAddress,InvoicePhone, InvoiceFAX, InvoiceGrandTotal, InvoiceVAT, InvoiceNetTotal, InvoiceComment, "
    "type,USE_VAT,VAT_RATE, InvoiceSale, SalePercen, InvoiceCustTaxID, InvoiceCustBranch   FROM Invoice   "
    "ORDER BY InvoiceId, InvoiceNo ");
// Keep the columns, their order and the sort the same as in kInvoiceSource, or the two reads no
// longer do equal work and their times cannot be compared.
const char* const kInvoiceByHand =
    "SELECT InvoiceNo, InvoicePaymentTerm, InvoicePONO, InvoiceDate, InvoiceTaxID, InvoiceName, InvoiceAddress, "
    "InvoicePhone, InvoiceFAX, InvoiceGrandTotal, InvoiceVAT, InvoiceNetTotal, InvoiceComment, type, USE_VAT, "
    "VAT_RATE, InvoiceSale, SalePercen, InvoiceCustTaxID, InvoiceCustBranch FROM Invoice "
    "ORDER BY InvoiceId, InvoiceNo";

// The PND3 return's certificates of one month, the company withholding itself.
QString certificateQuery(int month, int year)
{
    // The month goes in as a bare number and the year as quoted text. For "15/03/2566", mid from 4
    // gives "03", which has to equal the number 3, and mid from 7 gives "2566".
    return QStringLiteral(
               " SELECT ID, BOOK_NUMBER, NUMBER, PUHARK_VATID, PUHARK_NAME, PUHARK_ADDRESS, PUTUKHARK_VATID, "
               "PUTUKHARK_CARDID, PUTUKHARK_NAME, PUTUKHARK_ADDRESS,  ORDER_IN_BI, P1, P1S, P2, P2S, P3, P3S, P53, "
               "P54, type1_date, type2_date, type1_rate, type2_rate, type1_amount, type2_amount, Create_date, "
               "DOTRAN_NAME, DOTRAN_VATID, type1_HARKWI, type2_HARKWI  FROM BIHARKNATIJAI  WHERE ( P3='1' ) and  "
               "((mid(Create_date,4,2) = %1))  AND mid(Create_date,7,4)='%2' and          ( PUHARK_VATID = "
               "'0105555012345'  or     PUHARK_NAME = 'บริษัท ทดสอบ จำกัด'               )       and "
               "DOTRAN_VATID = '' ORDER BY  cint(number)")
        .arg(month)
        .arg(year);
}
// Month 3 and year 2566 are written into the text, so it matches certificateQuery(3, 2566) and no
// other call. The casts stand in for the numeric month comparison and for cint, which puts "010"
// after "009" by value.
const char* const kCertificatesByHand =
    "SELECT ID, BOOK_NUMBER, NUMBER, PUHARK_VATID, PUHARK_NAME, PUHARK_ADDRESS, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
    "PUTUKHARK_NAME, PUTUKHARK_ADDRESS, ORDER_IN_BI, P1, P1S, P2, P2S, P3, P3S, P53, P54, type1_date, type2_date, "
    "type1_rate, type2_rate, type1_amount, type2_amount, Create_date, DOTRAN_NAME, DOTRAN_VATID, type1_HARKWI, "
    "type2_HARKWI FROM BIHARKNATIJAI WHERE P3 = '1' AND CAST(substr(Create_date, 4, 2) AS INTEGER) = 3 "
    "AND substr(Create_date, 7, 4) = '2566' AND (PUHARK_VATID = '0105555012345' OR PUHARK_NAME = "
    "'บริษัท ทดสอบ จำกัด') AND DOTRAN_VATID = '' ORDER BY CAST(NUMBER AS INTEGER)";

QString shippedSchema()
{
    const QDir root = QDir(QStringLiteral(KESTROVA_SOURCE_DIR));
    QFile file(root.filePath(QStringLiteral("db/schema.sql")));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// One database of the shipped shape for the whole run.
struct DialectBenchDatabase {
    // The order of these members matters: path is worked out from dir, and connection, declared
    // last, is destroyed before dir removes the folder.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Kestrova.db"));
    ado::Connection connection;

    // The rows are written on a plain SQLite handle that is closed before the program's own
    // connection opens the file, so that connection finds the finished data.
    DialectBenchDatabase()
    {
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(db, shippedSchema().toUtf8().constData(), nullptr, nullptr, nullptr);
        // One transaction round both fills; without it each of the 8,000 inserts would be
        // committed on its own.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* invoice = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO Invoice (InvoiceNo, InvoiceDate, InvoiceName, InvoiceAddress, "
                           "InvoiceGrandTotal, InvoiceVAT, InvoiceNetTotal, Type, InvoiceSale) "
                           "VALUES (?, ?, ?, 'กรุงเทพมหานคร 10110', ?, ?, ?, 'สินค้า', '0.00')",
                           -1, &invoice, nullptr);
        for (int i = 0; i < kDialectInvoices; ++i) {
            // Row 1999 becomes "IV66-01999" dated "12/08/2566". Days stop at 28, so every month
            // gives a real date.
            const QByteArray no = QStringLiteral("IV66-%1").arg(i, 5, 10, QLatin1Char('0')).toUtf8();
            const QByteArray date = QStringLiteral("%1/%2/2566")
                                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                        .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                        .toUtf8();
            // 300 names over 2,000 invoices, so each buyer comes back six or seven times.
            const QByteArray name = QStringLiteral("บริษัท ลูกค้า %1 จำกัด").arg(i % 300).toUtf8();
            sqlite3_bind_text(invoice, 1, no.constData(), int(no.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(invoice, 2, date.constData(), int(date.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(invoice, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            // The literals live as long as the program, so SQLite may keep the pointer; the byte
            // arrays above die with each pass and are copied instead.
            sqlite3_bind_text(invoice, 4, "1,070.00", -1, SQLITE_STATIC);
            sqlite3_bind_text(invoice, 5, "70.00", -1, SQLITE_STATIC);
            sqlite3_bind_text(invoice, 6, "1,000.00", -1, SQLITE_STATIC);
            sqlite3_step(invoice);
            sqlite3_reset(invoice);
        }
        // A statement left open would make sqlite3_close refuse to close the handle.
        sqlite3_finalize(invoice);
        sqlite3_stmt* certificate = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO BIHARKNATIJAI (BOOK_NUMBER, [NUMBER], PUHARK_NAME, PUHARK_VATID, "
                           "PUTUKHARK_NAME, PUTUKHARK_ADDRESS, P3, CREATE_DATE, DOTRAN_VATID, TYPE1_AMOUNT, "
                           "TYPE1_RATE, TYPE1_HARKWI) VALUES (?, ?, 'บริษัท ทดสอบ จำกัด', '0105555012345', "
                           "'ผู้รับเงิน', 'ที่อยู่', ?, ?, '', 10000, 3, 300)",
                           -1, &certificate, nullptr);
        for (int i = 0; i < kDialectCertificates; ++i) {
            // Rows 0 to 499 are book 1 and rows 5500 to 5999 book 12; the number runs from "001"
            // to "500" again in each book.
            const QByteArray book = QByteArray::number(1 + i / 500);
            const QByteArray number = QStringLiteral("%1").arg(1 + i % 500, 3, 10, QLatin1Char('0')).toUtf8();
            // The month moves on every seven rows: row 14 is "15/03/2566". That puts 504
            // certificates in March.
            const QByteArray date = QStringLiteral("%1/%2/2566")
                                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                        .arg(1 + (i / 7) % 12, 2, 10, QLatin1Char('0'))
                                        .toUtf8();
            sqlite3_bind_text(certificate, 1, book.constData(), int(book.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(certificate, 2, number.constData(), int(number.size()), SQLITE_TRANSIENT);
            // Every fifth certificate fails the query's P3 = '1' filter. Of the 504 in March 101
            // drop out this way, leaving 403 for the certificate reads.
            sqlite3_bind_text(certificate, 3, i % 5 == 0 ? "0" : "1", -1, SQLITE_STATIC);
            sqlite3_bind_text(certificate, 4, date.constData(), int(date.size()), SQLITE_TRANSIENT);
            sqlite3_step(certificate);
            sqlite3_reset(certificate);
        }
        sqlite3_finalize(certificate);
        // Closing the handle with the transaction still open would roll all the rows back.
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        bench::openThroughDataLink(connection, path);
    }
};

DialectBenchDatabase& dialectDatabase()
{
    // A local static is built on the first call only, however often the benchmark library runs a
    // function again to settle its iteration count.
    static DialectBenchDatabase db;
    return db;
}

// Reads every row of a statement prepared once, then makes it ready again.
int readAll(sqlite3_stmt* statement)
{
    const int rows = bench::readAllColumns(statement);
    sqlite3_reset(statement);
    return rows;
}

void readThroughRecordset(benchmark::State& state, const QString& query)
{
    // Fetched before the loop so that building the database is not timed.
    DialectBenchDatabase& db = dialectDatabase();
    for (auto _ : state) {
        // The Recordset is made, opened and destroyed within each iteration, so this path pays for
        // opening every time, while the other two reuse a prepared statement.
        ado::Recordset rs;
        rs.Open(query, db.connection, ado::adOpenKeyset, ado::adLockOptimistic);
        const int fields = rs.fieldCount();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (int i = 0; i < fields; ++i)
                benchmark::DoNotOptimize(rs.value(i));
        }
    }
}

// The window's text translated (from the cache after the first run) and run
// on a statement prepared once for that translation.
void readTranslated(benchmark::State& state, const QString& query)
{
    sqlite3* handle = dialectDatabase().connection.handle();
    const QString first = ado::jet::translate(query);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, first.toUtf8().constData(), -1, &statement, nullptr);
    for (auto _ : state) {
        // The result is thrown away: the statement already holds this translation, so the call
        // adds only the cost of asking for it.
        benchmark::DoNotOptimize(ado::jet::translate(query));
        // Assigned, not added up, so the counter reports the rows of a single read.
        state.counters["rows"] = readAll(statement);
    }
    sqlite3_finalize(statement);
}

void readByHand(benchmark::State& state, const char* sql)
{
    sqlite3* handle = dialectDatabase().connection.handle();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    for (auto _ : state)
        state.counters["rows"] = readAll(statement);
    // The connection is shared with later benchmarks, so no statement may stay open on it.
    sqlite3_finalize(statement);
}

void InvoiceSourceThroughRecordset(benchmark::State& state) { readThroughRecordset(state, kInvoiceSource); }
void InvoiceSourceTranslated(benchmark::State& state) { readTranslated(state, kInvoiceSource); }
void InvoiceSourceByHand(benchmark::State& state) { readByHand(state, kInvoiceByHand); }
BENCHMARK(InvoiceSourceThroughRecordset)->Unit(benchmark::kMicrosecond);
BENCHMARK(InvoiceSourceTranslated)->Unit(benchmark::kMicrosecond);
BENCHMARK(InvoiceSourceByHand)->Unit(benchmark::kMicrosecond);

// The query text is built as an argument, before the timed loop. Its month and year must stay
// those of kCertificatesByHand.
void CertificatesThroughRecordset(benchmark::State& state) { readThroughRecordset(state, certificateQuery(3, 2566)); }
void CertificatesTranslated(benchmark::State& state) { readTranslated(state, certificateQuery(3, 2566)); }
void CertificatesByHand(benchmark::State& state) { readByHand(state, kCertificatesByHand); }
BENCHMARK(CertificatesThroughRecordset)->Unit(benchmark::kMicrosecond);
BENCHMARK(CertificatesTranslated)->Unit(benchmark::kMicrosecond);
BENCHMARK(CertificatesByHand)->Unit(benchmark::kMicrosecond);

// The first translation of a statement: every run builds a text never seen
// before, as a window does with the values it concatenates.
void FirstTranslation(benchmark::State& state)
{
    int serial = 0;
    for (auto _ : state) {
        // Putting the query text together is kept out of the time, leaving the translation alone.
        state.PauseTiming();
        // The year grows with every iteration, so no two iterations of one call share a text:
        // serial 13 asks for month 2 of 2013.
        const QString query = certificateQuery(1 + serial % 12, 2000 + serial);
        ++serial;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ado::jet::translate(query));
    }
}
BENCHMARK(FirstTranslation)->Unit(benchmark::kMicrosecond);

// A translation found in the cache.
void CachedTranslation(benchmark::State& state)
{
    const QString query = certificateQuery(3, 2566);
    // This untimed call fills the cache, so the first timed iteration already finds the
    // translation there.
    ado::jet::translate(query);
    for (auto _ : state)
        benchmark::DoNotOptimize(ado::jet::translate(query));
}
BENCHMARK(CachedTranslation)->Unit(benchmark::kMicrosecond);

}  // namespace
