#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace test {

// A fresh directory, removed with everything in it: for the tests, the benchmarks and the
// fuzzers alike. `tag` goes into its name; it lies in `base`, by default the system's
// temporary directory.
class TempDir {
public:
    explicit TempDir(std::string_view tag = "test", std::filesystem::path base = {})
    {
        std::mt19937_64 random(
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
            ^ reinterpret_cast<std::uintptr_t>(this));
        if (base.empty()) {
            base = std::filesystem::temp_directory_path();
        }
        for (;;) {
            path_ = base / ("talvenka-" + std::string(tag) + "-" + std::to_string(random()));
            if (std::filesystem::create_directory(path_)) {
                break;
            }
        }
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // A base in memory where the system has a memory-backed folder, so that files written again
    // and again (a fuzzer's, for each input) cost no disk; the temporary directory otherwise.
    static std::filesystem::path inMemoryWherePossible()
    {
        std::error_code error;
        const std::filesystem::path shm = "/dev/shm";
        return std::filesystem::is_directory(shm, error) ? shm : std::filesystem::temp_directory_path();
    }

    // Writes the bytes exactly as given (names in UTF-8).
    std::filesystem::path write(std::string_view name, std::string_view bytes) const
    {
        const auto file = path_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};

// Runs a test in another current directory and goes back afterwards.
class InDirectory {
public:
    explicit InDirectory(const std::filesystem::path& directory)
        : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(directory);
    }
    ~InDirectory()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

// A fresh temporary directory that is the current directory while it lives: for code that
// finds its files relative to where it runs.
class CurrentTempDir : public TempDir {
private:
    InDirectory here_ {path()};
};

}  // namespace test
