#pragma once

#include <string>
#include <system_error>

// Why the system refused, in the player's words: the system's own text is English, so every box
// and launcher message takes its cause from here. Codes from either side work alike: the POSIX
// numbers and the Windows ones the standard library relates to the same conditions.
namespace files::ErrorCause {

// What the caller asked for, which is what "not there" means.
enum class Subject { FileOrFolder, File, Folder };

std::string of(std::error_code error, Subject subject = Subject::FileOrFolder);

}  // namespace files::ErrorCause
