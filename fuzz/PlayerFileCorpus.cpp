/*
 * Makes the seeds of the player-file targets, mostly by letting the client's own classes write the
 * files, so that the seeds follow the formats as these change. Options, markers and copied outfits
 * are made in memory, while the tile and the backup go through files in the shared scratch
 * installation. Each seed pairs its bytes with whether the reader is expected to take them. Where
 * a target reads several kinds of file, a selector byte goes before the content.
 */
#include "PlayerFileCorpus.h"

#include "PlayerFileReading.h"
#include "ScratchInstallation.h"
#include "config/ConfigResources.h"
#include "config/backup/TConfigBackupWriter.h"
#include "config/clientoptions/ClientOptionsMigration.h"
#include "config/clientoptions/TClientOptions.h"
#include "proto/MinimapMarkerFile.pb.h"
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"
#include "shared/clipboardhelper/TClipboardHelper.h"
#include "shared/valuetypes/TCoordinate.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <memory>

// Named, so that the files of a unity build keep their helpers apart.
namespace playerfilecorpus {
namespace {

using namespace dravo;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened stops the making of seeds; an empty result would pass for a
    // seed.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

QJsonDocument defaultOptions()
{
    return config::TClientOptions().toJsonDocument();
}

QByteArray olderOptions(int version)
{
    // Only the version number is replaced; all other entries keep their present form. Migration
    // therefore starts from the given version with a complete document, not with one as that
    // version wrote it.
    QJsonObject options = defaultOptions().object();
    options.insert(QStringLiteral("clientOptionsVersion"), version);
    return QJsonDocument(options).toJson();
}

QByteArray shippedConfigIni()
{
    // The path begins with ":/", so it is looked up in Qt's resources, which have to be set up
    // before the read.
    config::initializeConfigResources();
    return readFile(QStringLiteral(":/conf/config.ini"));
}

// A tile as the minimap writes it: 256 x 256 indices into its palette.
QByteArray minimapTile()
{
    QImage image(256, 256, QImage::Format_Indexed8);
    QVector<QRgb> palette;
    for (int index = 0; index < 256; ++index)
        palette.append(qRgb(index, 255 - index, (index * 7) & 0xFF));
    // The table must be set before the pixels: for an indexed image setPixel refuses an index that
    // the table does not have.
    image.setColorTable(palette);
    for (int y = 0; y < 256; ++y) {
        // Squares of 32 x 32 pixels share an index from 0 to 11. The last pixel, at 255, 255, gets
        // (7 + 7) % 12 = 2.
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, static_cast<uint>((x / 32 + y / 32) % 12));
    }
    const auto &pFiles = TScratchInstallation::instance().pFiles;
    // 31744 is 124 x 256, so the coordinate is the corner of a tile. The same origin gives the
    // path to write and to read back.
    const ::shared::TCoordinate origin(31744, 31744, 7);
    pFiles->writeMinimapColorTile(origin, image);
    return readFile(pFiles->getMinimapColorTileFilePath(origin));
}

QByteArray minimapMarkers()
{
    protobuf::minimap::MinimapMarkerFileContent content;
    // The three differ in x because the reader looks each marker up by its coordinate and must
    // find the same text and symbol there. 65535 is the highest x it accepts.
    for (const auto &[x, symbol, text] : { std::make_tuple(32000u, 1u, "Depot"),
             std::make_tuple(32100u, 4u, "Temple"), std::make_tuple(65535u, 19u, "Edge of the world") }) {
        protobuf::minimap::MinimapMarker *pMarker = content.add_markers();
        pMarker->mutable_coordinate()->set_x(x);
        pMarker->mutable_coordinate()->set_y(31900);
        pMarker->mutable_coordinate()->set_z(7);
        pMarker->set_symbol(symbol);
        pMarker->set_text(text);
        pMarker->set_last_modified(1773400000);
    }
    const std::string bytes = content.SerializeAsString();
    // The size is passed along because serialized bytes may contain zeros, at which a plain C
    // string would end.
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

// A backup as the options dialog writes it, of the options, a character
// part and the minimap markers, and one of a file outside the folders it restores.
QByteArray settingsBackup(bool insideAcceptedFolders)
{
    // Both calls write all four files; they differ only in what is added to the archive.
    const TScratchInstallation &scratch = TScratchInstallation::instance();
    const QDir base(scratch.directory.filePath(QStringLiteral("backup")));
    base.mkpath(QStringLiteral("conf"));
    base.mkpath(QStringLiteral("characterdata/1"));
    base.mkpath(QStringLiteral("minimap"));
    base.mkpath(QStringLiteral("other"));
    TScratchInstallation::writeFile(
        base.filePath(QStringLiteral("conf/clientoptions.json")), defaultOptions().toJson());
    TScratchInstallation::writeFile(
        base.filePath(QStringLiteral("characterdata/1/TProgressStorage.json")), QByteArray("{}"));
    TScratchInstallation::writeFile(
        base.filePath(QStringLiteral("minimap/minimapmarkers.bin")), minimapMarkers());
    TScratchInstallation::writeFile(
        base.filePath(QStringLiteral("other/notes.txt")), QByteArray("not restored"));
    config::TConfigBackupWriter writer(scratch.pFileSystem);
    // Names are taken relative to base, so they begin with "conf/", "characterdata/" or
    // "minimap/", the folders the reader accepts. "other/notes.txt" lies in none of them, which is
    // why its backup is expected not to be taken.
    if (insideAcceptedFolders) {
        writer.addFile(base.filePath(QStringLiteral("conf/clientoptions.json")), base);
        writer.addSettingsFiles(base.filePath(QStringLiteral("characterdata")), base);
        writer.addSettingsFiles(base.filePath(QStringLiteral("minimap")), base);
    } else {
        writer.addFile(base.filePath(QStringLiteral("other/notes.txt")), base);
    }
    return writer.packArchive();
}

QByteArray copiedOutfitColors()
{
    // The unique_ptr owns the object that create returns and frees it once the JSON was made.
    const std::unique_ptr<qmlcomponents::TOutfitColorQmlType> pColors(
        qmlcomponents::TOutfitColorQmlType::create(19, 77, 95, 114));
    // Base64 is plain ASCII, so toLatin1 loses nothing.
    return ::shared::TClipboardHelper().convertJsonObjectToBase64String(pColors->toJsonObject()).toLatin1();
}

QByteArray copiedOutfitPreset()
{
    qmlcomponents::TOutfitPresetQmlType preset;
    return ::shared::TClipboardHelper().convertJsonObjectToBase64String(preset.toJsonObject()).toLatin1();
}

// The options as the client writes them, as every older version of the
// options file left them to migrate, and a damaged file.
std::vector<TSelectedSeed> optionsSeeds(const QByteArray &damaged)
{
    std::vector<TSelectedSeed> seeds {
        { QStringLiteral("clientoptions"), defaultOptions().toJson(), true },
        { QStringLiteral("clientoptions-damaged"), damaged, false },
    };
    // The current version is left out, as the first seed already has it. Raising
    // CurrentClientOptionsVersion adds a seed for the version before it without a change here.
    for (int version = 0; version < config::CurrentClientOptionsVersion; ++version)
        seeds.push_back(
            { QStringLiteral("clientoptions-version-%1").arg(version), olderOptions(version), true });
    return seeds;
}

// Each part as it saves itself fresh, and a file of it that is no JSON.
std::vector<TSelectedSeed> characterPartSeeds(const QByteArray &damaged)
{
    std::vector<TSelectedSeed> seeds;
    for (int part = 0; part < characterPartCount(); ++part) {
        const QString name = characterPartName(part);
        // The reader takes this byte modulo the number of parts. With 13 parts, byte 3 selects
        // part 3, and so does byte 16. The byte is a position in the reader's list, so a part
        // inserted in the middle of that list gives stored inputs another meaning.
        const QByteArray selector(1, static_cast<char>(part));
        seeds.push_back({ QStringLiteral("part-") + name, selector + characterPartFreshFile(part), true });
        seeds.push_back({ QStringLiteral("part-damaged-") + name, selector + damaged, false });
    }
    return seeds;
}

} // namespace
} // namespace playerfilecorpus

std::vector<TSelectedSeed> playerFileSeeds(const QString &target)
{
    using namespace playerfilecorpus;
    using M = EMinimapFileKind;
    // Serves several targets as the damaged file: it is JSON broken off inside an array, and
    // neither a picture nor a zip archive.
    const QByteArray notJson("{ \"generalOptions\": [ cut off");
    // The cut seed drops the last 5 bytes, all within the third marker. The length stored before
    // that marker then runs past the end of the data, so parsing fails.
    const QByteArray markers = minimapMarkers();
    // The seeds of all targets are built on every call, whichever is asked for, so an exception
    // while making one target's seeds stops the others too.
    const std::map<QString, std::vector<TSelectedSeed>> seeds {
        { PlayerOptionsTarget, optionsSeeds(notJson) },
        { ConfigIniTarget,
            {
                { QStringLiteral("config-ini"), shippedConfigIni(), true },
                // QSettings reads what it can of any file.
                { QStringLiteral("config-ini-empty-section"), QByteArray("[General]\n"), true },
            } },
        { CharacterPartTarget, characterPartSeeds(notJson) },
        { MinimapFileTarget,
            {
                { QStringLiteral("minimap-tile"), selectedInput(M::Tile, minimapTile()), true },
                { QStringLiteral("minimap-tile-no-picture"), selectedInput(M::Tile, notJson), false },
                { QStringLiteral("minimap-markers"), selectedInput(M::Markers, markers), true },
                { QStringLiteral("minimap-markers-cut"),
                    selectedInput(M::Markers, markers.left(markers.size() - 5)), false },
            } },
        { CrashAnnotationsTarget,
            {
                { QStringLiteral("crash-annotations"),
                    QJsonDocument(
                        QJsonObject { { "version", "15.20" }, { "guid", "4f1c2a" }, { "world", "Mildor" } })
                        .toJson(),
                    true },
                { QStringLiteral("crash-annotations-damaged"), notJson, false },
            } },
        { SettingsBackupTarget,
            {
                { QStringLiteral("settings-backup"), settingsBackup(true), true },
                { QStringLiteral("settings-backup-outside"), settingsBackup(false), false },
                { QStringLiteral("settings-backup-no-zip"), notJson, false },
            } },
        { PastedOutfitTarget,
            {
                { QStringLiteral("pasted-colors"), copiedOutfitColors(), true },
                { QStringLiteral("pasted-preset"), copiedOutfitPreset(), true },
                { QStringLiteral("pasted-text"), QByteArray("Hello there"), false },
            } },
    };
    // A name without seeds makes at() throw std::out_of_range, so a mistyped target does not pass
    // as one with an empty corpus.
    return seeds.at(target);
}
