#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace test {

// "nobody": a user who owns nothing a test makes.
constexpr uid_t kOtherUser = 65534;
constexpr int kCannotSwitchUser = 77;

// Runs `check` in a child process as kOtherUser, for checks of what the system lets a user do
// that an administrator is always allowed. Gives the child's exit status: 0 when the check held,
// 1 when it did not, kCannotSwitchUser when the child could not become that user.
template <typename Check> int asOtherUser(const Check& check)
{
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)
            std::_Exit(kCannotSwitchUser);
        std::_Exit(check() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace test
