#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// The questionnaire the credits screen writes for the player to fill in and send back. Kept free
// of any toolkit: it is only text and one file.
class Questionnaire {
public:
    // Its 107 lines, without line ends; line 3 ends with the maker's address.
    static std::vector<std::u32string> lines(std::u32string_view contact);
    // Writes the lines in Windows-1250, each ended by CR LF, over whatever the file held.
    // Returns the reason of a failure, empty on success.
    static std::string write(const std::filesystem::path& path, std::u32string_view contact);
};

}  // namespace frame
