// Writes the seed corpus of one fuzz target as one binary file per entry into
// the directory given on the command line:
//   fuzz_corpus_generator <directory> [<target>] (server by default)
// where the target is server, client, worldmap, sessiondump, exportcode,
// packet, packedstream, assetfile, webreply, markup, restorejournal or a
// player-file target.
#include "AssetFileCorpus.h"
#include "ClientMessageCorpus.h"
#include "ExportCodeCorpus.h"
#include "MarkupCorpus.h"
#include "PackedStreamCorpus.h"
#include "PacketStreamCorpus.h"
#include "PlayerFileCorpus.h"
#include "PlayerFileReading.h"
#include "RestoreJournalCorpus.h"
#include "ServerMessageCorpus.h"
#include "SessiondumpCorpus.h"
#include "WebReplyCorpus.h"
#include "WorldMapMessageCorpus.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct TSeed {
    QString name;
    QByteArray bytes;
};

template<std::size_t N>
std::vector<TSeed> seeds(const TCorpusEntry (&corpus)[N])
{
    std::vector<TSeed> out;
    for (const TCorpusEntry &entry : corpus)
        out.push_back({ QString::fromLatin1(entry.name), QByteArray::fromHex(entry.hex) });
    return out;
}

// Every opcode with an empty body, so that each writer is reached from the
// start, not only those the fuzzer happens upon.
std::vector<TSeed> clientSeeds()
{
    std::vector<TSeed> out = seeds(kClientMessageCorpus);
    for (int opcode = 0; opcode <= 0xFF; ++opcode)
        out.push_back({ QStringLiteral("opcode-%1").arg(opcode),
            QByteArray(1, static_cast<char>(opcode)) + QByteArray(2, '\0') });
    return out;
}

// The name and bytes of every seed of a target's own seed list.
template<typename TTargetSeed>
std::vector<TSeed> seedFiles(const std::vector<TTargetSeed> &targetSeeds)
{
    std::vector<TSeed> out;
    for (const TTargetSeed &seed : targetSeeds)
        out.push_back({ seed.name, seed.bytes });
    return out;
}

struct TTarget {
    const char *name;
    std::vector<TSeed> (*seeds)();
};

const TTarget Targets[] = {
    { "server", [] { return seeds(kServerMessageCorpus); } },
    { "client", clientSeeds },
    { "worldmap", [] { return seedFiles(worldMapSeeds()); } },
    { "sessiondump", [] { return seedFiles(sessiondumpSeeds()); } },
    { "exportcode", [] { return seedFiles(exportCodeSeeds()); } },
    { "packet", [] { return seedFiles(packetStreamSeeds()); } },
    { "packedstream", [] { return seedFiles(packedStreamSeeds()); } },
    { "assetfile", [] { return seedFiles(assetFileSeeds()); } },
    { "webreply", [] { return seedFiles(webReplySeeds()); } },
    { "markup", [] { return seedFiles(markupSeeds()); } },
    { "restorejournal", [] { return seedFiles(restoreJournalSeeds()); } },
};

// The seeds of the target of that name; false for no such target.
bool findSeeds(const char *name, std::vector<TSeed> &out)
{
    for (const TTarget &target : Targets) {
        if (std::strcmp(target.name, name) == 0) {
            out = target.seeds();
            return true;
        }
    }
    for (const TPlayerFileTarget &target : playerFileTargets()) {
        if (std::strcmp(target.name, name) == 0) {
            out = seedFiles(playerFileSeeds(QString::fromLatin1(name)));
            return true;
        }
    }
    return false;
}

QString targetNames()
{
    QStringList names;
    for (const TTarget &target : Targets)
        names.append(QString::fromLatin1(target.name));
    for (const TPlayerFileTarget &target : playerFileTargets())
        names.append(QString::fromLatin1(target.name));
    return names.join(QLatin1Char('|'));
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<TSeed> targetSeeds;
    if (argc < 2 || argc > 3 || !findSeeds(argc == 3 ? argv[2] : Targets[0].name, targetSeeds)) {
        std::fprintf(stderr, "usage: %s <corpus directory> [%s]\n", argv[0], qPrintable(targetNames()));
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const TSeed &seed : targetSeeds) {
        QFile file(directory.filePath(seed.name));
        if (!file.open(QIODevice::WriteOnly) || file.write(seed.bytes) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(seed.name));
            return 1;
        }
    }
    return 0;
}
