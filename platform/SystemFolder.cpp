/*
 * Asks Windows for its system folder, growing the buffer until the path fits.
 */
#include "platform/SystemFolder.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace platform::SystemFolder {

std::filesystem::path programs()
{
#ifdef _WIN32
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const UINT length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
        // Zero means the call failed.
        if (length == 0)
            return {};
        // A length below the buffer size is the path's own, terminator excluded.
        if (length < folder.size()) {
            folder.resize(length);
            return folder;
        }
        folder.resize(length);  // the size asked for, terminator included
    }
#else
    return {};
#endif
}

}  // namespace platform::SystemFolder
