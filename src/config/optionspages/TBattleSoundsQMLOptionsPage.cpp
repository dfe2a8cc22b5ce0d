/*
 * Moves sixteen battle sound settings between the client options and the page through one table
 * that pairs an option with a pointer to a member. Reading and writing both walk that table, so
 * the two directions cannot drift apart. A new setting needs its row here besides its member and
 * property; without the row QML could still change it, but this page would neither load nor save
 * it.
 */
#include "config/optionspages/TBattleSoundsQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

namespace dravo::config {

const TOptionPageMembers<TBattleSoundsQMLOptionsPage> &TBattleSoundsQMLOptionsPage::members()
{
    // Built at the first call and then shared by all objects of the class. The rows hold pointers
    // to members, not addresses inside one object, which is why the callers pass *this along with
    // the table.
    static const TOptionPageMembers<TBattleSoundsQMLOptionsPage> table {
        { EClientOption::soundBattleOwnVolume, &TBattleSoundsQMLOptionsPage::m_ownVolume },
        { EClientOption::soundBattleOwnSpellsEnabled, &TBattleSoundsQMLOptionsPage::m_ownSpellsEnabled },
        { EClientOption::soundBattleOwnAttackSpellsEnabled,
            &TBattleSoundsQMLOptionsPage::m_ownAttackSpellsEnabled },
        { EClientOption::soundBattleOwnHealingSpellsEnabled,
            &TBattleSoundsQMLOptionsPage::m_ownHealingSpellsEnabled },
        { EClientOption::soundBattleOwnSupportSpellsEnabled,
            &TBattleSoundsQMLOptionsPage::m_ownSupportSpellsEnabled },
        { EClientOption::soundBattleOwnWeaponsEnabled, &TBattleSoundsQMLOptionsPage::m_ownWeaponsEnabled },
        { EClientOption::soundBattleOthersVolume, &TBattleSoundsQMLOptionsPage::m_othersVolume },
        { EClientOption::soundBattleOthersSpellsEnabled,
            &TBattleSoundsQMLOptionsPage::m_othersSpellsEnabled },
        { EClientOption::soundBattleOthersAttackSpellsEnabled,
            &TBattleSoundsQMLOptionsPage::m_othersAttackSpellsEnabled },
        { EClientOption::soundBattleOthersHealingSpellsEnabled,
            &TBattleSoundsQMLOptionsPage::m_othersHealingSpellsEnabled },
        { EClientOption::soundBattleOthersSupportSpellsEnabled,
            &TBattleSoundsQMLOptionsPage::m_othersSupportSpellsEnabled },
        { EClientOption::soundBattleOthersWeaponsEnabled,
            &TBattleSoundsQMLOptionsPage::m_othersWeaponsEnabled },
        { EClientOption::soundBattleCreaturesVolume, &TBattleSoundsQMLOptionsPage::m_creaturesVolume },
        { EClientOption::soundBattleCreaturesNoisesEnabled,
            &TBattleSoundsQMLOptionsPage::m_creaturesNoisesEnabled },
        { EClientOption::soundBattleCreaturesDeathEnabled,
            &TBattleSoundsQMLOptionsPage::m_creaturesDeathEnabled },
        { EClientOption::soundBattleCreaturesAttacksEnabled,
            &TBattleSoundsQMLOptionsPage::m_creaturesAttacksEnabled },
    };
    return table;
}

void TBattleSoundsQMLOptionsPage::readOptions(const TClientOptions &options)
{
    // The signal has to come after this call, so that bindings which re-read the properties find
    // the loaded values.
    readOptionPageMembers(*this, members(), options);
    emit changed();
}

void TBattleSoundsQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    // Sends no signal, since the page itself stays as it is.
    writeOptionPageMembers(*this, members(), options);
}

} // namespace dravo::config
