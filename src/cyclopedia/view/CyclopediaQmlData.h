#pragma once

#include "cyclopedia/storage/TMonsterBonusEffect.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::cyclopedia {

// A bonus effect as the charms tab lists it, with whether the player lacks
// the bonus points to unlock it or the gold to take it off its race.
class TQmlMonsterBonusEffect : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(QString resourceCostString READ resourceCostString CONSTANT)
    Q_PROPERTY(bool notEnoughResource READ notEnoughResource NOTIFY qmlNotEnoughResourceChanged)
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT)
    Q_PROPERTY(bool assigned READ assigned CONSTANT)
    Q_PROPERTY(int assignedMonsterRaceID READ assignedMonsterRaceID CONSTANT)
    Q_PROPERTY(bool hasAppearanceInstance READ hasAppearanceInstance CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT)

public:
    explicit TQmlMonsterBonusEffect(cyclopedia::TMonsterBonusEffect effect,
        std::shared_ptr<appearances::TAppearanceInstance> pAssignedRaceInstance = nullptr,
        bool notEnoughBonusPoints = true, bool notEnoughGold = true);

    const cyclopedia::TMonsterBonusEffect &effect() const { return m_Effect; }
    int id() const { return static_cast<int>(m_Effect.id); }
    QString name() const { return m_Effect.name; }
    QString description() const { return m_Effect.description; }
    QString imageSource() const;
    // The gold to take an unlocked effect off, the bonus points to unlock a locked one.
    QString resourceCostString() const;
    bool notEnoughResource() const { return m_Effect.unlocked ? m_NotEnoughGold : m_NotEnoughBonusPoints; }
    bool unlocked() const { return m_Effect.unlocked; }
    bool assigned() const { return m_Effect.assignedRace != 0; }
    int assignedMonsterRaceID() const { return m_Effect.assignedRace; }
    bool hasAppearanceInstance() const { return m_pAssignedRaceInstance != nullptr; }
    uint creatureOutfitId() const;
    QColor creatureHeadColor() const;
    QColor creatureTorsoColor() const;
    QColor creatureLegsColor() const;
    QColor creatureDetailColor() const;
    bool creatureFirstAddOn() const;
    bool creatureSecondAddOn() const;

signals:
    void qmlNotEnoughResourceChanged();

private:
    cyclopedia::TMonsterBonusEffect m_Effect;
    std::shared_ptr<appearances::TAppearanceInstance> m_pAssignedRaceInstance;
    bool m_NotEnoughBonusPoints;
    bool m_NotEnoughGold;
};

// A race the player may assign a bonus effect to.
class TQmlMonsterInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    TQmlMonsterInfo(int id, QString name);

    int id() const { return m_ID; }
    QString name() const { return m_Name; }

private:
    int m_ID;
    QString m_Name;
};

// One damage reduction of the cyclopedia's combat page.
class TDamageReductionQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString damageTypeName READ damageTypeName CONSTANT)
    Q_PROPERTY(double reductionPercent READ reductionPercent CONSTANT)
    Q_PROPERTY(QString reductionPercentString READ reductionPercentString CONSTANT)
    Q_PROPERTY(QUrl iconSource READ iconSource CONSTANT)

public:
    TDamageReductionQmlData(int damageType, double reductionPercent);

    int damageType() const { return m_DamageType; }
    // The translated name of the damage type.
    QString damageTypeName() const;
    double reductionPercent() const { return m_ReductionPercent; }
    // Up to two decimals, a reduction with a plus sign: "+12.5%", "0%", "-3%".
    QString reductionPercentString() const;
    QUrl iconSource() const;

private:
    int m_DamageType;
    double m_ReductionPercent;
};

} // namespace dravo::cyclopedia
