/*
 * Gives QML one character as a fixed set of properties, filled once from a TValues and never
 * changed afterwards by this class. Since the properties are CONSTANT and have no change signals,
 * a character whose data changes needs a new object for QML to see it.
 */
#pragma once

#include "qmlcomponents/registration/TDravoEnumsQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitQMLInformation.h"

#include <QObject>
#include <QString>

namespace dravo::authentication {

// One row of the character-selection table.
class TCharacterInformationModelData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(QString level READ level CONSTANT)
    Q_PROPERTY(QString vocation READ vocation CONSTANT)
    Q_PROPERTY(QString world READ world CONSTANT)
    Q_PROPERTY(QString worldRules READ worldRules CONSTANT)
    Q_PROPERTY(QObject *outfit READ outfit CONSTANT)
    Q_PROPERTY(dravo::qmlcomponents::TDravoEnumsQmlType::EDailyRewardState dailyRewardState READ
            dailyRewardState CONSTANT)
    Q_PROPERTY(bool isMainCharacter READ isMainCharacter CONSTANT)
    Q_PROPERTY(bool isPinned READ isPinned CONSTANT)
    Q_PROPERTY(bool isHidden READ isHidden CONSTANT)

public:
    using EDailyRewardState = qmlcomponents::TDravoEnumsQmlType::EDailyRewardState;

    // Gathers the constructor's input by name, which keeps neighbouring texts and flags from being
    // swapped unnoticed. Fields left out keep their defaults: no daily reward available, and not
    // main, pinned or hidden.
    struct TValues {
        QString characterName;
        QString level;
        QString vocation;
        QString world;
        QString worldRules;
        qmlcomponents::TOutfitQMLInformation::TValues outfit;
        EDailyRewardState dailyRewardState = qmlcomponents::TDravoEnumsQmlType::DailyRewardStateNotAvailable;
        bool isMainCharacter = false;
        bool isPinned = false;
        bool isHidden = false;
    };

    explicit TCharacterInformationModelData(const TValues &values);

    QString characterName() const { return m_values.characterName; }
    QString level() const { return m_values.level; }
    QString vocation() const { return m_values.vocation; }
    QString world() const { return m_values.world; }
    QString worldRules() const { return m_values.worldRules; }
    // Returned as a plain QObject pointer, so QML reaches the outfit's properties by name. The
    // pointer stays the same for the row's whole life.
    QObject *outfit() const { return m_pOutfit; }
    // For C++ callers only, as no property exposes it. It reads the stored values and not the QML
    // object.
    int outfitId() const { return m_values.outfit.id; }
    EDailyRewardState dailyRewardState() const { return m_values.dailyRewardState; }
    bool isMainCharacter() const { return m_values.isMainCharacter; }
    bool isPinned() const { return m_values.isPinned; }
    bool isHidden() const { return m_values.isHidden; }

private:
    TValues m_values;
    qmlcomponents::TOutfitQMLInformation *m_pOutfit;
};

} // namespace dravo::authentication
