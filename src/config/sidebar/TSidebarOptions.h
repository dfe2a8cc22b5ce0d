/*
 * Declares the in-memory store for a character's sidebar arrangement and widget options. Callers
 * read through const getters and write through setters, and listeners hear of a change from a
 * signal per record plus a general one that the setters emit after it. The configuration methods
 * inherited from the base class move the whole state to and from one JSON object. The battle lists
 * follow extra rules, because the primary and party-view marks are moved between lists and a
 * change to one list can alter another.
 */
#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "config/sidebar/SidebarLayoutOptions.h"
#include "config/sidebar/SidebarWidgetOptions.h"
#include "config/sidebar/TBattleListID.h"
#include "input/gameactions/IGameAction.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace dravo::config {

using TBattleListWidgetOptionsMap = std::map<creatures::TBattleListID, TBattleListWidgetOptions>;
using TContainerWidgetOptionsMap = std::map<std::uint8_t, TSidebarWidgetBaseOptions>;

// How the character's sidebars were arranged and how each panel and widget was
// last set up. Setters store and signal only real changes, and every change
// marks the character's configuration for its next save. There is always a
// primary battle list; a load also restores the party-view battle list.
class TSidebarOptions : public ICharacterConfigurationBase {
    Q_OBJECT

public:
    // Leaves a usable state before any load, with a default layout and the marked battle lists in
    // place.
    TSidebarOptions();

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    // Sends none of the change signals for the records it replaces; the published tactics action
    // is its one signal.
    void loadConfiguration(const QJsonObject &configuration) override;

    // Like the other getters this returns a reference to the stored value, which shows later
    // changes. A caller that wants to compare old and new has to take a copy.
    virtual const std::vector<std::int32_t> &sidebarPanelsManagerOptions() const;
    virtual void setSidebarPanelsManagerOptions(const std::vector<std::int32_t> &panelsOrder);
    virtual const TSidebarPanelsOptions &sidebarPanelsOptions() const;
    virtual void setSidebarPanelsOptions(const TSidebarPanelsOptions &options);
    virtual const TSidebarWidgetsManagerOptions &sidebarWidgetsManagerOptions() const;
    virtual void setSidebarWidgetsManagerOptions(const TSidebarWidgetsManagerOptions &options);
    virtual const TSidebarWidgetBaseOptions &preyWidgetOptions() const;
    virtual void setPreyWidgetOptions(const TSidebarWidgetBaseOptions &options);

    virtual const TBattleListWidgetOptionsMap &battleListWidgetOptions() const;
    // Throws std::runtime_error when no battle list is primary.
    virtual const TBattleListWidgetOptions &primaryBattleListWidgetOptions() const;
    // Best for changes that touch several lists, since the primary mark is checked once, on the
    // complete map, and not after each step.
    virtual void setBattleListWidgetOptions(const TBattleListWidgetOptionsMap &options);
    virtual void setBattleListWidgetOptions(
        creatures::TBattleListID battleListId, const TBattleListWidgetOptions &options);
    // Restores a primary list when needed, but does not create a new party-view list if that one
    // is removed.
    virtual void removeBattleListWidgetOptions(creatures::TBattleListID battleListId);
    // The options stored under this id before the call are replaced, so they have to be read first
    // if they are still wanted.
    virtual void makeBattleListPrimary(creatures::TBattleListID battleListId);
    virtual void makeBattleListPartyView(creatures::TBattleListID battleListId);

    virtual const TSkillsWidgetOptions &skillsWidgetOptions() const;
    virtual void setSkillsWidgetOptions(const TSkillsWidgetOptions &options);
    virtual const TSpellListWidgetOptions &spellListWidgetOptions() const;
    virtual void setSpellListWidgetOptions(const TSpellListWidgetOptions &options);
    virtual const TVipWidgetOptions &vipWidgetOptions() const;
    virtual void setVipWidgetOptions(const TVipWidgetOptions &options);
    virtual const TSidebarWidgetBaseOptions &huntingSessionAnalyserWidgetOptions() const;
    virtual void setHuntingSessionAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options);
    virtual const TSidebarWidgetBaseOptions &impactAnalyserWidgetOptions() const;
    virtual void setImpactAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options);
    virtual const TSidebarWidgetBaseOptions &damageInputAnalyserWidgetOptions() const;
    virtual void setDamageInputAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options);
    virtual const TSidebarWidgetBaseOptions &lootAnalyserWidgetOptions() const;
    virtual void setLootAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options);
    virtual const TSidebarWidgetBaseOptions &wasteAnalyserWidgetOptions() const;
    virtual void setWasteAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options);
    virtual const TSidebarWidgetBaseOptions &lootTrackerWidgetOptions() const;
    virtual void setLootTrackerWidgetOptions(const TSidebarWidgetBaseOptions &options);
    virtual const TSidebarWidgetBaseOptions &progressAnalyserWidgetOptions() const;
    virtual void setProgressAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options);
    virtual const TSidebarWidgetBaseOptions &questTrackerWidgetOptions() const;
    virtual void setQuestTrackerWidgetOptions(const TSidebarWidgetBaseOptions &options);
    virtual const TTrackerWidgetOptions &bestiaryTrackerWidgetOptions() const;
    virtual void setBestiaryTrackerWidgetOptions(const TTrackerWidgetOptions &options);
    virtual const TTrackerWidgetOptions &bosscodexTrackerWidgetOptions() const;
    virtual void setBosscodexTrackerWidgetOptions(const TTrackerWidgetOptions &options);
    virtual const TBossTrackerWidgetOptions &bossTrackerWidgetOptions() const;
    virtual void setBossTrackerWidgetOptions(const TBossTrackerWidgetOptions &options);
    virtual const TNpcTradeOptions &npcTradeOptions() const;
    virtual void setNpcTradeOptions(const TNpcTradeOptions &options);
    // Keyed by the container id, the same byte that the saved section writes as decimal text.
    virtual const TContainerWidgetOptionsMap &optionsForAllContainers() const;
    virtual void setOptionsForAllContainers(const TContainerWidgetOptionsMap &options);
    virtual const TSidebarWidgetBaseOptions &unjustifiedPointsWidgetOptions() const;
    virtual void setUnjustifiedPointsWidgetOptions(const TSidebarWidgetBaseOptions &options);
    virtual const TSidebarWidgetBaseOptions &analyticsSelectorWidgetOptions() const;
    virtual void setAnalyticsSelectorWidgetOptions(const TSidebarWidgetBaseOptions &options);
    virtual const TDepotSearchWidgetOptions &depotSearchWidgetOptions() const;
    virtual void setDepotSearchWidgetOptions(const TDepotSearchWidgetOptions &options);
    virtual const TSidebarWidgetBaseOptions &partyHuntAnalyserWidgetOptions() const;
    virtual void setPartyHuntAnalyserWidgetOptions(const TSidebarWidgetBaseOptions &options);
    virtual const TImbuementTrackerWidgetOptions &imbuementTrackerWidgetOptions() const;
    virtual void setImbuementTrackerWidgetOptions(const TImbuementTrackerWidgetOptions &options);

signals:
    // The setters emit these after the new value is stored, so a slot can read it through the
    // getter. They carry no value, and configurationChangedFromUserInput follows them.
    void sidebarPanelsManagerOptionsChanged();
    void sidebarPanelsOptionsChanged();
    void sidebarWidgetsManagerOptionsChanged();
    void preyWidgetOptionsChanged();
    // The type is written with its full namespace because Qt looks up signal parameters by their
    // written name, and the constructor registers exactly this one.
    void battleListWidgetOptionsChanged(dravo::creatures::TBattleListID BattleListID);
    void skillsWidgetOptionsChanged();
    void spellListWidgetOptionsChanged();
    void vipWidgetOptionsChanged();
    void huntingSessionAnalyserWidgetOptionsChanged();
    void impactAnalyserWidgetOptionsChanged();
    void damageInputAnalyserWidgetOptionsChanged();
    void lootAnalyserWidgetOptionsChanged();
    void wasteAnalyserWidgetOptionsChanged();
    void lootTrackerWidgetOptionsChanged();
    void progressAnalyserWidgetOptionsChanged();
    void questTrackerWidgetOptionsChanged();
    void bestiaryTrackerWidgetOptionsChanged();
    void bosscodexTrackerWidgetOptionsChanged();
    void bossTrackerWidgetOptionsChanged();
    void npcTradeOptionsChanged();
    // Carries no id, so a listener has to look through the whole map to find which container
    // changed.
    void optionsForAllContainersChanged();
    void unjustifiedPointsWidgetOptionsChanged();
    void analyticsSelectorWidgetOptionsChanged();
    void depotSearchWidgetOptionsChanged();
    void partyHuntAnalyserhWidgetOptionsChanged();
    void imbuementTrackerWidgetOptionsChanged();
    // Emitted at the end of each load with the tactics from the panel options, and not when a
    // setter changes them.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    // Nested in the class so that its table can point to private members.
    struct TBaseWidgetSection;
    // A new widget with just the base record needs a row in this table besides its member, or it
    // would be neither saved nor loaded.
    static const std::vector<TBaseWidgetSection> &baseWidgetSections();
    // The template body is in the source file, which works as long as its callers are there too.
    template<typename Record>
    void setRecord(Record &stored, const Record &value, void (TSidebarOptions::*changed)());
    void loadPanelsOptions(const QJsonObject &section);
    void loadWidgetsLayout(const QJsonObject &section);
    void loadBattleLists(const QJsonObject &section);
    void loadContainers(const QJsonObject &section);
    QJsonObject savePanelsOptions() const;
    QJsonObject saveWidgetsLayout() const;

    // Panel numbers in display order. They are saved as names, so a number without a name does not
    // survive a save.
    std::vector<std::int32_t> m_panelsOrder;
    // Secure mode and PvP mode in this record last for the session only; the other fields are
    // saved.
    TSidebarPanelsOptions m_panelsOptions;
    TSidebarWidgetsManagerOptions m_widgetsLayout;
    TSidebarWidgetBaseOptions m_preyWidget;
    // Sorted by id, which decides which list counts when several carry the same mark. At least one
    // list is primary after each public method that changes the map.
    TBattleListWidgetOptionsMap m_battleLists;
    TSkillsWidgetOptions m_skillsWidget;
    TSpellListWidgetOptions m_spellListWidget;
    TVipWidgetOptions m_vipWidget;
    TSidebarWidgetBaseOptions m_huntingSessionAnalyser;
    TSidebarWidgetBaseOptions m_impactAnalyser;
    TSidebarWidgetBaseOptions m_damageInputAnalyser;
    TSidebarWidgetBaseOptions m_lootAnalyser;
    TSidebarWidgetBaseOptions m_wasteAnalyser;
    TSidebarWidgetBaseOptions m_lootTracker;
    TSidebarWidgetBaseOptions m_progressAnalyser;
    TSidebarWidgetBaseOptions m_questTracker;
    TTrackerWidgetOptions m_bestiaryTracker;
    TTrackerWidgetOptions m_bosscodexTracker;
    TBossTrackerWidgetOptions m_bossTracker;
    TNpcTradeOptions m_npcTrade;
    // Kept when a loaded configuration has no container section, whereas the battle lists are
    // reset in that case.
    TContainerWidgetOptionsMap m_containers;
    TSidebarWidgetBaseOptions m_unjustifiedPointsWidget;
    TSidebarWidgetBaseOptions m_analyticsSelectorWidget;
    TDepotSearchWidgetOptions m_depotSearchWidget;
    TSidebarWidgetBaseOptions m_partyHuntAnalyser;
    TImbuementTrackerWidgetOptions m_imbuementTracker;
};

} // namespace dravo::config
