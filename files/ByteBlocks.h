#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace files {

// A run of bytes handed over a block at a time, so that a pass over a huge file keeps only one
// block in memory.
class ByteBlocks {
public:
    virtual ~ByteBlocks() = default;
    // The next block; empty at the end, nullopt when reading fails. The view is valid until the
    // next call.
    virtual std::optional<std::string_view> next() = 0;
    // Moves to the byte at `offset` without reading what lies before it; false when that fails.
    virtual bool seek(std::uint64_t offset) = 0;
    // Why the last read failed, where the system said; empty otherwise.
    virtual std::error_code failure() const { return {}; }
};

// Bytes already in memory, cut into blocks of a chosen size: small blocks put line ends on block
// boundaries, where a scanner is most likely to go wrong.
class MemoryBlocks final : public ByteBlocks {
public:
    MemoryBlocks(std::string_view bytes, std::size_t blockSize)
        : all_(bytes)
        , bytes_(bytes)
        , blockSize_(blockSize == 0 ? 1 : blockSize)
    { }
    std::optional<std::string_view> next() override
    {
        const std::string_view block = bytes_.substr(0, blockSize_);
        bytes_.remove_prefix(block.size());
        return block;
    }
    bool seek(std::uint64_t offset) override
    {
        if (offset > all_.size()) {
            return false;
        }
        bytes_ = all_.substr(static_cast<std::size_t>(offset));
        return true;
    }

private:
    std::string_view all_;
    std::string_view bytes_;
    std::size_t blockSize_;
};

}  // namespace files
