#include "platform/FileAttributes.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

bool FileAttributes::hidden(const std::filesystem::path& file)
{
    // The name's first character, found without copying the name: a folder may hold many thousands.
    const auto& path = file.native();
    const std::size_t separator = path.find_last_of(
        std::filesystem::path::string_type {std::filesystem::path::preferred_separator, '/'});
    const std::size_t start = separator == std::filesystem::path::string_type::npos ? 0 : separator + 1;
    if (start < path.size() && path[start] == '.') {
        return true;
    }
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES
           && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
#else
    return false;
#endif
}

std::filesystem::path FileAttributes::storedName(const std::filesystem::path& file)
{
#ifdef _WIN32
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(file.c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        return file.parent_path() / found.cFileName;
    }
#endif
    return file;
}

}  // namespace platform
