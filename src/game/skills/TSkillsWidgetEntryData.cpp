/*
 * Holds what one row of the skills widget displays and announces changes through a single
 * changed() signal. Kind and separator type are given at construction and decide the caption and
 * whether the row can have a progress bar; the setters then fill in the values. The signal carries
 * no argument, so a listener has to read again whatever it shows. Most setters stay silent when
 * the value is the same, which keeps repeated updates cheap.
 */
#include "game/skills/TSkillsWidgetEntryData.h"

#include <QChar>

namespace dravo::game {

namespace {

// Separates the alternatives of a text; QML shows the first that fits.
const QChar MultiStringSeparator(0x009C);

// Decides which kinds can have a bar at all. Kinds not listed, such as SPEED or FOOD, and unknown
// numbers get none, so a new kind with a bar must be added here as well as to
// getSkillEntryCaption().
bool kindHasProgressBar(int kind)
{
    using E = TSkillsWidgetEntryData;
    switch (kind) {
    case E::LEVEL:
    case E::MAGIC_LEVEL:
    case E::SHIELDING:
    case E::DISTANCE_FIGHTING:
    case E::CLUB_FIGHTING:
    case E::SWORD_FIGHTING:
    case E::AXE_FIGHTING:
    case E::FIST_FIGHTING:
    case E::FISHING:
    case E::STAMINA:
    case E::OFFLINE_TRAINING:
        return true;
    default:
        return false;
    }
}

QString subEntryCaption(const QString &caption)
{
    // The translated prefix needs a %1 marker; without one, arg() logs a warning and the caption
    // is lost.
    return qtTrId("subentry_prefix").arg(caption);
}

// Headings reuse the kind of an entry: CRITICAL_HIT_CHANCE gives the critical hit heading here,
// but the chance sub-entry in getSkillEntryCaption().
QString headingCaption(int kind)
{
    using E = TSkillsWidgetEntryData;
    if (kind == E::CRITICAL_HIT_CHANCE)
        return qtTrId("critical_hit_caption") + QLatin1Char(':');
    if (kind == E::MAGIC_SHIELD_CAPACITY_FLAT)
        return qtTrId("magic_shield_capacity_bonus_caption");
    // All five ranges share one heading. The comparison relies on their enumerators being
    // consecutive.
    if (kind >= E::PERFECT_SHOT_RANGE_1 && kind <= E::PERFECT_SHOT_RANGE_5)
        return qtTrId("perfect_shot_extra_damage_caption");
    // Kinds without a heading of their own get a placeholder text instead of an error.
    return qtTrId("dummy_unknown");
}

} // namespace

// Describes an experience row, for which kindHasProgressBar() would give false as well. No caption
// is looked up here.
TSkillsWidgetEntryData::TSkillsWidgetEntryData()
    : m_Kind(EXPERIENCE)
    , m_SeparatorType(NONE)
    , m_HasProgressBar(false)
{
}

// Any separator type other than NONE turns the row into a heading and selects the other caption
// table. The translation is looked up once, now, so a later change of language does not reach the
// captions of existing rows.
TSkillsWidgetEntryData::TSkillsWidgetEntryData(int kind, ESeparatorType separatorType)
    : m_Kind(kind)
    , m_SeparatorType(separatorType)
    , m_HasProgressBar(kindHasProgressBar(kind))
    , m_Caption(separatorType == NONE ? getSkillEntryCaption(kind) : headingCaption(kind))
{
}

QString TSkillsWidgetEntryData::getSkillEntryCaption(int kind)
{
    switch (kind) {
    case EXPERIENCE:
        // The one caption with a shorter alternative: both texts are joined by the separator, the
        // long one first.
        return qtTrId("experience") + MultiStringSeparator + qtTrId("experience_short");
    case LEVEL:
        return qtTrId("level");
    case EXPERIENCE_GAIN:
        return qtTrId("experience_gain");
    case MAGIC_LEVEL:
        return qtTrId("magic_level");
    case HIT_POINTS:
        return qtTrId("hit_points");
    case MANA:
        return qtTrId("mana");
    case SPEED:
        return qtTrId("speed");
    case CAPACITY:
        return qtTrId("capacity");
    case SHIELDING:
        return qtTrId("shielding");
    case DISTANCE_FIGHTING:
        return qtTrId("distance_fighting");
    case CLUB_FIGHTING:
        return qtTrId("club_fighting");
    case SWORD_FIGHTING:
        return qtTrId("sword_fighting");
    case AXE_FIGHTING:
        return qtTrId("axe_fighting");
    case FIST_FIGHTING:
        return qtTrId("fist_fighting");
    case FISHING:
        return qtTrId("fishing");
    case FOOD:
        return qtTrId("food");
    case SOUL_POINTS:
        return qtTrId("soul_points");
    case STAMINA:
        return qtTrId("stamina");
    case OFFLINE_TRAINING:
        return qtTrId("offline_training");
    case CRITICAL_HIT_CHANCE:
        return subEntryCaption(qtTrId("skill_chance"));
    case CRITICAL_EXTRA_DAMAGE:
        return subEntryCaption(qtTrId("critical_extra_damage"));
    case LIFE_LEECH:
        return qtTrId("life_leech");
    case MANA_LEECH:
        return qtTrId("mana_leech");
    case ONSLAUGHT:
        return qtTrId("onslaught_caption");
    case RUSE:
        return qtTrId("ruse_caption");
    case MOMENTUM:
        return qtTrId("momentum_caption");
    case TRANSCENDENCE:
        return qtTrId("transcendence_caption");
    case CLEAVE:
        return qtTrId("cleave_percent");
    case MAGIC_SHIELD_CAPACITY_FLAT:
        return subEntryCaption(qtTrId("magic_shield_capacity_flat_bonus"));
    case MAGIC_SHIELD_CAPACITY_PERCENT:
        return subEntryCaption(qtTrId("magic_shield_capacity_percent_bonus"));
    case PERFECT_SHOT_RANGE_1:
    case PERFECT_SHOT_RANGE_2:
    case PERFECT_SHOT_RANGE_3:
    case PERFECT_SHOT_RANGE_4:
    case PERFECT_SHOT_RANGE_5:
        // The number shown comes from the distance to the first range: PERFECT_SHOT_RANGE_3 gives
        // 2 + 1 = 3. This holds only while the five enumerators follow one another without gaps.
        return subEntryCaption(
            qtTrId("perfect_shot_range_extra_damage").arg(kind - PERFECT_SHOT_RANGE_1 + 1));
    case DAMAGE_REFLECTION:
        return qtTrId("damage_reflection_amount");
    default:
        return qtTrId("dummy_unknown");
    }
}

// Common path of the setters, except for setIconSource() and setEntryVisible(). As the template is
// defined in this source file, other source files cannot instantiate it.
template<typename T>
void TSkillsWidgetEntryData::storeAndAnnounce(T &member, const T &value)
{
    if (member == value)
        return;
    // Stored before the signal, so a slot that reads the entry directly sees the new value.
    member = value;
    emit changed();
}

int TSkillsWidgetEntryData::getKind() const
{
    return m_Kind;
}
QString TSkillsWidgetEntryData::getCaption() const
{
    return m_Caption;
}
QString TSkillsWidgetEntryData::getValueString() const
{
    return m_ValueString;
}
void TSkillsWidgetEntryData::setValueString(const QString &valueString)
{
    storeAndAnnounce(m_ValueString, valueString);
}

TSkillsWidgetEntryData::EValueColorType TSkillsWidgetEntryData::getValueStringColor() const
{
    return m_ValueStringColor;
}

void TSkillsWidgetEntryData::setValueStringColor(EValueColorType color)
{
    storeAndAnnounce(m_ValueStringColor, color);
}
QString TSkillsWidgetEntryData::getTooltip() const
{
    return m_Tooltip;
}
void TSkillsWidgetEntryData::setTooltip(const QString &tooltip)
{
    storeAndAnnounce(m_Tooltip, tooltip);
}
bool TSkillsWidgetEntryData::isProgressBarVisible() const
{
    // The kind must allow a bar and the bar must be enabled. For SPEED, enabling it can emit
    // changed(), yet this stays false.
    return m_HasProgressBar && m_ProgressBarEnabled;
}

void TSkillsWidgetEntryData::setProgressBarEnabled(bool enabled)
{
    storeAndAnnounce(m_ProgressBarEnabled, enabled);
}

QColor TSkillsWidgetEntryData::getProgressBarColor() const
{
    return m_ProgressBarColor;
}
void TSkillsWidgetEntryData::setProgressBarColor(const QColor &color)
{
    storeAndAnnounce(m_ProgressBarColor, color);
}
double TSkillsWidgetEntryData::getProgressBarValue() const
{
    return m_ProgressBarValue;
}
void TSkillsWidgetEntryData::setProgressBarValue(double value)
{
    // Doubles are compared exactly, so even a tiny difference is announced.
    storeAndAnnounce(m_ProgressBarValue, value);
}
TSkillsWidgetEntryData::ESeparatorType TSkillsWidgetEntryData::getSeparatorType() const
{
    return m_SeparatorType;
}
bool TSkillsWidgetEntryData::getChangeHighlight() const
{
    return m_ChangeHighlight;
}
void TSkillsWidgetEntryData::setChangeHighlight(bool highlight)
{
    storeAndAnnounce(m_ChangeHighlight, highlight);
}
bool TSkillsWidgetEntryData::getShowButton() const
{
    return m_ShowButton;
}
void TSkillsWidgetEntryData::setShowButton(bool show)
{
    storeAndAnnounce(m_ShowButton, show);
}
QString TSkillsWidgetEntryData::getIconSource() const
{
    return m_IconSource;
}

void TSkillsWidgetEntryData::setIconSource(const QString &iconSource)
{
    // Unlike most setters, this one emits even if the source is unchanged, so setting it again
    // makes listeners refresh.
    m_IconSource = iconSource;
    emit changed();
}

QString TSkillsWidgetEntryData::getIconTooltip() const
{
    return m_IconTooltip;
}
void TSkillsWidgetEntryData::setIconTooltip(const QString &iconTooltip)
{
    storeAndAnnounce(m_IconTooltip, iconTooltip);
}
QString TSkillsWidgetEntryData::getAdditionalValueString() const
{
    return m_AdditionalValueString;
}

void TSkillsWidgetEntryData::setAdditionalValueString(const QString &valueString)
{
    storeAndAnnounce(m_AdditionalValueString, valueString);
}

bool TSkillsWidgetEntryData::isEntryVisible() const
{
    return m_EntryVisible;
}

void TSkillsWidgetEntryData::setEntryVisible(bool visible)
{
    // Also announced without a comparison; a slot that calls this again with the same value would
    // therefore recurse.
    m_EntryVisible = visible;
    emit changed();
}

} // namespace dravo::game
