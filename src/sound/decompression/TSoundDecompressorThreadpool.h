#pragma once

#include "sound/data/SoundData.h"
#include "sound/metadata/TSoundFileMetadata.h"

#include <QException>
#include <QObject>

namespace dravo::sound {

// What a conversion job stores in its future when it fails on the way.
class TSoundConcurrentException : public QException {
public:
    void raise() const override { throw *this; }
    TSoundConcurrentException *clone() const override { return new TSoundConcurrentException(*this); }
};

// Converts sound data from one form into a later one (file, encoded bytes,
// decoded samples, sound buffer) on Qt's global thread pool and reports each
// result on the thread of the pool object, with the sound's id.
class TSoundDecompressorThreadpool : public QObject {
    Q_OBJECT

public:
    TSoundDecompressorThreadpool();
    ~TSoundDecompressorThreadpool() override;

    virtual void convertToPlayableSoundData(
        TSoundEffectID soundID, const TSoundData &data, ESoundDataType target);
    virtual void convertSoundData(TSoundEffectID soundID, const TSoundData &data, ESoundDataType target);

    // The conversion itself, for any thread. A form at or after the target
    // comes back as it is; a step that fails (an unreadable file, bytes that
    // are no sound, refused samples) gives none.
    static TIntermediateSoundData convertSoundDataTo(TIntermediateSoundData data, ESoundDataType target);

signals:
    void convertingToPlayableSoundDataFinished(
        dravo::sound::TSoundEffectID SoundID, dravo::sound::TPlayableSoundData PlayableSoundData);
    void convertingSoundDataFinished(
        dravo::sound::TSoundEffectID SoundID, dravo::sound::TSoundData ProcessedSoundData);

private:
    template<typename TResult, typename TSignal>
    void startJob(TSoundEffectID soundID, const TSoundData &data, ESoundDataType target, TSignal finished);
};

} // namespace dravo::sound
