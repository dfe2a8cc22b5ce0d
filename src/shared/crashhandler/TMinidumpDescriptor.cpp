/*
 * Builds the dump path as one finished byte string, so path() only hands out a pointer; the
 * constructor draws the first identifier, and each later updatePath() replaces the whole path and
 * invalidates earlier pointers.
 */
#include "shared/crashhandler/TMinidumpDescriptor.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace shared {

TMinidumpDescriptor::TMinidumpDescriptor(const QString &directory)
    : m_directory(directory)
{
    updatePath();
}

void TMinidumpDescriptor::updatePath()
{
    QRandomGenerator *random = QRandomGenerator::system();
    const QString identifier = QString::asprintf("%08x-%04x-%04x-%08x-%08x", random->generate(),
        random->bounded(0x10000u), random->bounded(0x10000u), random->generate(), random->generate());
    m_path = QFile::encodeName(QDir(m_directory).absoluteFilePath(identifier + QStringLiteral(".dmp")))
                 .toStdString();
}

} // namespace shared
