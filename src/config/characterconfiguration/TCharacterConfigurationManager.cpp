#include "config/characterconfiguration/TCharacterConfigurationManager.h"

#include "config/actionbars/TActionBarOptions.h"
#include "config/backup/TSettingsFilesHold.h"
#include "config/sidebar/TSidebarOptions.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "shared/dravofilesystemhelper/EDirectory.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace dravo::config {

TCharacterConfigurationManager::TCharacterConfigurationManager(
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<TSettingsFilesHold> pSettingsFilesHold,
    std::shared_ptr<::shared::TPlayerFileWriter> pWriter)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pSettingsFilesHold(
          pSettingsFilesHold ? std::move(pSettingsFilesHold) : std::make_shared<TSettingsFilesHold>())
    , m_pWriter(pWriter ? std::move(pWriter) : std::make_shared<::shared::TPlayerFileWriter>())
{
    if (!m_pFileSystemHelper)
        throw std::logic_error("TCharacterConfigurationManager needs the file-system helper");
}

TCharacterConfigurationManager::~TCharacterConfigurationManager()
{
    // The session ends: whatever changed is written now at the latest.
    saveConfiguration();
}

void TCharacterConfigurationManager::checkNewPart(const ICharacterConfigurationBase *pPart) const
{
    if (!pPart)
        throw std::logic_error("TCharacterConfigurationManager cannot register an empty part");
    const QString name = pPart->getConfigurationName();
    // A part's file is named after it in the character's folder; a name that
    // is no plain file name would have no file there to read or save.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..") ||
        name == QLatin1String("."))
        throw std::logic_error(
            "TCharacterConfigurationManager cannot keep a part named '" + name.toStdString() + "' in a file");
    const bool nameTaken = std::any_of(m_parts.begin(), m_parts.end(),
        [&name](const auto &pRegistered) { return pRegistered->getConfigurationName() == name; });
    if (nameTaken)
        throw std::logic_error(
            "TCharacterConfigurationManager already has a part named '" + name.toStdString() + "'");
}

void TCharacterConfigurationManager::addPart(std::shared_ptr<ICharacterConfigurationBase> pPart)
{
    connect(pPart.get(), &ICharacterConfigurationBase::configurationChangedFromUserInput, this,
        &TCharacterConfigurationManager::onConfigurationChanged);
    m_parts.push_back(pPart);
    m_defaultConfigurations.push_back(pPart->saveConfiguration());
    // Saved later with the others, a part that missed the load would replace
    // the character's file with its defaults.
    if (m_characterId != 0)
        loadPart(*pPart, m_defaultConfigurations.back());
}

void TCharacterConfigurationManager::onPlayerCreatureLoaded(std::uint32_t playerCreatureId)
{
    saveConfiguration();
    if (playerCreatureId != m_characterId)
        loadConfigurationForCharacter(playerCreatureId);
}

void TCharacterConfigurationManager::onConfigurationChanged()
{
    m_changed = true;
    emit configurationChangedFromUserInput();
}

void TCharacterConfigurationManager::loadConfigurationForCharacter(std::uint32_t characterId)
{
    // The files are read as the saves asked for before leave them, this
    // session's and the one's before.
    waitUntilSaved();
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
        // A part whose name would leave the folder has no file.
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
    queueSave(nullptr);
}

void TCharacterConfigurationManager::waitUntilSaved()
{
    m_pWriter->waitUntilIdle();
}

void TCharacterConfigurationManager::writeConfiguration()
{
    QString failures;
    saveConfigurationAndTell([&failures](const QString &told) { failures = told; });
    waitUntilSaved();
    if (!failures.isEmpty())
        throw std::runtime_error(failures.toStdString());
}

void TCharacterConfigurationManager::saveConfigurationAndTell(
    std::function<void(const QString &failures)> told)
{
    const auto pFailures = std::make_shared<QStringList>();
    queueSave(pFailures);
    // After the save: the writer gives its answers in order.
    m_pWriter->run(
        [told, pFailures]() -> std::function<void()> {
            return [told, pFailures] { told(pFailures->join(QLatin1Char('\n'))); };
        },
        this);
}

namespace {

struct TPartFile {
    QString filePath;
    QJsonDocument document;
    bool keepUnreadable = false;
};

} // namespace

void TCharacterConfigurationManager::queueSave(const std::shared_ptr<QStringList> &pFailures)
{
    if (!m_changed || m_characterId == 0)
        return;
    std::vector<TPartFile> files;
    QStringList filePaths;
    for (const auto &pPart : m_parts) {
        const QString filePath = partFilePath(*pPart);
        files.push_back({ filePath, QJsonDocument(pPart->saveConfiguration()),
            m_unreadablePartFiles.erase(filePath) != 0 });
        filePaths.append(filePath);
    }
    m_changed = false;
    const QString directory = QString::number(m_characterId);
    // Each part replaces its file whole, but one after the other, not all as
    // one: the parts are read each on its own and keep their defaults without
    // a file, so a save stopped between two leaves every part as one of two
    // saves of a few milliseconds apart had it. A journal as the restore's
    // would cost every save of a character two more syncs.
    // The answer comes only while this manager lives.
    auto job = [this, pFileSystemHelper = m_pFileSystemHelper, directory, files,
                   pFailures]() -> std::function<void()> {
        QStringList failures;
        QStringList stillUnreadable;
        try {
            pFileSystemHelper->getCharacterDataDirectory(directory);
            for (const TPartFile &file : files) {
                try {
                    if (file.keepUnreadable)
                        keepUnreadableFile(*pFileSystemHelper->getFileSystemHelper(), file.filePath);
                    pFileSystemHelper->writeJsonFile(file.filePath, file.document);
                } catch (const std::runtime_error &error) {
                    failures.append(QString::fromUtf8(error.what()));
                    if (file.keepUnreadable)
                        stillUnreadable.append(file.filePath);
                }
            }
        } catch (const std::runtime_error &error) {
            failures.append(QString::fromUtf8(error.what()));
        }
        return
            [this, failures, stillUnreadable, pFailures] { onSaved(failures, stillUnreadable, pFailures); };
    };
    // A save that keeps an unreadable file first is never replaced by a
    // later one, which would write over the file without keeping it.
    const bool keepsUnreadableFile =
        std::any_of(files.begin(), files.end(), [](const TPartFile &file) { return file.keepUnreadable; });
    // While a backup is restored the parts wait as they are now: the session
    // may be over when the restore ends.
    m_pSettingsFilesHold->saveOrWait(filePaths,
        [pWriter = m_pWriter,
            key = m_pFileSystemHelper->getFilePath(shared::EDirectory::CHARACTER_DATA, directory), job,
            keepsUnreadableFile, pManager = QPointer(this)] {
            if (keepsUnreadableFile)
                pWriter->run(job, pManager.data());
            else
                pWriter->save(key, job, pManager.data());
        });
}

void TCharacterConfigurationManager::onSaved(const QStringList &failures, const QStringList &stillUnreadable,
    const std::shared_ptr<QStringList> &pFailures)
{
    if (failures.isEmpty())
        return;
    // Whatever could not be written is tried again at the next save.
    m_changed = true;
    for (const QString &filePath : stillUnreadable)
        m_unreadablePartFiles.insert(filePath);
    if (pFailures)
        pFailures->append(failures);
    else
        reportError(QStringLiteral("Error while writing character configuration. %1")
                        .arg(failures.join(QLatin1Char('\n'))));
}

bool TCharacterConfigurationManager::isPartFileUnreadable(const ICharacterConfigurationBase &part) const
{
    try {
        return m_unreadablePartFiles.count(partFilePath(part)) != 0;
    } catch (const std::runtime_error &) {
        return false;
    }
}

void TCharacterConfigurationManager::keepUnreadableFile(
    const ::shared::TFileSystemHelper &files, const QString &filePath)
{
    const QByteArray content = files.readFileIfExists(filePath);
    if (content.isEmpty())
        return;
    const QString keptPath = filePath + QStringLiteral(".unreadable-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    files.writeFile(keptPath, content);
    qWarning().noquote() << QStringLiteral("The unreadable character configuration '%1' was kept as '%2'.")
                                .arg(filePath, keptPath);
}

QString TCharacterConfigurationManager::partFilePath(const ICharacterConfigurationBase &part) const
{
    // Without the disk: the folder is made where the files are read and written.
    return m_pFileSystemHelper->getFilePath(shared::EDirectory::CHARACTER_DATA,
        QStringLiteral("%1/%2.json").arg(m_characterId).arg(part.getConfigurationName()));
}

void TCharacterConfigurationManager::reportError(const QString &text)
{
    qCritical().noquote() << text;
    emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
        input::TGameActionAddTextMessage::SystemChatMessageType, text,
        QColor(input::TGameActionAddTextMessage::ClientErrorColor)));
}

bool TCharacterConfigurationManager::isConfigurationLoaded() const
{
    return m_loaded;
}

std::shared_ptr<TSidebarOptions> TCharacterConfigurationManager::getSidebarOptions() const
{
    return getPart<TSidebarOptions>();
}

std::shared_ptr<TActionBarOptions> TCharacterConfigurationManager::getActionBarOptions() const
{
    return getPart<TActionBarOptions>();
}

} // namespace dravo::config
