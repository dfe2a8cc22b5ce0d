/*
 * Copies the values of the heads-up display page between the client options and the page's fields.
 * One table pairs each option with its field, and both directions walk that same table, so a value
 * that is read is also written. No value is checked or converted on the way.
 */
#include "config/optionspages/THudQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

namespace dravo::config {

// The return type is the std::vector the header spells out, under its shorter name.
const TOptionPageMembers<THudQMLOptionsPage> &THudQMLOptionsPage::members()
{
    // Rows mix bool, double and int fields; the field's type has to suit its option. A new value
    // needs its row here besides its field and property, or QML could edit it without it ever
    // being loaded or saved.
    static const TOptionPageMembers<THudQMLOptionsPage> table {
        { EClientOption::playerHudEnabled, &THudQMLOptionsPage::m_playerHudEnabled },
        { EClientOption::playerHudShowBars, &THudQMLOptionsPage::m_playerHudShowBars },
        { EClientOption::playerHudShowArcs, &THudQMLOptionsPage::m_playerHudShowArcs },
        { EClientOption::playerHudArcDistance, &THudQMLOptionsPage::m_playerHudArcDistance },
        { EClientOption::playerHudArcOpacity, &THudQMLOptionsPage::m_playerHudArcOpacity },
        { EClientOption::playerHudArcHeight, &THudQMLOptionsPage::m_playerHudArcHeight },
        { EClientOption::playerHudArcWidth, &THudQMLOptionsPage::m_playerHudArcWidth },
        { EClientOption::playerShowName, &THudQMLOptionsPage::m_playerShowName },
        { EClientOption::playerShowHealth, &THudQMLOptionsPage::m_playerShowHealth },
        { EClientOption::playerShowMana, &THudQMLOptionsPage::m_playerShowMana },
        { EClientOption::playerShowMarks, &THudQMLOptionsPage::m_playerShowMarks },
        { EClientOption::creatureHudEnabled, &THudQMLOptionsPage::m_creatureHudEnabled },
        { EClientOption::creatureShowName, &THudQMLOptionsPage::m_creatureShowName },
        { EClientOption::creatureShowHealth, &THudQMLOptionsPage::m_creatureShowHealth },
        { EClientOption::creatureShowMarks, &THudQMLOptionsPage::m_creatureShowMarks },
        { EClientOption::creatueShowNpcIcon, &THudQMLOptionsPage::m_creatureNpcShowIcon },
        { EClientOption::statusBarEnabled, &THudQMLOptionsPage::m_statusBarEnabled },
        { EClientOption::statusPanelEnabled, &THudQMLOptionsPage::m_statusPanelEnabled },
    };
    return table;
}

void THudQMLOptionsPage::readOptions(const TClientOptions &options)
{
    readOptionPageMembers(*this, members(), options);
    // Sent after the whole table is read, so a binding that reacts to it sees no mixture of old
    // and new values.
    emit changed();
}

void THudQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    writeOptionPageMembers(*this, members(), options);
}

} // namespace dravo::config
