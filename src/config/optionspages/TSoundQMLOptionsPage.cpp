/*
 * Moves the sound settings between the client options and the page, and tells QML whether sound
 * can play. Reading takes the whole table at once, but writing splits off its first row so that
 * the last audible master volume can be stored beside the current one. Whether the engine runs is
 * not kept here: a function handed in from outside is asked each time.
 */
#include "config/optionspages/TSoundQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

namespace dravo::config {

const TOptionPageMembers<TSoundQMLOptionsPage> &TSoundQMLOptionsPage::members()
{
    // The master volume has to stay the first row, because writeOptions picks it by position.
    static const TOptionPageMembers<TSoundQMLOptionsPage> table {
        { EClientOption::soundMasterVolume, &TSoundQMLOptionsPage::m_masterVolume },
        { EClientOption::soundMusicVolume, &TSoundQMLOptionsPage::m_musicVolume },
        { EClientOption::soundAnthemEnabled, &TSoundQMLOptionsPage::m_anthemEnabled },
        { EClientOption::soundAmbienceVolume, &TSoundQMLOptionsPage::m_ambienceVolume },
        { EClientOption::soundItemsVolume, &TSoundQMLOptionsPage::m_itemsVolume },
        { EClientOption::soundEatingEnabled, &TSoundQMLOptionsPage::m_eatingEnabled },
        { EClientOption::soundMoveItemEnabled, &TSoundQMLOptionsPage::m_moveItemEnabled },
        { EClientOption::soundEventsVolume, &TSoundQMLOptionsPage::m_eventsVolume },
    };
    return table;
}

void TSoundQMLOptionsPage::readOptions(const TClientOptions &options)
{
    readOptionPageMembers(*this, members(), options);
    emit changed();
}

// The master volume goes first: muting keeps the volume to come back to.
void TSoundQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    const auto &table = members();
    writeOptionPageMembers(*this, { table.front() }, options);
    // With 80 on the page both options become 80; after muting, the master volume is written as 0
    // and the old one remains 80.
    if (m_masterVolume != 0)
        options.setIntOption(EClientOption::soundMasterVolumeOld, m_masterVolume);
    // The rest of the table, copied into a temporary vector, so the master volume is not written
    // twice.
    writeOptionPageMembers(*this, { table.begin() + 1, table.end() }, options);
}

void TSoundQMLOptionsPage::setSoundEngineCheck(std::function<bool()> isSoundEngineInitialized)
{
    m_isSoundEngineInitialized = std::move(isSoundEngineInitialized);
    // Sent without a comparison, since two functions cannot be compared; QML then asks for
    // soundEnabled and soundEngineInitialized again.
    emit changed();
}

bool TSoundQMLOptionsPage::soundEngineInitialized() const
{
    // Tests for a function first, because calling an empty std::function throws; until one is set
    // the answer is false.
    return m_isSoundEngineInitialized && m_isSoundEngineInitialized();
}

} // namespace dravo::config
