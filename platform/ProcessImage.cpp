/*
 * Changes the current folder, then replaces the process with the program, passing only the
 * program's own path as its first argument.
 */
#include "platform/ProcessImage.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace platform {

std::error_code ProcessImage::replace(const std::filesystem::path& program,
                                      const std::filesystem::path& folder)
{
    std::error_code ec;
    std::filesystem::current_path(folder, ec);
    // A failed change stops before anything runs.
    if (ec) {
        return ec;
    }
    const auto& native = program.native();
#ifdef _WIN32
    // The runtime joins the arguments into one command line without quoting them.
    const std::wstring quoted = L"\"" + native + L"\"";
    const wchar_t* arguments[] = {quoted.c_str(), nullptr};
    _wexecv(native.c_str(), arguments);
#else
    char* const arguments[] = {const_cast<char*>(native.c_str()), nullptr};
    execv(native.c_str(), arguments);
#endif
    // Reached only when the exec call failed, so errno holds why.
    return {errno, std::generic_category()};
}

}  // namespace platform
