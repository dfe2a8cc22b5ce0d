/*
 * Loads and saves three gameplay switches through a shared table, and turns the automatic chase
 * setting round for QML, which edits its opposite.
 */
#include "config/optionspages/TGameplayQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

namespace dravo::config {

const TOptionPageMembers<TGameplayQMLOptionsPage> &TGameplayQMLOptionsPage::members()
{
    // The chase row points at the member in its stored sense, so loading and saving need no
    // negation.
    static const TOptionPageMembers<TGameplayQMLOptionsPage> table {
        { EClientOption::inspectPlayerAllowAllEnabled, &TGameplayQMLOptionsPage::m_allowAllToInspectPlayer },
        { EClientOption::autoChaseEnabled, &TGameplayQMLOptionsPage::m_autoChaseEnabled },
        { EClientOption::quickLootAllCorpsesInAreaEnabled,
            &TGameplayQMLOptionsPage::m_quickLootAllCorpsesInArea },
    };
    return table;
}

void TGameplayQMLOptionsPage::readOptions(const TClientOptions &options)
{
    readOptionPageMembers(*this, members(), options);
    emit changed();
}

void TGameplayQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    writeOptionPageMembers(*this, members(), options);
}

void TGameplayQMLOptionsPage::setAutoChaseOff(bool off)
{
    // Compares in the page's sense: with m_autoChaseEnabled false, autoChaseOff is already true,
    // so passing true does nothing, while false stores true and emits changed.
    if (off == autoChaseOff())
        return;
    m_autoChaseEnabled = !off;
    emit changed();
}

} // namespace dravo::config
