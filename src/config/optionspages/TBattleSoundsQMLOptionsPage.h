/*
 * Exposes the battle sound settings to QML as properties bound straight to private members, in
 * three groups with a volume each. QML edits change only the members; the client options see them
 * when writeOptions is called, and readOptions replaces edits not yet written.
 */
#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <vector>

namespace dravo::config {

// The combat sounds of the player's own, of other players and of creatures.
class TBattleSoundsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(int ownVolume MEMBER m_ownVolume NOTIFY changed)
    Q_PROPERTY(bool ownSpellsEnabled MEMBER m_ownSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownAttackSpellsEnabled MEMBER m_ownAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownHealingSpellsEnabled MEMBER m_ownHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownSupportSpellsEnabled MEMBER m_ownSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownWeaponsEnabled MEMBER m_ownWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(int othersVolume MEMBER m_othersVolume NOTIFY changed)
    Q_PROPERTY(bool othersSpellsEnabled MEMBER m_othersSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersAttackSpellsEnabled MEMBER m_othersAttackSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersHealingSpellsEnabled MEMBER m_othersHealingSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersSupportSpellsEnabled MEMBER m_othersSupportSpellsEnabled NOTIFY changed)
    Q_PROPERTY(bool othersWeaponsEnabled MEMBER m_othersWeaponsEnabled NOTIFY changed)
    Q_PROPERTY(int creaturesVolume MEMBER m_creaturesVolume NOTIFY changed)
    Q_PROPERTY(bool creaturesNoisesEnabled MEMBER m_creaturesNoisesEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesDeathEnabled MEMBER m_creaturesDeathEnabled NOTIFY changed)
    Q_PROPERTY(bool creaturesAttacksEnabled MEMBER m_creaturesAttacksEnabled NOTIFY changed)

public:
    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

signals:
    // Shared by all properties of the page, so one change makes QML evaluate its bindings to the
    // other properties again too. For a MEMBER property the code generated by moc emits it, and
    // only when the new value differs.
    void changed();

private:
    // The definition spells the return type TOptionPageMembers, so that name must stay another
    // name for this vector type.
    static const std::vector<TOptionPageMember<TBattleSoundsQMLOptionsPage>> &members();

    // The initial values hold until readOptions replaces them.
    int m_ownVolume = 100;
    // Stored apart from the three kinds of spells below: switching this off leaves their members
    // untouched, so their choices are still there when it is switched on again.
    bool m_ownSpellsEnabled = true;
    bool m_ownAttackSpellsEnabled = true;
    bool m_ownHealingSpellsEnabled = true;
    bool m_ownSupportSpellsEnabled = true;
    bool m_ownWeaponsEnabled = true;
    int m_othersVolume = 100;
    bool m_othersSpellsEnabled = true;
    bool m_othersAttackSpellsEnabled = true;
    bool m_othersHealingSpellsEnabled = true;
    bool m_othersSupportSpellsEnabled = true;
    bool m_othersWeaponsEnabled = true;
    int m_creaturesVolume = 100;
    bool m_creaturesNoisesEnabled = true;
    bool m_creaturesDeathEnabled = true;
    bool m_creaturesAttacksEnabled = true;
};

} // namespace dravo::config
