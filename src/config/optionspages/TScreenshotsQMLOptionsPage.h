/*
 * Declares the screenshot page: how a picture is taken, whether pictures are taken automatically,
 * and which events count. Each property is bound straight to its field, and a change from QML is
 * announced by changed without reaching the options. readOptions and writeOptions are the two
 * points where the page and the options meet.
 */
#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <vector>

namespace dravo::config {

// How screenshots are taken and on which game events one is taken by itself.
class TScreenshotsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(bool onlyGameWindow MEMBER m_onlyGameWindow NOTIFY changed)
    Q_PROPERTY(bool useBacklog MEMBER m_useBacklog NOTIFY changed)
    Q_PROPERTY(bool autoScreenshotsEnabled MEMBER m_autoScreenshotsEnabled NOTIFY changed)
    Q_PROPERTY(bool achievementEnabled MEMBER m_achievementEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryFullEnabled MEMBER m_bestiaryFullEnabled NOTIFY changed)
    Q_PROPERTY(bool bestiaryPartlyEnabled MEMBER m_bestiaryPartlyEnabled NOTIFY changed)
    Q_PROPERTY(bool bossKillEnabled MEMBER m_bossKillEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvEEnabled MEMBER m_deathPvEEnabled NOTIFY changed)
    Q_PROPERTY(bool deathPvPEnabled MEMBER m_deathPvPEnabled NOTIFY changed)
    Q_PROPERTY(bool levelUpEnabled MEMBER m_levelUpEnabled NOTIFY changed)
    Q_PROPERTY(bool lowHitPointsEnabled MEMBER m_lowHitPointsEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxDamageEnabled MEMBER m_newMaxDamageEnabled NOTIFY changed)
    Q_PROPERTY(bool newMaxHealingEnabled MEMBER m_newMaxHealingEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillAssistEnabled MEMBER m_playerKillAssistEnabled NOTIFY changed)
    Q_PROPERTY(bool playerKillFullEnabled MEMBER m_playerKillFullEnabled NOTIFY changed)
    Q_PROPERTY(bool pvPAttackEnabled MEMBER m_pvPAttackEnabled NOTIFY changed)
    Q_PROPERTY(bool rewardChestEnabled MEMBER m_rewardChestEnabled NOTIFY changed)
    Q_PROPERTY(bool skillUpEnabled MEMBER m_skillUpEnabled NOTIFY changed)
    Q_PROPERTY(bool giftOfLifeEnabled MEMBER m_giftOfLifeEnabled NOTIFY changed)
    Q_PROPERTY(bool trackedLootEnabled MEMBER m_trackedLootEnabled NOTIFY changed)

public:
    // Fills every field from the options, dropping whatever was edited since the last write.
    void readOptions(const TClientOptions &options) override;
    // Const, so saving cannot alter the page; it can be called repeatedly with the same result.
    void writeOptions(TClientOptions &options) const override;

signals:
    // Shared by all properties, so one switch that changes makes QML read the others again as
    // well.
    void changed();

private:
    // Private because its rows point to private fields; the definition, being a member, may name
    // them.
    static const std::vector<TOptionPageMember<TScreenshotsQMLOptionsPage>> &members();

    // The defaults from here on show on a page that has not read any options, and writing such a
    // page would store them.
    bool m_onlyGameWindow = true;
    bool m_useBacklog = false;
    // Does not touch the event switches below: with this false, m_levelUpEnabled can still be true
    // and is saved so.
    bool m_autoScreenshotsEnabled = true;
    bool m_achievementEnabled = true;
    // Separate from the partly flag below; neither includes the other, so both can be on.
    bool m_bestiaryFullEnabled = false;
    bool m_bestiaryPartlyEnabled = false;
    bool m_bossKillEnabled = false;
    bool m_deathPvEEnabled = true;
    bool m_deathPvPEnabled = true;
    bool m_levelUpEnabled = true;
    bool m_lowHitPointsEnabled = false;
    bool m_newMaxDamageEnabled = false;
    bool m_newMaxHealingEnabled = false;
    // Assists and full kills are also two choices, each with its own option.
    bool m_playerKillAssistEnabled = false;
    bool m_playerKillFullEnabled = false;
    bool m_pvPAttackEnabled = false;
    bool m_rewardChestEnabled = false;
    bool m_skillUpEnabled = true;
    bool m_giftOfLifeEnabled = true;
    bool m_trackedLootEnabled = false;
};

} // namespace dravo::config
