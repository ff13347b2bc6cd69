#pragma once

#include <filesystem>

// What the operating system says about a file beyond its name and kind.
namespace platform::FileAttributes {

// The name a file system that ignores case keeps for an existing file, which may differ in
// case from the name it was found by; elsewhere the name as given.
std::filesystem::path storedName(const std::filesystem::path& file);

}  // namespace platform::FileAttributes
