#pragma once

#include "files/Failure.h"
#include "files/StartFailure.h"

#include <string>

// The one place where a failure is put into the player's words, its cause taken from ErrorCause.
namespace files::FailureText {

// One sentence in Czech (UTF-8) naming the file as the player reads it and why; empty when
// nothing failed.
std::string of(const Failure& failure);

// One sentence naming the program, file or address and why it was not started or opened.
std::string of(const StartFailure& failure);

// What the player asked for, as the first line of a notice that did not happen.
enum class Attempt {
    SaveSettings,
    SaveQuestionnaire,
    OpenHelp,
    OpenPortal,
    EditWordList,      // names the word list as the player gave it
    EditQuestionnaire  // names the questionnaire as the player reads it
};

// The attempt's line, naming `name` (UTF-8) where the attempt names a file.
std::string heading(Attempt attempt, const std::string& name = {});
// The attempt's line above the failure's own sentence.
std::string of(Attempt attempt, const Failure& failure);

}  // namespace files::FailureText
