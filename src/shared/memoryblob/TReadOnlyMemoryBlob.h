#pragma once

#include <QByteArray>
#include <QString>

namespace shared {

// The whole content of one asset file, or of bytes already in memory, handed
// around as a shared pointer and read where the bytes are needed (usually a
// worker thread). A blob on a file keeps no copy: every getData reads it afresh.
class TReadOnlyMemoryBlob {
public:
    // Throws the I/O error "File does not exist" when there is no such file.
    explicit TReadOnlyMemoryBlob(const QString &filePath);
    explicit TReadOnlyMemoryBlob(const QByteArray &data);
    virtual ~TReadOnlyMemoryBlob() = default;

    virtual QByteArray getData() const;
    virtual QString getFilePath() const;

private:
    QString m_filePath;
    QByteArray m_data;
};

} // namespace shared
