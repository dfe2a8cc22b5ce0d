#pragma once

#include <QString>

#include <string>

namespace shared {

// Where the next crash dump goes: a directory and a file name made of a fresh
// identifier ("%08x-%04x-%04x-%08x-%08x.dmp"). The path is made ahead of time
// because the signal handler that writes the dump may not allocate.
class TMinidumpDescriptor {
public:
    explicit TMinidumpDescriptor(const QString &directory);

    const QString &directory() const { return m_directory; }
    // The dump's full path, usable in a signal handler.
    const char *path() const { return m_path.c_str(); }
    // Chooses a new identifier for the next dump.
    void updatePath();

private:
    QString m_directory;
    std::string m_path;
};

} // namespace shared
