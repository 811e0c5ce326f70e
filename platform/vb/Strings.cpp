#include "platform/vb/Strings.h"

#include "platform/vb/Error.h"

namespace vb {

namespace {

void requireLength(int length)
{
    if (length < 0)
        Raise(ErrNo::InvalidProcedureCall);
}

Qt::CaseSensitivity sensitivity(Compare c)
{
    return c == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

}  // namespace

int Len(const QString& s) { return int(s.size()); }

QString Left(const QString& s, int length)
{
    requireLength(length);
    return s.left(length);
}

QString Right(const QString& s, int length)
{
    requireLength(length);
    return s.right(length);
}

QString Mid(const QString& s, int start)
{
    if (start < 1)
        Raise(ErrNo::InvalidProcedureCall);
    return s.mid(start - 1);
}

QString Mid(const QString& s, int start, int length)
{
    if (start < 1)
        Raise(ErrNo::InvalidProcedureCall);
    requireLength(length);
    return s.mid(start - 1, length);
}

int InStr(const QString& s, const QString& find, Compare compare)
{
    return InStr(1, s, find, compare);
}

int InStr(int start, const QString& s, const QString& find, Compare compare)
{
    if (start < 1)
        Raise(ErrNo::InvalidProcedureCall);
    if (start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    return int(s.indexOf(find, start - 1, sensitivity(compare))) + 1;
}

QString Replace(const QString& s, const QString& find, const QString& with, Compare compare)
{
    if (find.isEmpty())
        return s;
    QString copy = s;
    return copy.replace(find, with, sensitivity(compare));
}

QStringList Split(const QString& s, const QString& delimiter)
{
    if (s.isEmpty())
        return {};
    if (delimiter.isEmpty())
        return {s};
    return s.split(delimiter);
}

QString LTrim(const QString& s)
{
    int i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    int i = int(s.size());
    while (i > 0 && s.at(i - 1) == QLatin1Char(' '))
        --i;
    return s.left(i);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }
QString UCase(const QString& s) { return s.toUpper(); }
QString LCase(const QString& s) { return s.toLower(); }

QString Space(int n)
{
    requireLength(n);
    return QString(n, QLatin1Char(' '));
}

int StrComp(const QString& a, const QString& b, Compare compare)
{
    const int r = QString::compare(a, b, sensitivity(compare));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace vb
