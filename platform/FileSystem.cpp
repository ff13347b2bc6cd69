#include "platform/FileSystem.h"

#include <cerrno>
#include <cstdlib>

#ifdef _WIN32
#include <cstdio>
#include <io.h>

#include <windows.h>
// After windows.h, which they build on.
#include <knownfolders.h>
#include <shlobj.h>
#else
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> absoluteFolder(const fs::path& folder)
{
    if (folder.empty() || !folder.is_absolute())
        return std::nullopt;
    return folder;
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

}  // namespace

#ifdef _WIN32

namespace {

// Another program holds the file without sharing it, or has locked a part of it: standard C++
// relates both codes to "device or resource busy".
bool heldByAnother(DWORD code)
{
    return code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
}

std::error_code systemError(DWORD code)
{
    return {static_cast<int>(code), std::system_category()};
}

// The system's own answer, which holds where the environment was changed or never set.
std::optional<fs::path> knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR found = nullptr;
    std::optional<fs::path> folder;
    if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &found) == S_OK)
        folder = absoluteFolder(fs::path(found));
    CoTaskMemFree(found);
    return folder;
}

}  // namespace

std::optional<fs::path> FileSystem::homeFolder()
{
    return knownFolder(FOLDERID_Profile);
}

std::optional<fs::path> FileSystem::appDataFolder()
{
    return knownFolder(FOLDERID_RoamingAppData);
}

bool FileSystem::mayCreateFileIn(const fs::path& folder)
{
    // A name no one else uses; the system deletes the file when its handle closes.
    const fs::path probe = folder
                           / (L"~talvenka-" + std::to_wstring(GetCurrentProcessId()) + L"-"
                              + std::to_wstring(GetTickCount64()));
    const HANDLE file
        = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

std::optional<fs::path> FileSystem::folderForPlayerFiles()
{
    // A standard user of current Windows may not create files in C:\; his profile folder stands in.
    const fs::path root(L"C:\\");
    if (mayCreateFileIn(root))
        return root;
    return homeFolder();
}

std::string FileSystem::nameBytes(const fs::path& path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

std::error_code FileSystem::writeAccess(const fs::path& file)
{
    // The read-only attribute; access lists are left to the write itself.
    if (_waccess(file.c_str(), 2) != 0)
        return lastError();
    return {};
}

bool FileSystem::ownedByUser(const fs::path&)
{
    return true;
}

bool FileSystem::takesPathsIn(const fs::path&)
{
    return true;
}

std::error_code FileSystem::runtimeError()
{
    if (errno == EACCES && heldByAnother(_doserrno))
        return systemError(_doserrno);
    return lastError();
}

std::error_code FileSystem::writeNewFile(const fs::path& path, std::string_view bytes,
                                         std::optional<fs::perms> mode)
{
    // "x": fails when the name exists, so no other file is ever opened in its place.
    _doserrno = 0;
    FILE* file = _wfopen(path.c_str(), L"wbx");
    if (!file)
        return runtimeError();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::error_code error = written ? std::error_code() : lastError();
    if (std::fclose(file) != 0 && !error)
        error = lastError();
    if (!error && mode)
        fs::permissions(path, *mode, error);
    if (error) {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
    return error;
}

std::error_code FileSystem::moveIntoPlace(const fs::path& from, const fs::path& to, bool replace)
{
    if (MoveFileExW(from.c_str(), to.c_str(), replace ? MOVEFILE_REPLACE_EXISTING : 0))
        return {};
    DWORD code = GetLastError();
    // A file that another program holds cannot be replaced, and the system says no more than
    // "access denied"; asking for the file as the replacing would shows whether that is why.
    if (code == ERROR_ACCESS_DENIED && replace) {
        const HANDLE held
            = CreateFileW(to.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (held == INVALID_HANDLE_VALUE && heldByAnother(GetLastError()))
            code = GetLastError();
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
    }
    return systemError(code);
}

#else

std::optional<fs::path> FileSystem::homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return absoluteFolder(fs::path(home));
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    return absoluteFolder(fs::path(found->pw_dir));
}

bool FileSystem::mayCreateFileIn(const fs::path& folder)
{
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::optional<fs::path> FileSystem::folderForPlayerFiles()
{
    return homeFolder();
}

std::string FileSystem::nameBytes(const fs::path& path)
{
    return path.native();
}

std::error_code FileSystem::writeAccess(const fs::path& file)
{
    // With the effective ids, as the write itself would be checked.
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
        return lastError();
    return {};
}

bool FileSystem::ownedByUser(const fs::path& entry)
{
    struct stat status { };
    return ::lstat(entry.c_str(), &status) == 0 && status.st_uid == ::geteuid();
}

bool FileSystem::takesPathsIn(const fs::path& folder)
{
    // The separator, the longest name and the terminating zero must fit within the limit.
    return folder.native().size() + 1 + NAME_MAX < PATH_MAX;
}

std::error_code FileSystem::writeNewFile(const fs::path& path, std::string_view bytes,
                                         std::optional<fs::perms> mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return lastError();
    std::error_code error;
    for (std::size_t done = 0; done < bytes.size() && !error;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            error = lastError();
        else if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    if (!error && mode && ::fchmod(fd, static_cast<mode_t>(*mode) & 07777) != 0)
        error = lastError();
    // A full disk may only show when the data reaches it.
    if (!error && ::fsync(fd) != 0)
        error = lastError();
    if (::close(fd) != 0 && !error)
        error = lastError();
    if (error)
        ::unlink(path.c_str());
    return error;
}

std::error_code FileSystem::moveIntoPlace(const fs::path& from, const fs::path& to, bool replace)
{
    if (replace)
        return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return lastError();
    // A file system that cannot rename without replacing: a second name, which is never made
    // over an existing entry, then the first one gone.
    if (::link(from.c_str(), to.c_str()) != 0)
        return lastError();
    ::unlink(from.c_str());
    return {};
}

#endif

}  // namespace platform
