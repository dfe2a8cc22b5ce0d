#pragma once

#include <QString>
#include <QtGlobal>

namespace shared {

// One regular file of a directory listing, as it was when the directory was read.
class TLocalFileInfo {
public:
    virtual ~TLocalFileInfo() = default;

    QString m_filePath;
    qint64 m_size = 0;
};

} // namespace shared
