/*
 * Gives a hotkey setting its emptiness test, its display text and its equality. The text is chosen
 * by the kind of setting: chat text as it is, a phrase for the way an object is used, or a
 * translated label for a game action. Action-button triggers get a label composed from the bar's
 * side, the bar number and the button number.
 */
#include "config/hotkeys/THotkeyActionSetting.h"

#include "input/actionbars/ActionBarGroups.h"
#include "input/gameactions/HotkeyGameActionTable.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"

#include <tuple>

namespace dravo::config {
namespace {

QString useObjectText(EHotkeyUseObjectType useType)
{
    switch (useType) {
    case EHotkeyUseObjectType::Use:
        return qtTrId("hotkey_use_object");
    case EHotkeyUseObjectType::UseOnYourself:
        return qtTrId("hotkey_use_object_on_yourself");
    case EHotkeyUseObjectType::UseOnTarget:
        return qtTrId("hotkey_use_object_on_target");
    case EHotkeyUseObjectType::SelectUseTarget:
        return qtTrId("hotkey_use_object_with_crosshair");
    case EHotkeyUseObjectType::Equip:
        return qtTrId("hotkey_equip_object");
    }
    // Hand-made files can carry any number here.
    return QStringLiteral("invalid use object type");
}

QString actionButtonText(const input::TGameActionActionButtonTriggered &trigger)
{
    const std::uint8_t bar = trigger.getActionBar();
    QString side;
    if (input::isBottomActionBar(bar))
        side = qtTrId("bottom");
    else if (input::isLeftActionBar(bar))
        side = qtTrId("left");
    else if (input::isRightActionBar(bar))
        side = qtTrId("right");
    // Only the button is padded to two digits: button 5 on bar 3 passes "3" and "05" to the
    // translation.
    return side + QLatin1Char(' ') + qtTrId("actionbar") + QStringLiteral(": ") +
        qtTrId("actionbar_button_identifier")
            .arg(
                QString::number(bar), QStringLiteral("%1").arg(trigger.getButton(), 2, 10, QLatin1Char('0')));
}

QString actionText(const QString &action)
{
    const auto &table = input::getHotkeyGameActionTable();
    const auto found = table.find(action);
    if (found != table.end()) {
        if (const auto *trigger =
                dynamic_cast<const input::TGameActionActionButtonTriggered *>(found->second.get()))
            return actionButtonText(*trigger);
    }
    const QByteArray id = "label_gameactionidentifier_" + action.toUtf8();
    const QString translated = qtTrId(id.constData());
    // qtTrId returns the id itself when there is no translation; the raw action name is shown
    // then, rather than the prefixed id.
    return translated == QString::fromUtf8(id) ? action : translated;
}

} // namespace

bool THotkeyActionSetting::isEmpty() const
{
    // Options such as sendAutomatically or useType do not count: alone they trigger nothing.
    // Equality does compare them, so two empty settings can differ.
    return chatText.isEmpty() && action.isEmpty() && useObject == 0 && passiveAbility == 0;
}

QString THotkeyActionSetting::getDisplayText() const
{
    if (isEmpty())
        return qtTrId("hotkey_empty");
    if (!chatText.isEmpty())
        return chatText;
    if (useObject != 0)
        return useObjectText(useType);
    if (!action.isEmpty())
        return actionText(action);
    // Reached when the passive ability alone is set, which has no text here.
    return {};
}

bool THotkeyActionSetting::operator==(const THotkeyActionSetting &other) const
{
    // The JSON cache and the recognition of built-in sets rely on this. A field left out would let
    // the cache hand one setting's object to another.
    return std::tie(chatText, sendAutomatically, action, useType, useObject, hasLiquidType, liquidType,
               hasUpgradeTier, upgradeTier, equipSmartMode, passiveAbility) ==
        std::tie(other.chatText, other.sendAutomatically, other.action, other.useType, other.useObject,
            other.hasLiquidType, other.liquidType, other.hasUpgradeTier, other.upgradeTier,
            other.equipSmartMode, other.passiveAbility);
}

} // namespace dravo::config
