/*
 * Moves sound data forward one form at a time, from file to bytes to samples to buffer, inside
 * jobs on Qt's global thread pool. Each job has a watcher owned by the pool object; when the job
 * ends, the watcher's handler emits the matching signal on that object's thread. Failures travel
 * as an empty optional or as an exception, and both reach the receiver as the unavailable state,
 * so a started job that ends while the pool object lives is reported.
 */
#include "sound/decompression/TSoundDecompressorThreadpool.h"

#include "sound/backend/SoundBackend.h"

#include <QDebug>
#include <QFile>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

#include <exception>
#include <memory>

namespace dravo::sound {

namespace {

using TIntermediateForm = TIntermediateSoundData::value_type;

std::optional<TIntermediateForm> readFile(const QFileInfo &file)
{
    QFile input(file.absoluteFilePath());
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A read error and an empty file both give no bytes here, and both count as failure.
    QByteArray bytes = input.readAll();
    if (bytes.isEmpty())
        return std::nullopt;
    return TIntermediateForm(std::move(bytes));
}

std::optional<TIntermediateForm> decode(const QByteArray &bytes)
{
    std::optional<TRawSoundSamples> samples = soundBackend().decode(bytes);
    if (!samples)
        return std::nullopt;
    return TIntermediateForm(std::move(*samples));
}

std::optional<TIntermediateForm> toBuffer(const TRawSoundSamples &samples)
{
    std::shared_ptr<const ISoundBuffer> pBuffer = soundBackend().createBuffer(samples);
    if (!pBuffer)
        return std::nullopt;
    return TIntermediateForm(TSoundBuffer(std::move(pBuffer)));
}

// Makes exactly one step. The variant index doubles as the form number, so the order of the
// alternatives must stay that of ESoundDataType. A buffer is the last form and has no next one.
std::optional<TIntermediateForm> nextForm(const TIntermediateForm &form)
{
    switch (form.index()) {
    case SOUND_DATA_TYPE_FILE:
        return readFile(std::get<QFileInfo>(form));
    case SOUND_DATA_TYPE_BYTES:
        return decode(std::get<QByteArray>(form));
    case SOUND_DATA_TYPE_RAW_SAMPLES:
        return toBuffer(std::get<TRawSoundSamples>(form));
    default:
        return std::nullopt;
    }
}

// A state has no counterpart among the intermediate forms and gives none, which the conversion
// passes through and runJob turns into unavailable.
TIntermediateSoundData intermediateOf(const TSoundData &data)
{
    switch (data.index()) {
    case SOUND_DATA_TYPE_FILE:
        return TIntermediateForm(std::get<QFileInfo>(data));
    case SOUND_DATA_TYPE_BYTES:
        return TIntermediateForm(std::get<QByteArray>(data));
    case SOUND_DATA_TYPE_RAW_SAMPLES:
        return TIntermediateForm(std::get<TRawSoundSamples>(data));
    default:
        return std::nullopt;
    }
}

template<typename TVariant, typename T>
struct THoldsAlternative;
// True when T is one of the variant's alternatives; resultOf needs the answer at compile time.
template<typename... TAlternatives, typename T>
struct THoldsAlternative<std::variant<TAlternatives...>, T>
    : std::bool_constant<(std::is_same_v<T, TAlternatives> || ...)> {
};

// Stored data never holds a buffer and a player never takes raw samples: such
// a result has nothing to offer its receiver.
template<typename TResult>
TResult resultOf(TIntermediateForm form)
{
    return std::visit(
        [](auto &&value) -> TResult {
            using T = std::decay_t<decltype(value)>;
            // The choice must be made at compile time: building a variant in place from a type it
            // does not list would not compile.
            if constexpr (THoldsAlternative<TResult, T>::value)
                return TResult(std::in_place_type<T>, std::move(value));
            else
                return TResult(SOUND_DATA_STATE_UNAVAILABLE);
        },
        std::move(form));
}

// Runs on a pool thread. The warning is given only when there was data to convert; a state as
// input ends as unavailable without one.
template<typename TResult>
TResult runJob(TSoundEffectID soundID, const TSoundData &data, ESoundDataType target)
{
    try {
        TIntermediateSoundData converted =
            TSoundDecompressorThreadpool::convertSoundDataTo(intermediateOf(data), target);
        if (!converted) {
            // Handing the unconverted input on would make players take bytes
            // that are no sound for a sound; the sound is unavailable instead.
            if (soundDataTypeOf(data))
                qWarning() << "Sound" << soundID << "could not be converted; it is unavailable";
            return TResult(SOUND_DATA_STATE_UNAVAILABLE);
        }
        return resultOf<TResult>(std::move(*converted));
    } catch (const std::exception &) {
        // QtConcurrent hands exceptions derived from QException to whoever asks for the result;
        // others would arrive there as QUnhandledException. Any standard exception is therefore
        // replaced by this one.
        throw TSoundConcurrentException();
    }
}

} // namespace

TSoundDecompressorThreadpool::TSoundDecompressorThreadpool()
{
    // The names are spelled with their namespace as in the signal signatures, because queued
    // connections look argument types up by name.
    qRegisterMetaType<TSoundEffectID>("dravo::sound::TSoundEffectID");
    qRegisterMetaType<TSoundData>("dravo::sound::TSoundData");
    qRegisterMetaType<TPlayableSoundData>("dravo::sound::TPlayableSoundData");
}

// The watchers are children of this object, so the search finds the jobs started here and no
// others from the global pool. Their results are no longer reported, since the finished signal
// needs the event loop.
TSoundDecompressorThreadpool::~TSoundDecompressorThreadpool()
{
    // A job still running when the program ends would use the audio library
    // while it is torn down, so none outlives the pool that started it.
    for (QFutureWatcherBase *pWatcher : findChildren<QFutureWatcherBase *>())
        pWatcher->waitForFinished();
}

TIntermediateSoundData TSoundDecompressorThreadpool::convertSoundDataTo(
    TIntermediateSoundData data, ESoundDataType target)
{
    // No data stays no data, and a form already at or past the target is returned untouched, never
    // converted back.
    if (!data || static_cast<int>(data->index()) >= static_cast<int>(target))
        return data;
    TIntermediateForm form = std::move(*data);
    // Each step raises the index by one, so the loop ends. A file (index 0) wanted as raw samples
    // (index 2) is read, then decoded, and stops there; if decoding fails, the bytes read so far
    // are dropped and none is returned.
    while (static_cast<int>(form.index()) < static_cast<int>(target)) {
        std::optional<TIntermediateForm> next = nextForm(form);
        if (!next)
            return std::nullopt;
        form = std::move(*next);
    }
    return form;
}

template<typename TResult, typename TSignal>
void TSoundDecompressorThreadpool::startJob(
    TSoundEffectID soundID, const TSoundData &data, ESoundDataType target, TSignal finished)
{
    auto *pWatcher = new QFutureWatcher<TResult>(this);
    // Connected before the future is set, since a job that ends quickly could otherwise finish
    // unnoticed.
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher, soundID, finished]() {
        // Starts as unavailable so that a job that threw still emits a result; without it the
        // receiver would wait in its loading state.
        TResult result(SOUND_DATA_STATE_UNAVAILABLE);
        try {
            result = pWatcher->result();
        } catch (const std::exception &) {
        }
        emit(this->*finished)(soundID, result);
        pWatcher->deleteLater();
    });
    // The job captures its own copy of the variant, so the caller may replace its stored data
    // while the job runs.
    pWatcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
        [soundID, data, target]() { return runJob<TResult>(soundID, data, target); }));
}

// Raw samples as target end as unavailable, because the playable variant cannot hold them.
void TSoundDecompressorThreadpool::convertToPlayableSoundData(
    TSoundEffectID soundID, const TSoundData &data, ESoundDataType target)
{
    startJob<TPlayableSoundData>(
        soundID, data, target, &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished);
}

// The same holds here for a sound buffer as target, which stored data cannot hold.
void TSoundDecompressorThreadpool::convertSoundData(
    TSoundEffectID soundID, const TSoundData &data, ESoundDataType target)
{
    startJob<TSoundData>(soundID, data, target, &TSoundDecompressorThreadpool::convertingSoundDataFinished);
}

} // namespace dravo::sound
