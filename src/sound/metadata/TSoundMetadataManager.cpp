#include "sound/metadata/TSoundMetadataManager.h"

#include "sounds.pb.h"

#include <QDebug>
#include <QLoggingCategory>

#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace dravo::sound {

namespace {

Q_LOGGING_CATEGORY(soundCategory, "sound")

namespace pb = dravo::protobuf::sound;

// Who refers to a sound decides how much of it stays in memory; a later kind
// of reference overrides an earlier one.
enum EMemoryPriority : std::int32_t {
    UNREFERENCED = 0,
    MUSIC = 1,
    AMBIENCE_LOOP = 2,
    AMBIENCE_SINGLE_SOUND = 3,
    AMBIENCE_OBJECT_LOOP = 4,
    CREATURE_NOISE = 5,
    NUMERIC_EFFECT = 6,
};

TSoundEffectID idOf(std::uint32_t id)
{
    return static_cast<TSoundEffectID>(id & 0xFFFF);
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::vector<TSoundEffectID> soundsOf(const pb::NumericSoundEffect &effect)
{
    std::vector<TSoundEffectID> sounds;
    if (effect.has_simple_sound_effect()) {
        sounds.push_back(idOf(effect.simple_sound_effect().sound_id()));
    } else {
        for (const std::uint32_t soundID : effect.random_sound_effect().random_sound_id())
            sounds.push_back(idOf(soundID));
    }
    return sounds;
}

} // namespace

TSoundMetadataManager::TSoundMetadataManager() = default;

TSoundMetadataManager::~TSoundMetadataManager() = default;

void TSoundMetadataManager::loadSoundMetadata(const QByteArray &data, const assets::TAsset &)
{
    pb::Sounds sounds;
    // A catalogue cut short would leave sounds without the priority that keeps
    // them in memory; it is refused as a whole.
    if (!sounds.ParseFromArray(data.constData(), data.size()))
        throw std::runtime_error("Invalid sound metadata.");

    m_SoundFiles.clear();
    for (const pb::Sound &sound : sounds.sound()) {
        TSoundFileMetadata metadata;
        metadata.soundID = idOf(sound.id());
        metadata.fileName = fromUtf8(sound.filename());
        metadata.originalFileName = fromUtf8(sound.original_filename());
        m_SoundFiles.insert(metadata.soundID, metadata);
    }
    // Every sound file that arrives is looked up by its name.
    m_SoundIDsByFileName.clear();
    for (const TSoundFileMetadata &sound : qAsConst(m_SoundFiles))
        m_SoundIDsByFileName.insert(sound.fileName, sound.soundID);

    std::unordered_map<TSoundEffectID, std::vector<TSoundEffectID>> numericEffectSounds;
    for (const pb::NumericSoundEffect &effect : sounds.numeric_sound_effect()) {
        if (!effect.has_simple_sound_effect() && !effect.has_random_sound_effect())
            continue;
        const std::int32_t priority = effect.numeric_sound_type() == pb::NUMERIC_SOUND_TYPE_CREATURE_NOISE
            ? CREATURE_NOISE
            : NUMERIC_EFFECT;
        std::vector<TSoundEffectID> effectSounds = soundsOf(effect);
        for (const TSoundEffectID soundID : effectSounds)
            setMemoryPriority(soundID, priority);
        numericEffectSounds[idOf(effect.id())] = std::move(effectSounds);
    }
    for (const pb::AmbienceStream &stream : sounds.ambience_stream()) {
        setMemoryPriority(idOf(stream.looping_sound_id()), AMBIENCE_LOOP);
        for (const pb::DelayedSoundEffect &delayed : stream.delayed_effects()) {
            const auto effect = numericEffectSounds.find(idOf(delayed.numeric_sound_effect_id()));
            if (effect == numericEffectSounds.end())
                continue;
            for (const TSoundEffectID soundID : effect->second)
                setMemoryPriority(soundID, AMBIENCE_SINGLE_SOUND);
        }
    }
    for (const pb::MusicTemplate &music : sounds.music_template())
        setMemoryPriority(idOf(music.sound_id()), MUSIC);
    m_AmbienceObjectStreams.clear();
    for (const pb::AmbienceObjectStream &stream : sounds.ambience_object_stream()) {
        for (const pb::AppearanceTypesCountSoundEffect &effect : stream.sound_effects())
            setMemoryPriority(idOf(effect.looping_sound_id()), AMBIENCE_OBJECT_LOOP);
        TAmbienceObjectStreamMetadata metadata;
        metadata.ambienceObjectStreamID = idOf(stream.id());
        for (const std::uint32_t appearanceType : stream.counted_appearance_types())
            metadata.countedAppearanceTypes.push_back(idOf(appearanceType));
        if (stream.has_max_sound_distance())
            metadata.maxSoundDistance = stream.max_sound_distance();
        m_AmbienceObjectStreams.push_back(std::move(metadata));
    }

    updateSoundDataTypes();
    emit metadataChanged();

    for (const TSoundFileMetadata &sound : qAsConst(m_SoundFiles)) {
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
            sound.storedDataType = SOUND_DATA_TYPE_RAW_SAMPLES;
            sound.playableDataType = SOUND_DATA_TYPE_SOUND_BUFFER;
            break;
        default:
            qCDebug(soundCategory) << "sound" << soundDescription(sound) << "has no memory priority";
            break;
        }
        sound.cachePolicy = 1;
    }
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
    const auto sound = m_SoundFiles.constFind(soundID);
    if (sound == m_SoundFiles.constEnd())
        return std::nullopt;
    return *sound;
}

void TSoundMetadataManager::setMemoryPriority(TSoundEffectID soundID, std::int32_t priority)
{
    const auto sound = m_SoundFiles.find(soundID);
    if (sound == m_SoundFiles.end())
        return;
    const std::int32_t previous = sound->memoryPriority;
    if (previous != UNREFERENCED && previous != priority && previous != NUMERIC_EFFECT) {
        qCDebug(soundCategory) << "Sound" << soundID << "has already sound memory priority of" << previous
                               << ". It will be reset to" << priority;
    }
    sound->memoryPriority = priority;
}

QString TSoundMetadataManager::soundDescription(const TSoundFileMetadata &sound) const
{
    const QString name = sound.originalFileName.isEmpty() ? sound.fileName : sound.originalFileName;
    if (name.isEmpty())
        return QString::number(sound.soundID);
    return QStringLiteral("%1 (%2)").arg(name).arg(sound.soundID);
}

} // namespace dravo::sound
