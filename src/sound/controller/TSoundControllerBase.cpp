/*
 * Turns numeric sounds into something playable and plays single sounds on players borrowed from a
 * shared pool. resolveNumericSound looks up the effect, picks one of its sounds, draws pitch and
 * random volume, and lets categoryVolume read the options; the result has what playSingleShot
 * takes. A started sound is handed out as a token that is not stored here, so a caller that wants
 * update to release it, or stopSingleShots to reach it, adds it to singleShotTokens. Held active
 * players also depend on update, so a controller overriding it has to call this one too.
 */
#include "sound/controller/TSoundControllerBase.h"

#include "config/clientoptions/TClientOptions.h"
#include "shared/randomnumbergenerator/TRandomNumberGenerator.h"
#include "sound/configuration/TSoundConfiguration.h"
#include "sound/manager/TSoundManager.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/player/TActiveSoundPlayer.h"
#include "sound/player/TSoundPlayer.h"

#include <QDebug>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace dravo::sound {

namespace {

Q_LOGGING_CATEGORY(soundControllerCategory, "sound")

using config::EClientOption;

// The options a spell or weapon sound of the player or of others needs.
struct TBattleSoundOptions {
    // Gates the three spell kinds too: with it off, the attack, healing and support options have
    // no effect.
    EClientOption spells;
    EClientOption weapons;
    EClientOption attackSpells;
    EClientOption healingSpells;
    EClientOption supportSpells;
};

// Filled by position, and the fields share one type, so a swapped pair would still compile and
// read the wrong option.
constexpr TBattleSoundOptions OwnSoundOptions { EClientOption::soundBattleOwnSpellsEnabled,
    EClientOption::soundBattleOwnWeaponsEnabled, EClientOption::soundBattleOwnAttackSpellsEnabled,
    EClientOption::soundBattleOwnHealingSpellsEnabled, EClientOption::soundBattleOwnSupportSpellsEnabled };
constexpr TBattleSoundOptions OthersSoundOptions { EClientOption::soundBattleOthersSpellsEnabled,
    EClientOption::soundBattleOthersWeaponsEnabled, EClientOption::soundBattleOthersAttackSpellsEnabled,
    EClientOption::soundBattleOthersHealingSpellsEnabled,
    EClientOption::soundBattleOthersSupportSpellsEnabled };

// Picks the types whose volume depends on who caused the sound. NUMERIC_SOUND_TYPE_CREATURE_ATTACK
// is not among them, so categoryVolume handles it by type, whatever its source.
bool isBattleType(ENumericSoundType type)
{
    switch (type) {
    case NUMERIC_SOUND_TYPE_SPELL_ATTACK:
    case NUMERIC_SOUND_TYPE_SPELL_HEALING:
    case NUMERIC_SOUND_TYPE_SPELL_SUPPORT:
    case NUMERIC_SOUND_TYPE_WEAPON_ATTACK:
    case NUMERIC_SOUND_TYPE_SPELL_GENERIC:
        return true;
    default:
        return false;
    }
}

// A spell kind needs the general spell option and its own. The default branch serves
// NUMERIC_SOUND_TYPE_SPELL_GENERIC, since categoryVolume asks here after isBattleType has said
// yes: with spells and support on but attack and healing off, a generic spell sounds and an attack
// spell does not.
bool battleSoundEnabled(
    const config::TClientOptions &options, const TBattleSoundOptions &kind, ENumericSoundType type)
{
    const auto on = [&options](EClientOption option) { return options.getBoolOption(option); };
    switch (type) {
    case NUMERIC_SOUND_TYPE_SPELL_ATTACK:
        return on(kind.spells) && on(kind.attackSpells);
    case NUMERIC_SOUND_TYPE_SPELL_HEALING:
        return on(kind.spells) && on(kind.healingSpells);
    case NUMERIC_SOUND_TYPE_SPELL_SUPPORT:
        return on(kind.spells) && on(kind.supportSpells);
    case NUMERIC_SOUND_TYPE_WEAPON_ATTACK:
        return on(kind.weapons);
    default:
        return on(kind.spells) && (on(kind.healingSpells) || on(kind.attackSpells) || on(kind.supportSpells));
    }
}

// The fewest digits that read back as the same float.
QString shortestText(float value)
{
    // Tries one digit more until the text reads back equal: 1.25 fails as 1 and 1.2 and is kept at
    // precision 3. Nine significant digits are enough for a float, so the line after the loop
    // needs no test.
    for (int precision = 1; precision < 9; ++precision) {
        const QString text = QString::number(static_cast<double>(value), 'g', precision);
        if (text.toFloat() == value)
            return text;
    }
    return QString::number(static_cast<double>(value), 'g', 9);
}

// A volume that holds only when its option is on.
int volumeIf(bool enabled, int volume)
{
    return enabled ? volume : 0;
}

} // namespace

// The arguments are moved into the members, so the body has to use m_pConfiguration, which must
// not be null. The slot is virtual: the connection reaches the override of a derived controller,
// and Qt drops it when this object is destroyed.
TSoundControllerBase::TSoundControllerBase(std::shared_ptr<TSoundMetadataManager> pSoundMetadataManager,
    std::shared_ptr<TSoundManager> pSoundManager, std::weak_ptr<TSoundPlayerManager> pPlayerManager,
    std::shared_ptr<TSoundConfiguration> pConfiguration)
    : m_pSoundMetadataManager(std::move(pSoundMetadataManager))
    , m_pSoundManager(std::move(pSoundManager))
    , m_pPlayerManager(std::move(pPlayerManager))
    , m_pConfiguration(std::move(pConfiguration))
    , m_pRandom(::shared::getRandomNumberGenerator())
{
    connect(m_pConfiguration.get(), &TSoundConfiguration::soundConfigurationChanged, this,
        &TSoundControllerBase::onSoundOptionsChanged);
}

// Defined here because the header only forward-declares TActiveSoundPlayer, and the unique
// pointers need the full type to delete their players.
TSoundControllerBase::~TSoundControllerBase()
{
    m_SingleShotTokens.clear();
    m_HeldActivePlayers.clear();
}

void TSoundControllerBase::setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pRandom)
{
    m_pRandom = std::move(pRandom);
}

// The held players are updated before the idle test, so one that becomes idle in this step is
// destroyed in the same call rather than one update later.
void TSoundControllerBase::update(const ::shared::TMilliseconds &now)
{
    m_Now = now;
    for (const std::unique_ptr<TActiveSoundPlayer> &pPlayer : m_HeldActivePlayers)
        pPlayer->update(now);
    m_HeldActivePlayers.erase(
        std::remove_if(m_HeldActivePlayers.begin(), m_HeldActivePlayers.end(),
            [](const std::unique_ptr<TActiveSoundPlayer> &pPlayer) { return pPlayer->isIdle(); }),
        m_HeldActivePlayers.end());
    TSoundPlayerManager::releaseFinishedTokens(m_SingleShotTokens);
}

void TSoundControllerBase::setStartScreenShown(bool shown)
{
    m_StartScreenShown = shown;
}

void TSoundControllerBase::onSoundOptionsChanged() { }

void TSoundControllerBase::stopSingleShots()
{
    for (TSoundPlayerToken &token : m_SingleShotTokens)
        token.player().stop();
}

std::unique_ptr<TActiveSoundPlayer> TSoundControllerBase::createActiveSoundPlayer() const
{
    return std::make_unique<TActiveSoundPlayer>(m_pPlayerManager, m_pSoundMetadataManager);
}

// The pool is held weakly and locked for the rest of the call, so it cannot go away between taking
// the player and starting it. A pool that is already gone ends in the same log line and empty
// result as an unusable sound.
std::optional<TSoundPlayerToken> TSoundControllerBase::playSingleShot(
    TSoundEffectID soundID, const TVolumeModifiers &modifiers, float pitch)
{
    std::optional<TAcquiredSound> sound = m_pSoundManager->acquirePlayableSound(soundID);
    const std::shared_ptr<TSoundPlayerManager> pPlayerManager = m_pPlayerManager.lock();
    if (!pPlayerManager || !sound || !sound->isUsable()) {
        qDebug() << "Could not find Sound Effect ID" << soundID;
        return std::nullopt;
    }
    TSoundPlayerToken token = pPlayerManager->takeFreePlayer();
    if (!token) {
        qDebug() << "Could not get free player for single shot sound effect" << soundID;
        return std::nullopt;
    }
    if (soundControllerCategory().isDebugEnabled()) {
        QString line = QStringLiteral("Play single shot effect %1 (free sound effects %2)")
                           .arg(m_pSoundMetadataManager->soundDescription(soundID))
                           .arg(pPlayerManager->freeEntryCount());
        if (pitch != 1.0f)
            line += QStringLiteral(" with pitch of %1").arg(shortestText(pitch));
        if (modifiers.distance != 100)
            line += QStringLiteral(" and distance modifier %1").arg(modifiers.distance);
        if (modifiers.random != 100)
            line += QStringLiteral(" and random volume modifier of %1").arg(modifiers.random);
        qCDebug(soundControllerCategory).noquote() << line;
    }
    TSoundPlayer &player = token.player();
    player.setSound(std::move(*sound));
    player.setVolumeModifiers(modifiers);
    // A pooled player may still be set to loop, and a looping single shot would not end by itself
    // to have its token released.
    if (player.isLooping())
        player.setLooping(false);
    player.setPitch(pitch);
    player.play();
    return token;
}

TSoundEffectID TSoundControllerBase::chooseEffectSound(const TNumericSoundEffectSounds &sounds) const
{
    if (const auto *pSound = std::get_if<TSoundEffectID>(&sounds))
        return *pSound;
    const auto *pSounds = std::get_if<std::vector<TSoundEffectID>>(&sounds);
    if (pSounds == nullptr || pSounds->empty())
        return 0;
    if (pSounds->size() == 1)
        return pSounds->front();
    // last is an index: three sounds give 0 to 2. At most the first 65536 entries take part in the
    // draw. The empty list has to be dealt with above, as its size minus 1 would wrap around.
    const int last = static_cast<int>(std::min<std::size_t>(pSounds->size(), 0x10000) - 1);
    return (*pSounds)[static_cast<std::size_t>(m_pRandom->uniform(0, last))];
}

long long TSoundControllerBase::drawInteger(long long first, long long second) const
{
    return m_pRandom->uniform(std::min(first, second), std::max(first, second));
}

float TSoundControllerBase::drawFloat(float first, float second) const
{
    // NaN has no order, so min and max could not sort such bounds. The result 1 is the neutral
    // factor: pitch unchanged, random volume 100.
    if (std::isnan(first) || std::isnan(second))
        return 1.0f;
    return m_pRandom->uniform(std::min(first, second), std::max(first, second));
}

// Battle types are judged by the source of the sound, the others by type alone. An option that is
// off yields volume 0: a healing spell of another player gives getOthersVolume with the spell and
// healing options on, and 0 with one of them off.
int TSoundControllerBase::categoryVolume(
    const TNumericSoundEffectMetadata &effect, const TNumericSound &sound) const
{
    const TSoundConfiguration &configuration = *m_pConfiguration;
    const config::TClientOptions &options = configuration.clientOptions();
    const auto on = [&options](EClientOption option) { return options.getBoolOption(option); };
    const ENumericSoundType type = effect.numericSoundType;
    if (isBattleType(type)) {
        switch (sound.source) {
        case SOUND_EFFECT_SOURCE_OWN:
            return volumeIf(battleSoundEnabled(options, OwnSoundOptions, type), configuration.getOwnVolume());
        case SOUND_EFFECT_SOURCE_OTHER_PLAYER:
            return volumeIf(
                battleSoundEnabled(options, OthersSoundOptions, type), configuration.getOthersVolume());
        case SOUND_EFFECT_SOURCE_CREATURE:
            return volumeIf(configuration.isCreatureAttackSoundEnabled(), configuration.getCreaturesVolume());
        default:
            return configuration.getMasterVolume();
        }
    }
    const bool engine = isSoundEngineInitialized() && configuration.getMasterVolume() > 0;
    switch (type) {
    case NUMERIC_SOUND_TYPE_CREATURE_NOISE:
        return volumeIf(
            on(EClientOption::soundBattleCreaturesNoisesEnabled), configuration.getCreaturesVolume());
    case NUMERIC_SOUND_TYPE_CREATURE_DEATH:
        return volumeIf(
            on(EClientOption::soundBattleCreaturesDeathEnabled), configuration.getCreaturesVolume());
    case NUMERIC_SOUND_TYPE_CREATURE_ATTACK:
        return volumeIf(configuration.isCreatureAttackSoundEnabled(), configuration.getCreaturesVolume());
    case NUMERIC_SOUND_TYPE_AMBIENCE_STREAM:
        return configuration.getAmbienceVolume();
    case NUMERIC_SOUND_TYPE_FOOD_AND_DRINK:
        return volumeIf(on(EClientOption::soundEatingEnabled), configuration.getItemsVolume());
    case NUMERIC_SOUND_TYPE_ITEM_MOVEMENT:
        return volumeIf(on(EClientOption::soundMoveItemEnabled), configuration.getItemsVolume());
    case NUMERIC_SOUND_TYPE_EVENT:
        return volumeIf(engine, configuration.getEventsVolume());
    case NUMERIC_SOUND_TYPE_UI:
        return volumeIf(engine && on(EClientOption::soundUiInteractionsEnabled), configuration.getUiVolume());
    case NUMERIC_SOUND_TYPE_WHISPER_WITHOUT_OPEN_CHAT:
        return volumeIf(on(EClientOption::ChatEnabled) && on(EClientOption::PrivateMessagesWithoutTabEnabled),
            configuration.getUiVolume());
    case NUMERIC_SOUND_TYPE_CHAT_MESSAGE: {
        // A chat sound carries its channel in the payload. With another payload get_if gives null,
        // so the test on pChannel has to stand before the dereference; such a sound gets volume 0.
        const auto *pChannel = std::get_if<std::shared_ptr<const TChatChannelSoundKey>>(&sound.payload);
        return volumeIf(on(EClientOption::ChatEnabled) && pChannel != nullptr &&
                configuration.isChatMessageSoundEnabled(*pChannel),
            configuration.getUiVolume());
    }
    case NUMERIC_SOUND_TYPE_PARTY:
        return volumeIf(on(EClientOption::soundPartyEnabled), configuration.getUiVolume());
    case NUMERIC_SOUND_TYPE_VIP_LIST:
        return volumeIf(on(EClientOption::soundVipEnabled), configuration.getUiVolume());
    case NUMERIC_SOUND_TYPE_RAID_ANNOUNCEMENT:
        return volumeIf(on(EClientOption::RaidMessagesEnabled), configuration.getUiVolume());
    case NUMERIC_SOUND_TYPE_SERVER_MESSAGE:
        return volumeIf(on(EClientOption::SystemMessagesEnabled), configuration.getUiVolume());
    default:
        return configuration.getMasterVolume();
    }
}

// An unknown effect id returns the default result with sound id 0, while a muted effect keeps its
// sound id and has volume 0. Sound, pitch and random volume are drawn in this order; changing it
// would alter the results of a generator with a fixed seed.
TResolvedSoundEffect TSoundControllerBase::resolveNumericSound(const TNumericSound &sound) const
{
    const std::optional<TNumericSoundEffectMetadata> effect =
        m_pSoundMetadataManager->findNumericSoundEffect(sound.numericSoundEffectID);
    if (!effect)
        return TResolvedSoundEffect();
    TResolvedSoundEffect resolved;
    resolved.soundID = chooseEffectSound(effect->soundIDs);
    resolved.pitch = drawFloat(effect->pitchMin, effect->pitchMax);
    // A factor is kept as a byte; a range past 2.55 counts as 2.55, not wrapped.
    const float random = drawFloat(effect->volumeMin, effect->volumeMax) * 100.0f;
    // A drawn factor of 0.5 is kept as 50. The lower bound matters too: converting a float such as
    // -1 to an unsigned byte is undefined.
    resolved.volumeModifiers.random = static_cast<std::uint8_t>(std::clamp(random, 0.0f, 255.0f));
    resolved.volumeModifiers.volume =
        static_cast<std::uint8_t>(std::clamp(categoryVolume(*effect, sound), 0, 100));
    return resolved;
}

} // namespace dravo::sound
