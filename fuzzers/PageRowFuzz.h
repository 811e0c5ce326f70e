#pragma once

// What the fuzz targets of the online-filing lines share: a page row of an
// attachment page built once, its first slot filled from the input, and the
// checks that stop the run with the line that broke them.

#include "core/values/Money.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace fuzzpage {

// The columns of one payee slot of a certificate return's page row: the
// ids, name and address, then three income lines.
inline QStringList certificateSlotColumns(int slot)
{
    const QString n = QString::number(slot);
    QStringList columns{QStringLiteral("gid") + n, QStringLiteral("pthcardid") + n, QStringLiteral("pthvatid") + n,
                        QStringLiteral("pthname") + n, QStringLiteral("pthaddr") + n};
    for (int m = 1; m <= 3; ++m) {
        const QString s = n + QString::number(m);
        for (const char* prefix : {"typedate", "typedetail", "typerate", "typeamount"})
            columns << QLatin1String(prefix) + s;
        columns << QStringLiteral("typeamount") + s + QLatin1Char('c') << QStringLiteral("typepase") + s
                << QStringLiteral("typepase") + s + QLatin1Char('c') << QStringLiteral("typecase") + s;
    }
    return columns;
}

// One page row: the page's own columns, then each slot's, every one a text
// that may be Null. Made once and rewritten for each input.
inline ado::Recordset* pageRow(const QStringList& pageColumns, int slotCount,
                               const std::function<QStringList(int)>& slotColumns)
{
    auto* page = new ado::Recordset;
    page->setCursorLocation(ado::adUseClient);
    for (const QString& column : pageColumns)
        page->Fields().Append(column, ado::adVarWChar, 4000, ado::adFldIsNullable);
    for (int slot = 1; slot <= slotCount; ++slot) {
        for (const QString& column : slotColumns(slot))
            page->Fields().Append(column, ado::adVarWChar, 4000, ado::adFldIsNullable);
    }
    page->Open();
    page->AddNew();
    page->Update();
    return page;
}

// The input's lines into the row's columns, in order (missing lines and
// values a column refuses are Null); gives the texts the row holds back.
inline QStringList fill(ado::Recordset& page, const QStringList& columns, const QStringList& values)
{
    page.MoveFirst();
    QStringList held;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        try {
            page.Fields(columns[i]).setValue(i < values.size() ? vb::Variant(values[i]) : vb::Variant(vb::Null));
        } catch (const vb::Error&) {
            page.Fields(columns[i]).setValue(vb::Variant(vb::Null));
        }
        held << vb::TextOf(page.Fields(columns[i]).Value());
    }
    page.Update();
    return held;
}

[[noreturn]] inline void fault(const char* what, const QString& line)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(line));
    std::abort();
}

inline bool digits(const QString& text, qsizetype least, qsizetype most)
{
    if (text.size() < least || text.size() > most)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// An amount field made of digit texts reads back as those baht and satang.
inline void checkAmount(const QString& field, const QString& baht, const QString& satang, const QString& line)
{
    if (!digits(baht, 1, 12) || !digits(satang, 2, 2))
        return;
    const std::optional<Money> written = Money::tryParse(field);
    const std::optional<Money> given = Money::tryParse(baht + QLatin1Char('.') + satang);
    if (!written || !given || *written != *given)
        fault("an amount that does not read back", line);
}

}  // namespace fuzzpage
