/*
 * Keeps the content of one button and turns it into what QML reads: icon addresses, texts, tooltip
 * HTML and the cooldown overlay. The setters for a spell, text, passive ability or object compare
 * first, wipe the old state through resetContent, store the new content and then emit changed.
 * m_text is shared by spell parameters, chat text and object names, so m_type decides how it is
 * read. In each frame updateCooldown copies data from the cooldown storage into members, then
 * works out percent and text from those members and the current time.
 */
#include "inputhandling/actionbars/TActionButtonController.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/spells/RuneInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/textformatting/DurationFormatting.h"

#include <QStringList>

#include <algorithm>
#include <tuple>
#include <utility>

namespace dravo::input {
namespace {

using ::shared::TMilliseconds;

constexpr int TooltipLabelPadding = 5;

QString formatTooltipRow(const QString &label, const QString &value)
{
    // All three values go into one arg call, which replaces the markers in a single pass. With
    // chained calls, a "%1" inside a label or value would be taken for a marker.
    return QStringLiteral(
        "<tr>\n  <td style=\"text-align:right; padding-right:%3px\">%1:</td>\n  <td >%2</td>\n</tr>\n")
        .arg(label, value, QString::number(TooltipLabelPadding));
}

// The value goes into the row as HTML, which lets the hotkey row pass its own line breaks. Text
// from m_text must therefore be escaped before it gets here.
QString translatedRow(const char *labelId, const QString &value)
{
    return formatTooltipRow(qtTrId(labelId), value);
}

// Percent steps of 5 keep the overlay image from changing more than 21 times
// over a whole cooldown.
uint roundDownToStep(double percent)
{
    // The cast cuts off the fraction and needs a percent that is not negative: 67.5 becomes 67 and
    // then 65, while 100 stays 100.
    const auto whole = static_cast<uint>(percent);
    return whole - whole % 5;
}

// A counter with nothing left shows no text instead of a zero.
QString counterText(qint64 left)
{
    return left < 1 ? QString() : QString::number(left);
}

} // namespace

TActionButtonController::TActionButtonController(
    std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage,
    std::uint8_t actionBarID, TActionButtonID actionButtonID)
    : m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_actionBarID(actionBarID)
    , m_actionButtonID(actionButtonID)
{
    // The storage may be null, and the button then gets no notice of spell changes. With this as
    // the receiver, Qt drops the connection when the button is destroyed.
    if (m_pSpellInfoStorage != nullptr)
        connect(m_pSpellInfoStorage.get(), &game::TSpellInfoStorage::spellModificationsApplied, this,
            &TActionButtonController::onSpellDataModified);
}

TActionButtonController::~TActionButtonController() = default;

QString TActionButtonController::getSpellIconUrl() const
{
    // The icon comes from the free lookup function and not from m_pSpellInfoStorage, so it doesn't
    // depend on a storage being set.
    const auto pInfo = game::getSpellInfo(m_spellID);
    return m_type == SPELL && pInfo ? appearances::getSpellIconUrl(pInfo->iconIndex) : QString();
}

QString TActionButtonController::getSpellParameters() const
{
    return m_type == SPELL ? m_text.toHtmlEscaped() : QString();
}

QString TActionButtonController::getHotkeyShort() const
{
    // Only the first hotkey fits on the button; the tooltip lists all of them.
    return m_hotkeys.empty() ? QString() : dravo::shared::keySequenceDisplayText(m_hotkeys.front());
}

QString TActionButtonController::getText() const
{
    return m_type == TEXT ? m_text.toHtmlEscaped() : QString();
}

bool TActionButtonController::isEquipeAction() const
{
    return m_type == OBJECT && m_useType == config::EHotkeyUseObjectType::Equip;
}

QString TActionButtonController::getPassiveAbilityIconUrl() const
{
    if (m_type != PASSIVEABILITY || m_pPassiveAbilityInfoStorage == nullptr)
        return QString();
    const auto pInfo = m_pPassiveAbilityInfoStorage->findPassiveAbilityInfo(m_passiveAbility);
    return pInfo ? appearances::getPassiveAbilityIconUrl(pInfo->iconIndex) : QString();
}

// Returns the content to EMPTY without emitting changed, which is left to the caller once the new
// content is in place. Hotkeys and the tutorial marker belong to the button and not to its
// content, so they stay.
void TActionButtonController::resetContent()
{
    m_type = EMPTY;
    m_progressType = COOLDOWN;
    m_spellID = 0;
    m_passiveAbility = 0;
    m_text.clear();
    m_objectType = appearances::TObjectAppearanceInstanceTypeID();
    m_useType = config::EHotkeyUseObjectType::SelectUseTarget;
    m_objectCount = 0;
    m_sendAutomatically = false;
    m_objectIsEquiped = false;
    m_objectIsMultiUse = false;
    m_useEquipSmartMode = false;
    m_isEnabled = true;
    m_cooldownEndTimestamp = 0;
    m_lastRemainingTime = 0;
    m_anchoredRemainingTime = 0;
    m_anchoredTotalDuration = 0;
    m_anchorTimestamp = 0;
    m_anchoredRunning = false;
    m_counterUsed = 0;
    m_counterMaximum = 0;
    setCooldownRemainingPercent(0);
    // Forgetting the shown value forces the next text to be formatted. Otherwise a counter with 3
    // left, replaced by another that also has 3 left, would keep the empty text set below.
    m_shownCooldownValue.reset();
    setCooldownText(QString());
}

void TActionButtonController::clear()
{
    resetContent();
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::setSpell(std::uint16_t spellID, const QString &parameters)
{
    // Setting the same spell again must not reach resetContent, which would drop the running
    // cooldown and blank the overlay until the next frame.
    if (m_type == SPELL && m_spellID == spellID && m_text == parameters)
        return;
    resetContent();
    m_type = SPELL;
    m_spellID = spellID;
    m_text = parameters;
    emit changed();
}

void TActionButtonController::setText(const QString &text, bool sendAutomatically)
{
    if (m_type == TEXT && m_text == text && m_sendAutomatically == sendAutomatically)
        return;
    resetContent();
    m_type = TEXT;
    m_text = text;
    m_sendAutomatically = sendAutomatically;
    emit changed();
}

void TActionButtonController::setPassiveAbility(
    std::uint8_t passiveAbility, EQmlActionButtonProgressType progressType)
{
    if (m_type == PASSIVEABILITY && m_passiveAbility == passiveAbility)
        return;
    resetContent();
    m_type = PASSIVEABILITY;
    m_progressType = progressType;
    m_passiveAbility = passiveAbility;
    emit changed();
}

void TActionButtonController::setObject(const appearances::TObjectAppearanceInstanceTypeID &objectType,
    config::EHotkeyUseObjectType useType, bool smartMode)
{
    // Leaves m_Count out of the comparison, because setObjectCount overwrites it in piles. If it
    // took part, setting the same pile again could look like a new object and wipe its name, count
    // and cooldown.
    const auto shown = [](const appearances::TObjectAppearanceInstanceTypeID &type) {
        return std::make_tuple(type.m_TypeID, type.m_Kind, type.m_LiquidType, type.m_Tier);
    };
    if (m_type == OBJECT && shown(m_objectType) == shown(objectType) && m_useType == useType &&
        m_useEquipSmartMode == smartMode)
        return;
    resetContent();
    m_type = OBJECT;
    m_objectType = objectType;
    m_useType = useType;
    m_useEquipSmartMode = smartMode;
    // Both signals are needed: type and tooltip are bound to changed, while object id, count, tier
    // and liquid type are bound to appearanceChanged.
    emit changed();
    emit appearanceChanged();
}

// The tier counts only for the upgradeable kind; other kinds report 0, which also keeps the tier
// out of the tooltip.
uint TActionButtonController::getObjectUpgradeTier() const
{
    return m_objectType.m_Kind == appearances::TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE
        ? m_objectType.m_Tier
        : 0;
}

int TActionButtonController::getLiquidType() const
{
    return m_objectType.m_Kind == appearances::TObjectAppearanceInstanceTypeID::KIND_LIQUID
        ? static_cast<int>(m_objectType.m_LiquidType)
        : 0;
}

void TActionButtonController::setObjectName(const QString &name)
{
    // The name arrives after setObject, and by then the button may hold something else. Without
    // the type check a late name would overwrite spell parameters or chat text in m_text.
    if (m_type != OBJECT || m_text == name)
        return;
    m_text = name;
    emit changed();
}

void TActionButtonController::setObjectCount(std::uint16_t count)
{
    if (m_objectCount == count)
        return;
    // Keeps the full amount for the tooltip and the count property, while the pile's own count is
    // capped: 1000 owned gives 1000 here and 255 in m_objectType.
    m_objectCount = count;
    // A pile is drawn by its count, which one byte holds.
    if (m_objectType.m_Kind == appearances::TObjectAppearanceInstanceTypeID::KIND_CUMULATIVE)
        m_objectType.m_Count = static_cast<std::uint8_t>(std::min<std::uint16_t>(count, 0xFF));
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::setObjectIsEquiped(bool equiped)
{
    if (m_objectIsEquiped == equiped)
        return;
    m_objectIsEquiped = equiped;
    emit changed();
}

void TActionButtonController::setEnabled(bool enabled)
{
    // The flag applies to the present content only, since resetContent turns it back to true.
    if (m_isEnabled == enabled)
        return;
    m_isEnabled = enabled;
    emit changed();
}

void TActionButtonController::setHotkeys(std::vector<QKeySequence> hotkeys)
{
    if (m_hotkeys == hotkeys)
        return;
    m_hotkeys = std::move(hotkeys);
    emit changed();
}

void TActionButtonController::setTutorialMarkerID(int markerID)
{
    if (m_tutorialMarkerID == markerID)
        return;
    m_tutorialMarkerID = markerID;
    emit tutorialMarkerIDChanged();
}

// Passes on just the bar and button numbers. Neither the content nor m_isEnabled is checked here,
// so an empty or disabled button publishes as well.
void TActionButtonController::onTriggered()
{
    emit publishGameAction(
        std::make_shared<TGameActionActionButtonTriggered>(m_actionBarID, m_actionButtonID));
}

void TActionButtonController::contextMenuRequested()
{
    emit requestContextMenu(m_actionButtonID);
}

void TActionButtonController::onSpellDataModified()
{
    // Icon and tooltip are looked up afresh on each read, so emitting changed is enough to show
    // the modified spell data.
    if (m_type == SPELL)
        emit changed();
}

void TActionButtonController::updateCooldown(
    const game::TCooldownStorage &cooldownStorage, ::shared::TMilliseconds now)
{
    // The data must be refreshed before it is displayed, with the same time for both; in the other
    // order a new cooldown would show one frame late.
    refreshCooldownData(cooldownStorage, now);
    updateCooldownDisplay(now);
}

void TActionButtonController::storeCooldownRecord(TMilliseconds duration, TMilliseconds end)
{
    // Runs in every frame of a cooldown, so an unchanged record has to return before changed makes
    // QML read all the bound properties again.
    if (duration == m_cooldownDuration && end == m_cooldownEndTimestamp)
        return;
    m_cooldownDuration = duration;
    m_cooldownEndTimestamp = end;
    emit changed();
}

void TActionButtonController::refreshCooldownData(
    const game::TCooldownStorage &cooldownStorage, TMilliseconds now)
{
    switch (m_type) {
    case PASSIVEABILITY: {
        // The progress type was taken from the ability's information when the
        // button was set; looking the information up again would copy it
        // every frame.
        if (m_progressType == COUNTER_COOLDOWN) {
            const game::TPassiveAbilityCounter counter =
                cooldownStorage.getPassiveAbilityCounter(m_passiveAbility);
            // Counters don't depend on time, so the two numbers alone tell whether there is
            // anything new.
            if (counter.currentValue == m_counterUsed && counter.maximumValue == m_counterMaximum)
                return;
            m_counterUsed = counter.currentValue;
            m_counterMaximum = counter.maximumValue;
        } else {
            const game::TPassiveAbilityCooldown cooldown =
                cooldownStorage.getPassiveAbilityCooldown(m_passiveAbility);
            const auto remaining = static_cast<TMilliseconds>(cooldown.remainingTime);
            const auto total = static_cast<TMilliseconds>(cooldown.totalTime);
            // The time of receipt takes part in the comparison: a new report with the same
            // remaining time has to restart the countdown from its own moment.
            if (remaining == m_anchoredRemainingTime && total == m_anchoredTotalDuration &&
                cooldown.receivedAt == m_anchorTimestamp && cooldown.running == m_anchoredRunning)
                return;
            m_anchoredRemainingTime = remaining;
            m_anchoredTotalDuration = total;
            m_anchorTimestamp = cooldown.receivedAt;
            m_anchoredRunning = cooldown.running;
        }
        emit changed();
        return;
    }
    case SPELL: {
        // A record still running is stored. An end time of 0 wipes a stored cooldown, so the
        // overlay vanishes at once. A record that has merely run out is ignored, as the display
        // reaches zero by itself.
        const game::TCooldownInfo record = cooldownStorage.getSpellCooldownWithGroups(m_spellID, now);
        if (record.endTime >= now)
            storeCooldownRecord(record.totalTime, record.endTime);
        else if (m_cooldownEndTimestamp > 0 && record.endTime == 0)
            storeCooldownRecord(record.totalTime, record.endTime);
        return;
    }
    case OBJECT: {
        // Equipping shows no cooldown, even for an object that would have one when used.
        if (m_useType == config::EHotkeyUseObjectType::Equip)
            return;
        game::TCooldownInfo record;
        // The rune table is asked first, so a rune shows its own cooldown even when it is also
        // marked as multi-use.
        if (game::getRuneInfoTable().count(m_objectType.m_TypeID) != 0)
            record = cooldownStorage.getRuneCooldown(m_objectType.m_TypeID, now);
        else if (m_objectIsMultiUse)
            record = cooldownStorage.getMultiUseCooldown(now);
        else
            return;
        if (record.endTime >= now)
            storeCooldownRecord(record.totalTime, record.endTime);
        return;
    }
    default:
        return;
    }
}

void TActionButtonController::updateCooldownDisplay(TMilliseconds now)
{
    // The choice follows m_progressType and not m_type; resetContent sets it to COOLDOWN, so
    // buttons without a cooldown take that branch with 0 remaining.
    switch (m_progressType) {
    case COOLDOWN: {
        // With an end at 10000, a time of 8650 and a duration of 2000, 1350 remain, which is 67.5
        // percent and shows as 65. Past the end the result stays at 0.
        const TMilliseconds remaining = std::max<TMilliseconds>(0, m_cooldownEndTimestamp - now);
        // Once a cooldown is over, remaining stays 0 and each later frame ends here.
        if (remaining == m_lastRemainingTime)
            return;
        m_lastRemainingTime = remaining;
        uint percent = 0;
        if (m_cooldownDuration > 0)
            percent = remaining >= m_cooldownDuration ? 100
                                                      : roundDownToStep(static_cast<double>(remaining) * 100 /
                                                            static_cast<double>(m_cooldownDuration));
        setCooldownRemainingPercent(percent);
        showCooldownText(dravo::shared::cooldownRemainingTimeTextStart(remaining),
            &dravo::shared::formatCooldownRemainingTime);
        return;
    }
    case ANCHORED_COOLDOWN: {
        // The remaining time holds for the moment of receipt. 60000 received at 1000 is 45000 at
        // 16000, or 75 percent of a total of 60000; when not running it stays at 60000.
        TMilliseconds remaining = m_anchoredRemainingTime;
        if (m_anchoredRunning)
            remaining = std::max<TMilliseconds>(0, remaining - (now - m_anchorTimestamp));
        uint percent = 0;
        if (m_anchoredTotalDuration != 0) {
            const double ratio = static_cast<double>(std::max<TMilliseconds>(remaining, 0)) /
                static_cast<double>(m_anchoredTotalDuration);
            percent = ratio < 0 ? 0 : ratio > 1 ? 100 : roundDownToStep(ratio * 100);
        }
        setCooldownRemainingPercent(percent);
        showCooldownText(dravo::shared::cooldownRemainingTimeTextStart(remaining),
            &dravo::shared::formatCooldownRemainingTime);
        return;
    }
    case COUNTER_COOLDOWN: {
        // Widened to 64 bits because a negative use count could overflow the subtraction. A
        // maximum of 5 with 2 used leaves 3, shown as 60 percent and the text "3".
        const std::int64_t left = std::int64_t { m_counterMaximum } - m_counterUsed;
        uint percent = 0;
        // The server may report more uses than the maximum, or a negative
        // count; the overlay has no frame below 0 or above 100 percent.
        if (m_counterMaximum != 0)
            percent = roundDownToStep(std::clamp(
                static_cast<double>(left) * 100 / static_cast<double>(m_counterMaximum), 0.0, 100.0));
        setCooldownRemainingPercent(percent);
        showCooldownText(std::max<std::int64_t>(left, 0), &counterText);
        return;
    }
    }
}

void TActionButtonController::setCooldownRemainingPercent(uint percent)
{
    if (m_cooldownRemainingPercent == percent)
        return;
    m_cooldownRemainingPercent = percent;
    emit cooldownRemainingPercentChanged();
}

// The formatter gets shownValue and not the exact time, so times that share a shownValue must also
// share a text.
void TActionButtonController::showCooldownText(std::int64_t shownValue, QString (*format)(qint64))
{
    if (m_shownCooldownValue == shownValue)
        return;
    // Stored apart from the text because different values can give the same text; setCooldownText
    // then decides whether a signal is due.
    m_shownCooldownValue = shownValue;
    setCooldownText(format(shownValue));
}

void TActionButtonController::setCooldownText(const QString &text)
{
    if (m_cooldownText == text)
        return;
    m_cooldownText = text;
    emit cooldownTextChanged();
}

QString TActionButtonController::spellTooltipRows() const
{
    // Without a storage or a known spell there are no rows, and the tooltip is left with its
    // heading and the hotkeys.
    if (m_pSpellInfoStorage == nullptr)
        return QString();
    const auto pInfo = m_pSpellInfoStorage->findSpellInfo(m_spellID);
    if (!pInfo)
        return QString();
    // The parameters follow the formula after a space, escaped because this text ends up as HTML.
    QString formula = pInfo->formulaRaw;
    if (!m_text.isEmpty())
        formula += QLatin1Char(' ') + m_text.toHtmlEscaped();
    QString rows = translatedRow("actionbar_tooltip_label_action",
                       qtTrId("actionbar_tooltip_spell_action").arg(pInfo->name)) +
        translatedRow("actionbar_tooltip_label_formula", formula) +
        translatedRow("cooldown", dravo::shared::formatMinutesAndSecondsShort(pInfo->cooldown / 1000)) +
        translatedRow("mana",
            pInfo->manaCost == 0 ? qtTrId("actionbar_tooltip_mana_variable")
                                 : QString::number(pInfo->manaCost));
    // A soul point cost of 0 drops the row, whereas a mana cost of 0 keeps its row and reads as
    // variable.
    if (pInfo->soulPointsCost != 0)
        rows += translatedRow("soul_points", QString::number(pInfo->soulPointsCost));
    return rows;
}

QString TActionButtonController::objectTooltipRow() const
{
    // Stays null if m_useType matches no case, and the action cell is then empty.
    const char *actionId = nullptr;
    switch (m_useType) {
    case config::EHotkeyUseObjectType::Use:
        actionId = "actionbar_tooltip_use_object";
        break;
    case config::EHotkeyUseObjectType::UseOnYourself:
        actionId = "actionbar_tooltip_use_object_on_yourself";
        break;
    case config::EHotkeyUseObjectType::UseOnTarget:
        actionId = "actionbar_tooltip_use_object_on_target";
        break;
    case config::EHotkeyUseObjectType::SelectUseTarget:
        actionId = "actionbar_tooltip_use_object_with_crosshair";
        break;
    case config::EHotkeyUseObjectType::Equip:
        actionId = m_objectIsEquiped ? "actionbar_tooltip_unequip_object" : "actionbar_tooltip_equip_object";
        break;
    }
    // Object names come from the server: they are shown as plain text.
    QString name = m_text.isEmpty() ? qtTrId("actionbar_tooltip_object_name_dummy") : m_text.toHtmlEscaped();
    // The tier is added only to a known name; the placeholder stands alone until setObjectName has
    // run.
    if (!m_text.isEmpty() && getObjectUpgradeTier() > 0)
        name = qtTrId("actionbar_tooltip_object_name_with_tier")
                   .arg(name, QString::number(getObjectUpgradeTier()));
    const QString action = actionId != nullptr ? qtTrId(actionId).arg(name) : QString();
    return translatedRow("actionbar_tooltip_label_action", action) +
        translatedRow("actionbar_tooltip_label_amount", QString::number(m_objectCount));
}

QString TActionButtonController::tooltip() const
{
    // The button number is padded to two digits, so button 3 reads "03" and button 12 stays "12".
    QString html = qtTrId("actionbar_button_identifier")
                       .arg(QString::number(m_actionBarID),
                           QStringLiteral("%1").arg(m_actionButtonID, 2, 10, QLatin1Char('0'))) +
        QStringLiteral("<br>\n<table>\n");
    switch (m_type) {
    case EMPTY:
        html += translatedRow("actionbar_tooltip_label_action", qtTrId("none"));
        break;
    case SPELL:
        html += spellTooltipRows();
        break;
    case OBJECT:
        html += objectTooltipRow();
        break;
    case TEXT:
        html += translatedRow("actionbar_tooltip_label_action",
                    qtTrId("actionbar_tooltip_text_action").arg(m_text.toHtmlEscaped())) +
            translatedRow(
                "actionbar_tooltip_label_sendautomatically", qtTrId(m_sendAutomatically ? "yes" : "no"));
        break;
    case PASSIVEABILITY:
        html += translatedRow("actionbar_tooltip_label_passiveability",
            m_pPassiveAbilityInfoStorage != nullptr
                ? m_pPassiveAbilityInfoStorage->passiveAbilityName(m_passiveAbility)
                : QString());
        break;
    }
    // The hotkeys share one cell, one per line, in Qt's portable notation, unlike the short
    // display text on the button.
    QStringList hotkeys;
    for (const QKeySequence &hotkey : m_hotkeys)
        hotkeys.append(hotkey.toString(QKeySequence::PortableText));
    html += translatedRow("actionbar_tooltip_label_hotkeys",
        hotkeys.isEmpty() ? qtTrId("none") : hotkeys.join(QStringLiteral("<br>\n")));
    return html + QStringLiteral("</table>\n");
}

QString spellGroupDisplayName(std::uint8_t spellGroup)
{
    // The order is the group number minus one, so a new name belongs at the end. QT_TRID_NOOP only
    // marks the ids for translation; the lookup happens at each call, in the language then loaded.
    static const char *const Names[] = { QT_TRID_NOOP("spell_attack"), QT_TRID_NOOP("spell_healing"),
        QT_TRID_NOOP("spell_support"), QT_TRID_NOOP("spellcooldown_spell_special"),
        QT_TRID_NOOP("spellcooldown_spell_conjure"), QT_TRID_NOOP("spellcooldown_spell_crippling"),
        QT_TRID_NOOP("spellcooldown_spell_focus"), QT_TRID_NOOP("spellcooldown_spell_ultimate_strikes"),
        QT_TRID_NOOP("spellcooldown_spell_great_beams"),
        QT_TRID_NOOP("spellcooldown_spell_bursts_of_nature") };
    // Groups count from 1: 1 gives the first name and 10 the last, while 0 and 11 return empty
    // instead of reading outside the array.
    if (spellGroup < 1 || spellGroup > std::size(Names))
        return QString();
    return qtTrId(Names[spellGroup - 1]);
}

} // namespace dravo::input
