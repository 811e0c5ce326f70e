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
    const QRegularExpression re(QStringLiteral("^") + QRegularExpression::escape(key)
                                    + QStringLiteral(":\\s*(\\d+)"),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toULongLong() * 1024 : 0;
}

}  // namespace

SystemVersion parseKernelRelease(const QString& release)
{
    SystemVersion v;
    static const QRegularExpression re(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = re.match(release);
    if (m.hasMatch()) {
        v.major = m.captured(1).toInt();
        v.minor = m.captured(2).toInt();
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
    if (architecture == QLatin1String("x86_64"))
        p.type = 8664;
    else if (architecture == QLatin1String("i386"))
        p.type = 586;
    else if (architecture == QLatin1String("arm64"))
        p.type = 0xAA64;
    if (p.count == 0)
        p.count = 1;
    return p;
}

MemoryStatus parseMemInfo(const QString& meminfo, const QString& selfStatus)
{
    MemoryStatus s;
    s.totalPhysical = kbField(meminfo, QStringLiteral("MemTotal"));
    s.availablePhysical = kbField(meminfo, QStringLiteral("MemAvailable"));
    if (s.availablePhysical == 0)
        s.availablePhysical = kbField(meminfo, QStringLiteral("MemFree"));
    s.totalPaging = s.totalPhysical + kbField(meminfo, QStringLiteral("SwapTotal"));
    s.availablePaging = s.availablePhysical + kbField(meminfo, QStringLiteral("SwapFree"));
    if (s.totalPhysical > 0) {
        const quint64 used = s.totalPhysical - std::min(s.availablePhysical, s.totalPhysical);
        s.memoryLoad = int((used * 100 + s.totalPhysical / 2) / s.totalPhysical);
    }
    // A 64-bit process's user address space: 128 TiB on Linux.
    s.totalVirtual = quint64(1) << 47;
    const quint64 used = kbField(selfStatus, QStringLiteral("VmSize"));
    s.availableVirtual = s.totalVirtual - std::min(used, s.totalVirtual);
    return s;
}

SystemVersion GetSystemVersion()
{
    SystemVersion v = parseKernelRelease(QSysInfo::kernelVersion());
    v.name = QSysInfo::prettyProductName();
    v.kernel = QSysInfo::kernelType();
    return v;
}

Processor GetProcessor()
{
    return parseCpuInfo(readProcFile(QStringLiteral("/proc/cpuinfo")),
                        QSysInfo::currentCpuArchitecture());
}

MemoryStatus GetMemoryStatus()
{
    return parseMemInfo(readProcFile(QStringLiteral("/proc/meminfo")),
                        readProcFile(QStringLiteral("/proc/self/status")));
}

}  // namespace os
