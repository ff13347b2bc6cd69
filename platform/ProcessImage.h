#pragma once

#include <filesystem>
#include <system_error>

namespace platform {

// Hands the process over to another program, as a launcher does once its work is done.
class ProcessImage {
public:
    // Makes the folder current and runs the program in place of this process, with no
    // arguments. Returns only when that failed, with the system's error, which the caller words.
    static std::error_code replace(const std::filesystem::path& program, const std::filesystem::path& folder);
};

}  // namespace platform
