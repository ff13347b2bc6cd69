#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// Delimited fields, as sequential text input reads them: blanks before a field are skipped, a
// quoted field runs to the next quote (the rest up to the comma or line end is passed over), any
// other field runs to the first comma or line end, an empty line is one empty field, and a lone
// CR or LF ends a line as CR LF does. The text comes a block at a time, so a file is read only
// as far as its fields reach and never held whole.
class FieldScanner {
public:
    using Text = std::string_view;
    using String = std::string;
    // The next block of the text; an empty one at its end.
    using NextBlock = std::function<Text()>;

    explicit FieldScanner(NextBlock nextBlock)
        : nextBlock_(std::move(nextBlock))
    { }

    // The next field, cut after `keep` characters; nothing when the text ends before a field.
    std::optional<String> next(std::size_t keep = String::npos)
    {
        skip(
            [](Text text) {
                return static_cast<std::size_t>(
                    std::find_if(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\t'; })
                    - text.begin());
            },
            nullptr, 0);
        if (!available())
            return std::nullopt;
        String value;
        if (block_.front() == '"') {
            block_.remove_prefix(1);
            if (skip(firstOf<'"'>, &value, keep))
                block_.remove_prefix(1);
            skip(firstOf<',', '\r', '\n'>, nullptr, 0);
        } else {
            skip(firstOf<',', '\r', '\n'>, &value, keep);
        }
        if (available()) {
            const char end = block_.front();
            block_.remove_prefix(1);
            if (end == '\r' && available() && block_.front() == '\n')
                block_.remove_prefix(1);
        }
        return value;
    }

private:
    // Where the first of the stops stands in the text, or its length. A field may run through a
    // whole file of many megabytes: bytes are searched with the C library's block-wise search,
    // one stop after another, each only up to where an earlier one was found.
    template <char... stops> static std::size_t firstOf(Text text)
    {
        std::size_t end = text.size();
        for (const char stop : {stops...})
            if (const void* at = std::memchr(text.data(), static_cast<unsigned char>(stop), end))
                end = static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
        return end;
    }

    bool available()
    {
        while (block_.empty() && !ended_) {
            block_ = nextBlock_();
            ended_ = block_.empty();
        }
        return !block_.empty();
    }

    // Moves up to the first character that stops it (`stop` tells where that stands in a block),
    // keeping what it passes over in `kept` up to `keep` characters; whether one stopped it
    // before the end of the text.
    template <typename Stop> bool skip(Stop stop, String* kept, std::size_t keep)
    {
        while (available()) {
            const std::size_t passed = stop(block_);
            if (kept && kept->size() < keep)
                kept->append(block_.substr(0, std::min(passed, keep - kept->size())));
            block_.remove_prefix(passed);
            if (!block_.empty())
                return true;
        }
        return false;
    }

    NextBlock nextBlock_;
    Text block_;
    bool ended_ = false;
};

}  // namespace files
