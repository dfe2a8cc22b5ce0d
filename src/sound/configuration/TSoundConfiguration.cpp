/*
 * Turns the player's options into what the sound code asks for: volumes from 0 to 100 with the
 * master volume already applied, and whether creature attacks, others' support spells and chat
 * messages are heard. Option values are read at each call and not kept, so
 * soundConfigurationChanged, passed on from the options, just tells listeners to ask again. The
 * session serves only to find muted channels and may be absent.
 */
#include "sound/configuration/TSoundConfiguration.h"

#include "config/clientoptions/TClientOptions.h"
#include "sound/controller/ISoundGameSession.h"

#include <algorithm>

namespace dravo::sound {

namespace {

bool g_SoundEngineInitialized = false;

using config::EClientOption;

// o/100 × m/100 × 100 in single precision, as the option pages show it.
int scaledVolume(int option, int master)
{
    // Option 50 at master 50 gives 0.5 × 0.5 × 100 = 25.
    const float scaled = static_cast<float>(option) / 100.0f * (static_cast<float>(master) / 100.0f) * 100.0f;
    // The cast drops the fraction, so option 1 at master 50 comes to 0.5 and ends as 0, silence.
    // The clamp catches options outside their range: 150 at full master becomes 100.
    return std::clamp(static_cast<int>(scaled), 0, 100);
}

// Chat channels by their number: world channels, private channels, guild,
// team-finder and party channels; the last two numbers belong to none.
EClientOption optionOfChannelNumber(std::uint32_t channel, bool &known)
{
    known = true;
    // The tests build on each other, each range starting where the one before ended: 10 to 9999 is
    // private, 10000 to 19999 guild, 20000 to 29999 team finder, 30000 to 65533 party.
    if (channel < 10)
        return EClientOption::GlobalMessagesEnabled;
    if (channel <= 9999)
        return EClientOption::PrivateMessagesEnabled;
    if (channel <= 19999)
        return EClientOption::GuildMessagesEnabled;
    if (channel <= 29999)
        return EClientOption::TeamFinderMessagesEnabled;
    if (channel <= 65533)
        return EClientOption::PartyMessagesEnabled;
    // From 65534 on the option returned is a mere filler; callers must look at known before using
    // it.
    known = false;
    return EClientOption::PartyMessagesEnabled;
}

} // namespace

bool isSoundEngineInitialized()
{
    return g_SoundEngineInitialized;
}

void setSoundEngineInitialized(bool initialized)
{
    g_SoundEngineInitialized = initialized;
}

TSoundConfiguration::TSoundConfiguration(
    std::shared_ptr<config::TClientOptions> pClientOptions, TSoundSettings settings)
    : m_pClientOptions(std::move(pClientOptions))
    , m_Settings(settings)
{
    m_Connections.add(connect(m_pClientOptions.get(), &config::TClientOptions::soundOptionsChanged, this,
        &TSoundConfiguration::onSoundOptionsChanged));
    emit soundConfigurationChanged();
}

TSoundConfiguration::~TSoundConfiguration() = default;

void TSoundConfiguration::setGameSession(std::shared_ptr<ISoundGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TSoundConfiguration::onSoundOptionsChanged()
{
    emit soundConfigurationChanged();
}

int TSoundConfiguration::getMasterVolume() const
{
    // Limited here already, so that an out-of-range master cannot distort the product in
    // scaledVolume.
    return std::clamp(m_pClientOptions->getIntOption(EClientOption::soundMasterVolume), 0, 100);
}

int TSoundConfiguration::scaledOption(config::EClientOption option) const
{
    return scaledVolume(m_pClientOptions->getIntOption(option), getMasterVolume());
}

int TSoundConfiguration::getMusicVolume() const
{
    return scaledOption(EClientOption::soundMusicVolume);
}

int TSoundConfiguration::getAmbienceVolume() const
{
    return scaledOption(EClientOption::soundAmbienceVolume);
}

int TSoundConfiguration::getItemsVolume() const
{
    return scaledOption(EClientOption::soundItemsVolume);
}

int TSoundConfiguration::getUiVolume() const
{
    return scaledOption(EClientOption::soundUiVolume);
}

int TSoundConfiguration::getOwnVolume() const
{
    return scaledOption(EClientOption::soundBattleOwnVolume);
}

int TSoundConfiguration::getOthersVolume() const
{
    return scaledOption(EClientOption::soundBattleOthersVolume);
}

int TSoundConfiguration::getCreaturesVolume() const
{
    return scaledOption(EClientOption::soundBattleCreaturesVolume);
}

int TSoundConfiguration::getEventsVolume() const
{
    return scaledOption(EClientOption::soundEventsVolume);
}

bool TSoundConfiguration::isCreatureAttackSoundEnabled() const
{
    return m_pClientOptions->getBoolOption(EClientOption::soundBattleCreaturesAttacksEnabled);
}

bool TSoundConfiguration::isOthersSupportSpellSoundEnabled() const
{
    // The support spell option counts only while others' spells are enabled as a whole.
    return m_pClientOptions->getBoolOption(EClientOption::soundBattleOthersSpellsEnabled) &&
        m_pClientOptions->getBoolOption(EClientOption::soundBattleOthersSupportSpellsEnabled);
}

bool TSoundConfiguration::isChatMessageSoundEnabled(
    const std::shared_ptr<const TChatChannelSoundKey> &pChannel) const
{
    if (!pChannel)
        return false;
    // A muted channel stays silent whatever the options say; without a session no channel counts
    // as muted.
    if (m_pGameSession && m_pGameSession->isChatChannelMuted(*pChannel))
        return false;
    const config::TClientOptions &options = *m_pClientOptions;
    switch (pChannel->kind) {
    case TChatChannelSoundKey::PRIVATE_WITHOUT_TAB:
        // Needs the general chat option too, unlike the other kinds, which each follow a single
        // option.
        return options.getBoolOption(EClientOption::ChatEnabled) &&
            options.getBoolOption(EClientOption::PrivateMessagesWithoutTabEnabled);
    case TChatChannelSoundKey::NPC:
        return options.getBoolOption(EClientOption::NpcMessageseEnabled);
    case TChatChannelSoundKey::NUMBERED: {
        bool known = false;
        const EClientOption option = optionOfChannelNumber(pChannel->channelNumber, known);
        // Channel 15000 follows the guild option, while 65534 is unknown and makes no sound even
        // with party messages enabled.
        return known && options.getBoolOption(option);
    }
    case TChatChannelSoundKey::PRIVATE:
        return options.getBoolOption(EClientOption::PrivateMessagesEnabled);
    // A kind not handled above is silent.
    default:
        return false;
    }
}

} // namespace dravo::sound
