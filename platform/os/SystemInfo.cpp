/*
 * Gathers the kernel version, processor and memory figures from QSysInfo and the text of /proc
 * files. The getters fetch the text and pass it to parsers that work on strings alone, so those
 * can be run on sample text. An unreadable file arrives as empty text and ends as defaults, not as
 * an error: one processor, zero bytes. No figure is kept between calls; the only shared state is
 * the folder that replaces /proc.
 */
#include "platform/os/SystemInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

namespace os {

namespace {

QString readProcFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The value in kB of "Key:   1234 kB" lines, in bytes; 0 when absent.
quint64 kbField(const QString& text, const QString& key)
{
    // Anchored at a line start and closed by the colon, so a key cannot match inside a longer
    // name. "MemTotal: 2048 kB" gives 2097152.
    const QRegularExpression re(QStringLiteral("^") + QRegularExpression::escape(key)
                                    + QStringLiteral(":\\s*(\\d+)"),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toULongLong() * 1024 : 0;
}

// A 64-bit process's user address space on Linux: 128 TiB. A limit at or
// above it limits nothing.
constexpr quint64 kUserAddressSpace = quint64(1) << 47;

// The soft limit of "Max address space" in bytes; 0 when there is no real
// one ("unlimited", absent, or no smaller than the address space itself).
quint64 addressSpaceLimit(const QString& limits)
{
    // Captures the first number, the soft limit. "unlimited" has no digits there, so it fails to
    // match and counts as no limit.
    static const QRegularExpression re(QStringLiteral("^Max address space\\s+(\\d+)\\b"),
                                       QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(limits);
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const quint64 limit = m.captured(1).toULongLong(&ok);
    return ok && limit < kUserAddressSpace ? limit : 0;
}

QString& procFolderOverride()
{
    static QString folder;
    return folder;
}

QString procFile(const QString& name)
{
    const QString& folder = procFolderOverride();
    return readProcFile((folder.isEmpty() ? QStringLiteral("/proc") : folder) + QLatin1Char('/') + name);
}

}  // namespace

SystemVersion parseKernelRelease(const QString& release)
{
    SystemVersion v;
    // "6.1.12-amd64" gives 6, 1 and 12; for "6.1" the third group is empty and toInt makes it 0.
    // Text that does not start this way leaves all three at 0.
    static const QRegularExpression re(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = re.match(release);
    if (m.hasMatch()) {
        v.major = m.captured(1).toInt();
        v.minor = m.captured(2).toInt();
        // Keeps the low 16 bits: 70000 becomes 4464.
        v.build = m.captured(3).toInt() % 65536;
    }
    return v;
}

Processor parseCpuInfo(const QString& cpuinfo, const QString& architecture)
{
    Processor p;
    static const QRegularExpression processorLine(QStringLiteral("^processor\\s*:"),
                                                  QRegularExpression::MultilineOption);
    auto it = processorLine.globalMatch(cpuinfo);
    while (it.hasNext()) {
        it.next();
        ++p.count;
    }
    static const QRegularExpression modelLine(QStringLiteral("^model name\\s*:\\s*(.*)$"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = modelLine.match(cpuinfo);
    if (m.hasMatch())
        p.model = m.captured(1).trimmed();
    // Any other architecture leaves the type at 0.
    if (architecture == QLatin1String("x86_64"))
        p.type = 8664;
    else if (architecture == QLatin1String("i386"))
        p.type = 586;
    else if (architecture == QLatin1String("arm64"))
        p.type = 0xAA64;
    // Text without "processor" lines, such as that of an unreadable file, still counts as one
    // processor.
    if (p.count == 0)
        p.count = 1;
    return p;
}

MemoryStatus parseMemInfo(const QString& meminfo, const QString& selfStatus, const QString& selfLimits)
{
    MemoryStatus s;
    s.totalPhysical = kbField(meminfo, QStringLiteral("MemTotal"));
    s.availablePhysical = kbField(meminfo, QStringLiteral("MemAvailable"));
    // kbField returns 0 for an absent line, so a kernel that does not report MemAvailable falls
    // back to MemFree.
    if (s.availablePhysical == 0)
        s.availablePhysical = kbField(meminfo, QStringLiteral("MemFree"));
    if (s.totalPhysical > 0) {
        // The subtraction is unsigned: without the min, an available figure above the total would
        // wrap to a huge number.
        const quint64 used = s.totalPhysical - std::min(s.availablePhysical, s.totalPhysical);
        // Adding half the total rounds to the nearest percent: 665 used of 1000 is (66500 + 500) /
        // 1000 = 67.
        s.memoryLoad = int((used * 100 + s.totalPhysical / 2) / s.totalPhysical);
    }
    s.totalPaging = kbField(meminfo, QStringLiteral("SwapTotal"));
    s.availablePaging = std::min(kbField(meminfo, QStringLiteral("SwapFree")), s.totalPaging);
    // Zero means no real limit and takes the else branch. With one, a VmSize above the limit
    // leaves 0 available, not a wrapped value.
    if (const quint64 limit = addressSpaceLimit(selfLimits)) {
        s.totalVirtual = limit;
        const quint64 used = kbField(selfStatus, QStringLiteral("VmSize"));
        s.availableVirtual = limit - std::min(used, limit);
    } else {
        s.totalVirtual = s.totalPhysical + s.totalPaging;
        s.availableVirtual = s.availablePhysical + s.availablePaging;
    }
    return s;
}

void SetProcFolderForTests(const QString& folder)
{
    procFolderOverride() = folder;
}

SystemVersion GetSystemVersion()
{
    // The parser fills in the numbers only; the two names are added here.
    SystemVersion v = parseKernelRelease(QSysInfo::kernelVersion());
    v.name = QSysInfo::prettyProductName();
    v.kernel = QSysInfo::kernelType();
    return v;
}

Processor GetProcessor()
{
    return parseCpuInfo(procFile(QStringLiteral("cpuinfo")), QSysInfo::currentCpuArchitecture());
}

MemoryStatus GetMemoryStatus()
{
    return parseMemInfo(procFile(QStringLiteral("meminfo")), procFile(QStringLiteral("self/status")),
                        procFile(QStringLiteral("self/limits")));
}

}  // namespace os
