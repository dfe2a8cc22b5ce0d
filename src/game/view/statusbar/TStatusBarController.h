#pragma once

#include "game/skills/TSkillsWidgetEntryData.h"
#include "game/view/QmlOwnedObjects.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>
#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {

class IGameSession;
class TPlayerData;
class TStatusbarStorage;

// The strip around the game view with the character's hit points, mana and
// mana shield, the player states and a chosen set of skills. Edge, style and
// skills are the character's, kept in the status bar storage; the game
// window loads the strip's file by the anchor. Values are read from the
// player data when QML asks, so the controller keeps no copy of them.
class TStatusBarController : public QObject {
    Q_OBJECT
    Q_PROPERTY(DialogAnchor dialogAnchor READ dialogAnchor NOTIFY dialogAnchorChanged FINAL)
    Q_PROPERTY(DialogStyle dialogStyle READ dialogStyle NOTIFY dialogStyleChanged FINAL)
    Q_PROPERTY(int maxHitpoints READ maxHitpoints NOTIFY hitpiontManaValuesChanged FINAL)
    Q_PROPERTY(int currentHitpoints READ currentHitpoints NOTIFY hitpiontManaValuesChanged FINAL)
    Q_PROPERTY(float hitpointsPercent READ hitpointsPercent NOTIFY hitpiontManaValuesChanged FINAL)
    Q_PROPERTY(int maxMana READ maxMana NOTIFY hitpiontManaValuesChanged FINAL)
    Q_PROPERTY(int currentMana READ currentMana NOTIFY hitpiontManaValuesChanged FINAL)
    Q_PROPERTY(float manaPercent READ manaPercent NOTIFY hitpiontManaValuesChanged FINAL)
    Q_PROPERTY(int manaShield READ manaShield NOTIFY hitpiontManaValuesChanged FINAL)
    Q_PROPERTY(int maxManaShield READ maxManaShield NOTIFY hitpiontManaValuesChanged FINAL)
    Q_PROPERTY(float manaShieldPercent READ manaShieldPercent NOTIFY hitpiontManaValuesChanged FINAL)
    Q_PROPERTY(bool showManaShield READ showManaShield NOTIFY showManaShieldChanged FINAL)
    Q_PROPERTY(QList<QObject *> playerStates READ playerStates NOTIFY playerStatesChanged FINAL)
    Q_PROPERTY(QObject *xpSkill READ xpSkill NOTIFY skillsChanged FINAL)
    Q_PROPERTY(QList<QObject *> skillList READ skillList NOTIFY skillsChanged FINAL)
    Q_PROPERTY(QObject *remainingSkill READ remainingSkill NOTIFY skillsChanged FINAL)

public:
    // The values equal the storage's positions.
    enum DialogAnchor { Invalid = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };
    Q_ENUM(DialogAnchor)
    // The values equal the storage's styles.
    enum DialogStyle { Default = 0, Compact = 1, Large = 2, Parallel = 3 };
    Q_ENUM(DialogStyle)

    explicit TStatusBarController(std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TStatusBarController() override;

    // Null detaches the strip from the session that ended.
    void setGameSession(std::shared_ptr<IGameSession> pGameSession);
    // The player states come from the inventory panel's view, which stands
    // above this one; whoever owns that source hands its list over here.
    void setPlayerStates(const QList<QObject *> &playerStates);

    DialogAnchor dialogAnchor() const { return m_DialogAnchor; }
    DialogStyle dialogStyle() const { return m_DialogStyle; }
    int maxHitpoints() const;
    int currentHitpoints() const;
    float hitpointsPercent() const;
    int maxMana() const;
    int currentMana() const;
    float manaPercent() const;
    int manaShield() const;
    int maxManaShield() const;
    float manaShieldPercent() const;
    bool showManaShield() const { return m_ShowManaShield; }
    QList<QObject *> playerStates() const { return m_PlayerStates; }
    QObject *xpSkill() const;
    QList<QObject *> skillList() const;
    QObject *remainingSkill() const;

    // current / maximum, at most 1; a maximum or result not above 0 gives 0.
    static float fillFraction(std::int64_t current, std::int64_t maximum);

    Q_INVOKABLE void requestContextMenu();
    Q_INVOKABLE void onClickedOpenStoreXPBoost();

signals:
    void dialogAnchorChanged();
    void dialogStyleChanged();
    void playerStatesChanged();
    void onRestingAreaChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    void hitpiontManaValuesChanged();
    void showManaShieldChanged();
    void skillsChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    using TEntryPointer = TQmlOwnedPointer<TSkillsWidgetEntryData>;

    void onPlayerDataChanged();
    void onStatusbarConfigurationChanged();
    void rebuildSkillEntries();
    void updateSkillEntries();
    void updateExperienceEntry();
    void updateSkillEntry(TSkillsWidgetEntryData &entry) const;
    // Passes through Invalid so that the game window loads a fresh strip.
    void reloadAnchor(DialogAnchor anchor);
    void setAnchor(DialogAnchor anchor);
    void applyStoredStyle();
    std::shared_ptr<TPlayerData> playerData() const;
    std::shared_ptr<TStatusbarStorage> statusbarStorage() const;

    std::shared_ptr<IGameSession> m_pGameSession;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    DialogAnchor m_DialogAnchor = Invalid;
    DialogStyle m_DialogStyle = Default;
    QList<QObject *> m_PlayerStates;
    TSkillsWidgetEntryData m_ExperienceEntry { TSkillsWidgetEntryData::EXPERIENCE };
    TEntryPointer m_pRemainingEntry { nullptr, &releaseLater<TSkillsWidgetEntryData> };
    std::vector<TEntryPointer> m_SkillEntries;
    ::shared::TQtConnectionManager m_Connections;
    bool m_Remaining = false;
    bool m_ShowManaShield = false;
};

} // namespace dravo::game
