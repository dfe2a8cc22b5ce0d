#pragma once

#include <cstddef>
#include <cstdint>

// Writing helpers for code that runs in a fatal signal handler: they call
// only open, write and close, and format numbers in stack buffers.
namespace shared::signalsafe {

// Creates or truncates the file; -1 when it cannot be opened.
int createFile(const char *path);
void closeFile(int fd);
// Writes every byte unless the descriptor fails; false on failure.
bool writeBytes(int fd, const void *data, std::size_t size);
bool writeText(int fd, const char *text);
bool writeDecimal(int fd, std::uint64_t value);
bool writeSignedDecimal(int fd, std::int64_t value);
bool writeHexadecimal(int fd, std::uint64_t value);
// Copies the remaining content of `sourcePath` to `fd`; false when it cannot be read.
bool copyFile(int fd, const char *sourcePath);
// Appends `suffix` to `prefix` into `buffer`; false when it does not fit.
bool concatenate(char *buffer, std::size_t bufferSize, const char *prefix, const char *suffix);

} // namespace shared::signalsafe
