#pragma once

#include "assets/catalog/TAsset.h"
#include "assets/consumers/ISoundMetadataConsumer.h"
#include "sound/metadata/TSoundFileMetadata.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <optional>
#include <vector>

namespace dravo::sound {

// The catalogue of sound files, read from the sounds asset. While reading it
// decides for every file how much of it stays in memory, from the sounds that
// refer to it, and asks for the files that must be held in memory.
class TSoundMetadataManager : public QObject, public assets::ISoundMetadataConsumer {
    Q_OBJECT

public:
    TSoundMetadataManager();
    ~TSoundMetadataManager() override;

    // Replaces the whole catalogue. Throws std::runtime_error when the bytes
    // are no sounds asset; the catalogue is left as it was then.
    void loadSoundMetadata(const QByteArray &data, const dravo::assets::TAsset &asset) override;
    virtual void updateSoundDataTypes();
    virtual std::optional<TSoundFileMetadata> findSoundByFileName(const QString &fileName) const;
    virtual std::optional<TSoundFileMetadata> findSound(TSoundEffectID soundID) const;

    const QHash<TSoundEffectID, TSoundFileMetadata> &getSoundFiles() const { return m_SoundFiles; }
    // In the catalogue's order.
    const std::vector<TAmbienceObjectStreamMetadata> &getAmbienceObjectStreams() const
    {
        return m_AmbienceObjectStreams;
    }
    void setMemoryPriority(TSoundEffectID soundID, std::int32_t priority);
    QString soundDescription(const TSoundFileMetadata &sound) const;

signals:
    void newAssetDataToLoad(dravo::assets::TAsset AssetToLoad, bool Prioritized);
    void metadataChanged();

private:
    QHash<TSoundEffectID, TSoundFileMetadata> m_SoundFiles;
    QHash<QString, TSoundEffectID> m_SoundIDsByFileName;
    std::vector<TAmbienceObjectStreamMetadata> m_AmbienceObjectStreams;
};

} // namespace dravo::sound
