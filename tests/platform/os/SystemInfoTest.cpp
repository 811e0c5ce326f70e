#include "platform/os/SystemInfo.h"

#include <gtest/gtest.h>

using namespace os;

namespace {

// Copies of a machine's /proc files, one folder a machine.
QString procFixture(const char* machine)
{
    return QStringLiteral(KESTROVA_SOURCE_DIR "/tests/platform/os/proc/") + QString::fromLatin1(machine);
}

constexpr quint64 KB = 1024;

}  // namespace

TEST(SystemInfo, ReadsKernelVersionCpuAndMemory)
{
    const SystemVersion v = parseKernelRelease(QStringLiteral("6.1.70000-13-amd64"));
    EXPECT_EQ(v.major, 6);
    EXPECT_EQ(v.minor, 1);
    EXPECT_EQ(v.build, 70000 % 65536);

    const Processor p = parseCpuInfo(QStringLiteral("processor\t: 0\nmodel name\t: Test CPU\n\n"
                                                    "processor\t: 1\nmodel name\t: Test CPU\n"),
                                     QStringLiteral("x86_64"));
    EXPECT_EQ(p.count, 2);
    EXPECT_EQ(p.type, 8664);
    EXPECT_EQ(p.model, QStringLiteral("Test CPU"));

    // 64 GiB of memory: figures above 2 GiB stay positive.
    const MemoryStatus m = parseMemInfo(QStringLiteral("MemTotal:       67108864 kB\n"
                                                       "MemFree:         1000000 kB\n"
                                                       "MemAvailable:   16777216 kB\n"
                                                       "SwapTotal:       2097152 kB\n"
                                                       "SwapFree:        1048576 kB\n"),
                                        QStringLiteral("Name:\tx\nVmSize:\t  102400 kB\n"), QString());
    EXPECT_EQ(m.totalPhysical, 64ull << 30);
    EXPECT_EQ(m.availablePhysical, 16ull << 30);
    EXPECT_EQ(m.memoryLoad, 75);
    EXPECT_EQ(m.availablePaging, 1ull << 30);
}

// Paging memory is the swap alone; virtual memory is the process's
// address-space limit where it has a real one, else physical memory and
// swap together.
TEST(SystemInfo, PagingIsTheSwapAndVirtualIsTheRealLimitOrPhysicalAndSwap)
{
    struct Case {
        const char* machine;
        quint64 totalPaging, availablePaging, totalVirtual, availableVirtual;
    };
    const Case cases[] = {
        // No swap, no limit: nothing to page to, and no 128 TiB either.
        {"no-swap", 0, 0, 24682156 * KB, 21787860 * KB},
        {"swap", 2097152 * KB, 1572864 * KB, (8388608 + 2097152) * KB, (4194304 + 1572864) * KB},
        // ulimit -v 4 GiB (the soft limit counts), 1 GiB of it in use.
        {"address-limit", 2097152 * KB, 1572864 * KB, 4ull << 30, 3ull << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        SetProcFolderForTests(procFixture(c.machine));
        const MemoryStatus m = GetMemoryStatus();
        EXPECT_EQ(m.totalPaging, c.totalPaging);
        EXPECT_EQ(m.availablePaging, c.availablePaging);
        EXPECT_EQ(m.totalVirtual, c.totalVirtual);
        EXPECT_EQ(m.availableVirtual, c.availableVirtual);
    }
    SetProcFolderForTests(procFixture("no-swap"));
    EXPECT_EQ(GetProcessor().count, 2);
    SetProcFolderForTests(QString());
}

TEST(SystemInfo, AnAddressSpaceLimitCountsOnlyWhenItLimits)
{
    const QString meminfo = QStringLiteral("MemTotal: 8388608 kB\nMemAvailable: 4194304 kB\n"
                                           "SwapTotal: 1048576 kB\nSwapFree: 1048576 kB\n");
    const QString status = QStringLiteral("VmSize:\t  1048576 kB\n");
    const quint64 physicalAndSwap = (8388608 + 1048576) * KB;
    const std::pair<const char*, quint64> cases[] = {
        {"Max address space         unlimited            unlimited            bytes\n", physicalAndSwap},
        // What a 64-bit process can address anyway: no limit.
        {"Max address space         140737488355328      unlimited            bytes\n", physicalAndSwap},
        {"Max address space         18446744073709551615 unlimited            bytes\n", physicalAndSwap},
        {"", physicalAndSwap},
        {"Max address space         2147483648           unlimited            bytes\n", 2ull << 30},
        // Below what the process already uses: nothing left, not a wrap-around.
        {"Max address space         536870912            536870912            bytes", 512ull << 20},
    };
    for (const auto& [limits, total] : cases) {
        SCOPED_TRACE(limits);
        const MemoryStatus m = parseMemInfo(meminfo, status, QString::fromLatin1(limits));
        EXPECT_EQ(m.totalVirtual, total);
        EXPECT_LE(m.availableVirtual, m.totalVirtual);
    }
    EXPECT_EQ(parseMemInfo(meminfo, status, QStringLiteral("Max address space 536870912 x bytes")).availableVirtual,
              0u);
}

TEST(SystemInfo, ThisMachineAnswers)
{
    EXPECT_GT(GetProcessor().count, 0);
    EXPECT_GT(GetMemoryStatus().totalPhysical, 0u);
    EXPECT_GT(GetSystemVersion().major, 0);
}
