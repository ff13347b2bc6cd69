#pragma once

#include <filesystem>
#include <system_error>

namespace files {

// Causes the game finds itself, beside those the system reports; ErrorCause words both alike.
enum class FileError {
    Unencodable = 1,    // a character has no byte in Windows-1250
    NotRegularFile,     // a device, pipe or socket stands where a file is to be written
    ReadOnly,           // the file is marked read-only, or this user may not write it
    FileNameNotText,    // the file's own name is not valid text
    FolderNameNotText,  // the name of a folder on its path is not valid text
    FileInTheWay,       // a file stands where a folder is to be made
};

const std::error_category& fileErrorCategory();
std::error_code make_error_code(FileError error);

// Why the path cannot be handed to another program as text, naming the part that is not text;
// empty when it can.
std::error_code nameNotText(const std::filesystem::path& path);

// What failed: what was being done, to which file, and the cause. Passed up as it is and put into
// the player's words only by FailureText.
struct Failure {
    enum class Kind {
        None,
        NotSaved,                // the file could not be saved
        ValueWouldBeLost,        // a setting cut when read would lose its end if saved
        WordListMissing,         // a new game found no word list
        WordListUnreadable,      // ... could not read it, or not hold its line in memory
        WordListEmpty,           // ... found no line in it
        WordListLineTooLong,     // ... drew a line too long to play
        NotOpenedInEditor,       // a file could not be handed to the text editor
        QuestionnaireNotOpened,  // ... nor the questionnaire
        NoQuestionnaireFolder,   // no folder to write the questionnaire in
        GameNotStarted,          // the launcher could not start the game's program
        GameFileNotStarted,      // ... nor find its file, so the file is what is missing
        NoDisplay,               // the launcher found no screen to show the game on
        NoPlayFolder,            // the system names no folder for the player's files
        SharedDataMissing,       // the game's installed data folder cannot be read
        PlayFolderNotMade,       // the player's folder cannot be made
        GameFileNotCopied,       // a file of the game cannot be copied into it
    };

    Kind kind = Kind::None;
    std::filesystem::path file;
    std::error_code error;  // the system's code or a FileError; empty where neither tells more

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const Failure&) const = default;
};

}  // namespace files

template <> struct std::is_error_code_enum<files::FileError> : std::true_type { };
