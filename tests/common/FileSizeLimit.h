#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace test {

// Runs `write` with the process's file-size limit lowered to `bytes` and SIGXFSZ ignored, so that
// a write past it fails with EFBIG as on a full disk; the limit and the signal are given back
// before the caller checks what happened. Call through ASSERT_NO_FATAL_FAILURE.
template <typename Write> void withFileSizeLimit(rlim_t bytes, const Write& write)
{
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    write();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);
}

}  // namespace test
