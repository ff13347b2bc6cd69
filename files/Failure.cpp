/*
 * Lets the game's own FileError causes travel in std::error_code beside the system's codes,
 * through a category registered once for the program. nameNotText tells whether a path can be
 * passed on as text, and if not, whether a folder or the file's own name is at fault.
 */
#include "files/Failure.h"

#include "files/Utf8.h"

#include <string>

namespace files {

namespace {

class FileErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "talvenka"; }

    // Only for logs: the player reads ErrorCause's words.
    std::string message(int value) const override
    {
        // Any value outside the enum, including 0, falls through to "unknown".
        switch (static_cast<FileError>(value)) {
        case FileError::Unencodable:
            return "text has no Windows-1250 bytes";
        case FileError::NotRegularFile:
            return "not a regular file";
        case FileError::ReadOnly:
            return "file is read-only";
        case FileError::FileNameNotText:
            return "file name is not text";
        case FileError::FolderNameNotText:
            return "folder name is not text";
        case FileError::FileInTheWay:
            return "a file stands where a folder is to be";
        }
        return "unknown";
    }
};

}  // namespace

const std::error_category& fileErrorCategory()
{
    // A function-local static gives one instance. Error codes compare categories by address, so
    // every call must return this same object.
    static const FileErrorCategory category;
    return category;
}

std::error_code make_error_code(FileError error)
{
    return {static_cast<int>(error), fileErrorCategory()};
}

std::error_code nameNotText(const std::filesystem::path& path)
{
    if (Utf8::isText(path))
        return {};
    // The whole path failed the check. If the last component alone passes, the fault lies in a
    // folder: for "hry/<bad>/a.tlv" this gives FolderNameNotText. Otherwise the file's own name is
    // blamed, even when folders are bad too.
    return Utf8::isText(path.filename()) ? FileError::FolderNameNotText : FileError::FileNameNotText;
}

}  // namespace files
