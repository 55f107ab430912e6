// A disk that fills up, for the tests of what a write cut short leaves: the process may make no file
// longer than a given size (RLIMIT_FSIZE, its signal ignored), so a write past it is cut short there
// by the system itself and the rest refused with EFBIG.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace testing_support {

// While it lives, `file` takes no more than `room` bytes beyond what it holds now (any other file
// no more than that size either).
class DiskFullAfter {
  public:
    DiskFullAfter(const std::filesystem::path& file, std::uintmax_t room) {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(file, missing);
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = m_limit;
        full.rlim_cur = static_cast<rlim_t>((missing ? 0 : size) + room);
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFullAfter() {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

  private:
    rlimit m_limit{};
    void (*m_handler)(int) = SIG_DFL;
};

}  // namespace testing_support
