#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {

// A file opened for reading a block at a time. Opening never waits, so a FIFO without a writer
// or a device opens at once; its kind is then taken from the opened file itself, so a name that
// is swapped for another kind of file between a look at it and the open cannot slip through.
// Only a regular file stays open.
class InputFile {
public:
    enum class Kind { Missing, Regular, Folder, Other };

    explicit InputFile(const std::filesystem::path& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool isOpen() const { return kind_ == Kind::Regular; }
    // What the name stood for when it was opened; Missing where it could not be opened at all.
    Kind kind() const { return kind_; }
    // Why the open or the last read failed; empty otherwise.
    std::error_code error() const { return error_; }

    // Up to `size` bytes into `into`: 0 at the end, nothing when reading fails.
    std::optional<std::size_t> read(char* into, std::size_t size);
    bool seek(std::uint64_t offset);

private:
    int descriptor_ = -1;
    Kind kind_ = Kind::Missing;
    std::error_code error_;
};

}  // namespace platform
