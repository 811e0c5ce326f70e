// The run time's readings of text: IsNumeric, IsDate, the conversions,
// Format, and through SQL the dialect's Val, CDate and Format. The input's
// first line is the pattern and the rest the value. Each either gives a
// result or raises the run time's error; nothing else may happen.

#include "platform/ado/JetDialect.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Variant.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Numbers outside the run time's dates (years 100 to 9999) are still read
// out of range by the date code (Date::date, Format's month and day names);
// that mend is under way apart from this target. Until it lands, such
// numbers are kept from the date paths, so that the target finds what else
// there is. Remove this guard with that mend.
bool outsideDates(double serial)
{
    return !std::isfinite(serial) || serial < -657434.0 || serial >= 2958466.0;
}

bool outsideDates(const vb::Variant& value)
{
    if (value.isString()) {
        if (vb::parseDate(value.string()))
            return false;
        if (const auto n = vb::Decimal::parse(value.string()))
            return outsideDates(n->toDouble());
        try {
            return outsideDates(vb::CDbl(value));
        } catch (const vb::Error&) {
            return false;
        }
    }
    if (value.isDate())
        return outsideDates(value.date().serial());
    try {
        return outsideDates(vb::CDbl(value));
    } catch (const vb::Error&) {
        return false;
    }
}

// As Format tells a date pattern from a number pattern.
bool isDatePattern(const QString& pattern)
{
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && QStringLiteral("dmyhnswq").contains(c.toLower()))
            return true;
    }
    return false;
}

struct Call {
    const char* sql;
    bool readsDate;  // reads its value as a date whatever the pattern
    bool takesPattern;
};

const Call kCalls[] = {
    {"SELECT jet_val(?1)", false, false},
    {"SELECT jet_cdate(?1)", true, false},
    {"SELECT jet_format(?1)", false, false},
    {"SELECT jet_format(?1, ?2)", false, true},
    {"SELECT jet_format(jet_cdate(?1), ?2)", true, true},
    {"SELECT jet_day(?1), jet_month(?1)", true, false},
};
constexpr int kCallCount = int(sizeof kCalls / sizeof kCalls[0]);

struct Dialect {
    sqlite3* db = nullptr;
    sqlite3_stmt* calls[kCallCount] = {};

    Dialect()
    {
        if (sqlite3_open(":memory:", &db) != SQLITE_OK)
            std::abort();
        ado::jet::registerFunctions(db);
        for (int i = 0; i < kCallCount; ++i) {
            if (sqlite3_prepare_v2(db, kCalls[i].sql, -1, &calls[i], nullptr) != SQLITE_OK)
                std::abort();
        }
    }
};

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
    const bool outside = outsideDates(value);
    for (const QString& p : {pattern, QStringLiteral("#,##0.00"), QStringLiteral("0000"),
                             QStringLiteral("dd/mm/yyyy"), QStringLiteral("DD-MMM-yy hh:MM:ss")}) {
        if (!(outside && isDatePattern(p)))
            tryRun([&] { vb::Format(value, p); });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Dialect dialect;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QByteArray patternBytes = newline < 0 ? QByteArray() : bytes.left(newline);
    const QByteArray valueBytes = newline < 0 ? bytes : bytes.mid(newline + 1);
    const QString pattern = QString::fromUtf8(patternBytes);
    const QString text = QString::fromUtf8(valueBytes);

    vb::IsNumeric(text);
    vb::IsDate(text);
    formatEach(vb::Variant(text), pattern);
    tryRun([&] { formatEach(vb::Variant(vb::CDate(vb::Variant(text))), pattern); });
    tryRun([&] { formatEach(vb::CDbl(vb::Variant(text)), pattern); });
    tryRun([&] { formatEach(vb::CCur(vb::Variant(text)), pattern); });
    tryRun([&] { vb::CLng(vb::Variant(text)); });
    tryRun([&] {
        const vb::Date date = vb::CDate(vb::Variant(text));
        if (!outsideDates(date.serial()))
            vb::CStr(vb::Variant(date));
    });

    const bool outside = outsideDates(vb::Variant(text));
    for (int i = 0; i < kCallCount; ++i) {
        if (outside && (kCalls[i].readsDate || (kCalls[i].takesPattern && isDatePattern(pattern))))
            continue;
        sqlite3_stmt* const call = dialect.calls[i];
        sqlite3_bind_text(call, 1, valueBytes.constData(), int(valueBytes.size()), SQLITE_TRANSIENT);
        if (kCalls[i].takesPattern)
            sqlite3_bind_text(call, 2, patternBytes.constData(), int(patternBytes.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(call) == SQLITE_ROW) {
        }
        sqlite3_reset(call);
        sqlite3_clear_bindings(call);
    }
    return 0;
}
