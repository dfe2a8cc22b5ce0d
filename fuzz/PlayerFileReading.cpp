#include "PlayerFileReading.h"

#include "ScratchInstallation.h"
#include "config/actionbars/TActionBarOptions.h"
#include "config/backup/TConfigBackupReader.h"
#include "config/backup/TSettingsRestore.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"
#include "config/clientoptions/ClientOptionList.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "config/sidebar/TSidebarOptions.h"
#include "cyclopedia/analytics/TDamageInputStorage.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/statusbar/TStatusbarStorage.h"
#include "game/view/outfits/PastedOutfitData.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "minimap/tiles/TMinimapTile.h"
#include "proto/MinimapMarkerFile.pb.h"
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"
#include "questlog/questtracking/TQuestLogStorage.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"
#include "shared/clipboardhelper/TClipboardHelper.h"
#include "shared/crashhandler/TCrashReportData.h"
#include "shared/valuetypes/TCoordinate.h"
#include "skillwheel/storage/TSkillWheelStorage.h"

#include <QCborMap>
#include <QCborStreamReader>
#include <QImage>
#include <QJsonDocument>
#include <QSettings>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// Named, so that the files of a unity build keep their helpers apart.
namespace playerfilereading {
namespace {

using namespace dravo;
using TPart = config::ICharacterConfigurationBase;
using TScratch = TScratchInstallation;

// The saved parts found to read back the same, the latest first. Most
// mutated files do not parse, and every one of them leaves the same defaults,
// which cost more to write and read again than the input itself: what was
// checked once is not checked again.
class TCheckedDocuments {
public:
    bool contains(const QJsonObject &object) const
    {
        return std::find(m_checked.begin(), m_checked.end(), QCborMap::fromJsonObject(object)) !=
            m_checked.end();
    }

    void add(const QJsonObject &object)
    {
        m_checked.push_front(QCborMap::fromJsonObject(object));
        if (m_checked.size() > KeptDocuments)
            m_checked.pop_back();
    }

private:
    static constexpr std::size_t KeptDocuments = 8;
    // Compared as CBOR, which compares the strings as stored, without
    // converting each of them; it tells a whole number from a real, which at
    // worst checks a document again.
    std::deque<QCborMap> m_checked;
};

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether two stores hold the same of everything their saved document is
// made of, reals bit for bit (0 and -0 are written apart): stores that hold
// the same save the same document. (The store keeps no timestamp options.)
bool holdTheSame(const config::TClientOptions &a, const config::TClientOptions &b)
{
    using config::EClientOption;
    bool same = a.isRendererChangeConfirmationRequired() == b.isRendererChangeConfirmationRequired() &&
        a.getClientWindowOptions() == b.getClientWindowOptions() &&
        a.getButtonBarOptions() == b.getButtonBarOptions() && a.getChatOptions() == b.getChatOptions() &&
        a.getWhiteBlacklistOptions() == b.getWhiteBlacklistOptions() &&
        a.getSurveyInvitationOptions() == b.getSurveyInvitationOptions() &&
        a.getPinnedCharacters() == b.getPinnedCharacters();
#define DRAVO_SAME_FLAG(name, value)                                                                         \
    same = same && a.getBoolOption(EClientOption::name) == b.getBoolOption(EClientOption::name);
#define DRAVO_SAME_INTEGER(name, value)                                                                      \
    same = same && a.getIntOption(EClientOption::name) == b.getIntOption(EClientOption::name);
#define DRAVO_SAME_REAL(name, value)                                                                         \
    same = same && sameBits(a.getFloatOption(EClientOption::name), b.getFloatOption(EClientOption::name));
#define DRAVO_SAME_TEXT(name)                                                                                \
    same = same && a.getStringOption(EClientOption::name) == b.getStringOption(EClientOption::name);
    DRAVO_CLIENT_OPTIONS(DRAVO_SAME_FLAG, DRAVO_SAME_INTEGER, DRAVO_SAME_REAL, DRAVO_SAME_TEXT)
#undef DRAVO_SAME_FLAG
#undef DRAVO_SAME_INTEGER
#undef DRAVO_SAME_REAL
#undef DRAVO_SAME_TEXT
    return same && a.getHotkeyOptions() == b.getHotkeyOptions();
}

// What is read is saved, and what is saved reads back the same. Most mutated
// files leave the defaults with the four vocations' hotkey sets, whose saved
// document (some 90 KB) costs far more to build than comparing the stores:
// a store that holds what one already checked held is not saved again.
TSelectedReadingResult readClientOptions(const QByteArray &bytes)
{
    static std::deque<std::unique_ptr<config::TClientOptions>> checked;
    constexpr std::size_t KeptStores = 8;
    const auto &pFiles = TScratch::instance().pFiles;
    const QString path = pFiles->getConfigurationFilePath(QStringLiteral("clientoptions.json"));
    TScratch::writeFile(path, bytes);
    auto pOptions = std::make_unique<config::TClientOptions>(pFiles);
    pOptions->loadFromFile();
    const bool taken = !pOptions->hasLoadingFailed();
    if (std::any_of(checked.begin(), checked.end(),
            [&pOptions](const auto &pChecked) { return holdTheSame(*pChecked, *pOptions); }))
        return selectedResult(taken);
    const QJsonDocument saved = pOptions->toJsonDocument();
    TScratch::writeFile(path, saved.toJson());
    config::TClientOptions again(pFiles);
    again.loadFromFile();
    if (again.hasLoadingFailed() || again.toJsonDocument() != saved)
        return selectedResult(taken, QStringLiteral("the saved options read back otherwise"));
    checked.push_front(std::move(pOptions));
    if (checked.size() > KeptStores)
        checked.pop_back();
    return selectedResult(taken);
}

TSelectedReadingResult readConfigIni(const QByteArray &bytes)
{
    const auto &pFiles = TScratch::instance().pFiles;
    TScratch::writeFile(pFiles->getConfigurationFilePath(QStringLiteral("config.ini")), bytes);
    const config::TDravoConfig configuration(*pFiles);
    QSettings &settings = *configuration.getSettings();
    configuration.getClientWebServiceUrl();
    configuration.getMaxMillisecondsToFinishCurrentMovementBeforeSendNext();
    configuration.getMinPercentageOfCurrentMovementBeforeSendNext();
    using C = config::TDravoConfig;
    for (const auto reader : { &C::getSpritesheetCacheSize, &C::getQsgAtlasWidth, &C::getQsgAtlasHeight,
             &C::getMaximumNumberOfEffects, &C::getMaxConcurrentDownloads, &C::getMaxChatBacklogLength,
             &C::getMaxChatInputHistoryLength })
        reader(settings);
    C::getFpsHistorySampleRateMsec(settings);
    C::getFpsHistoryUploadRateSec(settings);
    return selectedResult(settings.status() == QSettings::NoError);
}

// Makes a part and, with a manager, registers it there.
using TPartMaker = std::function<std::shared_ptr<TPart>(config::TCharacterConfigurationManager *)>;

template<typename T>
std::shared_ptr<TPart> registered(std::shared_ptr<T> pPart, config::TCharacterConfigurationManager *pManager)
{
    if (pManager)
        pManager->registerPart(pPart);
    return pPart;
}

template<typename T>
TPartMaker maker()
{
    return [](config::TCharacterConfigurationManager *pManager) {
        return registered(std::make_shared<T>(), pManager);
    };
}

const std::vector<TPartMaker> &partMakers()
{
    static const std::vector<TPartMaker> makers {
        maker<cyclopedia::TProgressStorage>(),
        maker<::skillwheel::TSkillWheelStorage>(),
        maker<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>(),
        maker<game::TStatusbarStorage>(),
        maker<config::TActionBarOptions>(),
        maker<config::TSidebarOptions>(),
        maker<quickloot::TQuickLootBlackWhitelistStorage>(),
        [](config::TCharacterConfigurationManager *pManager) {
            return registered(std::make_shared<cyclopedia::THuntingSessionStorage>(
                                  std::make_shared<cyclopedia::TProgressStorage>()),
                pManager);
        },
        maker<cyclopedia::TDamageInputStorage>(),
        maker<cyclopedia::TImpactStorage>(),
        maker<questlog::TQuestLogStorage>(),
        maker<game::TOutfitDialogStorage>(),
        [](config::TCharacterConfigurationManager *pManager) {
            return registered(
                std::make_shared<config::TJsonObjectCharacterConfiguration>(QStringLiteral("TUninterpreted")),
                pManager);
        },
    };
    return makers;
}

// The part's file is read by the character configuration as at a login; what
// the part then saves, once read back, saves as it was read. (The first read
// back may still change it: the experience and impact analysers save a gauge
// target of 0 by default and read anything below 0.1 as 0.1.)
TSelectedReadingResult readCharacterPart(const QByteArray &input)
{
    if (input.isEmpty())
        return {};
    static std::vector<TCheckedDocuments> checked(partMakers().size());
    const std::size_t index = static_cast<std::uint8_t>(input.at(0)) % partMakers().size();
    const TPartMaker &make = partMakers()[index];
    const auto &pFiles = TScratch::instance().pFiles;
    constexpr std::uint32_t CharacterID = 1;
    QJsonObject saved;
    bool unreadable = false;
    {
        config::TCharacterConfigurationManager manager(pFiles);
        const std::shared_ptr<TPart> pPart = make(&manager);
        TScratch::writeFile(pFiles->getCharacterDataDirectory(QString::number(CharacterID))
                                .filePath(pPart->getConfigurationName() + QStringLiteral(".json")),
            input.mid(1));
        manager.loadConfigurationForCharacter(CharacterID);
        unreadable = manager.isPartFileUnreadable(*pPart);
        saved = pPart->saveConfiguration();
    }
    if (checked[index].contains(saved))
        return selectedResult(!unreadable);
    const auto readBack = [&make](const QJsonObject &configuration) {
        const std::shared_ptr<TPart> pPart = make(nullptr);
        pPart->loadConfiguration(configuration);
        return pPart->saveConfiguration();
    };
    const QJsonObject readOnce = readBack(saved);
    if (readBack(readOnce) != readOnce)
        return selectedResult(!unreadable,
            QStringLiteral("the saved part %1 reads back otherwise each time")
                .arg(make(nullptr)->getConfigurationName()));
    checked[index].add(saved);
    return selectedResult(!unreadable);
}

// A tile is taken only as a picture of the tile's size in 8-bit indices.
TSelectedReadingResult readMinimapTile(const QByteArray &bytes)
{
    const auto &pFiles = TScratch::instance().pFiles;
    const ::shared::TCoordinate origin(32000, 32000, 7);
    TScratch::writeFile(pFiles->getMinimapColorTileFilePath(origin), bytes);
    const std::shared_ptr<QImage> pImage = pFiles->readMinimapColorTile(origin);
    if (!pImage || !minimap::TMinimapTile::isTileImage(*pImage))
        return selectedResult(false);
    const minimap::TMinimapTile tile(worldmap::TWorldMapCoordinate(32000, 32000, 7), *pImage, *pImage);
    return selectedResult(true);
}

// What was decoded before any damage is kept; every marker lies on the map
// and is found at its field.
TSelectedReadingResult readMinimapMarkers(const QByteArray &bytes)
{
    protobuf::minimap::MinimapMarkerFileContent content;
    const bool parsed = content.ParseFromArray(bytes.constData(), bytes.size());
    minimap::TMinimapMarkerStorage storage;
    storage.setMarkersFromMinimapMarkerFile(content);
    for (const std::shared_ptr<minimap::TMinimapMarker> &pMarker : storage.getAllMarkers()) {
        const worldmap::TWorldMapCoordinate &at = pMarker->coordinate;
        if (at.x < 0 || at.x > 0xFFFF || at.y < 0 || at.y > 0xFFFF || at.z < 0 || at.z > 15)
            return selectedResult(parsed, QStringLiteral("a marker outside the map"));
        const std::shared_ptr<minimap::TMinimapMarker> pFound = storage.getMarker(at);
        if (!pFound || pFound->text != pMarker->text || pFound->symbol != pMarker->symbol)
            return selectedResult(parsed, QStringLiteral("a marker not found at its field"));
    }
    return selectedResult(parsed);
}

TSelectedReadingResult readMinimapFile(const QByteArray &input)
{
    if (input.isEmpty())
        return {};
    const QByteArray bytes = input.mid(1);
    switch (selectedKind<EMinimapFileKind>(input, MinimapFileKindCount)) {
    case EMinimapFileKind::Tile:
        return readMinimapTile(bytes);
    case EMinimapFileKind::Markers:
        return readMinimapMarkers(bytes);
    }
    return {};
}

TSelectedReadingResult readCrashAnnotations(const QByteArray &bytes)
{
    return selectedResult(!::shared::TCrashReportData::fromAnnotationFile(bytes)->annotations.empty());
}

bool isSafeEntryName(const QString &name)
{
    if (name != QDir::cleanPath(name) || QDir::isAbsolutePath(name) ||
        name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return false;
    for (const char *folder : { "conf/", "characterdata/", "minimap/" }) {
        if (name.startsWith(QLatin1String(folder)) && name.size() > int(qstrlen(folder)))
            return true;
    }
    return false;
}

// Only plain names inside the accepted folders come out, within the bounds,
// and they are restored inside the directory they belong to.
TSelectedReadingResult readSettingsBackup(const QByteArray &bytes)
{
    const TScratch &scratch = TScratch::instance();
    std::vector<config::TConfigBackupReader::TEntry> entries;
    try {
        entries = config::TConfigBackupReader().unpack(bytes);
    } catch (const config::TConfigBackupReader::TConfigBackupException &) {
        return selectedResult(false);
    }
    if (entries.size() > std::size_t(config::TConfigBackupReader::MaximumEntryCount))
        return selectedResult(true, QStringLiteral("%1 entries").arg(entries.size()));
    qint64 size = 0;
    for (const config::TConfigBackupReader::TEntry &entry : entries) {
        size += entry.data.size();
        if (!isSafeEntryName(entry.name))
            return selectedResult(true, QStringLiteral("the entry '%1'").arg(entry.name));
    }
    if (size > config::TConfigBackupReader::MaximumUnpackedSize)
        return selectedResult(true, QStringLiteral("%1 bytes unpacked").arg(size));
    const QDir restored(scratch.directory.filePath(QStringLiteral("restored")));
    try {
        const auto restoredFiles =
            config::TSettingsRestore(scratch.pFileSystem, { restored, restored }).restore(entries);
        for (const QString &name : restoredFiles ? restoredFiles->names : QStringList()) {
            if (!QFileInfo(restored.filePath(name)).canonicalFilePath().startsWith(restored.canonicalPath()))
                return selectedResult(true, QStringLiteral("'%1' restored outside its directory").arg(name));
        }
    } catch (const config::TConfigBackupReader::TConfigBackupException &) {
        // A target that cannot be written refuses the restore, which leaves the old files.
    }
    return selectedResult(!entries.empty());
}

// Whether the CBOR data declares a string longer than the bytes left behind
// its head. Qt reserves what a string declares before it finds the data
// ending early; the reservation costs nothing in the client, but the address
// sanitizer poisons and clears the whole of it, a tenth of a second for five
// bytes that claim 256 MB. Such data always ends early and is refused.
bool declaresMoreThanItHolds(const QByteArray &cbor)
{
    QCborStreamReader reader(cbor);
    int depth = 0;
    while (reader.lastError() == QCborError::NoError) {
        if (!reader.hasNext()) {
            if (depth == 0 || !reader.leaveContainer())
                return false;
            --depth;
            continue;
        }
        if ((reader.isString() || reader.isByteArray()) && reader.isLengthKnown() &&
            reader.length() > quint64(cbor.size() - reader.currentOffset()))
            return true;
        if ((reader.isArray() || reader.isMap()) && depth < 64) {
            if (!reader.enterContainer())
                return false;
            ++depth;
        } else if (!reader.next()) {
            return false;
        }
    }
    return false;
}

// What is pasted can be copied again and pastes back the same.
TSelectedReadingResult readPastedOutfit(const QByteArray &bytes)
{
    if (declaresMoreThanItHolds(QByteArray::fromBase64(QString::fromUtf8(bytes).toLocal8Bit())))
        return selectedResult(false);
    ::shared::TClipboardHelper clipboard;
    const game::TPastedOutfitData pasted = game::readPastedOutfitData(QString::fromUtf8(bytes), clipboard);
    if (!pasted.error.isEmpty())
        return selectedResult(false);
    const auto copied = [](const game::TPastedOutfitData &data) {
        if (data.kind == game::TPastedOutfitData::Colors) {
            qmlcomponents::TOutfitColorQmlType color;
            color.fromJsonObject(data.object);
            return color.toJsonObject();
        }
        qmlcomponents::TOutfitPresetQmlType preset;
        preset.fromJsonObject(data.object);
        return preset.toJsonObject();
    };
    const QJsonObject copy = copied(pasted);
    const game::TPastedOutfitData again =
        game::readPastedOutfitData(clipboard.convertJsonObjectToBase64String(copy), clipboard);
    if (!again.error.isEmpty() || again.kind != pasted.kind || copied(again) != copy)
        return selectedResult(
            true, QStringLiteral("the copied outfit pastes back otherwise: %1").arg(again.error));
    return selectedResult(true);
}

} // namespace
} // namespace playerfilereading

int characterPartCount()
{
    using namespace playerfilereading;
    return static_cast<int>(partMakers().size());
}

QString characterPartName(int index)
{
    using namespace playerfilereading;
    return partMakers().at(static_cast<std::size_t>(index))(nullptr)->getConfigurationName();
}

QByteArray characterPartFreshFile(int index)
{
    using namespace playerfilereading;
    return QJsonDocument(partMakers().at(static_cast<std::size_t>(index))(nullptr)->saveConfiguration())
        .toJson();
}

const std::vector<TPlayerFileTarget> &playerFileTargets()
{
    using namespace playerfilereading;
    static const std::vector<TPlayerFileTarget> targets {
        { PlayerOptionsTarget, readClientOptions, 1 },
        { ConfigIniTarget, readConfigIni, 1 },
        { CharacterPartTarget, readCharacterPart, characterPartCount() },
        { MinimapFileTarget, readMinimapFile, MinimapFileKindCount },
        { CrashAnnotationsTarget, readCrashAnnotations, 1 },
        { SettingsBackupTarget, readSettingsBackup, 1 },
        { PastedOutfitTarget, readPastedOutfit, 1 },
    };
    return targets;
}

const TPlayerFileTarget &playerFileTarget(const QString &name)
{
    for (const TPlayerFileTarget &target : playerFileTargets()) {
        if (name == QLatin1String(target.name))
            return target;
    }
    throw std::out_of_range("no player-file target " + name.toStdString());
}
