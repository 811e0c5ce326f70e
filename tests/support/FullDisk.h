#pragma once

// A full disk for as long as it lives: no file of this process grows past
// `bytes` (writes beyond fail as they do when the disk is full, with
// EFBIG), so a test sees what a write that runs out of room leaves behind.
#include <csignal>

#include <sys/resource.h>

namespace testsupport {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 64)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit smaller = m_limit;
        smaller.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &smaller);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};

}  // namespace testsupport
