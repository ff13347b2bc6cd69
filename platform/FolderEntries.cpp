#include "platform/FolderEntries.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

bool isDotOrDotDot(std::string_view name)
{
    return name == "." || name == "..";
}

// Names a file list leaves out everywhere.
bool hiddenName(std::string_view name)
{
    return name.starts_with('.');
}

}  // namespace

#ifdef _WIN32

FolderEntries::FolderEntries(const fs::path& folder)
    : folder_(folder.empty() ? fs::path(L".") : folder)
    , found_(new WIN32_FIND_DATAW {})
{
    const HANDLE search = FindFirstFileW((folder_ / L"*").c_str(), static_cast<WIN32_FIND_DATAW*>(found_));
    handle_ = search == INVALID_HANDLE_VALUE ? nullptr : search;
}

FolderEntries::~FolderEntries()
{
    if (handle_)
        FindClose(handle_);
    delete static_cast<WIN32_FIND_DATAW*>(found_);
}

std::optional<std::string_view> FolderEntries::next()
{
    auto* found = static_cast<WIN32_FIND_DATAW*>(found_);
    while (handle_) {
        if (!first_ && !FindNextFileW(handle_, found)) {
            FindClose(handle_);
            handle_ = nullptr;
            break;
        }
        first_ = false;
        const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, found->cFileName, -1, nullptr, 0,
                                             nullptr, nullptr);
        if (size <= 0)
            continue;  // a name that is not UTF-16 cannot be opened by a name of text
        name_.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, found->cFileName, -1, name_.data(), size, nullptr,
                            nullptr);
        name_.pop_back();  // the terminating zero
        if (!isDotOrDotDot(name_))
            return std::string_view(name_);
    }
    return std::nullopt;
}

bool FolderEntries::isRegularFile() const
{
    const auto* found = static_cast<const WIN32_FIND_DATAW*>(found_);
    // A link says nothing of what it leads to: that is asked of the file it leads to.
    if (found->dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        std::error_code error;
        return fs::is_regular_file(fs::status(folder_ / found->cFileName, error));
    }
    return !(found->dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

bool FolderEntries::isHidden() const
{
    const auto* found = static_cast<const WIN32_FIND_DATAW*>(found_);
    return hiddenName(name_)
           || (found->dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

#else

FolderEntries::FolderEntries(const fs::path& folder)
    : folder_(folder.empty() ? fs::path(".") : folder)
    , handle_(::opendir(folder_.c_str()))
{ }

FolderEntries::~FolderEntries()
{
    if (handle_)
        ::closedir(static_cast<DIR*>(handle_));
}

std::optional<std::string_view> FolderEntries::next()
{
    while (handle_) {
        const dirent* entry = ::readdir(static_cast<DIR*>(handle_));
        entry_ = entry;
        if (!entry) {
            ::closedir(static_cast<DIR*>(handle_));
            handle_ = nullptr;
            break;
        }
        if (!isDotOrDotDot(entry->d_name))
            return std::string_view(entry->d_name);
    }
    return std::nullopt;
}

bool FolderEntries::isRegularFile() const
{
    const auto* entry = static_cast<const dirent*>(entry_);
    if (!entry || !handle_)
        return false;
    // Most file systems tell the kind with the name; a link, or a system that does not, is asked
    // about the file itself, by its name within the folder, so that no depth of folders matters.
    if (entry->d_type == DT_REG)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat status { };
    return ::fstatat(::dirfd(static_cast<DIR*>(handle_)), entry->d_name, &status, 0) == 0
           && S_ISREG(status.st_mode);
}

bool FolderEntries::isHidden() const
{
    const auto* entry = static_cast<const dirent*>(entry_);
    return entry && hiddenName(entry->d_name);
}

#endif

}  // namespace platform
