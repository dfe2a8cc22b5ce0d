#pragma once

#include "cyclopedia/storage/TMonsterBonusEffect.h"

#include <QObject>
#include <QString>

namespace dravo::cyclopedia {

// A bonus effect as the cyclopedia's bonus-effect page lists it.
class TQmlMonsterBonusEffect : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT)
    Q_PROPERTY(bool assigned READ assigned CONSTANT)
    Q_PROPERTY(int assignedMonsterRaceID READ assignedMonsterRaceID CONSTANT)

public:
    explicit TQmlMonsterBonusEffect(cyclopedia::TMonsterBonusEffect effect);

    const cyclopedia::TMonsterBonusEffect &effect() const { return m_Effect; }
    int id() const { return static_cast<int>(m_Effect.id); }
    QString name() const { return m_Effect.name; }
    QString description() const { return m_Effect.description; }
    bool unlocked() const { return m_Effect.unlocked; }
    bool assigned() const { return m_Effect.assignedRace != 0; }
    int assignedMonsterRaceID() const { return m_Effect.assignedRace; }

private:
    cyclopedia::TMonsterBonusEffect m_Effect;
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

public:
    TDamageReductionQmlData(int damageType, double reductionPercent);

    int damageType() const { return m_DamageType; }
    // The translated name of the damage type.
    QString damageTypeName() const;
    double reductionPercent() const { return m_ReductionPercent; }

private:
    int m_DamageType;
    double m_ReductionPercent;
};

} // namespace dravo::cyclopedia
