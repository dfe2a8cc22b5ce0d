/*
 * Turns the program's directories into paths and reads and writes the files in them. A table gives
 * each directory a root and a subdirectory name; getDirectoryPath() joins the two, getDirectory()
 * also creates the result, and the named accessors and file paths build on them. File contents
 * pass through the shared TFileSystemHelper, reached by helper(), while clean-ups work on QDir
 * directly. Paths are worked out anew on each call, so setSettingsBaseDirectory() takes effect for
 * later calls. Corrupt client options raise an exception, whereas corrupt catalogues and cache
 * files count as empty objects.
 */
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"

#include "shared/dravofilesystemhelper/MinimapFileNames.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QSettings>
#include <QUrl>

#include <array>
#include <stdexcept>

namespace dravo::shared {

namespace {

// The starting point of a directory's path. Only SETTINGS_BASE follows setSettingsBaseDirectory();
// BASE stays as given to the constructor.
enum class ERoot {
    BASE,
    SETTINGS_BASE,
    APPLICATION,
    // A path inside the Qt resources, which are read-only.
    TUTORIAL_RESOURCES,
};

// An empty subdirectory name means that the root itself is the directory.
struct DirectoryEntry {
    EDirectory directory;
    const char *subdirectoryName;
    ERoot root;
};

// A row's position must equal its enumeration value, as findEntry() uses the value as the index:
// CACHE is 3 and stands at index 3. A new directory needs its row at the matching place and a
// larger array size.
constexpr std::array<DirectoryEntry, 15> s_directories { {
    { EDirectory::ASSETS, "assets", ERoot::BASE },
    { EDirectory::MINIMAP, "minimap", ERoot::BASE },
    { EDirectory::TEMPORARY_MINIMAP, "tempminimap", ERoot::BASE },
    { EDirectory::CACHE, "cache", ERoot::BASE },
    { EDirectory::CONFIGURATION, "conf", ERoot::SETTINGS_BASE },
    { EDirectory::LOG, "log", ERoot::BASE },
    { EDirectory::CRASH_DUMP, "crashdump", ERoot::BASE },
    { EDirectory::STORE_IMAGES, "storeimages", ERoot::BASE },
    { EDirectory::THIRD_PARTY_LICENCES, "3rdpartylicences", ERoot::BASE },
    { EDirectory::ANGLE_V1, "angle_v1", ERoot::APPLICATION },
    { EDirectory::ANGLE_CURRENT, "angle_current", ERoot::APPLICATION },
    { EDirectory::CHARACTER_DATA, "characterdata", ERoot::SETTINGS_BASE },
    { EDirectory::SCREENSHOTS, "screenshots", ERoot::BASE },
    { EDirectory::TUTORIAL, "", ERoot::TUTORIAL_RESOURCES },
    { EDirectory::SOUNDS, "sounds", ERoot::BASE },
} };

// Evaluated at compile time, so swapped or misplaced rows stop the build. It looks at the rows
// that exist; an enumeration value beyond them is handled by findEntry().
constexpr bool entriesFollowEnumeration()
{
    for (std::size_t index = 0; index < s_directories.size(); ++index) {
        if (static_cast<std::size_t>(s_directories[index].directory) != index)
            return false;
    }
    return true;
}
static_assert(entriesFollowEnumeration(), "the table is indexed by EDirectory");

// A value outside the enumeration has no entry.
const DirectoryEntry *findEntry(EDirectory directory)
{
    // A negative value turns into a huge unsigned one, so the single comparison below covers both
    // ends of the range.
    const auto index = static_cast<std::size_t>(directory);
    if (index >= s_directories.size())
        return nullptr;
    return &s_directories[index];
}

// Names both the player's options in the configuration directory and the tutorial's options in the
// resources.
const QString s_clientOptionsFileName = QStringLiteral("clientoptions.json");
const QString s_configurationFileName = QStringLiteral("config.ini");

} // namespace

// The parent of the executable's directory: /opt/client/bin gives /opt/client.
QDir applicationBaseDir()
{
    QDir directory(QCoreApplication::applicationDirPath());
    directory.cdUp();
    return directory;
}

TDravoFileSystemHelper::TDravoFileSystemHelper(
    const QDir &baseDirectory, std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper)
    : m_baseDirectory(baseDirectory)
    , m_settingsBaseDirectory(baseDirectory)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    // Throws std::invalid_argument out of the constructor when the directory is missing. Without a
    // file helper the check is skipped, and the first call that needs the helper throws instead.
    checkBaseDirectory();
}

TDravoFileSystemHelper::~TDravoFileSystemHelper() = default;

QString TDravoFileSystemHelper::getSubdirectoryName(EDirectory directory) const
{
    const DirectoryEntry *pEntry = findEntry(directory);
    return pEntry ? QString::fromLatin1(pEntry->subdirectoryName) : QString();
}

// Gives an empty string for a value outside the table, as getSubdirectoryName() does.
QString TDravoFileSystemHelper::getRootPath(EDirectory directory) const
{
    const DirectoryEntry *pEntry = findEntry(directory);
    if (!pEntry)
        return QString();
    switch (pEntry->root) {
    case ERoot::BASE:
        return m_baseDirectory.path();
    case ERoot::SETTINGS_BASE:
        return m_settingsBaseDirectory.path();
    case ERoot::APPLICATION:
        return QCoreApplication::applicationDirPath();
    case ERoot::TUTORIAL_RESOURCES:
        return QStringLiteral(":/tutorial");
    }
    return QString();
}

// Asking for a directory has a side effect: it is created when missing. Use getDirectoryPath()
// where that is not wanted.
QDir TDravoFileSystemHelper::getDirectory(EDirectory directory) const
{
    return helper().getOrCreateDirectory(getDirectoryPath(directory));
}

// With the base /data, SOUNDS gives /data/sounds; TUTORIAL has no subdirectory name and gives
// :/tutorial unchanged.
QString TDravoFileSystemHelper::getDirectoryPath(EDirectory directory) const
{
    const QString root = getRootPath(directory);
    const QString name = getSubdirectoryName(directory);
    return name.isEmpty() ? root : helper().joinPaths({ root, name });
}

// Leaves the disk as it is, which the tutorial directory needs because nothing can be created in
// the resources.
QString TDravoFileSystemHelper::getFilePath(EDirectory directory, const QString &fileName) const
{
    return helper().getFilePathInsideDirectory(QDir(getDirectoryPath(directory)), fileName);
}

QString TDravoFileSystemHelper::getFilePathCreatingDirectory(
    EDirectory directory, const QString &fileName) const
{
    return helper().getFilePathInsideDirectory(getDirectory(directory), fileName);
}

// Like the named accessors that follow, this goes through getDirectory() and so creates the
// directory on first use.
QDir TDravoFileSystemHelper::getAssetsDirectory() const
{
    return getDirectory(EDirectory::ASSETS);
}

QDir TDravoFileSystemHelper::getSoundsDirectory() const
{
    return getDirectory(EDirectory::SOUNDS);
}

QDir TDravoFileSystemHelper::getLogDirectory() const
{
    return getDirectory(EDirectory::LOG);
}

QDir TDravoFileSystemHelper::getMinimapDirectory() const
{
    return getDirectory(EDirectory::MINIMAP);
}

QDir TDravoFileSystemHelper::getCacheDirectory() const
{
    return getDirectory(EDirectory::CACHE);
}

QDir TDravoFileSystemHelper::getScreenshotsDirectory() const
{
    return getDirectory(EDirectory::SCREENSHOTS);
}

QDir TDravoFileSystemHelper::getCrashDumpDirectory() const
{
    return getDirectory(EDirectory::CRASH_DUMP);
}

QDir TDravoFileSystemHelper::getThirdPartyLicencesDirectory() const
{
    return getDirectory(EDirectory::THIRD_PARTY_LICENCES);
}

QDir TDravoFileSystemHelper::getStoreImagesDirectory() const
{
    return getDirectory(EDirectory::STORE_IMAGES);
}

// Works in two steps: building the path creates the character data directory, then the
// subdirectory inside it is created.
QDir TDravoFileSystemHelper::getCharacterDataDirectory(const QString &subdirectoryName) const
{
    return helper().getOrCreateDirectory(
        getFilePathCreatingDirectory(EDirectory::CHARACTER_DATA, subdirectoryName));
}

void TDravoFileSystemHelper::removeAllCrashDumps() const
{
    QDir directory = getCrashDumpDirectory();
    // A filter has to match the whole name, so *.dmp does not cover x.dmp.json or x.dmp.session;
    // the companion files need patterns of their own. Other files in the directory are left alone.
    directory.setNameFilters(
        { QStringLiteral("*.dmp"), QStringLiteral("*.dmp.json"), QStringLiteral("*.dmp.session") });
    directory.setFilter(QDir::Files);
    directory.setSorting(QDir::NoSort);
    // A file that cannot be removed now is tried again on the next clean-up.
    for (const QString &name : directory.entryList())
        directory.remove(name);
}

// Returns an empty string when no dump is stored. Companion files are not listed, as their names
// do not end in .dmp.
QString TDravoFileSystemHelper::getOldestCrashDumpFilePath() const
{
    QDir directory = getDirectory(EDirectory::CRASH_DUMP);
    // QDir::Time puts the newest modification first; Reversed turns this round, so first() is the
    // oldest.
    const QStringList dumps =
        directory.entryList({ QStringLiteral("*.dmp") }, QDir::Files, QDir::Time | QDir::Reversed);
    if (dumps.isEmpty())
        return QString();
    return helper().joinPaths({ directory.absolutePath(), dumps.first() });
}

// Appends to the full name instead of replacing the extension: a.dmp gives a.dmp.json.
// removeAllCrashDumps() finds the file by this ending, so both must change together.
QString TDravoFileSystemHelper::getCrashDumpAnnotationsFileName(const QString &dumpFilePath) const
{
    return QFileInfo(dumpFilePath).fileName() + QStringLiteral(".json");
}

// Tied to the *.dmp.session filter of removeAllCrashDumps() in the same way.
QString TDravoFileSystemHelper::getCrashDumpSessionFileName(const QString &dumpFilePath) const
{
    return QFileInfo(dumpFilePath).fileName() + QStringLiteral(".session");
}

QByteArray TDravoFileSystemHelper::readFileIfExists(const QString &filePath) const
{
    return helper().readFileIfExists(filePath);
}

QByteArray TDravoFileSystemHelper::readCrashDumpAnnotations(const QString &dumpFilePath) const
{
    // Always the crash-dump directory, whatever directory the dump path names.
    return helper().readFileIfExists(
        getFilePathCreatingDirectory(EDirectory::CRASH_DUMP, getCrashDumpAnnotationsFileName(dumpFilePath)));
}

QString TDravoFileSystemHelper::getFilePathInDirectory(const QDir &directory, const QString &fileName) const
{
    // Only std::runtime_error is held back. The std::logic_error that helper() throws without a
    // file helper is no runtime_error and still reaches the caller.
    try {
        helper().getOrCreateDirectory(directory.path());
    } catch (const std::runtime_error &) {
        // The caller learns about an unusable directory when it opens the file.
    }
    return helper().getFilePathInsideDirectory(directory, fileName);
}

QString TDravoFileSystemHelper::getConfigurationFilePath(const QString &fileName) const
{
    // Takes the plain path, not getDirectory(), so that the creation happens inside the try block
    // of getFilePathInDirectory() and a failure there does not stop the caller from getting a
    // path.
    return getFilePathInDirectory(QDir(getDirectoryPath(EDirectory::CONFIGURATION)), fileName);
}

QString TDravoFileSystemHelper::getLogFilePath(const QString &fileName) const
{
    return getFilePathCreatingDirectory(EDirectory::LOG, fileName);
}

// Prefers the player's config.ini; as long as that file does not exist, the settings come from the
// default built into the resources.
std::shared_ptr<QSettings> TDravoFileSystemHelper::createConfigurationSettings() const
{
    const QString filePath = getConfigurationFilePath(s_configurationFileName);
    if (helper().fileExists(filePath))
        return helper().createSettings(filePath);
    return helper().createSettings(QStringLiteral(":/conf/") + s_configurationFileName);
}

// For files whose damage must not go unnoticed: a parse error becomes a std::runtime_error naming
// the file. readJsonFileOrEmptyObject() is the lenient counterpart.
QJsonDocument TDravoFileSystemHelper::readJsonFile(const QString &filePath) const
{
    bool parseError = false;
    QJsonDocument document = helper().readJsonFileAsQJsonDocument(filePath, parseError);
    if (parseError)
        throw std::runtime_error(
            QStringLiteral("Unable to load '%1', file might be corrupted").arg(filePath).toStdString());
    return document;
}

QJsonDocument TDravoFileSystemHelper::readClientOptions() const
{
    return readJsonFile(getConfigurationFilePath(s_clientOptionsFileName));
}

QJsonDocument TDravoFileSystemHelper::readTutorialClientOptions() const
{
    // Uses getFilePath() because the creating variant would try to make a directory in the
    // resources.
    return readJsonFile(getFilePath(EDirectory::TUTORIAL, s_clientOptionsFileName));
}

void TDravoFileSystemHelper::writeJsonFile(const QString &filePath, const QJsonDocument &document) const
{
    helper().writeFile(filePath, document.toJson(QJsonDocument::Indented));
}

void TDravoFileSystemHelper::writeClientOptions(const QJsonDocument &document) const
{
    writeJsonFile(getConfigurationFilePath(s_clientOptionsFileName), document);
}

// Even reading a tile creates the minimap directory when it is missing, since the path comes from
// getFilePathCreatingDirectory().
std::shared_ptr<QImage> TDravoFileSystemHelper::readMinimapColorTile(
    const ::shared::TCoordinate &tileOrigin) const
{
    return helper().readImageFile(getMinimapColorTileFilePath(tileOrigin), "PNG");
}

std::shared_ptr<QImage> TDravoFileSystemHelper::readMinimapWaypointCostTile(
    const ::shared::TCoordinate &tileOrigin) const
{
    return helper().readImageFile(getMinimapWaypointCostTileFilePath(tileOrigin), "PNG");
}

void TDravoFileSystemHelper::writeMinimapColorTile(
    const ::shared::TCoordinate &tileOrigin, const QImage &image) const
{
    helper().writeImageFile(image, getMinimapColorTileFilePath(tileOrigin), "PNG");
}

void TDravoFileSystemHelper::writeMinimapWaypointCostTile(
    const ::shared::TCoordinate &tileOrigin, const QImage &image) const
{
    helper().writeImageFile(image, getMinimapWaypointCostTileFilePath(tileOrigin), "PNG");
}

QByteArray TDravoFileSystemHelper::readMinimapMarkers() const
{
    return helper().readFileIfExists(getMinimapMarkersFilePath());
}

void TDravoFileSystemHelper::writeMinimapMarkers(const QByteArray &data) const
{
    helper().writeFile(getMinimapMarkersFilePath(), data);
}

// Returns the path written to, so the caller can name the file without building the path again.
QString TDravoFileSystemHelper::appendToLogTextFile(const QString &name, const QString &text) const
{
    const QString filePath = getLogTextFilePath(name);
    helper().appendTextFile(filePath, text);
    return filePath;
}

// Reader and writer take the path from the same private method, which keeps them on one file; the
// other cache files below follow this pattern.
QJsonDocument TDravoFileSystemHelper::readCompendiumJson() const
{
    return readJsonFileOrEmptyObject(getCompendiumFilePath());
}

void TDravoFileSystemHelper::writeCompendiumJson(const QJsonDocument &document) const
{
    writeJsonFile(getCompendiumFilePath(), document);
}

QJsonDocument TDravoFileSystemHelper::readEventScheduleJson() const
{
    return readJsonFileOrEmptyObject(getEventScheduleFilePath());
}

void TDravoFileSystemHelper::writeEventScheduleJson(const QJsonDocument &document) const
{
    writeJsonFile(getEventScheduleFilePath(), document);
}

QJsonDocument TDravoFileSystemHelper::readOnlineNumbersJson() const
{
    return readJsonFileOrEmptyObject(getOnlineNumbersFilePath());
}

void TDravoFileSystemHelper::writeOnlineNumbersJson(const QJsonDocument &document) const
{
    writeJsonFile(getOnlineNumbersFilePath(), document);
}

QJsonDocument TDravoFileSystemHelper::readBoostedCreatureJson() const
{
    return readJsonFileOrEmptyObject(getBoostedCreatureFilePath());
}

void TDravoFileSystemHelper::writeBoostedCreatureJson(const QJsonDocument &document) const
{
    writeJsonFile(getBoostedCreatureFilePath(), document);
}

void TDravoFileSystemHelper::saveTextFile(const QString &text, const QString &filePath) const
{
    helper().writeTextFile(filePath, text);
}

QJsonDocument TDravoFileSystemHelper::readTutorialCatalog() const
{
    return readJsonFileOrEmptyObject(QStringLiteral(":/tutorial/tutorial-catalog.json"));
}

QJsonDocument TDravoFileSystemHelper::readSoundCatalog() const
{
    return readJsonFileOrEmptyObject(
        getFilePathCreatingDirectory(EDirectory::ASSETS, QStringLiteral("catalog-sound.json")));
}

void TDravoFileSystemHelper::writeSystemSurvey(const QString &text) const
{
    helper().writeTextFile(
        helper().joinPaths({ getLogDirectory().absolutePath(), QStringLiteral("systemsurvey.txt") }), text);
}

// Joins the files in the order they are visited, with a blank line between them: A and B give A,
// an empty line, B. A file that cannot be read still adds an empty entry.
QString TDravoFileSystemHelper::getAllLicenseTexts() const
{
    QStringList texts;
    // The lambda fills the local list by reference, so this relies on the callbacks being finished
    // when forEachLocalFile() returns.
    helper().forEachLocalFile(getThirdPartyLicencesDirectory().absolutePath(),
        [this, &texts](const ::shared::TLocalFileInfo &file) {
            const QByteArray content = helper().readFileIfExists(file.m_filePath);
            texts << (content.isNull() ? QString() : QString::fromUtf8(content));
        });
    return texts.join(QStringLiteral("\n\n"));
}

QString TDravoFileSystemHelper::getApplicationDirectoryPath() const
{
    return QCoreApplication::applicationDirPath();
}

QString TDravoFileSystemHelper::getTranslationFileName() const
{
    return QStringLiteral("client.en");
}

// Hands out the pointer unchecked, so it can be null where helper() would throw.
std::shared_ptr<::shared::TFileSystemHelper> TDravoFileSystemHelper::getFileSystemHelper() const
{
    return m_pFileSystemHelper;
}

void TDravoFileSystemHelper::saveScreenshot(const QString &fileName, const QImage &image) const
{
    // The format is named explicitly instead of being left to the ending of the file name.
    helper().writeImageFile(image, getScreenshotFilePath(fileName), "PNG");
}

void TDravoFileSystemHelper::openDirectoryInDesktop(const QDir &directory) const
{
    // fromLocalFile() escapes characters such as # that would otherwise have a meaning in a URL.
    QDesktopServices::openUrl(QUrl::fromLocalFile(directory.path()));
}

// Removes only the file types that minimap tiles and markers use; the directory itself stays, and
// is created if it was missing.
void TDravoFileSystemHelper::clearTemporaryMinimapDirectory() const
{
    QDir directory = getDirectory(EDirectory::TEMPORARY_MINIMAP);
    for (const QString &name :
        directory.entryList({ QStringLiteral("*.png"), QStringLiteral("*.bin") }, QDir::Files))
        directory.remove(name);
}

void TDravoFileSystemHelper::setSettingsBaseDirectory(const QDir &directory)
{
    // QDir(QString()) means the current directory, and here it serves as the value for "not set":
    // passing it returns to the base directory.
    m_settingsBaseDirectory = directory == QDir(QString()) ? m_baseDirectory : directory;
}

QString TDravoFileSystemHelper::readAssetsHash() const
{
    // The base directory is the application's base directory in the client;
    // tests give each helper a directory of its own.
    const QByteArray content =
        helper().readFile(m_baseDirectory.absoluteFilePath(QStringLiteral("assets.json.sha256")));
    // Cuts at the first zero byte before trimming, since trimmed() does not remove zero bytes:
    // "ab12", a line break and two zero bytes give "ab12".
    const int end = content.indexOf('\0');
    return QString::fromUtf8(end < 0 ? content : content.left(end)).trimmed();
}

void TDravoFileSystemHelper::checkBaseDirectory() const
{
    if (m_pFileSystemHelper && !m_pFileSystemHelper->directoryExists(m_baseDirectory.path()))
        throw std::invalid_argument(QStringLiteral("base directory '%1' does not exist")
                                        .arg(m_baseDirectory.path())
                                        .toLocal8Bit()
                                        .toStdString());
}

// The tile path methods are shared by reading and writing, so both sides agree on name and
// directory.
QString TDravoFileSystemHelper::getMinimapColorTileFilePath(const ::shared::TCoordinate &tileOrigin) const
{
    return getFilePathCreatingDirectory(EDirectory::MINIMAP, minimap::minimapColorFileName(tileOrigin));
}

QString TDravoFileSystemHelper::getMinimapWaypointCostTileFilePath(
    const ::shared::TCoordinate &tileOrigin) const
{
    return getFilePathCreatingDirectory(
        EDirectory::MINIMAP, minimap::minimapWaypointCostFileName(tileOrigin));
}

QString TDravoFileSystemHelper::getMinimapMarkersFilePath() const
{
    return getFilePathCreatingDirectory(EDirectory::MINIMAP, minimap::minimapMarkersFileName());
}

// Expects the name without its ending: "survey" leads to survey.txt in the log directory.
QString TDravoFileSystemHelper::getLogTextFilePath(const QString &name) const
{
    return getFilePathCreatingDirectory(EDirectory::LOG, QStringLiteral("%1.txt").arg(name));
}

QString TDravoFileSystemHelper::getCompendiumFilePath() const
{
    return getFilePathCreatingDirectory(EDirectory::CACHE, QStringLiteral("compendium.json"));
}

QString TDravoFileSystemHelper::getScreenshotFilePath(const QString &fileName) const
{
    return getFilePathCreatingDirectory(EDirectory::SCREENSHOTS, fileName);
}

QString TDravoFileSystemHelper::getEventScheduleFilePath() const
{
    return getFilePathCreatingDirectory(EDirectory::CACHE, QStringLiteral("eventschedule.json"));
}

QString TDravoFileSystemHelper::getOnlineNumbersFilePath() const
{
    return getFilePathCreatingDirectory(EDirectory::CACHE, QStringLiteral("onlinenumbers.json"));
}

QString TDravoFileSystemHelper::getBoostedCreatureFilePath() const
{
    return getFilePathCreatingDirectory(EDirectory::CACHE, QStringLiteral("boostedcreature.json"));
}

QJsonDocument TDravoFileSystemHelper::readJsonFileOrEmptyObject(const QString &filePath) const
{
    bool parseError = false;
    QJsonDocument document = helper().readJsonFileAsQJsonDocument(filePath, parseError);
    // A valid document holding an empty object, not a null document, so callers can read it as an
    // object and find no entries.
    if (parseError)
        return QJsonDocument::fromJson("{}");
    return document;
}

::shared::TFileSystemHelper &TDravoFileSystemHelper::helper() const
{
    // Access to file operations goes through this check, so a helper built without a file helper
    // fails with a clear exception instead of a null dereference.
    if (!m_pFileSystemHelper)
        throw std::logic_error("m_pFileSystemHelper was not initialized yet");
    return *m_pFileSystemHelper;
}

} // namespace dravo::shared
