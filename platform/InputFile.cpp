/*
 * Opens a path for reading and keeps it open only when the opened file is regular. On Windows a
 * folder is told by its name first; elsewhere the open never waits and the kind is asked of the
 * descriptor. Every failure lands in error_, from errno or, on Windows, through
 * FileSystem::runtimeError. read and seek then work on that one descriptor.
 */
#include "platform/InputFile.h"

#include "platform/FileSystem.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// Maps a stat mode to a kind; anything neither regular nor a folder, such as a FIFO or a device,
// is Other.
InputFile::Kind kindOf(unsigned mode)
{
#ifdef _WIN32
    if ((mode & _S_IFMT) == _S_IFREG)
        return InputFile::Kind::Regular;
    return (mode & _S_IFMT) == _S_IFDIR ? InputFile::Kind::Folder : InputFile::Kind::Other;
#else
    if (S_ISREG(mode))
        return InputFile::Kind::Regular;
    return S_ISDIR(mode) ? InputFile::Kind::Folder : InputFile::Kind::Other;
#endif
}

}  // namespace

#ifdef _WIN32

InputFile::InputFile(const std::filesystem::path& path)
{
    // The system opens no folder as a file: it is told by its name, which nothing can swap for a
    // FIFO here.
    std::error_code statusError;
    if (std::filesystem::is_directory(path, statusError)) {
        kind_ = Kind::Folder;
        return;
    }
    // Cleared so that runtimeError sees only the system code this open leaves.
    _doserrno = 0;
    descriptor_ = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (descriptor_ < 0) {
        error_ = FileSystem::runtimeError();
        return;
    }
    struct _stat64 status { };
    if (::_fstat64(descriptor_, &status) != 0)
        error_ = lastError();
    else
        kind_ = kindOf(status.st_mode);
    // A failed fstat leaves kind_ Missing, so the descriptor is closed in that case too.
    if (kind_ != Kind::Regular) {
        ::_close(descriptor_);
        descriptor_ = -1;
    }
}

InputFile::~InputFile()
{
    if (descriptor_ >= 0)
        ::_close(descriptor_);
}

std::optional<std::size_t> InputFile::read(char* into, std::size_t size)
{
    constexpr std::size_t kMostAtOnce = 1u << 30;
    _doserrno = 0;
    // Capped at 1 GiB so that the count fits the runtime's unsigned argument and int result; a
    // larger request just reads less.
    const int n = ::_read(descriptor_, into, static_cast<unsigned>(size < kMostAtOnce ? size : kMostAtOnce));
    if (n < 0) {
        error_ = FileSystem::runtimeError();
        return std::nullopt;
    }
    return static_cast<std::size_t>(n);
}

bool InputFile::seek(std::uint64_t offset)
{
    // Positions from the start of the file; false on failure, with error_ left as it was.
    return ::_lseeki64(descriptor_, static_cast<__int64>(offset), SEEK_SET) >= 0;
}

#else

InputFile::InputFile(const std::filesystem::path& path)
{
    // Without O_NONBLOCK the open of a FIFO waits for a writer, for ever.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) {
        error_ = lastError();
        return;
    }
    struct stat status { };
    if (::fstat(descriptor_, &status) != 0)
        error_ = lastError();
    else
        kind_ = kindOf(status.st_mode);
    if (kind_ != Kind::Regular) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

InputFile::~InputFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::optional<std::size_t> InputFile::read(char* into, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(descriptor_, into, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        // An interrupted read is tried again; any other failure is recorded and ends the read.
        if (errno != EINTR) {
            error_ = lastError();
            return std::nullopt;
        }
    }
}

bool InputFile::seek(std::uint64_t offset)
{
    return ::lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

#endif

}  // namespace platform
