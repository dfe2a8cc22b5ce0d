/*
 * Declares the spell table model, the set of filter choices and the proxy that applies them for
 * one character. The proxy creates its own model, so each proxy has separate rows and filters
 * while the spell storage is shared. A view usually needs only the proxy: give it a session for
 * the character's data, then change filters singly or all together.
 */
#pragma once

#include "inputhandling/spelllists/TAbilityListProxyBase.h"

#include <QAbstractListModel>

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace dravo::game {
class IGameSession;
class TPlayerData;
class TSpellInfoStorage;
} // namespace dravo::game

namespace dravo::input {

// One row per spell of the spell table, in ascending spell id, read afresh
// with the session's modifications on every call.
class TSpellListDataModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The values must stay consecutive and in step with the name list in roleNames, which numbers
    // the names by counting up from EnumIdRole.
    enum ERole {
        EnumIdRole = Qt::UserRole + 1,
        NameRole,
        FormulaRawRole,
        ParameterHintsRole,
        GroupsRole,
        GroupPrimaryRole,
        GroupSecondaryRole,
        IconUrlRole,
        IconIndexRole,
        GoldPriceRole,
        TypeRole,
        DamageTypeRole,
        MinimumCasterLevelRole,
        PremiumOnlyRole,
        AllowedVocationsRole,
        ManaCostRole,
        SoulPointsCostRole,
        CooldownsRole,
        CooldownRole,
        CooldownPrimaryGroupRole,
        CooldownSecondaryGroupRole,
        // Depends on the character, so the proxy computes it.
        CastPossibleRole,
    };

    explicit TSpellListDataModel(std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage);
    ~TSpellListDataModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // Tells views to read the rows again after the storage has applied modifications; the set of
    // rows does not change.
    void onSpellDataModificationsApplied();

private:
    std::shared_ptr<const game::TSpellInfoStorage> m_pSpellInfoStorage;
    // Maps a row to its spell id; filled once in the constructor.
    std::vector<std::uint16_t> m_spellIds;
};

// The player's choices of which spells a list shows.
struct TSpellListFilters {
    // These two narrow the list to the character when true. The show switches below work the other
    // way and hide spells when false.
    bool onlyCurrentVocation = false;
    bool onlyCurrentLevel = false;
    // Off by default, so a proxy with default filters shows nothing until player data brings known
    // spells.
    bool showUnknownSpells = false;
    // The vocation, group and account switches form three sets. Turning off a whole set empties
    // the list, since a spell needs a match in each.
    bool showDruidSpells = true;
    bool showKnightSpells = true;
    bool showPaladinSpells = true;
    bool showSorcererSpells = true;
    bool showAttackSpells = true;
    bool showHealingSpells = true;
    bool showSupportSpells = true;
    bool showPremiumSpells = true;
    bool showFreeAccountSpells = true;

    // A new field must be added to this comparison, or setFilters will not notice when it alone
    // changes.
    bool operator==(const TSpellListFilters &other) const;
    bool operator!=(const TSpellListFilters &other) const { return !(*this == other); }
};

// The spells a list shows, by the player's filter choices, sorted by name;
// knows which of them the character can cast.
class TSpellListDataModelSortFilterProxy : public TAbilityListProxyBase {
    Q_OBJECT

public:
    explicit TSpellListDataModelSortFilterProxy(
        std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage);
    ~TSpellListDataModelSortFilterProxy() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    void setOnlyCurrentVocation(bool value);
    void setOnlyCurrentLevel(bool value);
    void setShowUnknownSpells(bool value);
    void setShowDruidSpells(bool value);
    void setShowKnightSpells(bool value);
    void setShowPaladinSpells(bool value);
    void setShowSorcererSpells(bool value);
    void setShowAttackSpells(bool value);
    void setShowHealingSpells(bool value);
    void setShowSupportSpells(bool value);
    void setShowPremiumSpells(bool value);
    void setShowFreeAccountSpells(bool value);
    const TSpellListFilters &filters() const { return m_filters; }
    // All choices at once: one re-filter and one configChanged when any differs.
    void setFilters(const TSpellListFilters &filters);

    QVariant data(const QModelIndex &index, int role) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // Adds the known spells to the vocation and level that the base class already watches.
    bool readPlayerData(const game::TPlayerData *pPlayerData) override;

private:
    std::shared_ptr<const game::TSpellInfoStorage> m_pSpellInfoStorage;
    TSpellListFilters m_filters;
    // A copy, kept so that the next player data change can be compared with it.
    std::unordered_set<std::uint16_t> m_knownSpells;
    std::shared_ptr<game::IGameSession> m_pGameSession;
};

} // namespace dravo::input
