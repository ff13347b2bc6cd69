#pragma once

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <system_error>

namespace fuzz {

// A folder for one fuzzing process, in memory where the system has a memory-backed folder so
// that files written per input cost no disk; removed when the process ends normally.
class FuzzDirectory {
public:
    FuzzDirectory(const std::string& tag, const std::function<void(const std::filesystem::path&)>& fill)
    {
        const std::filesystem::path shm = "/dev/shm";
        std::error_code ec;
        const auto base
            = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        path_ = base / ("talvenka-fuzz-" + tag + "-" + std::to_string(std::random_device {}()));
        std::filesystem::create_directories(path_);
        fill(path_);
    }
    ~FuzzDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzDirectory(const FuzzDirectory&) = delete;
    FuzzDirectory& operator=(const FuzzDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace fuzz
