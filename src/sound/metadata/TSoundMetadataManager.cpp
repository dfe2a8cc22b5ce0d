/*
 * Turns the bytes of the sounds asset into tables keyed by 16-bit ids, and works out for each
 * sound file the form in which it is stored and played. Loading runs in a fixed order: the file
 * table is filled first, then the entries that refer to files write priorities into it, then
 * updateSoundDataTypes turns the priorities into data types. Signals go out after that, first the
 * change itself and then the requests for files to be held in memory. The find methods return
 * copies, so a result outlives the next load.
 */
#include "sound/metadata/TSoundMetadataManager.h"

#include "sounds.pb.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QStringList>

#include <stdexcept>

namespace dravo::sound {

namespace {

Q_LOGGING_CATEGORY(soundCategory, "sound")

namespace pb = dravo::protobuf::sound;

// Who refers to a sound decides how much of it stays in memory; a later kind
// of reference overrides an earlier one.
enum EMemoryPriority : std::int32_t {
    // The numbers are labels and not ranks, because the last write wins. A sound used by a numeric
    // effect gets 6 and, if a music template also names it, ends at 1, since music templates are
    // read later.
    UNREFERENCED = 0,
    MUSIC = 1,
    AMBIENCE_LOOP = 2,
    AMBIENCE_SINGLE_SOUND = 3,
    AMBIENCE_OBJECT_LOOP = 4,
    CREATURE_NOISE = 5,
    NUMERIC_EFFECT = 6,
};

// Keeps the low 16 bits, so 65537 becomes 1. References and table keys are both cut this way, so
// they still match each other.
TSoundEffectID idOf(std::uint32_t id)
{
    return static_cast<TSoundEffectID>(id & 0xFFFF);
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The sound files lie in one folder; a name that leaves it is refused.
bool isPlainFileName(const QString &fileName)
{
    return !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')) &&
        !fileName.contains(QLatin1String(".."));
}

TNumericSoundEffectSounds soundsOf(const pb::NumericSoundEffect &effect)
{
    if (effect.has_simple_sound_effect())
        return idOf(effect.simple_sound_effect().sound_id());
    std::vector<TSoundEffectID> sounds;
    for (const std::uint32_t soundID : effect.random_sound_effect().random_sound_id())
        sounds.push_back(idOf(soundID));
    return sounds;
}

std::vector<TSoundEffectID> soundListOf(const TNumericSoundEffectSounds &sounds)
{
    if (const auto *pSound = std::get_if<TSoundEffectID>(&sounds))
        return { *pSound };
    if (const auto *pSounds = std::get_if<std::vector<TSoundEffectID>>(&sounds))
        return *pSounds;
    return {};
}

// A range the asset leaves out means "always 1". An empty pitch range would
// ask for pitch 0, which the audio library refuses; it also means 1.
void readRange(bool present, const pb::MinMaxFloat &range, float emptyValue, float &min, float &max)
{
    if (!present)
        return;
    // Each bound falls back by itself: a volume range that only gives a maximum of 0.5 becomes 0
    // to 0.5, and a pitch range without bounds becomes 1 to 1.
    min = range.has_min() ? range.min() : emptyValue;
    max = range.has_max() ? range.max() : emptyValue;
}

template<typename T>
std::optional<T> lookUp(const QHash<TSoundEffectID, T> &table, TSoundEffectID id)
{
    const auto found = table.constFind(id);
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace

TSoundMetadataManager::TSoundMetadataManager(float ambienceDelayMultiplier)
    : m_AmbienceDelayMultiplier(ambienceDelayMultiplier)
{
}

TSoundMetadataManager::~TSoundMetadataManager() = default;

void TSoundMetadataManager::loadSoundMetadata(const QByteArray &data, const assets::TAsset &)
{
    // Parsed into a local message before any table is touched, so the throw below leaves the
    // previous catalogue whole.
    pb::Sounds sounds;
    // A catalogue cut short would leave sounds without the priority that keeps
    // them in memory; it is refused as a whole.
    if (!sounds.ParseFromArray(data.constData(), data.size()))
        throw std::runtime_error("Invalid sound metadata.");

    // setMemoryPriority ignores ids missing from this table, so it must be filled before the
    // sections below are read. Fresh entries also start at priority 0, which drops what an earlier
    // load had assigned.
    m_SoundFiles.clear();
    for (const pb::Sound &sound : sounds.sound()) {
        TSoundFileMetadata metadata;
        metadata.soundID = idOf(sound.id());
        metadata.fileName = fromUtf8(sound.filename());
        metadata.originalFileName = fromUtf8(sound.original_filename());
        if (!isPlainFileName(metadata.fileName)) {
            qWarning() << "Refused sound" << metadata.soundID << "with the file name" << metadata.fileName;
            continue;
        }
        m_SoundFiles.insert(metadata.soundID, metadata);
    }
    // Every sound file that arrives is looked up by its name.
    m_SoundIDsByFileName.clear();
    // Built from the finished table, so a file entry replaced by a later one with the same id
    // leaves no name behind. qAsConst keeps the loop from detaching the hash.
    for (const TSoundFileMetadata &sound : qAsConst(m_SoundFiles))
        m_SoundIDsByFileName.insert(sound.fileName, sound.soundID);

    m_NumericSoundEffects.clear();
    for (const pb::NumericSoundEffect &effect : sounds.numeric_sound_effect()) {
        if (!effect.has_simple_sound_effect() && !effect.has_random_sound_effect())
            continue;
        TNumericSoundEffectMetadata metadata;
        metadata.numericSoundEffectID = idOf(effect.id());
        metadata.soundIDs = soundsOf(effect);
        metadata.numericSoundType = static_cast<ENumericSoundType>(effect.numeric_sound_type());
        readRange(
            effect.has_random_pitch(), effect.random_pitch(), 1.0f, metadata.pitchMin, metadata.pitchMax);
        readRange(
            effect.has_random_volume(), effect.random_volume(), 0.0f, metadata.volumeMin, metadata.volumeMax);
        // Creature noises stay stored as bytes, while the other effects are stored as raw samples.
        // A sound shared by both kinds takes the priority of the effect that comes last in the
        // asset.
        const std::int32_t priority = effect.has_numeric_sound_type() &&
                effect.numeric_sound_type() == pb::NUMERIC_SOUND_TYPE_CREATURE_NOISE
            ? CREATURE_NOISE
            : NUMERIC_EFFECT;
        for (const TSoundEffectID soundID : soundListOf(metadata.soundIDs))
            setMemoryPriority(soundID, priority);
        m_NumericSoundEffects.insert(metadata.numericSoundEffectID, std::move(metadata));
    }

    m_AmbienceStreams.clear();
    for (const pb::AmbienceStream &stream : sounds.ambience_stream()) {
        TAmbienceStreamMetadata metadata;
        metadata.ambienceStreamID = idOf(stream.id());
        metadata.loopingSoundID = idOf(stream.looping_sound_id());
        setMemoryPriority(metadata.loopingSoundID, AMBIENCE_LOOP);
        for (const pb::DelayedSoundEffect &delayed : stream.delayed_effects()) {
            const TSoundEffectID effectID = idOf(delayed.numeric_sound_effect_id());
            // Needs the numeric effects loaded above. An effect id without entry sets no priority,
            // yet the delayed effect is still added to the stream.
            const auto effect = m_NumericSoundEffects.constFind(effectID);
            if (effect != m_NumericSoundEffects.constEnd()) {
                for (const TSoundEffectID soundID : soundListOf(effect->soundIDs))
                    setMemoryPriority(soundID, AMBIENCE_SINGLE_SOUND);
            }
            // Widened to 64 bits before multiplying, so a large number of seconds does not
            // overflow 32 bits. With the default multiplier of 2, a delay of 30 seconds becomes 30
            // * 1000 * 2 = 60000 milliseconds.
            const auto delay = static_cast<float>(std::int64_t { delayed.delay_seconds() } * 1000);
            metadata.delayedEffects.push_back(
                { effectID, static_cast<std::int64_t>(delay * m_AmbienceDelayMultiplier) });
        }
        m_AmbienceStreams.insert(metadata.ambienceStreamID, std::move(metadata));
    }

    m_MusicTemplates.clear();
    for (const pb::MusicTemplate &music : sounds.music_template()) {
        TMusicTemplateMetadata metadata { idOf(music.id()), idOf(music.sound_id()),
            static_cast<EMusicType>(music.music_type()) };
        // Overrides what effects and ambience streams have set, so a sound shared with them is
        // played from bytes and not from a sound buffer, unless an object stream below names it
        // too.
        setMemoryPriority(metadata.soundID, MUSIC);
        m_MusicTemplates.insert(metadata.musicTemplateID, metadata);
    }

    m_AmbienceObjectStreams.clear();
    for (const pb::AmbienceObjectStream &stream : sounds.ambience_object_stream()) {
        TAmbienceObjectStreamMetadata metadata;
        metadata.ambienceObjectStreamID = idOf(stream.id());
        for (const std::uint32_t appearanceType : stream.counted_appearance_types())
            metadata.countedAppearanceTypes.push_back(idOf(appearanceType));
        for (const pb::AppearanceTypesCountSoundEffect &effect : stream.sound_effects()) {
            const TSoundEffectID loopID = idOf(effect.looping_sound_id());
            // This section is read last, so its priority stands: a file that is also music goes
            // from 1 to 4 and is then played from a sound buffer.
            setMemoryPriority(loopID, AMBIENCE_OBJECT_LOOP);
            metadata.loopingSoundByCount[effect.count()] = loopID;
        }
        if (stream.has_max_sound_distance())
            metadata.maxSoundDistance = stream.max_sound_distance();
        m_AmbienceObjectStreams.insert(metadata.ambienceObjectStreamID, std::move(metadata));
    }

    // The types must be settled before metadataChanged, so that receivers find them in the
    // catalogue. The file requests come last, so directly connected receivers have handled the new
    // catalogue before the first file is asked for.
    updateSoundDataTypes();
    emit metadataChanged();

    for (const TSoundFileMetadata &sound : qAsConst(m_SoundFiles)) {
        // Sounds stored as SOUND_DATA_TYPE_FILE are not requested. A directly connected slot must
        // not load a new catalogue from here, because the loop is still walking the table.
        if (sound.storedDataType == SOUND_DATA_TYPE_BYTES ||
            sound.storedDataType == SOUND_DATA_TYPE_RAW_SAMPLES)
            emit newAssetDataToLoad(assets::TAsset(assets::SOUND, sound.fileName), false);
    }
}

void TSoundMetadataManager::updateSoundDataTypes()
{
    for (TSoundFileMetadata &sound : m_SoundFiles) {
        switch (sound.memoryPriority) {
        case MUSIC:
        case AMBIENCE_LOOP:
            sound.storedDataType = SOUND_DATA_TYPE_BYTES;
            sound.playableDataType = SOUND_DATA_TYPE_BYTES;
            break;
        case AMBIENCE_SINGLE_SOUND:
        case AMBIENCE_OBJECT_LOOP:
        case CREATURE_NOISE:
            sound.storedDataType = SOUND_DATA_TYPE_BYTES;
            sound.playableDataType = SOUND_DATA_TYPE_SOUND_BUFFER;
            break;
        case NUMERIC_EFFECT:
            // Raw samples are already decoded, so only the sound buffer is left to make for
            // playing; the group above starts from the file's bytes instead.
            sound.storedDataType = SOUND_DATA_TYPE_RAW_SAMPLES;
            sound.playableDataType = SOUND_DATA_TYPE_SOUND_BUFFER;
            break;
        default:
            // The types are left as they are. For a freshly loaded sound both are
            // SOUND_DATA_TYPE_FILE, so loadSoundMetadata does not request it.
            qCDebug(soundCategory) << "sound" << soundDescription(sound) << "has no memory priority";
            break;
        }
        sound.cachePolicy = 1;
    }
}

TSoundEffectID TSoundMetadataManager::soundIdForFileName(const QString &fileName) const
{
    const std::optional<TSoundFileMetadata> sound = findSoundByFileName(fileName);
    // 0 can also be the id of a listed sound; findSoundByFileName tells the two cases apart.
    return sound ? sound->soundID : 0;
}

QString TSoundMetadataManager::originalFileNameForFileName(const QString &fileName) const
{
    const std::optional<TSoundFileMetadata> sound = findSoundByFileName(fileName);
    return sound ? sound->originalFileName : QString();
}

std::optional<TSoundFileMetadata> TSoundMetadataManager::findSoundByFileName(const QString &fileName) const
{
    const auto soundID = m_SoundIDsByFileName.constFind(fileName);
    if (soundID == m_SoundIDsByFileName.constEnd())
        return std::nullopt;
    return findSound(*soundID);
}

std::optional<TSoundFileMetadata> TSoundMetadataManager::findSound(TSoundEffectID soundID) const
{
    return lookUp(m_SoundFiles, soundID);
}

std::optional<TNumericSoundEffectMetadata> TSoundMetadataManager::findNumericSoundEffect(
    TSoundEffectID effectID) const
{
    return lookUp(m_NumericSoundEffects, effectID);
}

std::optional<TAmbienceStreamMetadata> TSoundMetadataManager::findAmbienceStream(
    TSoundEffectID streamID) const
{
    return lookUp(m_AmbienceStreams, streamID);
}

std::optional<TMusicTemplateMetadata> TSoundMetadataManager::findMusicTemplate(
    TSoundEffectID templateID) const
{
    return lookUp(m_MusicTemplates, templateID);
}

std::optional<TMusicTemplateMetadata> TSoundMetadataManager::findTitleMusicTemplate() const
{
    // Hash order is not fixed, so with several title templates any one of them may be returned.
    for (const TMusicTemplateMetadata &music : m_MusicTemplates) {
        if (music.musicType == MUSIC_TYPE_MUSIC_TITLE)
            return music;
    }
    return std::nullopt;
}

std::optional<TAmbienceObjectStreamMetadata> TSoundMetadataManager::findAmbienceObjectStream(
    TSoundEffectID streamID) const
{
    return lookUp(m_AmbienceObjectStreams, streamID);
}

// Stores the priority only; the data types follow when updateSoundDataTypes runs next.
void TSoundMetadataManager::setMemoryPriority(TSoundEffectID soundID, std::int32_t priority)
{
    const auto sound = m_SoundFiles.find(soundID);
    if (sound == m_SoundFiles.end())
        return;
    const std::int32_t previous = sound->memoryPriority;
    // Replacing 6 is not logged, since the single sounds of ambience streams are numeric effects
    // and normally go from 6 to 3. A change from 5 to 3 is logged.
    if (previous != UNREFERENCED && previous != priority && previous != NUMERIC_EFFECT) {
        qCDebug(soundCategory) << "Sound" << soundID << "has already sound memory priority of" << previous
                               << ". It will be reset to" << priority;
    }
    sound->memoryPriority = priority;
}

QString TSoundMetadataManager::soundDescription(const TSoundFileMetadata &sound) const
{
    // A sound 12 named rain.ogg reads "rain.ogg (12)", and one without either name reads "12".
    const QString name = sound.originalFileName.isEmpty() ? sound.fileName : sound.originalFileName;
    if (name.isEmpty())
        return QString::number(sound.soundID);
    return QStringLiteral("%1 (%2)").arg(name).arg(sound.soundID);
}

QString TSoundMetadataManager::soundDescription(TSoundEffectID soundID) const
{
    const std::optional<TSoundFileMetadata> sound = findSound(soundID);
    return sound ? soundDescription(*sound) : QStringLiteral("Unknown");
}

QString TSoundMetadataManager::numericSoundEffectDescription(TSoundEffectID effectID) const
{
    // Stands for an effect id without entry; the lowercase text further down marks an effect that
    // exists but holds neither a sound nor a list.
    QString sounds = QStringLiteral("Unknown");
    if (const std::optional<TNumericSoundEffectMetadata> effect = findNumericSoundEffect(effectID)) {
        if (const auto *pSound = std::get_if<TSoundEffectID>(&effect->soundIDs)) {
            sounds = QStringLiteral("Single sound effect(%1)").arg(soundDescription(*pSound));
        } else if (const auto *pSounds = std::get_if<std::vector<TSoundEffectID>>(&effect->soundIDs)) {
            QStringList descriptions;
            for (const TSoundEffectID soundID : *pSounds)
                descriptions << soundDescription(soundID);
            sounds = QStringLiteral("Random Sound Effect(%1)").arg(descriptions.join(QLatin1Char(',')));
        } else {
            sounds = QStringLiteral("unknown");
        }
    }
    return QStringLiteral("Numeric sound effect (%1, %2)").arg(effectID).arg(sounds);
}

} // namespace dravo::sound
