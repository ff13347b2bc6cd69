#pragma once

#include <filesystem>
#include <system_error>

// Hands the process over to another program, as a launcher does once its work is done.
namespace platform::ProcessImage {

// Makes the folder current and runs the program in place of this process, with no
// arguments. Returns only when that failed, with the system's error, which the caller words.
std::error_code replace(const std::filesystem::path& program, const std::filesystem::path& folder);

}  // namespace platform::ProcessImage
