// Writes the seed corpus as one binary file per entry into the directory
// given on the command line.
#include "ServerMessageCorpus.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus directory>\n", argv[0]);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const TCorpusEntry &entry : kServerMessageCorpus) {
        QFile file(directory.filePath(QString::fromLatin1(entry.name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromHex(entry.hex)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", entry.name);
            return 1;
        }
    }
    return 0;
}
