#include "shared/crashhandler/SignalSafeWriting.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace shared::signalsafe {

namespace {

bool writeDigits(int fd, std::uint64_t value, unsigned base)
{
    char digits[32];
    std::size_t start = sizeof digits;
    do {
        digits[--start] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0);
    return writeBytes(fd, digits + start, sizeof digits - start);
}

} // namespace

int createFile(const char *path)
{
    int fd;
    do {
        fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void closeFile(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

bool writeBytes(int fd, const void *data, std::size_t size)
{
    const char *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool writeText(int fd, const char *text)
{
    return writeBytes(fd, text, std::strlen(text));
}

bool writeDecimal(int fd, std::uint64_t value)
{
    return writeDigits(fd, value, 10);
}

bool writeSignedDecimal(int fd, std::int64_t value)
{
    if (value >= 0)
        return writeDecimal(fd, static_cast<std::uint64_t>(value));
    // Negated as unsigned, so that the smallest value has its magnitude too.
    return writeText(fd, "-") && writeDecimal(fd, 0 - static_cast<std::uint64_t>(value));
}

bool writeHexadecimal(int fd, std::uint64_t value)
{
    return writeText(fd, "0x") && writeDigits(fd, value, 16);
}

bool copyFile(int fd, const char *sourcePath)
{
    const int source = ::open(sourcePath, O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;
    char buffer[4096];
    bool ok = true;
    for (;;) {
        const ssize_t count = ::read(source, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        if (!writeBytes(fd, buffer, static_cast<std::size_t>(count))) {
            ok = false;
            break;
        }
    }
    ::close(source);
    return ok;
}

bool concatenate(char *buffer, std::size_t bufferSize, const char *prefix, const char *suffix)
{
    const std::size_t prefixLength = std::strlen(prefix);
    const std::size_t suffixLength = std::strlen(suffix);
    if (prefixLength + suffixLength + 1 > bufferSize)
        return false;
    std::memcpy(buffer, prefix, prefixLength);
    std::memcpy(buffer + prefixLength, suffix, suffixLength + 1);
    return true;
}

} // namespace shared::signalsafe
