/*
 * Turns directory keys, file names and tile origins into paths below the client's folders, and
 * reads or writes the files there as JSON, images, text or bytes. The object holds two roots and a
 * shared lower-level helper; after construction only setSettingsBaseDirectory is declared able to
 * change them, the other methods being const even where they write or delete on disk. The public
 * methods are virtual, so a subclass can replace single operations and leave the others.
 */
#pragma once

#include "shared/dravofilesystemhelper/EDirectory.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <memory>

// Only declared here: a caller that takes a QJsonDocument by value, or looks into a returned
// QImage or QSettings, must include that class's header itself.
class QImage;
class QJsonDocument;
class QSettings;

namespace shared {
// These live in the global shared namespace. Inside dravo::shared a plain shared:: would find
// dravo::shared first, hence the leading :: in the signatures below.
class TCoordinate;
class TFileSystemHelper;
} // namespace shared

namespace dravo::shared {

// The base directory of an installation: one level above the executable's directory.
QDir applicationBaseDir();

// Knows where the client keeps its files: every directory resolves below one
// base directory and is made on first use. File operations are delegated to
// the shared file-system helper. File names are resolved only inside their
// directory, since many come from outside (server, user, archives); a name
// that would leave it is refused.
class TDravoFileSystemHelper {
public:
    TDravoFileSystemHelper(
        const QDir &baseDirectory, std::shared_ptr<::shared::TFileSystemHelper> pFileSystemHelper);
    virtual ~TDravoFileSystemHelper();

    virtual QString getSubdirectoryName(EDirectory directory) const;
    virtual QString getRootPath(EDirectory directory) const;
    virtual QDir getDirectory(EDirectory directory) const;
    virtual QString getDirectoryPath(EDirectory directory) const;
    virtual QString getFilePath(EDirectory directory, const QString &fileName) const;
    virtual QString getFilePathCreatingDirectory(EDirectory directory, const QString &fileName) const;
    virtual QDir getAssetsDirectory() const;
    virtual QDir getSoundsDirectory() const;
    virtual QDir getLogDirectory() const;
    virtual QDir getMinimapDirectory() const;
    virtual QDir getCacheDirectory() const;
    virtual QDir getScreenshotsDirectory() const;
    virtual QDir getCrashDumpDirectory() const;
    virtual QDir getThirdPartyLicencesDirectory() const;
    virtual QDir getStoreImagesDirectory() const;
    virtual QDir getCharacterDataDirectory(const QString &subdirectoryName) const;
    virtual void removeAllCrashDumps() const;
    virtual QString getOldestCrashDumpFilePath() const;
    virtual QString getCrashDumpAnnotationsFileName(const QString &dumpFilePath) const;
    virtual QString getCrashDumpSessionFileName(const QString &dumpFilePath) const;
    // The shared helper's method of this name returns an empty array when the file cannot be
    // opened, so a missing file and an empty one look the same; errors while reading still throw.
    virtual QByteArray readFileIfExists(const QString &filePath) const;
    virtual QByteArray readCrashDumpAnnotations(const QString &dumpFilePath) const;
    // The shared helper checks such names on the cleaned path: below /a/b the name c/../d gives
    // /a/b/d, while ../d gives /a/d, lacks the prefix /a/b/ and throws std::runtime_error.
    virtual QString getFilePathInDirectory(const QDir &directory, const QString &fileName) const;
    virtual QString getConfigurationFilePath(const QString &fileName) const;
    virtual QString getLogFilePath(const QString &fileName) const;
    virtual std::shared_ptr<QSettings> createConfigurationSettings() const;
    // There is no error flag here, unlike in the shared helper's readJsonFileAsQJsonDocument,
    // which logs malformed text and returns a null document; an empty file gives a null document
    // there too, without counting as an error.
    virtual QJsonDocument readJsonFile(const QString &filePath) const;
    virtual QJsonDocument readClientOptions() const;
    virtual QJsonDocument readTutorialClientOptions() const;
    virtual void writeJsonFile(const QString &filePath, const QJsonDocument &document) const;
    virtual void writeClientOptions(const QJsonDocument &document) const;
    // The result is a pointer because there may be no tile: the shared helper's readImageFile
    // gives an empty one for a file that is missing, too large or not decodable, so test it before
    // dereferencing.
    virtual std::shared_ptr<QImage> readMinimapColorTile(const ::shared::TCoordinate &tileOrigin) const;
    virtual std::shared_ptr<QImage> readMinimapWaypointCostTile(
        const ::shared::TCoordinate &tileOrigin) const;
    virtual void writeMinimapColorTile(const ::shared::TCoordinate &tileOrigin, const QImage &image) const;
    virtual void writeMinimapWaypointCostTile(
        const ::shared::TCoordinate &tileOrigin, const QImage &image) const;
    virtual QByteArray readMinimapMarkers() const;
    virtual void writeMinimapMarkers(const QByteArray &data) const;
    virtual QString appendToLogTextFile(const QString &name, const QString &text) const;
    virtual QJsonDocument readCompendiumJson() const;
    virtual void writeCompendiumJson(const QJsonDocument &document) const;
    virtual QJsonDocument readEventScheduleJson() const;
    virtual void writeEventScheduleJson(const QJsonDocument &document) const;
    virtual QJsonDocument readOnlineNumbersJson() const;
    virtual void writeOnlineNumbersJson(const QJsonDocument &document) const;
    virtual QJsonDocument readBoostedCreatureJson() const;
    virtual void writeBoostedCreatureJson(const QJsonDocument &document) const;
    // The text comes first and the path second, the reverse of writeJsonFile. Both are QString, so
    // swapped arguments compile.
    virtual void saveTextFile(const QString &text, const QString &filePath) const;
    virtual QJsonDocument readTutorialCatalog() const;
    virtual QJsonDocument readSoundCatalog() const;
    virtual void writeSystemSurvey(const QString &text) const;
    virtual QString getAllLicenseTexts() const;
    virtual QString getApplicationDirectoryPath() const;
    virtual QString getTranslationFileName() const;
    // Hands out shared ownership, so the helper can outlive this object.
    virtual std::shared_ptr<::shared::TFileSystemHelper> getFileSystemHelper() const;
    virtual void saveScreenshot(const QString &fileName, const QImage &image) const;
    virtual void openDirectoryInDesktop(const QDir &directory) const;
    virtual void clearTemporaryMinimapDirectory() const;
    // Moves the configuration and character-data directories below another
    // root; a QDir on an empty path moves them back below the base directory.
    // Must not run while another thread resolves those paths.
    virtual void setSettingsBaseDirectory(const QDir &directory);
    virtual QString readAssetsHash() const;
    virtual void checkBaseDirectory() const;
    virtual QString getMinimapColorTileFilePath(const ::shared::TCoordinate &tileOrigin) const;
    virtual QString getMinimapWaypointCostTileFilePath(const ::shared::TCoordinate &tileOrigin) const;
    virtual QString getMinimapMarkersFilePath() const;
    virtual QString getLogTextFilePath(const QString &name) const;
    virtual QString getCompendiumFilePath() const;
    virtual QString getScreenshotFilePath(const QString &fileName) const;
    virtual QString getEventScheduleFilePath() const;
    virtual QString getOnlineNumbersFilePath() const;
    virtual QString getBoostedCreatureFilePath() const;
    virtual QJsonDocument readJsonFileOrEmptyObject(const QString &filePath) const;

private:
    ::shared::TFileSystemHelper &helper() const;

    QDir m_baseDirectory;
    // Kept apart from m_baseDirectory so that the settings root can move and later return. No
    // mutex stands beside it, so a change during another thread's read would be a data race.
    QDir m_settingsBaseDirectory;
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
};

} // namespace dravo::shared
