#pragma once

#include <filesystem>

// The system's own folder of programs, where Windows keeps the tools it ships (notepad among them).
namespace platform::SystemFolder {

// Empty where the system has no such folder or did not say where it is.
std::filesystem::path programs();

}  // namespace platform::SystemFolder
