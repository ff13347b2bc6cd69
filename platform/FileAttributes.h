#pragma once

#include <filesystem>

namespace platform {

// What the operating system says about a file beyond its name and kind.
class FileAttributes {
public:
    // Files a file list leaves out: a leading dot everywhere, and on Windows also the hidden
    // and system attributes, which Explorer's own lists honour.
    static bool hidden(const std::filesystem::path& file);
};

}  // namespace platform
