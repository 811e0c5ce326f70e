// The run time's readings of text: IsNumeric, IsDate, the conversions,
// Format, and through SQL the dialect's Val, CDate and Format. The input's
// first line is the pattern and the rest the value. Each either gives a
// result or raises the run time's error; nothing else may happen.

#include "platform/ado/JetDialect.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Variant.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>

namespace {

// One statement of the SQL pass. takesPattern must be true just where the text has a ?2, since the
// loop binds the pattern by this flag alone.
struct Call {
    const char* sql;
    bool takesPattern;
};

const Call kCalls[] = {
    {"SELECT jet_val(?1)", false},
    {"SELECT jet_cdate(?1)", false},
    {"SELECT jet_format(?1)", false},
    {"SELECT jet_format(?1, ?2)", true},
    {"SELECT jet_format(jet_cdate(?1), ?2)", true},
    {"SELECT jet_day(?1), jet_month(?1)", false},
};
constexpr int kCallCount = int(sizeof kCalls / sizeof kCalls[0]);

// Opened once and kept for the life of the process, so the statements are compiled a single time
// and reused for each input.
struct Dialect {
    sqlite3* db = nullptr;
    sqlite3_stmt* calls[kCallCount] = {};

    Dialect()
    {
        if (sqlite3_open(":memory:", &db) != SQLITE_OK)
            std::abort();
        // The functions come before the prepares: SQLite looks up function names while it compiles
        // a statement, so an unregistered name would fail there and abort.
        ado::jet::registerFunctions(db);
        for (int i = 0; i < kCallCount; ++i) {
            if (sqlite3_prepare_v2(db, kCalls[i].sql, -1, &calls[i], nullptr) != SQLITE_OK)
                std::abort();
        }
    }
};

// Swallows the run time's own error, which is an allowed outcome. An exception of another type
// passes through and ends the run.
template <typename Body>
void tryRun(Body body)
{
    try {
        body();
    } catch (const vb::Error&) {
    }
}

void formatEach(const vb::Variant& value, const QString& pattern)
{
    // Each pattern runs in its own tryRun, so an error raised for one does not keep the value from
    // the others.
    for (const QString& p : {pattern, QStringLiteral("#,##0.00"), QStringLiteral("0000"),
                             QStringLiteral("dd/mm/yyyy"), QStringLiteral("DD-MMM-yy hh:MM:ss")})
        tryRun([&] { vb::Format(value, p); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Dialect dialect;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The split is made on the raw bytes, before decoding: "0.0", a newline and "12" give pattern
    // "0.0" and value "12". Without a newline the pattern is empty and the whole input is the
    // value.
    const qsizetype newline = bytes.indexOf('\n');
    const QByteArray patternBytes = newline < 0 ? QByteArray() : bytes.left(newline);
    const QByteArray valueBytes = newline < 0 ? bytes : bytes.mid(newline + 1);
    const QString pattern = QString::fromUtf8(patternBytes);
    const QString text = QString::fromUtf8(valueBytes);

    // These two tests stand outside tryRun, so even a vb::Error from them ends the run.
    vb::IsNumeric(text);
    vb::IsDate(text);
    formatEach(vb::Variant(text), pattern);
    // The outer tryRun takes the error of CDate itself, in which case formatEach is never entered.
    tryRun([&] { formatEach(vb::Variant(vb::CDate(vb::Variant(text))), pattern); });
    tryRun([&] { formatEach(vb::CDbl(vb::Variant(text)), pattern); });
    tryRun([&] { formatEach(vb::CCur(vb::Variant(text)), pattern); });
    tryRun([&] { vb::CLng(vb::Variant(text)); });
    tryRun([&] { vb::CStr(vb::Variant(vb::CDate(vb::Variant(text)))); });

    for (int i = 0; i < kCallCount; ++i) {
        sqlite3_stmt* const call = dialect.calls[i];
        sqlite3_bind_text(call, 1, valueBytes.constData(), int(valueBytes.size()), SQLITE_TRANSIENT);
        if (kCalls[i].takesPattern)
            sqlite3_bind_text(call, 2, patternBytes.constData(), int(patternBytes.size()), SQLITE_TRANSIENT);
        // An SQL error leaves the loop just as the end of the rows does; both are accepted.
        while (sqlite3_step(call) == SQLITE_ROW) {
        }
        // A stepped statement refuses new bindings until it is reset, and the next input binds to
        // this same one.
        sqlite3_reset(call);
        sqlite3_clear_bindings(call);
    }
    return 0;
}
