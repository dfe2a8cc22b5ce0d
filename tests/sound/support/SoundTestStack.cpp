/*
 * Builds the chain of sound objects over a temporary folder of generated files and feeds it file
 * contents by hand in place of a download. Metadata signals lead to the sound manager, and the
 * manager's signals lead on to the players. Files the metadata asks for are noted by name, so a
 * test can hand them over later with deliverRequestedFiles or pass its own bytes with deliver.
 * Sounds are decoded in the background, and isDecoding tells when that has ended.
 * useWaveAudioDriver has to run before a stack is built.
 */
#include "support/SoundTestStack.h"

#include "StaticDataWriter.h"
#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/Eventually.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace soundtest {

namespace generatedsounds = dravo::assetgenerator::generatedsounds;
using namespace dravo::sound;

void useWaveAudioDriver(const QString &wavePath)
{
    // Kept for the life of the process: OpenAL Soft may read it at any first use.
    static QTemporaryFile configuration(QDir::temp().filePath(QStringLiteral("dravo-alsoft-XXXXXX.conf")));
    if (!configuration.open())
        throw std::runtime_error("cannot write the audio configuration");
    // The settings keep the mix measurable: a limiter would turn down loud passages and dither
    // would add noise, both changing the level ratios. The sample type must stay int16, as
    // TWaveRecording rejects other formats.
    configuration.write(QStringLiteral("[general]\n"
                                       "drivers = wave\n"
                                       "channels = mono\n"
                                       "sample-type = int16\n"
                                       "frequency = 44100\n"
                                       "output-limiter = false\n"
                                       "dither = false\n"
                                       "[wave]\n"
                                       "file = %1\n")
                            .arg(wavePath)
                            .toUtf8());
    // The file object stays open, so its buffer has to be written out before OpenAL Soft opens the
    // file by name.
    configuration.flush();
    qputenv("ALSOFT_CONF", QFile::encodeName(configuration.fileName()));
    // This variable takes precedence over the drivers entry of the configuration file, so a driver
    // chosen earlier in the environment is replaced too.
    qputenv("ALSOFT_DRIVERS", "wave");
}

TSoundEffectID soundIdOf(const char *fileName)
{
    const auto &files = generatedsounds::files();
    const auto file = std::find_if(
        files.begin(), files.end(), [fileName](const generatedsounds::TGeneratedSoundFile &candidate) {
            // Both names are plain character pointers. The wrapping compares their text, not their
            // addresses.
            return QLatin1String(candidate.fileName) == QLatin1String(fileName);
        });
    if (file == files.end())
        throw std::logic_error("no generated sound file of that name");
    return static_cast<TSoundEffectID>(file->soundID);
}

// Members are initialised in the order of their declaration, so the options exist before the
// configuration that takes them, and the temporary folder exists before the body writes into it.
TSoundTestStack::TSoundTestStack(const dravo::protobuf::sound::Sounds &sounds, const TSoundSettings &settings)
    : m_pOptions(std::make_shared<dravo::config::TClientOptions>())
    , m_pConfiguration(std::make_shared<TSoundConfiguration>(m_pOptions, settings))
    , m_pMetadata(std::make_shared<TSoundMetadataManager>(settings.ambienceStreamSingleSoundsDelayMultiplier))
{
    setSoundEngineInitialized(true);
    QDir(m_Base.path()).mkpath(QStringLiteral("sounds"));
    for (const generatedsounds::TGeneratedSoundFile &file : generatedsounds::files()) {
        QFile out(QDir(m_Base.path()).filePath(QStringLiteral("sounds/") + QLatin1String(file.fileName)));
        if (!out.open(QIODevice::WriteOnly) || out.write(dravo::assetgenerator::makeSoundFile(file)) < 0)
            throw std::runtime_error("cannot write a generated sound file");
    }
    auto pFiles = std::make_shared<dravo::assets::TAssetFileSystemHelper>(
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>()));
    m_pSoundManager = std::make_shared<TSoundManager>(m_pMetadata, pFiles);
    m_pPlayers = std::make_shared<TSoundPlayerManager>();
    // The connections are made before the metadata is loaded at the end, so that signals sent
    // during the load reach the manager and the list of requested files.
    QObject::connect(m_pMetadata.get(), &TSoundMetadataManager::metadataChanged, m_pSoundManager.get(),
        &TSoundManager::onSoundMetadataChanged);
    // Just the name is kept. deliverRequestedFiles generates the bytes again from it.
    QObject::connect(m_pMetadata.get(), &TSoundMetadataManager::newAssetDataToLoad,
        [this](const dravo::assets::TAsset &asset, bool) { m_RequestedFiles << asset.m_FileName; });
    QObject::connect(m_pSoundManager.get(), &TSoundManager::playableSoundsChanged, m_pPlayers.get(),
        &TSoundPlayerManager::onSoundManagerPlayableSoundsChanged);
    m_pMetadata->loadSoundMetadata(dravo::assetgenerator::serialize(sounds), dravo::assets::TAsset());
}

TSoundTestStack::~TSoundTestStack() = default;

// The name need not belong to a generated file: the audible tests pass tones of their own under
// the names in their catalogue.
void TSoundTestStack::deliver(const char *fileName, const QByteArray &bytes)
{
    m_pSoundManager->storeSoundFileData(
        dravo::assets::TAsset(dravo::assets::SOUND, QLatin1String(fileName)), bytes);
}

bool TSoundTestStack::isDecoding() const
{
    // Counts a file as busy only while its entry holds the loading state. A file without an entry,
    // with decoded data or in another state does not count, so false means that nothing is being
    // decoded, not that every sound can be played.
    for (const auto &file : m_pMetadata->getSoundFiles()) {
        const TSoundCacheEntry *pEntry = m_pSoundManager->findEntry(file.soundID);
        if (pEntry && std::holds_alternative<ESoundDataState>(pEntry->storedData) &&
            std::get<ESoundDataState>(pEntry->storedData) == SOUND_DATA_STATE_LOADING)
            return true;
    }
    return false;
}

void TSoundTestStack::deliverRequestedFiles()
{
    // Walks the generated files and picks the requested ones, so a requested name that was not
    // generated is passed over. The list is not cleared, and a second call delivers the same files
    // again.
    for (const generatedsounds::TGeneratedSoundFile &file : generatedsounds::files()) {
        if (m_RequestedFiles.contains(QLatin1String(file.fileName)))
            deliver(file.fileName, dravo::assetgenerator::makeSoundFile(file));
    }
    EXPECT_EVENTUALLY(!isDecoding());
}

} // namespace soundtest
