/*
 * Loads, edits and saves the control settings, with the two schemes handled apart from the rest.
 * QML and the stored index options speak of positions in a list, while the page keeps scheme
 * values, so the lookup functions in input translate at each crossing. The remaining settings pass
 * unchanged through the table in members.
 */
#include "config/optionspages/TControlsQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"
#include "input/schemes/SchemeListModelIndex.h"

#include <algorithm>

namespace dravo::config {

namespace {

// A position the file should not hold is read as the nearest one the list has.
int clampedPosition(int position, const QStringList &list)
{
    // In a list of three entries, 7 becomes 2 and -1 becomes 0. The list needs at least one entry,
    // because std::clamp requires that its lower bound not exceed the upper one.
    return std::clamp(position, 0, static_cast<int>(list.size()) - 1);
}

bool isPosition(int position, const QStringList &list)
{
    return position >= 0 && position < list.size();
}

} // namespace

const TOptionPageMembers<TControlsQMLOptionsPage> &TControlsQMLOptionsPage::members()
{
    static const TOptionPageMembers<TControlsQMLOptionsPage> table {
        { EClientOption::keyboardDelayUseDefault, &TControlsQMLOptionsPage::m_useDefaultKeyboardDelay },
        { EClientOption::keyboardDelayMs, &TControlsQMLOptionsPage::m_keyboardDelayMillis },
        { EClientOption::rotateWithAlt, &TControlsQMLOptionsPage::m_rotateWithAlt },
        { EClientOption::rotateWithShift, &TControlsQMLOptionsPage::m_rotateWithShift },
        { EClientOption::rotateWithCtrl, &TControlsQMLOptionsPage::m_rotateWithCtrl },
        { EClientOption::dragAndDropDefaultActionIsMoveAll, &TControlsQMLOptionsPage::m_dragMovesAll },
    };
    return table;
}

void TControlsQMLOptionsPage::readOptions(const TClientOptions &options)
{
    // Not part of the table, since the stored number is a position and must become a scheme value
    // first.
    m_controlScheme = input::FindControlSchemeForListModelIndex(
        clampedPosition(options.getIntOption(EClientOption::controlSchemeIndex), controlSchemeListModel()));
    m_lootScheme = input::FindLootSchemeForListModelIndex(
        clampedPosition(options.getIntOption(EClientOption::lootSchemeIndex), lootSchemeListModel()));
    readOptionPageMembers(*this, members(), options);
    emit changed();
}

void TControlsQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    // Takes the scheme value, not the position that readOptions gets from the options.
    options.setControlScheme(m_controlScheme);
    options.setLootScheme(m_lootScheme);
    writeOptionPageMembers(*this, members(), options);
}

QStringList TControlsQMLOptionsPage::controlSchemeListModel() const
{
    return input::getControlSchemeListModel();
}

QStringList TControlsQMLOptionsPage::lootSchemeListModel() const
{
    return input::getLootSchemeListModel();
}

int TControlsQMLOptionsPage::controlSchemeIndex() const
{
    return input::FindControlSchemeListModelIndex(m_controlScheme);
}

void TControlsQMLOptionsPage::setControlSchemeIndex(int index)
{
    // Unlike a loaded position, one from QML is refused rather than clamped. The check comes
    // before the lookup, so the lookup sees only positions the list has.
    if (!isPosition(index, controlSchemeListModel()))
        return;
    const int scheme = input::FindControlSchemeForListModelIndex(index);
    // Compares scheme values, as that is what the member holds, and spares QML a signal when the
    // choice stays the same.
    if (scheme == m_controlScheme)
        return;
    m_controlScheme = scheme;
    emit changed();
}

int TControlsQMLOptionsPage::lootSchemeIndex() const
{
    return input::FindLootSchemeListModelIndex(m_lootScheme);
}

void TControlsQMLOptionsPage::setLootSchemeIndex(int index)
{
    if (!isPosition(index, lootSchemeListModel()))
        return;
    const int scheme = input::FindLootSchemeForListModelIndex(index);
    if (scheme == m_lootScheme)
        return;
    m_lootScheme = scheme;
    emit changed();
}

void TControlsQMLOptionsPage::setCtrlToDragStacks(bool ask)
{
    // The getter is the negation of m_dragMovesAll, so the comparison goes through it. Passing
    // true while m_dragMovesAll is true stores false and emits changed.
    if (ask == ctrlToDragStacks())
        return;
    m_dragMovesAll = !ask;
    emit changed();
}

} // namespace dravo::config
