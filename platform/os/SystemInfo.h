#pragma once

#include <QString>
#include <QtGlobal>

namespace os {

// The operating system and processor, for the About box.
struct SystemVersion {
    QString name;       // "Debian GNU/Linux 12 (bookworm)"
    QString kernel;     // "Linux"
    int major = 0;      // of the kernel version
    int minor = 0;
    int build = 0;      // low 16 bits of the third number
};

struct Processor {
    int type = 0;       // 386, 486, 586, 8664 (x86-64), 0xAA64 (ARM 64)
    QString model;      // the model name the kernel reports
    int count = 0;
};

// Memory figures in bytes, 64-bit so that large memories are not negative.
struct MemoryStatus {
    int memoryLoad = 0;  // percent of physical memory in use
    quint64 totalPhysical = 0;
    quint64 availablePhysical = 0;
    quint64 totalPaging = 0;      // the swap (0 on a machine without one)
    quint64 availablePaging = 0;
    // The process's address-space limit when it has a real one (ulimit -v);
    // else what all processes can have together: physical memory and swap.
    quint64 totalVirtual = 0;
    quint64 availableVirtual = 0;
};

SystemVersion GetSystemVersion();
Processor GetProcessor();
MemoryStatus GetMemoryStatus();

// The parsers behind the above, given the texts of /proc files
// (cpuinfo; meminfo, self/status and self/limits).
SystemVersion parseKernelRelease(const QString& release);
Processor parseCpuInfo(const QString& cpuinfo, const QString& architecture);
MemoryStatus parseMemInfo(const QString& meminfo, const QString& selfStatus, const QString& selfLimits);

// Test seam: the folder GetProcessor and GetMemoryStatus read in place of
// /proc, holding cpuinfo, meminfo, self/status and self/limits; an empty
// text restores /proc. The program never calls it.
void SetProcFolderForTests(const QString& folder);

}  // namespace os
