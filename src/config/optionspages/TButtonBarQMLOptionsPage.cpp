/*
 * Keeps two lists of button bar buttons, the enabled ones in the user's order and the disabled
 * ones in the order of their enum values. Loading and disabling end in normalise, which restores
 * the rules between the lists; enabling and swapping keep those rules by themselves. An edit
 * touches only the page's lists and emits changed, and writeOptions later hands both over
 * together.
 */
#include "config/optionspages/TButtonBarQMLOptionsPage.h"

#include "config/clientoptions/TClientOptions.h"

#include <algorithm>
#include <utility>

namespace dravo::config {

namespace {

// Indexed by the numeric value of EControlButton, so the order must follow the enum. A button
// added to the enum needs its text id at the same place here.
const char *const ButtonNameIds[NumberOfControlButtons] { "optionsmenu_buttonbar_button_skills",
    "optionsmenu_buttonbar_button_battle", "optionsmenu_buttonbar_button_party",
    "optionsmenu_buttonbar_button_vip", "optionsmenu_buttonbar_button_spells",
    "optionsmenu_buttonbar_button_skill_wheel_dialog", "optionsmenu_buttonbar_button_quests",
    "optionsmenu_buttonbar_button_questtracker", "optionsmenu_buttonbar_button_unjustified",
    "optionsmenu_buttonbar_button_prey", "optionsmenu_buttonbar_button_preywidget",
    "optionsmenu_buttonbar_button_dailyreward", "optionsmenu_buttonbar_button_analytics",
    "optionsmenu_buttonbar_button_compendium", "optionsmenu_buttonbar_button_cyclopedia",
    "optionsmenu_buttonbar_button_bosscodex_dialog", "optionsmenu_buttonbar_button_bossslots_dialog",
    "optionsmenu_buttonbar_button_bosscodextracker", "optionsmenu_buttonbar_button_bestiarytracker",
    "optionsmenu_buttonbar_button_imbuement_tracker_widget",
    "optionsmenu_buttonbar_button_exaltation_forge_dialog", "optionsmenu_buttonbar_button_social",
    "optionsmenu_buttonbar_button_lenshelp", "optionsmenu_buttonbar_button_highscores" };

QStringList buttonNames(const std::vector<EControlButton> &buttons)
{
    QStringList names;
    for (EControlButton button : buttons) {
        const int id = static_cast<int>(button);
        // Keeps a value outside the table from being used as an index.
        if (id >= 0 && id < NumberOfControlButtons)
            names.append(qtTrId(ButtonNameIds[id]));
    }
    return names;
}

bool isRow(int row, const std::vector<EControlButton> &buttons)
{
    return row >= 0 && row < static_cast<int>(buttons.size());
}

} // namespace

void TButtonBarQMLOptionsPage::readOptions(const TClientOptions &options)
{
    m_enabled = options.getButtonBarOptions().enabledButtons;
    m_disabled = options.getButtonBarOptions().disabledButtons;
    // Must run before the signal, as the stored lists may overlap or hold repeats. A button stored
    // in both lists ends up disabled.
    normalise();
    emit changed();
}

void TButtonBarQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    // The enabled list comes first; both have the same type, so the compiler would not notice a
    // swap.
    options.setButtonBarOptions({ m_enabled, m_disabled });
}

QStringList TButtonBarQMLOptionsPage::enabledButtons() const
{
    return buttonNames(m_enabled);
}

QStringList TButtonBarQMLOptionsPage::disabledButtons() const
{
    return buttonNames(m_disabled);
}

void TButtonBarQMLOptionsPage::normalise()
{
    // Sorting comes first because std::unique drops only neighbouring repeats and the binary
    // search below needs sorted input. With enabled 4, 1, 7 and disabled 7, 2, 7 the disabled list
    // becomes 2, 7 and the enabled one 4, 1, its order kept.
    std::sort(m_disabled.begin(), m_disabled.end());
    m_disabled.erase(std::unique(m_disabled.begin(), m_disabled.end()), m_disabled.end());
    m_enabled.erase(std::remove_if(m_enabled.begin(), m_enabled.end(),
                        [this](EControlButton button) {
                            return std::binary_search(m_disabled.begin(), m_disabled.end(), button);
                        }),
        m_enabled.end());
}

void TButtonBarQMLOptionsPage::enableButton(int DisabledRow)
{
    if (!isRow(DisabledRow, m_disabled))
        return;
    const EControlButton button = m_disabled[DisabledRow];
    // Erasing keeps the remaining buttons sorted, so normalise is not needed here. The button was
    // copied out before, as its row is gone after this.
    m_disabled.erase(std::remove(m_disabled.begin(), m_disabled.end(), button), m_disabled.end());
    m_enabled.push_back(button);
    emit changed();
}

void TButtonBarQMLOptionsPage::disableButton(int EnabledRow)
{
    if (!isRow(EnabledRow, m_enabled))
        return;
    const EControlButton button = m_enabled[EnabledRow];
    m_enabled.erase(std::remove(m_enabled.begin(), m_enabled.end(), button), m_enabled.end());
    m_disabled.push_back(button);
    // Puts the appended button in its sorted place: disabling 3 while 2 and 5 are disabled gives
    // 2, 3, 5.
    normalise();
    emit changed();
}

void TButtonBarQMLOptionsPage::swapEnabled(int row, int otherRow)
{
    // Also stops moves past the ends: the first row moved up asks for row -1, and the last of
    // three moved down asks for row 3. Both leave the list alone and send no signal.
    if (!isRow(row, m_enabled) || !isRow(otherRow, m_enabled))
        return;
    std::swap(m_enabled[row], m_enabled[otherRow]);
    emit changed();
}

void TButtonBarQMLOptionsPage::moveEnabledButtonUp(int EnabledRow)
{
    swapEnabled(EnabledRow, EnabledRow - 1);
}

void TButtonBarQMLOptionsPage::moveEnabledButtonDown(int EnabledRow)
{
    swapEnabled(EnabledRow, EnabledRow + 1);
}

} // namespace dravo::config
