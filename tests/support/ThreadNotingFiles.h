#pragma once

// The client's file-system helper, noting which thread each of its disk
// operations ran on while the test watches: a frame waits for whatever ran
// on the GUI thread.
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <mutex>

namespace dravo::test {

class TThreadNotingFiles : public ::shared::TFileSystemHelper {
public:
    struct TNoted {
        // The operations that ran on the GUI thread, in order.
        QStringList onGuiThread;
        int all = 0;
    };

    // Notes from now on, afresh.
    void watch()
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Noted = {};
        m_Watching = true;
    }
    // Stops noting and gives what was noted since watch.
    TNoted stopWatching()
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Watching = false;
        return m_Noted;
    }

    QByteArray readFile(const QString &filePath) const override
    {
        note("readFile");
        return TFileSystemHelper::readFile(filePath);
    }
    QByteArray readFileIfExists(const QString &filePath) const override
    {
        note("readFileIfExists");
        return TFileSystemHelper::readFileIfExists(filePath);
    }
    void writeFile(const QString &filePath, const QByteArray &data) const override
    {
        note("writeFile");
        TFileSystemHelper::writeFile(filePath, data);
    }
    void appendTextFile(const QString &filePath, const QString &text) const override
    {
        note("appendTextFile");
        TFileSystemHelper::appendTextFile(filePath, text);
    }
    QDir getOrCreateDirectory(const QString &directoryPath) const override
    {
        note("getOrCreateDirectory");
        return TFileSystemHelper::getOrCreateDirectory(directoryPath);
    }
    std::vector<::shared::TLocalFileInfo> getLocalFiles(const QString &directoryPath) const override
    {
        note("getLocalFiles");
        return TFileSystemHelper::getLocalFiles(directoryPath);
    }
    bool fileExists(const QString &path) const override
    {
        note("fileExists");
        return TFileSystemHelper::fileExists(path);
    }
    bool directoryExists(const QString &path) const override
    {
        note("directoryExists");
        return TFileSystemHelper::directoryExists(path);
    }
    void writeImageFile(const QImage &image, const QString &filePath, const char *format) const override
    {
        note("writeImageFile");
        TFileSystemHelper::writeImageFile(image, filePath, format);
    }

private:
    void note(const char *operation) const
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_Watching)
            return;
        ++m_Noted.all;
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            m_Noted.onGuiThread.append(QLatin1String(operation));
    }

    mutable std::mutex m_Mutex;
    bool m_Watching = false;
    mutable TNoted m_Noted;
};

} // namespace dravo::test
