#pragma once

class QByteArray;

namespace dravo::assets {

class TAsset;

// Takes the sound catalog's metadata that the asset handler hands over; the
// sound subsystem implements it.
class ISoundMetadataConsumer {
public:
    virtual ~ISoundMetadataConsumer() = default;
    virtual void loadSoundMetadata(const QByteArray &data, const TAsset &asset) = 0;
};

} // namespace dravo::assets
