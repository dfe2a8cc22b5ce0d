/*
 * Presents one creature's HUD record to QML as read-only properties. The getters read straight
 * from the stored record, so apply() is the one way values change, and its signals are what makes
 * bindings read again. Several properties may hang on one signal, and one changed field may raise
 * several signals. The free colour function works on a bare record, so a colour can be had without
 * an object of this class.
 */
#pragma once

#include "renderer/creaturehud/TCreatureHUDRenderInfo.h"

#include <QColor>
#include <QObject>
#include <QStringList>

namespace dravo::creatures {
// A forward declaration is enough here, since the header only passes the model on by pointer or
// reference.
class TCreatureOtherIconModel;
}

namespace dravo::worldmap {

// What the QML head-up display of one creature binds to. Every frame brings a
// new record; only the properties that really changed are announced.
class TCreatureHUDQmlRenderInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(double healthPercent READ healthPercent NOTIFY healthPercentChanged)
    Q_PROPERTY(double manaPercent READ manaPercent NOTIFY manaPercentChanged)
    Q_PROPERTY(double manaShieldPercent READ manaShieldPercent NOTIFY manaShieldPercentChanged)
    Q_PROPERTY(QColor healthColor READ healthColor NOTIFY healthColorChanged)
    Q_PROPERTY(bool showCreatureName READ showCreatureName NOTIFY showCreatureNameChanged)
    Q_PROPERTY(bool showHealthBar READ showHealthBar NOTIFY showHealthBarChanged)
    Q_PROPERTY(bool showManaBar READ showManaBar NOTIFY showManaBarChanged)
    Q_PROPERTY(bool showManaShieldBar READ showManaShieldBar NOTIFY showManaShieldBarChanged)
    Q_PROPERTY(bool showBars READ showBars NOTIFY showBarsChanged)
    Q_PROPERTY(bool showArcs READ showArcs NOTIFY showArcsChanged)
    Q_PROPERTY(double arcDistance READ arcDistance NOTIFY showArcsChanged)
    Q_PROPERTY(double arcOpacity READ arcOpacity NOTIFY showArcsChanged)
    Q_PROPERTY(uint arcWidth READ arcWidth NOTIFY showArcsChanged)
    Q_PROPERTY(double arcHeight READ arcHeight NOTIFY showArcsChanged)
    Q_PROPERTY(float scaleFactor READ scaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(QStringList horizontalCreatureIcons READ horizontalCreatureIcons NOTIFY
            horizontalCreatureIconsChanged)
    Q_PROPERTY(
        QStringList verticalCreatureIcons READ verticalCreatureIcons NOTIFY verticalCreatureIconsChanged)
    Q_PROPERTY(QObject *creatureOtherIcons READ creatureOtherIcons CONSTANT)
    Q_PROPERTY(bool isFiendishMonster READ isFiendishMonster NOTIFY fiendishMonsterChanged)

public:
    TCreatureHUDQmlRenderInfo();
    ~TCreatureHUDQmlRenderInfo() override;

    // Takes the frame's record and announces what differs from the last one.
    void apply(const TCreatureHUDRenderInfo &info);
    // Refers to the live record, which the next apply() overwrites; copy it to compare frames.
    const TCreatureHUDRenderInfo &info() const { return m_Info; }

    QString name() const { return m_Info.name; }
    // The record counts in hundredths while QML gets a fraction: 45 becomes 0.45. The value is
    // given even when the bar is not shown; showHealthBar() tells that separately.
    double healthPercent() const { return m_Info.healthPercent / 100.0; }
    double manaPercent() const { return m_Info.manaPercent / 100.0; }
    double manaShieldPercent() const { return m_Info.manaShieldPercent / 100.0; }
    QColor healthColor() const;
    bool showCreatureName() const { return m_Info.showName; }
    bool showHealthBar() const { return m_Info.showHealth; }
    bool showManaBar() const { return m_Info.showMana; }
    bool showManaShieldBar() const { return m_Info.showManaShield; }
    bool showBars() const { return m_Info.showBars; }
    bool showArcs() const { return m_Info.showArcs; }
    double arcDistance() const { return m_Info.arcDistance; }
    double arcOpacity() const { return m_Info.arcOpacity; }
    uint arcWidth() const { return m_Info.arcWidth; }
    double arcHeight() const { return m_Info.arcHeight; }
    float scaleFactor() const { return m_Info.scale; }
    QStringList horizontalCreatureIcons() const;
    // Holds the guild picture alone, or nothing when the guild mark is 0.
    QStringList verticalCreatureIcons() const;
    QObject *creatureOtherIcons() const;
    // Typed access for C++ to the same model QML gets as a plain QObject. Rows set here directly
    // are replaced at the next change of the marks.
    creatures::TCreatureOtherIconModel &otherIconModel() const { return *m_pOtherIcons; }
    bool isFiendishMonster() const;

signals:
    void nameChanged();
    void healthPercentChanged();
    void manaPercentChanged();
    void manaShieldPercentChanged();
    // Raised for a change of health, cover or light, and also when showing health is switched,
    // since hidden health has its own colour.
    void healthColorChanged();
    void showCreatureNameChanged();
    void showHealthBarChanged();
    void showManaBarChanged();
    void showManaShieldBarChanged();
    // This signal and the next two are raised together by applyIcons().
    void horizontalCreatureIconsChanged();
    void verticalCreatureIconsChanged();
    void fiendishMonsterChanged();
    void showBarsChanged();
    // Also the notifier of arc distance, opacity, width and height, so it does not mean that
    // showArcs itself has changed.
    void showArcsChanged();
    void scaleFactorChanged();

private:
    // Reads the marks from m_Info, so the new record must be in place before the call.
    void applyIcons();

    // Starts with the record's defaults. The first apply() compares against these, so a field that
    // equals its default is not announced.
    TCreatureHUDRenderInfo m_Info;
    creatures::TCreatureOtherIconModel *m_pOtherIcons;
};

// The colour of name and health bar: by health, greyed when covered, darkened
// by the light at the creature.
QColor creatureHUDHealthColor(const TCreatureHUDRenderInfo &info);

} // namespace dravo::worldmap
