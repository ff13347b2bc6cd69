#pragma once

#include "files/Failure.h"

#include <string>

// The one place where a failure is put into the player's words, its cause taken from ErrorCause.
namespace files::FailureText {

// One sentence in Czech (UTF-8) naming the file as the player reads it and why; empty when
// nothing failed.
std::string of(const Failure& failure);

}  // namespace files::FailureText
