/*
 * Declares the objects through which QML reads the bestiary: classes, races, loot rows, loot cells
 * and element bars. A race owns its rows and bars, and a row owns its cells; they have no QObject
 * parent, so the destructors delete them. Nearly all properties are CONSTANT, so QML is not told
 * of later changes and new data needs a new object. The exception is whether the player can afford
 * to remove the bonus effect, which has a change signal. Lists are typed as QObject pointers, the
 * form QML takes, so C++ code has to cast their entries back.
 */
#pragma once

#include "cyclopedia/storage/TMonsterRace.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>

#include <vector>

namespace dravo::cyclopedia {

// The snapshots the bestiary tab hands to QML. Each is made once from a
// storage record with every text worked out; the tab replaces them whole.

// One cell of the classification page.
class TQmlMonsterClassificationSummary : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(uint totalMonsters READ totalMonsters CONSTANT)
    Q_PROPERTY(uint knownMonsters READ knownMonsters CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)

public:
    // Copies the summary, so the object stays valid when the storage replaces its list.
    explicit TQmlMonsterClassificationSummary(const TMonsterClassificationSummary &summary);

    QString name() const { return m_summary.name; }
    uint totalMonsters() const { return static_cast<uint>(m_summary.totalRaces); }
    uint knownMonsters() const { return static_cast<uint>(m_summary.knownRaces); }
    QString imageSource() const;

private:
    TMonsterClassificationSummary m_summary;
};

// One loot cell; a filler cell pads a row to whole rows of fifteen.
class TQmlLoot : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ
            liquidType CONSTANT)
    Q_PROPERTY(dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(bool isSecretOrUnknown READ isSecretOrUnknown CONSTANT)
    Q_PROPERTY(bool isSpecialEventOnly READ isSpecialEventOnly CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString dropCountString READ dropCountString CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceUnderItem READ lootvalueImageSourceUnderItem CONSTANT)
    Q_PROPERTY(QString lootvalueImageSourceOverItem READ lootvalueImageSourceOverItem CONSTANT)

public:
    using ELiquidType = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    // A filler cell.
    TQmlLoot();
    explicit TQmlLoot(const TMonsterLootEntry &entry);

    uint appearanceTypeID() const { return m_entry.typeId; }
    ELiquidType liquidType() const { return m_liquidType; }
    EHookDirection hookDirection() const { return m_hookDirection; }
    bool isEmpty() const { return m_isEmpty; }
    // Type id 0 marks loot the player has not been told about, so the cell has an entry but no
    // item to draw.
    bool isSecretOrUnknown() const { return m_entry.typeId == 0; }
    bool isSpecialEventOnly() const { return m_entry.specialEventOnly; }
    QString name() const { return m_entry.name; }
    QString dropCountString() const;
    QString lootvalueImageSourceUnderItem() const { return m_lootvalueImageSourceUnderItem; }
    QString lootvalueImageSourceOverItem() const { return m_lootvalueImageSourceOverItem; }
    // Set by the tab before it publishes the race.
    void setLootvalueImageSources(const QString &underItem, const QString &overItem);

private:
    // Stays at its defaults in a filler cell, so check isEmpty() before trusting the other
    // getters.
    TMonsterLootEntry m_entry;
    // False for real entries; only the constructor without arguments sets it to true.
    bool m_isEmpty = false;
    // Liquid and hook start plain and are changed only when the entry has an appearance whose look
    // is known.
    ELiquidType m_liquidType = ELiquidType::EMPTY;
    EHookDirection m_hookDirection = EHookDirection::NONE;
    // Both image sources stay empty when loot is not colored or the item has no value tier. At
    // most one is filled, depending on the chosen style.
    QString m_lootvalueImageSourceUnderItem;
    QString m_lootvalueImageSourceOverItem;
};

// One row of loot of one rarity, owning its cells.
class TQmlLootOfRarity : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString rarityString READ rarityString CONSTANT)
    Q_PROPERTY(QString rarityTooltip READ rarityTooltip CONSTANT)
    Q_PROPERTY(QList<QObject *> lootItems READ lootItems CONSTANT)
    Q_PROPERTY(int lootRows READ lootRows CONSTANT)
    Q_PROPERTY(int lootColumns READ lootColumns CONSTANT)

public:
    // Shared by the padding in buildLootRows() and by lootRows(), so both follow when the width
    // changes.
    static constexpr int LootColumns = 15;

    explicit TQmlLootOfRarity(int rarity);
    ~TQmlLootOfRarity() override;

    // Takes ownership of the cell. The caller has to pad the list to a multiple of LootColumns.
    void appendLoot(TQmlLoot *pLoot);
    QString rarityString() const;
    QString rarityTooltip() const;
    // The returned list is a copy, but the cells in it still belong to this row and die with it.
    QList<QObject *> lootItems() const { return m_lootItems; }
    // Exact only for a padded list: 30 cells make 2 rows, while 20 unpadded cells would give 1 and
    // lose the rest.
    int lootRows() const { return static_cast<int>(m_lootItems.size()) / LootColumns; }
    int lootColumns() const { return LootColumns; }

private:
    // An index into the rarity tables; a number outside them reads as unknown.
    int m_rarity;
    QList<QObject *> m_lootItems;
};

// One element bar of a race.
class TQmlMonsterSensitivity : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString elementName READ elementName CONSTANT)
    Q_PROPERTY(double fillPercentage READ fillPercentage CONSTANT)
    Q_PROPERTY(QString readableSensitivity READ readableSensitivity CONSTANT)

public:
    // With known false the percent is ignored, and the bar is empty with an unknown text.
    TQmlMonsterSensitivity(int element, std::int16_t percent, bool known);

    QString elementName() const;
    double fillPercentage() const;
    QString readableSensitivity() const;

private:
    int m_element;
    // 100 is normal damage, 0 is immune, and a negative value heals the monster.
    std::int16_t m_percent;
    // Keeps an element the player has not learned apart from a true 0 percent.
    bool m_known;
};

// One race: a cell of the race page and also the race's details.
class TQmlMonsterRace : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint raceID READ raceID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool hasAppearanceInstance READ hasAppearanceInstance CONSTANT)
    Q_PROPERTY(bool graphicEffectsSupported READ graphicEffectsSupported CONSTANT)
    Q_PROPERTY(QString unlockState READ unlockState CONSTANT)
    Q_PROPERTY(bool isUnknown READ isUnknown CONSTANT)
    Q_PROPERTY(bool hasDetails1 READ hasDetails1 CONSTANT)
    Q_PROPERTY(bool isFullyUnlocked READ isFullyUnlocked CONSTANT)
    Q_PROPERTY(bool isAnimusMasteryUnlocked READ isAnimusMasteryUnlocked CONSTANT)
    Q_PROPERTY(QString animusMasteryTooltip READ animusMasteryTooltip CONSTANT)
    Q_PROPERTY(uint totalKills READ totalKills CONSTANT)
    Q_PROPERTY(uint details1Kills READ details1Kills CONSTANT)
    Q_PROPERTY(uint details2Kills READ details2Kills CONSTANT)
    Q_PROPERTY(uint details3Kills READ details3Kills CONSTANT)
    Q_PROPERTY(int monsterDifficulty READ monsterDifficulty CONSTANT)
    Q_PROPERTY(QString monsterDifficultyString READ monsterDifficultyString CONSTANT)
    Q_PROPERTY(int monsterRarity READ monsterRarity CONSTANT)
    Q_PROPERTY(QString monsterRarityString READ monsterRarityString CONSTANT)
    Q_PROPERTY(bool isVeryRare READ isVeryRare CONSTANT)
    Q_PROPERTY(QList<QObject *> monsterLoot READ monsterLoot CONSTANT)
    Q_PROPERTY(bool isMeleeAttacker READ isMeleeAttacker CONSTANT)
    Q_PROPERTY(bool isRangedAttacker READ isRangedAttacker CONSTANT)
    Q_PROPERTY(bool doesNotAttack READ doesNotAttack CONSTANT)
    Q_PROPERTY(bool isSpellcaster READ isSpellcaster CONSTANT)
    Q_PROPERTY(QString hitpointsString READ hitpointsString CONSTANT)
    Q_PROPERTY(QString experienceString READ experienceString CONSTANT)
    Q_PROPERTY(QString speedString READ speedString CONSTANT)
    Q_PROPERTY(QString armorString READ armorString CONSTANT)
    Q_PROPERTY(QString mitigationString READ mitigationString CONSTANT)
    Q_PROPERTY(QString bonusPointsOnUnlockString READ bonusPointsOnUnlockString CONSTANT)
    Q_PROPERTY(QList<QObject *> monsterSensitivities READ monsterSensitivities CONSTANT)
    Q_PROPERTY(QString monsterLocations READ monsterLocations CONSTANT)
    Q_PROPERTY(QString bonusEffectName READ bonusEffectName CONSTANT)
    Q_PROPERTY(QString bonusEffectDescription READ bonusEffectDescription CONSTANT)
    Q_PROPERTY(QString bonusEffectIcon READ bonusEffectIcon CONSTANT)
    Q_PROPERTY(QStringList availableBonusEffects READ availableBonusEffects CONSTANT)
    Q_PROPERTY(bool bonusEffectSelectionEnabled READ bonusEffectSelectionEnabled CONSTANT)
    Q_PROPERTY(bool bonusEffectAssigned READ bonusEffectAssigned CONSTANT)
    Q_PROPERTY(QString unassignCostString READ unassignCostString CONSTANT)
    Q_PROPERTY(
        bool canAffordCurrentlySelectedEffectUnassignment READ canAffordCurrentlySelectedEffectUnassignment
            NOTIFY canAffordCurrentlySelectedEffectUnassignmentChanged)
    Q_PROPERTY(bool canAssignAnotherEffect READ canAssignAnotherEffect CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT)

public:
    // States run from 0, unknown, through 1, known without details, up to 4, with all three stages
    // done.
    static constexpr int FullyUnlockedState = 4;

    // The assignable bonus effects are those the race may still receive;
    // the race page's cells get none.
    TQmlMonsterRace(TMonsterRace race, std::vector<TMonsterBonusEffect> assignableBonusEffects);
    // Deletes the loot rows and bars, so pointers taken from monsterLoot() or
    // monsterSensitivities() must not outlive the race.
    ~TQmlMonsterRace() override;

    // Gives the whole record to C++ code, for instance to the controller when it needs the race id
    // for tracking.
    const TMonsterRace &race() const { return m_race; }
    const std::vector<TMonsterBonusEffect> &assignableBonusEffects() const
    {
        return m_assignableBonusEffects;
    }
    // The one value that may change while QML shows the race, because it depends on the player's
    // gold.
    void setCanAffordCurrentlySelectedEffectUnassignment(bool canAfford);

    uint raceID() const { return m_race.raceId; }
    QString name() const { return m_race.name; }
    // QML can test this before drawing the creature; without an instance creatureOutfitId() is 0.
    bool hasAppearanceInstance() const { return m_race.pAppearanceInstance != nullptr; }
    bool graphicEffectsSupported() const;
    QString unlockState() const;
    bool isUnknown() const { return m_race.unlockState == 0; }
    // State 1 only makes the race known; the first stage of details begins at 2.
    bool hasDetails1() const { return m_race.unlockState > 1; }
    bool isFullyUnlocked() const { return m_race.unlockState == FullyUnlockedState; }
    // There is no separate flag: a bonus above zero is what counts as unlocked.
    bool isAnimusMasteryUnlocked() const { return m_race.animusMasteryBonus > 0.0; }
    QString animusMasteryTooltip() const;
    uint totalKills() const { return m_race.totalKills; }
    // The three details kill counts are the thresholds from the record and don't depend on
    // totalKills().
    uint details1Kills() const { return m_race.killsForDetails1; }
    uint details2Kills() const { return m_race.killsForDetails2; }
    uint details3Kills() const { return m_race.killsForDetails3; }
    // Without base details this gives 1, so monsterDifficultyString() then names the trivial level
    // and not the unknown text.
    int monsterDifficulty() const { return m_race.baseDetails ? m_race.baseDetails->difficulty : 1; }
    QString monsterDifficultyString() const;
    // Without base details this gives 0, which is common, so isVeryRare() is false for such a
    // race.
    int monsterRarity() const { return m_race.baseDetails ? m_race.baseDetails->occurrence : 0; }
    QString monsterRarityString() const;
    bool isVeryRare() const { return monsterRarity() == 3; }
    QList<QObject *> monsterLoot() const { return m_monsterLoot; }
    // Attack kinds are 0 for none, 1 for melee and 2 for ranged.
    bool isMeleeAttacker() const { return m_race.combatDetails && m_race.combatDetails->attackKind == 1; }
    bool isRangedAttacker() const { return m_race.combatDetails && m_race.combatDetails->attackKind == 2; }
    // The details must be there, so a race whose combat data is missing is not shown as one that
    // doesn't attack. In that case all three attack getters are false.
    bool doesNotAttack() const { return m_race.combatDetails && m_race.combatDetails->attackKind == 0; }
    // Independent of the attack kind, so a melee or ranged monster may be a spellcaster too.
    bool isSpellcaster() const { return m_race.combatDetails && m_race.combatDetails->spellcaster; }
    QString hitpointsString() const;
    QString experienceString() const;
    QString speedString() const;
    QString armorString() const;
    QString mitigationString() const;
    QString bonusPointsOnUnlockString() const;
    QList<QObject *> monsterSensitivities() const { return m_monsterSensitivities; }
    QString monsterLocations() const;
    QString bonusEffectName() const;
    QString bonusEffectDescription() const;
    QString bonusEffectIcon() const;
    QStringList availableBonusEffects() const;
    bool bonusEffectSelectionEnabled() const;
    // False both when the details are missing and when no effect is assigned; the name,
    // description, icon and cost getters all build on it.
    bool bonusEffectAssigned() const;
    QString unassignCostString() const;
    bool canAffordCurrentlySelectedEffectUnassignment() const { return m_canAffordUnassignment; }
    // Stays false for a race that already has an effect, whatever the record says about further
    // ones.
    bool canAssignAnotherEffect() const;
    uint creatureOutfitId() const;
    QColor creatureHeadColor() const;
    QColor creatureTorsoColor() const;
    QColor creatureLegsColor() const;
    QColor creatureDetailColor() const;
    bool creatureFirstAddOn() const;
    bool creatureSecondAddOn() const;

signals:
    void canAffordCurrentlySelectedEffectUnassignmentChanged();

private:
    // Called once, by the constructor; a second call would append the rows again.
    void buildLootRows();
    void buildSensitivities();

    TMonsterRace m_race;
    // Empty for the cells of the race page, which is why effect selection is off there.
    std::vector<TMonsterBonusEffect> m_assignableBonusEffects;
    // Owned. The entries are TQmlLootOfRarity objects and nothing else, which makes the
    // controller's static_cast valid.
    QList<QObject *> m_monsterLoot;
    QList<QObject *> m_monsterSensitivities;
    // Starts as false, so removal can't look affordable before the controller has compared the
    // gold.
    bool m_canAffordUnassignment = false;
};

} // namespace dravo::cyclopedia
