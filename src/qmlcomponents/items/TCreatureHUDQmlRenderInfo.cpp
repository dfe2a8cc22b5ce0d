/*
 * Turns a creature's frame record into the values and change signals its QML display binds to.
 * apply() puts the new record in place first and then compares it with the previous one, so a
 * handler that reads a property back already gets the new frame. Colours and icon lists are not
 * stored; they are worked out from the current record whenever they are read. Only the other icons
 * are kept as rows, which applyIcons() hands to a model that lives as long as this object.
 */
#include "qmlcomponents/items/TCreatureHUDQmlRenderInfo.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "creatures/hud/TCreatureOtherIconModel.h"
#include "shared/style/StyleColours.h"

namespace dravo::worldmap {

namespace creaturehudinfo {

constexpr const char *SpeechIcons = "creaturestateflags-speech";
constexpr const char *PartyIcons = "creaturestateflags-party";
constexpr const char *PlayerKillerIcons = "creaturestateflags-playerkiller";
constexpr const char *SummonIcons = "creaturestateflags-summon";
constexpr const char *GuildIcons = "creaturestateflags-guild";
constexpr const char *OtherPlayerIcons = "creaturestateflags-otherplayericons";
constexpr const char *OtherCreatureIcons = "creaturestateflags-othercreatureicons";
constexpr int CreatureIconKind = 1;
constexpr std::uint8_t FiendishIcon = 5;

} // namespace creaturehudinfo

// Covered wins over the other two cases, and a creature whose health is hidden is coloured as if
// it were at full health. Light then scales each channel in whole numbers, with 255 leaving it as
// it is: a channel of 200 at light 128 gives 200 * 128 / 255 = 100.
QColor creatureHUDHealthColor(const TCreatureHUDRenderInfo &info)
{
    QColor color;
    if (info.covered)
        color = QColor(shared::style::CoveredHealthBarColor);
    else if (!info.showHealth)
        color = QColor(shared::style::FullHealthBarColor);
    else
        color = QColor(shared::style::healthBarColor(info.healthPercent));
    return QColor(
        color.red() * info.light / 255, color.green() * info.light / 255, color.blue() * info.light / 255);
}

// The model is made once and its pointer never changes, which the CONSTANT property
// creatureOtherIcons relies on.
TCreatureHUDQmlRenderInfo::TCreatureHUDQmlRenderInfo()
    : m_pOtherIcons(new creatures::TCreatureOtherIconModel(this))
{
}

TCreatureHUDQmlRenderInfo::~TCreatureHUDQmlRenderInfo() = default;

QColor TCreatureHUDQmlRenderInfo::healthColor() const
{
    return creatureHUDHealthColor(m_Info);
}

QStringList TCreatureHUDQmlRenderInfo::horizontalCreatureIcons() const
{
    const TCreatureHUDMarks &marks = m_Info.marks;
    // A speech mark takes the whole row: with speech 3 and party 2 the list holds the speech
    // picture alone.
    if (marks.speech != 0)
        return { appearances::getResourceImageUrl(marks.speech, creaturehudinfo::SpeechIcons) };
    QStringList icons;
    // The order here is the order of the list. Zero means no mark and leaves no gap: party 2,
    // playerKiller 0 and summon 1 give two pictures.
    const std::pair<const char *, std::uint8_t> row[] = {
        { creaturehudinfo::PartyIcons, marks.party },
        { creaturehudinfo::PlayerKillerIcons, marks.playerKiller },
        { creaturehudinfo::SummonIcons, marks.summon },
    };
    for (const auto &[provider, icon] : row) {
        if (icon != 0)
            icons.append(appearances::getResourceImageUrl(icon, provider));
    }
    return icons;
}

QStringList TCreatureHUDQmlRenderInfo::verticalCreatureIcons() const
{
    if (m_Info.marks.guild == 0)
        return {};
    return { appearances::getResourceImageUrl(m_Info.marks.guild, creaturehudinfo::GuildIcons) };
}

QObject *TCreatureHUDQmlRenderInfo::creatureOtherIcons() const
{
    return m_pOtherIcons;
}

bool TCreatureHUDQmlRenderInfo::isFiendishMonster() const
{
    const auto &icons = m_Info.marks.otherIcons;
    // Kind and number must both match, because numbers are counted per kind: icon 5 of kind 0
    // comes from another picture set.
    return std::any_of(icons.begin(), icons.end(), [](const TCreatureOtherIcon &icon) {
        return icon.kind == creaturehudinfo::CreatureIconKind && icon.icon == creaturehudinfo::FiendishIcon;
    });
}

void TCreatureHUDQmlRenderInfo::apply(const TCreatureHUDRenderInfo &info)
{
    // Moving empties m_Info until the next line fills it, so no signal may be emitted in between.
    // For the same reason info must not be the reference that info() returns.
    const TCreatureHUDRenderInfo old = std::move(m_Info);
    m_Info = info;
    if (old.name != m_Info.name)
        emit nameChanged();
    if (old.healthPercent != m_Info.healthPercent)
        emit healthPercentChanged();
    if (old.manaPercent != m_Info.manaPercent)
        emit manaPercentChanged();
    if (old.manaShieldPercent != m_Info.manaShieldPercent)
        emit manaShieldPercentChanged();
    // The colour depends on more than health: a change of light alone announces the colour but not
    // the percentage.
    if (old.healthPercent != m_Info.healthPercent || old.covered != m_Info.covered ||
        old.light != m_Info.light)
        emit healthColorChanged();
    if (old.showName != m_Info.showName)
        emit showCreatureNameChanged();
    if (old.showHealth != m_Info.showHealth) {
        emit healthPercentChanged();
        emit healthColorChanged();
        emit showHealthBarChanged();
    }
    if (old.showMana != m_Info.showMana) {
        emit manaPercentChanged();
        emit showManaBarChanged();
    }
    if (old.showManaShield != m_Info.showManaShield)
        emit showManaShieldBarChanged();
    if (old.showBars != m_Info.showBars)
        emit showBarsChanged();
    // The five arc properties share one signal, so a change of any of them makes QML read them all
    // again.
    if (old.showArcs != m_Info.showArcs || old.arcOpacity != m_Info.arcOpacity ||
        old.arcDistance != m_Info.arcDistance || old.arcHeight != m_Info.arcHeight ||
        old.arcWidth != m_Info.arcWidth) {
        emit showArcsChanged();
    }
    if (old.scale != m_Info.scale)
        emit scaleFactorChanged();
    if (old.marks != m_Info.marks)
        applyIcons();
}

void TCreatureHUDQmlRenderInfo::applyIcons()
{
    std::vector<creatures::TQmlCreatureOtherIconEntry> rows;
    for (const TCreatureOtherIcon &icon : m_Info.marks.otherIcons) {
        // Icon 0 stands for none and gets no row.
        if (icon.icon == 0)
            continue;
        const bool playerIcon = icon.kind == 0;
        // The last value is true for kind 0 even when its number is 0, while other kinds need a
        // number other than 0.
        rows.push_back(
            { appearances::getResourceImageUrl(icon.icon,
                  playerIcon ? creaturehudinfo::OtherPlayerIcons : creaturehudinfo::OtherCreatureIcons),
                icon.value, icon.value != 0 || playerIcon });
    }
    // Every frame brings the icons anew; the model touches only the rows
    // that really differ.
    m_pOtherIcons->setElements(std::move(rows));
    // Both lists and the fiendish flag are computed on reading, so all three are announced after
    // any change of the marks, even one that leaves some of them as they were.
    emit horizontalCreatureIconsChanged();
    emit verticalCreatureIconsChanged();
    emit fiendishMonsterChanged();
}

} // namespace dravo::worldmap
