// The annual returns' import of the year's monthly lines (PND1K from the
// PND1 returns, PND2K from the PND2 returns) over stored rows taken from
// the input, as a file written by this or an earlier version, or changed
// by hand, may hold them. Each input line is a row, its values split by
// tabs:
//   R <id> <month> <year>                       a monthly return
//   L <return id> <type> <payee code> <name> <card id> <tax id> <condition>
//     <income> <tax> <rate> <bank account>      one of its lines
//   P <payee code> <address>                    an employee and a payee
// A value "~" is Null, "#<number>" a stored number (integer or real), and
// "!<text>" the text's bytes as a blob; anything else is a text ("\n"
// written as two characters is a line break). The rows go into both
// monthly returns' tables (the first 32 rows only, to keep a run short);
// the year imported is 2567.
//
// Each import gives either lines or a refusal naming a monthly return,
// nothing else: the run time's overflow error only where the year's sums
// may outgrow an amount (a stored amount of 10^13 baht or more). Lines show
// the grid's own type and condition texts, the return's number and amounts
// Money writes, in ascending type. Every line stored a second time under a
// return of its own (the same month and year) leaves the refusal as it
// was, or gives the same lines with their amounts doubled (to the satang
// the sums are written to).

#include "withholding/pnd1kdata/Pnd1kImport.h"
#include "withholding/pnd1kdata/Pnd1kLines.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd2data/Pnd2kImport.h"
#include "withholding/returns/LineEntryValues.h"
#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/vb/Error.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace {

const QString kImportYear = QStringLiteral("2567");
const QString kImportNumber = QStringLiteral("K1");
constexpr int kMostImportRows = 32;

[[noreturn]] void importFault(const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "%s %s\n", what, qPrintable(detail));
    std::abort();
}

void runImportSql(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        importFault("the fuzz database refused", QString::fromUtf8(sqlite3_errmsg(db)));
}

// A database file of the shipped schema, with gConnection open on it.
sqlite3* importDatabase()
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("import.db"));
    sqlite3* made = nullptr;
    QFile schema(QStringLiteral(KESTROVA_SOURCE_DIR "/db/schema.sql"));
    if (!folder.isValid() || sqlite3_open(QFile::encodeName(path).constData(), &made) != SQLITE_OK
        || !schema.open(QIODevice::ReadOnly))
        importFault("no fuzz database");
    runImportSql(made, schema.readAll().constData());
    sqlite3_close(made);
    gConnection = std::make_shared<ado::Connection>();
    gConnection->setCursorLocation(ado::adUseClient);
    gConnection->Open(QStringLiteral("Data Source=") + path);
    sqlite3* db = gConnection->handle();
    runImportSql(db, "PRAGMA synchronous=OFF");
    return db;
}

// One stored value as the input writes it.
void bindImportValue(sqlite3_stmt* statement, int at, const QString& given)
{
    if (given == QLatin1String("~")) {
        sqlite3_bind_null(statement, at);
        return;
    }
    if (given.startsWith(QLatin1Char('#'))) {
        const QString number = given.mid(1);
        bool ok = false;
        if (const qlonglong whole = number.toLongLong(&ok); ok) {
            sqlite3_bind_int64(statement, at, whole);
            return;
        }
        if (const double real = number.toDouble(&ok); ok) {
            sqlite3_bind_double(statement, at, real);
            return;
        }
    }
    if (given.startsWith(QLatin1Char('!'))) {
        const QByteArray bytes = given.mid(1).toUtf8();
        sqlite3_bind_blob(statement, at, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    QString text = given;
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Runs `sql` with `values` bound in order (missing ones Null); a row the
// tables refuse (a key twice) is left out, as a file would lack it.
void storeImportRow(sqlite3* db, const char* sql, const QStringList& values, int count)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        importFault("the fuzz database refused", QString::fromUtf8(sqlite3_errmsg(db)));
    for (int i = 0; i < count; ++i)
        bindImportValue(statement, i + 1, values.value(i, QStringLiteral("~")));
    sqlite3_step(statement);
    sqlite3_finalize(statement);
}

// The input's rows; the returns' ids (and the lines' return ids) as texts
// after `prefix`; the payees only with `payees`.
void storeImportRows(sqlite3* db, const std::vector<QStringList>& rows, const QString& prefix, bool payees)
{
    for (const QStringList& row : rows) {
        QStringList values = row.mid(1);
        const QString kind = row.front();
        if (kind == QLatin1String("R") || kind == QLatin1String("L")) {
            // The return's id is always a text, after its prefix.
            values[0] = prefix + values[0];
        }
        if (kind == QLatin1String("R")) {
            for (const char* sql : {"INSERT INTO PND1 (ID, PND_MONTH, PND_YEAR) VALUES (?1, ?2, ?3)",
                                    "INSERT INTO PND2 (ID, PND_MONTH, PND_YEAR) VALUES (?1, ?2, ?3)"})
                storeImportRow(db, sql, values, 3);
        } else if (kind == QLatin1String("L")) {
            storeImportRow(db,
                           "INSERT INTO PND1_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, employee_name, Employee_CARDID, "
                           "Employee_VATID, PND_Case, salary_total, employee_total) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                           values, 9);
            storeImportRow(db,
                           "INSERT INTO PND2_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, employee_name, Employee_CARDID, "
                           "Employee_VATID, PND_Case, salary_total, employee_total, Rate_pase, bank_book) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                           values, 11);
        } else if (kind == QLatin1String("P") && payees) {
            storeImportRow(db, "INSERT INTO EMPLOYEE (EMPLOYEE_NO, ADDRESS) VALUES (?1, ?2)", values, 2);
            storeImportRow(db, "INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_ADDRESS) VALUES (?1, ?2)", values,
                           2);
        }
    }
}

// Whether a stored amount may be near Money's limit: 32 lines twice of
// amounts below 10^13 baht never sum past it.
bool hugeImportAmount(const QString& given)
{
    QString text = given.startsWith(QLatin1Char('#')) ? given.mid(1) : given;
    text.remove(QLatin1Char(','));
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (ok && !(std::fabs(number) < 1e13))
        return true;
    // Forms Money may read that toDouble does not: long runs of digits.
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isDigit() ? run + 1 : 0;
        if (run >= 14)
            return true;
    }
    return false;
}

// The import, or nothing when the sums outgrew an amount (`huge`: an
// amount stored is large enough for that).
std::optional<lineentry::ImportedLines> importYear(
    const std::function<lineentry::ImportedLines(const QString&, const QString&)>& read, bool huge)
{
    try {
        return read(kImportYear, kImportNumber);
    } catch (const vb::Error& e) {
        if (e.number() != int(vb::ErrNo::Overflow) || !huge)
            importFault("the import raised", e.description());
    }
    return std::nullopt;
}

void checkImport(const lineentry::ImportedLines& read, const lineentry::LineEntryLineData& data, std::size_t rows)
{
    if (!read.refusal.isEmpty()) {
        if (!read.lines.empty() || !read.refusal.startsWith(QStringLiteral("นำเข้าข้อมูลไม่ได้: รายการของแบบ ")))
            importFault("a refusal with lines, or naming no monthly return:", read.refusal);
        return;
    }
    if (read.lines.size() > rows)
        importFault("more lines than the monthly lines");
    qsizetype lastType = -1;
    for (const LineRow& line : read.lines) {
        if (line.size() != data.columns.size())
            importFault("a line of another width");
        // A code the grid lists: n of 1 .. the list's size, its text not empty.
        const auto listed = [](const LineValue& value, const std::vector<QString>& texts) {
            const int code = value.code().value_or(0);
            return code >= 1 && code <= int(texts.size()) && !texts[std::size_t(code - 1)].isEmpty() ? code : 0;
        };
        const LineValue& type = line[std::size_t(data.typeColumn)];
        const int typeCode = listed(type, data.types);
        if (typeCode == 0)
            importFault("a type the grid does not list:", lineentry::StoredText(type));
        if (typeCode - 1 < lastType)
            importFault("lines out of their types' order");
        lastType = typeCode - 1;
        const LineValue& condition = line[std::size_t(data.conditionColumn)];
        if (listed(condition, data.conditions) == 0)
            importFault("a condition the grid does not list:", lineentry::StoredText(condition));
        if (line[std::size_t(data.storage.returnColumn)] != LineValue(kImportNumber))
            importFault("a line showing another return");
        for (const int column : {data.incomeColumn, data.taxColumn}) {
            const std::optional<Money> money = line[std::size_t(column)].amount();
            if (!money || lineShownAmount(*money) != *money)
                importFault("an amount not to the satang:", lineentry::StoredText(line[std::size_t(column)]));
        }
    }
}

// The same lines with their amounts doubled, or the same refusal.
void checkDoubled(const lineentry::ImportedLines& once, const lineentry::ImportedLines& twice,
                  const lineentry::LineEntryLineData& data)
{
    if (once.refusal != twice.refusal)
        importFault("another refusal for the lines stored twice:", once.refusal + QStringLiteral(" / ") + twice.refusal);
    if (once.lines.size() != twice.lines.size())
        importFault("other lines for the lines stored twice");
    // Each sum is written to the satang: twice a written sum and the
    // written sum of twice the lines differ by a satang at most (a stored
    // amount may have more places than the grid writes).
    const Money satang = Money::parse(QStringLiteral("0.01"));
    for (std::size_t i = 0; i < once.lines.size(); ++i) {
        LineRow same = once.lines[i];
        for (const int column : {data.incomeColumn, data.taxColumn}) {
            const Money doubled = same[std::size_t(column)].amount().value_or(Money()) * 2;
            const Money summed = twice.lines[i][std::size_t(column)].amount().value_or(Money());
            if (doubled - summed > satang || summed - doubled > satang)
                importFault("a line stored twice does not sum to twice its amounts:",
                            doubled.format() + QStringLiteral(" / ") + summed.format());
            same[std::size_t(column)] = twice.lines[i][std::size_t(column)];
        }
        if (same != twice.lines[i])
            importFault("a line stored twice is another line");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static sqlite3* const db = importDatabase();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<QStringList> rows;
    std::size_t lines = 0;
    bool huge = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QStringList row = line.split(QLatin1Char('\t'));
        if (row.size() < 2 || (row[0] != QLatin1String("R") && row[0] != QLatin1String("L")
                               && row[0] != QLatin1String("P")))
            continue;
        if (rows.size() == std::size_t(kMostImportRows))
            break;
        if (row[0] == QLatin1String("L")) {
            ++lines;
            huge = huge || hugeImportAmount(row.value(8)) || hugeImportAmount(row.value(9));
        }
        rows.push_back(std::move(row));
    }
    runImportSql(db, "DELETE FROM PND1; DELETE FROM PND1_DETAIL; DELETE FROM PND2; DELETE FROM PND2_DETAIL; "
                     "DELETE FROM EMPLOYEE; DELETE FROM PUTUKHARK");
    storeImportRows(db, rows, QStringLiteral("id:"), true);

    const std::optional<lineentry::ImportedLines> pnd1k = importYear(pnd1k::YearLines, huge);
    const std::optional<lineentry::ImportedLines> pnd2k = importYear(pnd2::YearLines, huge);
    if (pnd1k)
        checkImport(*pnd1k, pnd1klines::Data(), lines);
    if (pnd2k)
        checkImport(*pnd2k, pnd2lines::AnnualData(), lines);

    // Every line again, under returns of their own.
    storeImportRows(db, rows, QStringLiteral("copy:"), false);
    const std::optional<lineentry::ImportedLines> pnd1kTwice = importYear(pnd1k::YearLines, huge);
    const std::optional<lineentry::ImportedLines> pnd2kTwice = importYear(pnd2::YearLines, huge);
    if (pnd1k && pnd1kTwice)
        checkDoubled(*pnd1k, *pnd1kTwice, pnd1klines::Data());
    if (pnd2k && pnd2kTwice)
        checkDoubled(*pnd2k, *pnd2kTwice, pnd2lines::AnnualData());
    return 0;
}
