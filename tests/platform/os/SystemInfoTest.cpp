#include "platform/os/SystemInfo.h"

#include <gtest/gtest.h>

using namespace os;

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
                                        QStringLiteral("Name:\tx\nVmSize:\t  102400 kB\n"));
    EXPECT_EQ(m.totalPhysical, 64ull << 30);
    EXPECT_EQ(m.availablePhysical, 16ull << 30);
    EXPECT_EQ(m.memoryLoad, 75);
    EXPECT_EQ(m.availablePaging, (16ull << 30) + (1ull << 30));
    EXPECT_EQ(m.totalVirtual - m.availableVirtual, 100ull << 20);
}

TEST(SystemInfo, ThisMachineAnswers)
{
    EXPECT_GT(GetProcessor().count, 0);
    EXPECT_GT(GetMemoryStatus().totalPhysical, 0u);
    EXPECT_GT(GetSystemVersion().major, 0);
}
