#include "config/characterconfiguration/TCharacterConfigurationManager.h"

#include "config/actionbars/TActionBarOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creatures/creature/TCreature.h"
#include "cyclopedia/analytics/TDamageInputStorage.h"
#include "cyclopedia/analytics/TGainWasteStorage.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/statusbar/TStatusbarStorage.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "questlog/questtracking/TQuestLogStorage.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "skillwheel/storage/TSkillWheelStorage.h"

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>

#include <optional>
#include <stdexcept>

namespace dravo::config {

TCharacterConfigurationManager::TCharacterConfigurationManager(
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
    std::shared_ptr<questlog::TQuestLogStorage> pQuestLogStorage,
    std::shared_ptr<cyclopedia::TGainWasteStorage> pGainWasteStorage,
    std::shared_ptr<cyclopedia::TImpactStorage> pImpactStorage,
    std::shared_ptr<cyclopedia::TDamageInputStorage> pDamageInputStorage,
    std::shared_ptr<cyclopedia::TProgressStorage> pProgressStorage,
    std::shared_ptr<cyclopedia::THuntingSessionStorage> pHuntingSessionStorage,
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
    std::shared_ptr<TSidebarOptions> pSidebarOptions, std::shared_ptr<TActionBarOptions> pActionBarOptions,
    std::shared_ptr<game::TStatusbarStorage> pStatusbarStorage,
    std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage> pCyclopediaMapStorage,
    std::shared_ptr<game::TOutfitDialogStorage> pOutfitDialogStorage,
    std::shared_ptr<::skillwheel::TSkillWheelStorage> pSkillWheelStorage)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pItemTrackingStorage(std::move(pItemTrackingStorage))
    , m_pQuestLogStorage(std::move(pQuestLogStorage))
    , m_pGainWasteStorage(std::move(pGainWasteStorage))
    , m_pImpactStorage(std::move(pImpactStorage))
    , m_pDamageInputStorage(std::move(pDamageInputStorage))
    , m_pProgressStorage(std::move(pProgressStorage))
    , m_pHuntingSessionStorage(std::move(pHuntingSessionStorage))
    , m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
    , m_pSidebarOptions(std::move(pSidebarOptions))
    , m_pActionBarOptions(std::move(pActionBarOptions))
    , m_pStatusbarStorage(std::move(pStatusbarStorage))
    , m_pCyclopediaMapStorage(std::move(pCyclopediaMapStorage))
    , m_pOutfitDialogStorage(std::move(pOutfitDialogStorage))
    , m_pSkillWheelStorage(std::move(pSkillWheelStorage))
    , m_parts { m_pItemPriceStorage, m_pItemTrackingStorage, m_pQuestLogStorage, m_pGainWasteStorage,
        m_pImpactStorage, m_pDamageInputStorage, m_pHuntingSessionStorage, m_pProgressStorage,
        m_pQuickLootBlackWhitelistStorage, m_pSidebarOptions, m_pActionBarOptions, m_pStatusbarStorage,
        m_pCyclopediaMapStorage, m_pOutfitDialogStorage, m_pSkillWheelStorage }
{
    if (!m_pFileSystemHelper ||
        std::any_of(m_parts.begin(), m_parts.end(), [](const auto &pPart) { return !pPart; }))
        throw std::logic_error(
            "TCharacterConfigurationManager needs the file-system helper and all its parts");
    for (const auto &pPart : m_parts) {
        m_defaultConfigurations.push_back(pPart->saveConfiguration());
        connect(pPart.get(), &ICharacterConfigurationBase::configurationChangedFromUserInput, this,
            &TCharacterConfigurationManager::onConfigurationChanged);
    }
    connect(m_pSidebarOptions.get(), &TSidebarOptions::publishGameAction, this,
        &TCharacterConfigurationManager::publishGameAction);
    connect(m_pItemTrackingStorage.get(), &cyclopedia::TItemTrackingStorage::publishGameAction, this,
        &TCharacterConfigurationManager::publishGameAction);
    connect(m_pImpactStorage.get(), &cyclopedia::TImpactStorage::publishGameAction, this,
        &TCharacterConfigurationManager::publishGameAction);
}

TCharacterConfigurationManager::~TCharacterConfigurationManager()
{
    // The session ends: whatever changed is written now at the latest.
    saveConfiguration();
}

void TCharacterConfigurationManager::onPlayerCreatureLoaded(std::weak_ptr<creatures::TCreature> pPlayer)
{
    saveConfiguration();
    const auto pCreature = pPlayer.lock();
    if (!pCreature)
        return;
    if (pCreature->getId() != m_characterId)
        loadConfigurationForCharacter(pCreature->getId());
}

void TCharacterConfigurationManager::onConfigurationChanged()
{
    m_changed = true;
    emit configurationChangedFromUserInput();
}

void TCharacterConfigurationManager::loadConfigurationForCharacter(std::uint32_t characterId)
{
    m_characterId = characterId;
    if (m_characterId != 0) {
        try {
            m_pFileSystemHelper->getCharacterDataDirectory(QString::number(m_characterId));
        } catch (const std::runtime_error &error) {
            reportError(QStringLiteral("Error while reading character configuration. %1")
                            .arg(QString::fromUtf8(error.what())));
        }
        for (std::size_t index = 0; index < m_parts.size(); ++index)
            loadPart(*m_parts[index], m_defaultConfigurations[index]);
    }
    m_loaded = true;
    emit configurationLoadedForCharacter();
}

void TCharacterConfigurationManager::loadPart(ICharacterConfigurationBase &part, const QJsonObject &defaults)
{
    const std::optional<QJsonObject> stored = readPart(part);
    // A part keeps what it holds for every key its object lacks, so it is
    // given its defaults for whatever the character's file does not hold.
    QJsonObject configuration = defaults;
    if (stored) {
        for (auto entry = stored->begin(); entry != stored->end(); ++entry)
            configuration.insert(entry.key(), entry.value());
    }
    // A part that already holds its defaults is left alone when there is
    // nothing to read, as loading tells the server again what it holds.
    if (stored || part.saveConfiguration() != configuration)
        part.loadConfiguration(configuration);
}

std::optional<QJsonObject> TCharacterConfigurationManager::readPart(const ICharacterConfigurationBase &part)
{
    QString filePath;
    try {
        filePath = partFilePath(part);
    } catch (const std::runtime_error &) {
        // Already reported for the whole directory.
        return std::nullopt;
    }
    m_unreadablePartFiles.erase(filePath);
    try {
        const QJsonDocument document = m_pFileSystemHelper->readJsonFile(filePath);
        if (document.isObject())
            return document.object();
        if (!document.isNull())
            m_unreadablePartFiles.insert(filePath);
    } catch (const std::runtime_error &error) {
        // The part starts from its defaults; its file is not lost to the next save.
        qWarning().noquote() << QString::fromUtf8(error.what());
        m_unreadablePartFiles.insert(filePath);
    }
    return std::nullopt;
}

void TCharacterConfigurationManager::saveConfiguration()
{
    if (!m_changed || m_characterId == 0)
        return;
    try {
        m_pFileSystemHelper->getCharacterDataDirectory(QString::number(m_characterId));
    } catch (const std::runtime_error &error) {
        reportError(QStringLiteral("Error while writing character configuration. %1")
                        .arg(QString::fromUtf8(error.what())));
        return;
    }
    QStringList failures;
    for (const auto &pPart : m_parts) {
        try {
            savePart(*pPart);
        } catch (const std::runtime_error &error) {
            failures.append(QString::fromUtf8(error.what()));
        }
    }
    // Whatever could not be written is tried again at the next save.
    m_changed = !failures.isEmpty();
    if (!failures.isEmpty())
        reportError(QStringLiteral("Error while writing character configuration. %1")
                        .arg(failures.join(QLatin1Char('\n'))));
}

void TCharacterConfigurationManager::savePart(const ICharacterConfigurationBase &part)
{
    const QString filePath = partFilePath(part);
    if (m_unreadablePartFiles.count(filePath) != 0) {
        keepUnreadableFile(filePath);
        m_unreadablePartFiles.erase(filePath);
    }
    m_pFileSystemHelper->writeJsonFile(filePath, QJsonDocument(part.saveConfiguration()));
}

void TCharacterConfigurationManager::keepUnreadableFile(const QString &filePath) const
{
    const auto pFiles = m_pFileSystemHelper->getFileSystemHelper();
    const QByteArray content = pFiles->readFileIfExists(filePath);
    if (content.isEmpty())
        return;
    const QString keptPath = filePath + QStringLiteral(".unreadable-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    pFiles->writeFile(keptPath, content);
    qWarning().noquote() << QStringLiteral("The unreadable character configuration '%1' was kept as '%2'.")
                                .arg(filePath, keptPath);
}

QString TCharacterConfigurationManager::partFilePath(const ICharacterConfigurationBase &part) const
{
    const QDir directory = m_pFileSystemHelper->getCharacterDataDirectory(QString::number(m_characterId));
    return m_pFileSystemHelper->getFilePathInDirectory(
        directory, part.getConfigurationName() + QStringLiteral(".json"));
}

void TCharacterConfigurationManager::reportError(const QString &text)
{
    qCritical().noquote() << text;
    emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(text, QColor(248, 96, 96)));
}

bool TCharacterConfigurationManager::isConfigurationLoaded() const
{
    return m_loaded;
}

std::shared_ptr<cyclopedia::TItemPriceStorage> TCharacterConfigurationManager::getItemPriceStorage() const
{
    return m_pItemPriceStorage;
}

std::shared_ptr<cyclopedia::TItemTrackingStorage>
TCharacterConfigurationManager::getItemTrackingStorage() const
{
    return m_pItemTrackingStorage;
}

std::shared_ptr<cyclopedia::TGainWasteStorage> TCharacterConfigurationManager::getGainWasteStorage() const
{
    return m_pGainWasteStorage;
}

std::shared_ptr<cyclopedia::TImpactStorage> TCharacterConfigurationManager::getImpactStorage() const
{
    return m_pImpactStorage;
}

std::shared_ptr<cyclopedia::TDamageInputStorage> TCharacterConfigurationManager::getDamageInputStorage() const
{
    return m_pDamageInputStorage;
}

std::shared_ptr<cyclopedia::TProgressStorage> TCharacterConfigurationManager::getProgressStorage() const
{
    return m_pProgressStorage;
}

std::shared_ptr<cyclopedia::THuntingSessionStorage>
TCharacterConfigurationManager::getHuntingSessionStorage() const
{
    return m_pHuntingSessionStorage;
}

std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage>
TCharacterConfigurationManager::getQuickLootBlackWhitelistStorage() const
{
    return m_pQuickLootBlackWhitelistStorage;
}

std::shared_ptr<TSidebarOptions> TCharacterConfigurationManager::getSidebarOptions() const
{
    return m_pSidebarOptions;
}

std::shared_ptr<TActionBarOptions> TCharacterConfigurationManager::getActionBarOptions() const
{
    return m_pActionBarOptions;
}

std::shared_ptr<game::TStatusbarStorage> TCharacterConfigurationManager::getStatusbarStorage() const
{
    return m_pStatusbarStorage;
}

std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
TCharacterConfigurationManager::getCyclopediaMapCharacterConfigurationStorage() const
{
    return m_pCyclopediaMapStorage;
}

std::shared_ptr<::skillwheel::TSkillWheelStorage> TCharacterConfigurationManager::getSkillWheelStorage() const
{
    return m_pSkillWheelStorage;
}

} // namespace dravo::config
