// The About dialog's texts of the machine: memory figures and processor
// names.
#include "shell/about/MachineTexts.h"

#include <gtest/gtest.h>

#include <utility>

TEST(About, MemoryFiguresInKilobytesAboveOneKilobyte)
{
    const std::pair<quint64, const char*> cases[] = {
        {1048576, "1,024  KB Free"},
        {1024, "1024  Bytes Free"},
        {1025, "1  KB Free"},
        {0, "0  Bytes Free"},
        // Beyond 2 GB the figures stay right (64-bit).
        {quint64(5) << 30, "5,242,880  KB Free"},
        {quint64(1) << 47, "137,438,953,472  KB Free"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FreeMemoryText(bytes), QString::fromLatin1(text)) << bytes;
}

TEST(About, ProcessorNames)
{
    EXPECT_EQ(ProcessorName(586, QStringLiteral("ignored")), QStringLiteral("Pentium"));
    EXPECT_EQ(ProcessorName(21064, QString()), QStringLiteral("Alpha 21064"));
    EXPECT_EQ(ProcessorName(8664, QString()), QStringLiteral("8664"));
    EXPECT_EQ(ProcessorName(8664, QStringLiteral("AMD EPYC 7B13")), QStringLiteral("AMD EPYC 7B13"));
}
