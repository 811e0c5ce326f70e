#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// Numbers of one kind of document: the kind's prefix (a column of the
// company row), two year digits, a running part of at least three digits.
//
// The prefix and the year digits together are the number's stem. The
// running part of a stored number is what follows its first stem-length
// characters, among the numbers that begin with the stem (letter case
// ignored, as the database compares text). Only a running part of ASCII
// digits that fits 32 bits with room for one more counts: numbers typed by
// hand in another shape ("IV67A", "IV67-3", the bare stem) are passed
// over. The stem is matched as text, never as a pattern, so a prefix
// holding "%" or "_" stands for itself. Nothing is kept between calls and
// nothing is reserved: each proposal is read afresh from the table.
class DocumentNumbering {
public:
    // A stored running part: its value and the digits it is written with,
    // leading zeros included ("001000": 1000 in six).
    struct RunningPart {
        qint32 value = 0;
        qint32 width = 0;

        bool operator==(const RunningPart&) const = default;
    };

    // e.g. ("Invoice", "InvoiceNo", "COMPANY_INVOICE_PREFIX"). The names
    // come from code and must be plain names (raises 5 otherwise).
    DocumentNumbering(QString table, QString numberColumn, QString prefixColumn);

    // The prefix followed by DocYearDigits(year) in the company's
    // RunningNumber era (0 or Null Buddhist, others Christian); a Null
    // prefix counts as empty. Nothing when the company row is missing.
    std::optional<QString> stem(qint16 year) const;
    // The same from the prefix and the era as read from the company row.
    static QString stemOf(const vb::Variant& prefix, const vb::Variant& era, qint16 year);
    // The next number for the current year of the clock; nothing when the
    // company row is missing.
    std::optional<QString> getKey() const;
    // The next number under a stem: the stem and the largest running part
    // plus 1, written with at least three digits; the stem and "001" when
    // no number counts.
    QString nextNumber(const QString& stem) const;
    // The same worked out the long way, from the largest stored number of
    // each length (every number of the stem read when one of those is no
    // running part of it). nextNumber takes this way whenever the top of
    // the stem's numbers cannot vouch for the answer.
    QString nextNumberFromEveryLength(const QString& stem) const;
    // The largest running part stored under the stem, written as the
    // widest of the numbers that hold it; {0, 0} when no number counts.
    RunningPart largestRunningPart(const QString& stem) const;
    // The same worked out the long way, as nextNumberFromEveryLength.
    RunningPart largestRunningPartFromEveryLength(const QString& stem) const;
    // The largest running part as the top of the stem's numbers gives it:
    // the largest number that sorts among the stem's, when it is a running
    // part of the stem and no number there has another length; nothing
    // when that does not hold (or the stem does not end in two ASCII
    // digits, or holds a character beyond 16 bits).
    std::optional<RunningPart> largestFromTheTop(const QString& stem) const;
    // How many stored documents have exactly this number (letter case
    // ignored, as the database compares text).
    qint32 CheckKey(const QString& number) const;

    // The running part of `number` under `stem`: the digits after the
    // stem's length, when the number begins with the stem and they fit.
    static std::optional<qint32> runningPart(const QString& number, const QString& stem);

private:
    // The largest running part from the largest number of each length;
    // nothing when one of those is no running part of the stem.
    std::optional<RunningPart> largestByLength(const QString& stem) const;
    // The largest running part of every number read ({0, 0} when none
    // counts).
    RunningPart largestByScan(const QString& stem) const;

    QString m_table;
    QString m_numberColumn;
    QString m_prefixColumn;
};
