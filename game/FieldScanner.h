#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Delimited fields, as sequential text input reads them: blanks before a field are skipped, a
// quoted field runs to the next quote (the rest up to the comma or line end is passed over), any
// other field runs to the first comma or line end, an empty line is one empty field, and a lone
// CR or LF ends a line as CR LF does. The text comes a block at a time, so a file is read only
// as far as its fields reach and never held whole.
template <typename Char> class FieldScanner {
public:
    using Text = std::basic_string_view<Char>;
    using String = std::basic_string<Char>;
    // The next block of the text; an empty one at its end.
    using NextBlock = std::function<Text()>;

    explicit FieldScanner(NextBlock nextBlock)
        : nextBlock_(std::move(nextBlock))
    { }

    // The next field, cut after `keep` characters; nothing when the text ends before a field.
    std::optional<String> next(std::size_t keep = String::npos)
    {
        skip([](Char c) { return c != Char(' ') && c != Char('\t'); }, nullptr, 0);
        if (!available())
            return std::nullopt;
        String value;
        if (block_.front() == Char('"')) {
            block_.remove_prefix(1);
            if (skip([](Char c) { return c == Char('"'); }, &value, keep))
                block_.remove_prefix(1);
            skip(isFieldEnd, nullptr, 0);
        } else {
            skip(isFieldEnd, &value, keep);
        }
        if (available()) {
            const Char end = block_.front();
            block_.remove_prefix(1);
            if (end == Char('\r') && available() && block_.front() == Char('\n'))
                block_.remove_prefix(1);
        }
        return value;
    }

private:
    static bool isFieldEnd(Char c) { return c == Char(',') || c == Char('\r') || c == Char('\n'); }

    bool available()
    {
        while (block_.empty() && !ended_) {
            block_ = nextBlock_();
            ended_ = block_.empty();
        }
        return !block_.empty();
    }

    // Moves up to the first character that stops it, keeping what it passes over in `kept` up to
    // `keep` characters; whether one stopped it before the end of the text.
    template <typename Stop> bool skip(Stop stop, String* kept, std::size_t keep)
    {
        while (available()) {
            const auto at = std::find_if(block_.begin(), block_.end(), stop);
            const auto passed = static_cast<std::size_t>(at - block_.begin());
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

}  // namespace game
