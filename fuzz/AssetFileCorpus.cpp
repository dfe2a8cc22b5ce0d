/*
 * Writes a complete set of generated assets into a temporary directory and turns it into seeds,
 * each a name, an input behind its kind's selector and a flag telling whether the reader is
 * expected to take it. The two catalogs come first, then altered copies of them and oversized
 * maps, all expected to be refused. After these the collector walks both catalogs and adds the
 * files they list, using the generator's record of damaged files to set the flag. A file that
 * cannot be opened ends the whole collection with an exception.
 */
#include "AssetFileCorpus.h"

#include "AssetFileReading.h"
#include "MapWriter.h"
#include "StaticDataWriter.h"
#include "TAssetGenerator.h"
#include "shared/memoryblob/TPackedStreamUnpacker.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <map>
#include <stdexcept>

// Named, so that the files of a unity build keep their helpers apart.
namespace assetfilecorpus {
namespace {

using dravo::assetgenerator::TAssetGenerator;

const std::map<QString, EAssetFileKind> &kindsByKeyword()
{
    // Static because addFilesOf() compares an iterator from one call with end() from another,
    // which is valid only on the same map.
    static const std::map<QString, EAssetFileKind> kinds {
        { QStringLiteral("appearances"), EAssetFileKind::Appearances },
        { QStringLiteral("staticdata"), EAssetFileKind::StaticData },
        { QStringLiteral("staticmapdata"), EAssetFileKind::StaticMapData },
        { QStringLiteral("map"), EAssetFileKind::Map },
        { QStringLiteral("sounds"), EAssetFileKind::Sounds },
        { QStringLiteral("sprite"), EAssetFileKind::Spritesheet },
    };
    return kinds;
}

QByteArray readFile(const QDir &directory, const QString &name)
{
    QFile file(directory.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the generated " + name.toStdString());
    return file.readAll();
}

// A catalog as the generator wrote it, with one thing of it changed.
QByteArray changedCatalog(const QByteArray &catalog, int index, const QString &key, const QJsonValue &value)
{
    // The index must name an existing entry. An existing key has its value replaced, and the other
    // entries keep their content and order.
    QJsonArray entries = QJsonDocument::fromJson(catalog).array();
    QJsonObject entry = entries.at(index).toObject();
    entry.insert(key, value);
    entries.replace(index, entry);
    return QJsonDocument(entries).toJson(QJsonDocument::Compact);
}

class TSeedCollector {
public:
    // Remembers damaged files by catalog name, the same name addFilesOf() looks up. A sheet counts
    // as damaged only when its fault is not empty.
    explicit TSeedCollector(const TAssetGenerator &generator)
    {
        for (const auto &sheet : generator.getSpritesheets()) {
            if (!sheet.m_Fault.isEmpty())
                m_Damaged.insert(sheet.m_CatalogName);
        }
        for (const auto &file : generator.getDamagedStaticData())
            m_Damaged.insert(file.m_CatalogName);
    }

    // Every file of a catalog, unpacked as the loader unpacks it; a file whose
    // container is refused never reaches its reader and is no seed here.
    void addFilesOf(const QDir &directory, const QByteArray &catalog)
    {
        for (const QJsonValue &value : QJsonDocument::fromJson(catalog).array()) {
            const QString name = value[QStringLiteral("file")].toString();
            const auto kind = kindsByKeyword().find(value[QStringLiteral("type")].toString());
            // Entries of a type without a reader here are passed over before their file is opened.
            if (kind == kindsByKeyword().end())
                continue;
            const QString packedName = name + QStringLiteral(".lzma");
            // The plain file wins when both exist. For "a.dat" with only "a.dat.lzma" on disk, the
            // packed file is read, but the seed is still named "a.dat", so the damaged lookup
            // matches.
            const bool packed = !directory.exists(name) && directory.exists(packedName);
            // Outside the try on purpose of the result: a listed file that cannot be read throws
            // to the caller, while a refused container only skips its entry.
            QByteArray bytes = readFile(directory, packed ? packedName : name);
            try {
                bytes = shared::TPackedStreamUnpacker::unpack(bytes);
            } catch (const std::runtime_error &) {
                continue;
            }
            add(name, kind->second, bytes, !m_Damaged.contains(name));
        }
    }

    void add(const QString &name, EAssetFileKind kind, const QByteArray &bytes, bool read)
    {
        m_Seeds.push_back({ name, selectedInput(kind, bytes), read });
    }

    // Moves the seeds out, so it is called last.
    std::vector<TSelectedSeed> take() { return std::move(m_Seeds); }

private:
    QSet<QString> m_Damaged;
    std::vector<TSelectedSeed> m_Seeds;
};

} // namespace
} // namespace assetfilecorpus

std::vector<TSelectedSeed> assetFileSeeds()
{
    using namespace assetfilecorpus;
    // Removed with its files on return; the seeds hold bytes already read into memory.
    QTemporaryDir directory;
    if (!directory.isValid())
        throw std::runtime_error("no temporary directory for the generated assets");
    TAssetGenerator generator(directory.path());
    generator.writeCompleteAssets(true, dravo::assetgenerator::EAssetSet::TestsWithWorlds);
    const QDir content = generator.getContentDirectory();
    const QDir sounds = generator.getSoundDirectory();
    const QByteArray contentCatalog = readFile(content, QStringLiteral("catalog-content.json"));
    const QByteArray soundCatalog = readFile(sounds, QStringLiteral("catalog-sound.json"));

    TSeedCollector seeds(generator);
    seeds.add(QStringLiteral("catalog-content.json"), EAssetFileKind::ContentCatalog, contentCatalog, true);
    seeds.add(QStringLiteral("catalog-sound.json"), EAssetFileKind::SoundCatalog, soundCatalog, true);
    // The first entry is the appearances, the second the first sprite sheet.
    seeds.add(QStringLiteral("catalog-outside"), EAssetFileKind::ContentCatalog,
        changedCatalog(contentCatalog, 0, QStringLiteral("file"), QStringLiteral("../appearances.dat")),
        false);
    // Stretches the first sheet's id range to 100000 while the sheets after it keep theirs.
    seeds.add(QStringLiteral("catalog-overlapping-sheets"), EAssetFileKind::ContentCatalog,
        changedCatalog(contentCatalog, 1, QStringLiteral("lastspriteid"), 100000), false);
    seeds.add(QStringLiteral("catalog-unknown-type"), EAssetFileKind::SoundCatalog,
        changedCatalog(soundCatalog, 0, QStringLiteral("type"), QStringLiteral("music")), false);
    // Half of the text, 500 bytes of 1001 for example, lacks the array's closing bracket and is no
    // longer valid JSON.
    seeds.add(QStringLiteral("catalog-cut"), EAssetFileKind::ContentCatalog,
        contentCatalog.left(contentCatalog.size() / 2), false);
    // As fuzzing found them: a few hundred bytes whose bounds took a minute to cover.
    for (const auto &oversized : dravo::assetgenerator::makeOversizedMaps())
        seeds.add(QString::fromLatin1(oversized.name), EAssetFileKind::Map,
            dravo::assetgenerator::serialize(oversized.map), false);
    seeds.addFilesOf(content, contentCatalog);
    seeds.addFilesOf(sounds, soundCatalog);
    return seeds.take();
}
