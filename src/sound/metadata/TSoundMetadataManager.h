#pragma once

#include "assets/catalog/TAsset.h"
#include "assets/consumers/ISoundMetadataConsumer.h"
#include "sound/metadata/TSoundFileMetadata.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <optional>

namespace dravo::sound {

// The catalogue of sounds, read from the sounds asset: sound files, numeric
// sound effects, ambience streams, ambience object streams and music
// templates. While reading it decides for every file how much of it stays in
// memory, from the entries that refer to it, and asks for the files that must
// be held in memory.
class TSoundMetadataManager : public QObject, public assets::ISoundMetadataConsumer {
    Q_OBJECT

public:
    // ambienceDelayMultiplier stretches the delays of the ambience streams'
    // occasional sounds.
    explicit TSoundMetadataManager(float ambienceDelayMultiplier = 2.0f);
    ~TSoundMetadataManager() override;

    // Replaces the whole catalogue. Throws std::runtime_error when the bytes
    // are no sounds asset; the catalogue is left as it was then.
    void loadSoundMetadata(const QByteArray &data, const dravo::assets::TAsset &asset) override;
    virtual void updateSoundDataTypes();
    // 0 / an empty text when no sound file has that name.
    virtual TSoundEffectID soundIdForFileName(const QString &fileName) const;
    virtual QString originalFileNameForFileName(const QString &fileName) const;
    virtual std::optional<TSoundFileMetadata> findSoundByFileName(const QString &fileName) const;
    virtual std::optional<TSoundFileMetadata> findSound(TSoundEffectID soundID) const;
    virtual std::optional<TNumericSoundEffectMetadata> findNumericSoundEffect(TSoundEffectID effectID) const;
    virtual std::optional<TAmbienceStreamMetadata> findAmbienceStream(TSoundEffectID streamID) const;
    virtual std::optional<TMusicTemplateMetadata> findMusicTemplate(TSoundEffectID templateID) const;
    virtual std::optional<TMusicTemplateMetadata> findTitleMusicTemplate() const;
    virtual std::optional<TAmbienceObjectStreamMetadata> findAmbienceObjectStream(
        TSoundEffectID streamID) const;

    const QHash<TSoundEffectID, TSoundFileMetadata> &getSoundFiles() const { return m_SoundFiles; }
    const QHash<TSoundEffectID, TAmbienceObjectStreamMetadata> &getAmbienceObjectStreams() const
    {
        return m_AmbienceObjectStreams;
    }
    // An unknown sound is left alone.
    void setMemoryPriority(TSoundEffectID soundID, std::int32_t priority);

    QString soundDescription(const TSoundFileMetadata &sound) const;
    QString soundDescription(TSoundEffectID soundID) const;
    QString numericSoundEffectDescription(TSoundEffectID effectID) const;

signals:
    void newAssetDataToLoad(dravo::assets::TAsset AssetToLoad, bool Prioritized);
    void metadataChanged();

private:
    float m_AmbienceDelayMultiplier;
    QHash<TSoundEffectID, TSoundFileMetadata> m_SoundFiles;
    QHash<QString, TSoundEffectID> m_SoundIDsByFileName;
    QHash<TSoundEffectID, TNumericSoundEffectMetadata> m_NumericSoundEffects;
    QHash<TSoundEffectID, TAmbienceStreamMetadata> m_AmbienceStreams;
    QHash<TSoundEffectID, TMusicTemplateMetadata> m_MusicTemplates;
    QHash<TSoundEffectID, TAmbienceObjectStreamMetadata> m_AmbienceObjectStreams;
};

} // namespace dravo::sound
