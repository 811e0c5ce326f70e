/*
 * Decides whether typed or pasted characters may go into a figure box: an empty string accepts
 * them, anything else is the note to show. The characters are checked one by one first; for a
 * count box the whole text, as it would read after the edit, is then measured against the largest.
 */
#include "platform/forms/FigureKeys.h"

#include <algorithm>

namespace forms {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isFigureSign(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-');
}

bool isControl(QChar c)
{
    return c.unicode() < 32;
}

}  // namespace

void FigureKeys::setCount(int largest, const QString& name)
{
    m_largest = std::max(0, largest);
    m_name = name;
}

QString FigureKeys::refusal(const QString& text, int start, int length, const QString& typed) const
{
    const bool count = m_largest > 0;
    QString put;
    for (const QChar c : typed) {
        if (isControl(c))
            continue;
        if (!isDigit(c) && (count || !isFigureSign(c)))
            return count ? countNote() : QStringLiteral("ช่องนี้ใส่ได้เฉพาะตัวเลข");
        put += c;
    }
    if (!count || put.isEmpty())
        return {};
    QString after = text;
    after.replace(start, length, put);
    // A count the program stored otherwise ("3 แผ่น") is put right by
    // the user: only a count of digits alone is measured.
    for (const QChar c : after) {
        if (!isDigit(c))
            return {};
    }
    // Digits too many for a qlonglong leave ok false and are refused too. With a largest of 999,
    // "9" added to "99" passes, "0" added to "999" does not.
    bool ok = false;
    const qlonglong value = after.toLongLong(&ok);
    return ok && value <= m_largest ? QString() : countNote();
}

QString FigureKeys::countNote() const
{
    const QString box = m_name.isEmpty() ? QStringLiteral("ช่องนี้") : QStringLiteral("ช่อง ") + m_name;
    return QStringLiteral("%1 ใส่ได้เฉพาะตัวเลข ไม่เกิน %2").arg(box).arg(m_largest);
}

}  // namespace forms
