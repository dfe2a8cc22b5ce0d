#pragma once

class QByteArray;

namespace dravo::assets {

class TAsset;

// Takes the bytes of one sound file that the asset handler hands over; the
// sound subsystem implements it.
class ISoundFileConsumer {
public:
    virtual ~ISoundFileConsumer() = default;
    virtual void storeSoundFileData(const TAsset &asset, const QByteArray &bytes) = 0;
};

} // namespace dravo::assets
