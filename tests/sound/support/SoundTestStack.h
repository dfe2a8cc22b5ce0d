#pragma once

#include "SoundsWriter.h"
#include "assets/catalog/TAsset.h"
#include "config/clientoptions/TClientOptions.h"
#include "sound/configuration/TSoundConfiguration.h"
#include "sound/manager/TSoundManager.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/player/TSoundPlayerManager.h"

#include <QTemporaryDir>

#include <memory>

namespace soundtest {

// OpenAL Soft reads its configuration once, at its first use in a process:
// test programs play on its null driver, which plays and ends sources like a
// sound card, silently, unless one picks another before it makes any audio
// object. The wave driver writes the mix to the file, as 16-bit mono at
// 44.1 kHz; the file is complete once the last audio object is gone.
void useWaveAudioDriver(const QString &wavePath);

dravo::sound::TSoundEffectID soundIdOf(const char *fileName);

// The sound objects the client makes, over the generated catalogue and its
// sound files, which lie in the sounds folder of a temporary base.
class TSoundTestStack {
public:
    explicit TSoundTestStack(
        const dravo::protobuf::sound::Sounds &sounds = dravo::assetgenerator::makeSounds(),
        const dravo::sound::TSoundSettings &settings = dravo::sound::TSoundSettings());
    ~TSoundTestStack();

    // Hands the sound manager every file the catalogue asked for and waits
    // until the decoding jobs are done.
    void deliverRequestedFiles();
    // The bytes of a generated file as the asset loading delivers them.
    void deliver(const char *fileName, const QByteArray &bytes);
    bool isDecoding() const;

    QTemporaryDir m_Base;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions;
    std::shared_ptr<dravo::sound::TSoundConfiguration> m_pConfiguration;
    std::shared_ptr<dravo::sound::TSoundMetadataManager> m_pMetadata;
    std::shared_ptr<dravo::sound::TSoundManager> m_pSoundManager;
    std::shared_ptr<dravo::sound::TSoundPlayerManager> m_pPlayers;
    QStringList m_RequestedFiles;
};

} // namespace soundtest
