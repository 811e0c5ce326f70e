#include "platform/os/ProcessArguments.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdint>
#include <cstring>

namespace os {

namespace {

// The bounds of the argument strings the kernel set up for this process:
// fields 48 and 49 (arg_start, arg_end) of /proc/self/stat.
bool argumentArea(char** begin, char** end)
{
    QFile file(QStringLiteral("/proc/self/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = file.readAll();
    // The command name (field 2) is in parentheses and may hold blanks.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = stat.mid(close + 2).trimmed().split(' ');
    constexpr int kFirstField = 3;  // the state, right after the name
    constexpr int kArgStart = 48;
    constexpr int kArgEnd = 49;
    if (fields.size() < kArgEnd - kFirstField + 1)
        return false;
    bool okStart = false;
    bool okEnd = false;
    const quint64 start = fields.at(kArgStart - kFirstField).toULongLong(&okStart);
    const quint64 stop = fields.at(kArgEnd - kFirstField).toULongLong(&okEnd);
    if (!okStart || !okEnd || start == 0 || stop <= start)
        return false;
    *begin = reinterpret_cast<char*>(std::uintptr_t(start));
    *end = reinterpret_cast<char*>(std::uintptr_t(stop));
    return true;
}

}  // namespace

bool HideArgument(const QString& word)
{
    const QByteArray target = word.toLocal8Bit();
    char* begin = nullptr;
    char* end = nullptr;
    if (target.isEmpty() || !argumentArea(&begin, &end))
        return false;
    bool hidden = false;
    // The strings lie one after another, each ended by a zero byte; the
    // first is the program's name and stays.
    char* p = begin + strnlen(begin, std::size_t(end - begin)) + 1;
    while (p < end) {
        const std::size_t length = strnlen(p, std::size_t(end - p));
        if (length == std::size_t(target.size()) && std::memcmp(p, target.constData(), length) == 0) {
            std::memset(p, 0, length);
            hidden = true;
        }
        p += length + 1;
    }
    return hidden;
}

}  // namespace os
