/*
 * Windows finds the file and gives back its stored name; other systems return the path unchanged.
 */
#include "platform/FileAttributes.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

std::filesystem::path FileAttributes::storedName(const std::filesystem::path& file)
{
#ifdef _WIN32
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(file.c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        // Only the last part's case is corrected; the parent stays as given.
        return file.parent_path() / found.cFileName;
    }
#endif
    return file;
}

}  // namespace platform
