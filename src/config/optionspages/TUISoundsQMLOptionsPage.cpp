/*
 * Copies the interface sound settings between the client options and this page's fields, in both
 * directions through one table. The table pairs an option key with a pointer to the member that
 * holds it, so reading and writing cover the same settings. After a read, one signal tells QML
 * that the properties may have new values.
 */
#include "config/optionspages/TUISoundsQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

namespace dravo::config {

const TOptionPageMembers<TUISoundsQMLOptionsPage> &TUISoundsQMLOptionsPage::members()
{
    // Built on the first call and then kept; it holds member pointers and no page instance, so
    // pages can share it. A new setting needs a row here besides its field and property.
    static const TOptionPageMembers<TUISoundsQMLOptionsPage> table {
        { EClientOption::soundUiVolume, &TUISoundsQMLOptionsPage::m_uiVolume },
        { EClientOption::soundUiInteractionsEnabled, &TUISoundsQMLOptionsPage::m_uiInteractionsEnabled },
        { EClientOption::soundPartyEnabled, &TUISoundsQMLOptionsPage::m_partyEnabled },
        { EClientOption::soundVipEnabled, &TUISoundsQMLOptionsPage::m_vipEnabled },
        { EClientOption::ChatEnabled, &TUISoundsQMLOptionsPage::m_chatEnabled },
        { EClientOption::PartyMessagesEnabled, &TUISoundsQMLOptionsPage::m_partyMessagesEnabled },
        { EClientOption::GuildMessagesEnabled, &TUISoundsQMLOptionsPage::m_guildMessagesEnabled },
        { EClientOption::PrivateMessagesWithoutTabEnabled,
            &TUISoundsQMLOptionsPage::m_privateMessagesWithoutTabEnabled },
        { EClientOption::PrivateMessagesEnabled, &TUISoundsQMLOptionsPage::m_privateMessagesEnabled },
        { EClientOption::NpcMessageseEnabled, &TUISoundsQMLOptionsPage::m_npcMessageseEnabled },
        { EClientOption::GlobalMessagesEnabled, &TUISoundsQMLOptionsPage::m_globalMessagesEnabled },
        { EClientOption::TeamFinderMessagesEnabled, &TUISoundsQMLOptionsPage::m_teamFinderMessagesEnabled },
        { EClientOption::RaidMessagesEnabled, &TUISoundsQMLOptionsPage::m_raidMessagesEnabled },
        { EClientOption::SystemMessagesEnabled, &TUISoundsQMLOptionsPage::m_systemMessagesEnabled },
    };
    return table;
}

void TUISoundsQMLOptionsPage::readOptions(const TClientOptions &options)
{
    readOptionPageMembers(*this, members(), options);
    // Filling fields through member pointers emits nothing by itself, so QML would keep the old
    // values without this. It has to follow the read, because bindings fetch the values again when
    // it fires.
    emit changed();
}

void TUISoundsQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    writeOptionPageMembers(*this, members(), options);
}

} // namespace dravo::config
