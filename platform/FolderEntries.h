#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The entries of one folder, read one at a time in the order the system keeps them, as cheaply
// as the system allows: a folder may hold a hundred thousand. "." and ".." are left out; an
// unreadable folder, or one that fails half-way, ends where reading stopped.
class FolderEntries {
public:
    explicit FolderEntries(const std::filesystem::path& folder);
    ~FolderEntries();
    FolderEntries(const FolderEntries&) = delete;
    FolderEntries& operator=(const FolderEntries&) = delete;

    // The next entry's name as FileSystem::nameBytes gives it; nothing at the end. The view
    // holds until the next call.
    std::optional<std::string_view> next();
    // Of the entry `next` gave last: whether it is a regular file or a link to one, and whether a
    // file list leaves it out: a leading dot everywhere, and on Windows also the hidden and system
    // attributes, which Explorer's own lists honour.
    bool isRegularFile() const;
    bool isHidden() const;

private:
    std::filesystem::path folder_;
    void* handle_ = nullptr;
#ifdef _WIN32
    bool first_ = true;
    void* found_ = nullptr;  // WIN32_FIND_DATAW
    std::string name_;
#else
    const void* entry_ = nullptr;  // dirent
#endif
};

}  // namespace platform
