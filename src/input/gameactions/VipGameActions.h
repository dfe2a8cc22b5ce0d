/*
 * Defines the actions on VIPs and VIP groups. Two base classes hold a name and a type chosen at
 * run time; the templates derived from them fix that type at compile time, so each alias is a
 * class of its own with a static ActionType. Changes to an entry or a group travel as whole
 * records inside a TGameActionValue instead.
 */
#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace dravo::input {

// An action on a VIP by name. The name comes before the type, unlike the
// group actions.
class TGameActionVip : public IGameAction {
public:
    // There is no static ActionType at this level, since the type is known only per object; code
    // that holds this base has to ask getActionType().
    TGameActionVip(QString playerName, EGameActionType actionType)
        : m_playerName(std::move(playerName))
        , m_actionType(actionType)
    {
    }

    EGameActionType getActionType() const override { return m_actionType; }
    const QString &getPlayerName() const { return m_playerName; }

private:
    QString m_playerName;
    EGameActionType m_actionType;
};

// Type feeds both the base and ActionType, so the two cannot disagree: a TGameActionRemoveVip
// reports RemoveVip through either. A cast to TGameActionVip accepts every such alias, a cast to
// one alias only that one.
template<EGameActionType Type>
class TGameActionVipOfType : public TGameActionVip {
public:
    static constexpr EGameActionType ActionType = Type;

    explicit TGameActionVipOfType(QString playerName)
        : TGameActionVip(std::move(playerName), Type)
    {
    }
};

// The type is kept by TGameActionSimple, so only the name is added here. An empty group name is
// accepted as it is.
class TGameActionVipGroup : public gameactions::TGameActionSimple {
public:
    TGameActionVipGroup(EGameActionType actionType, QString groupName)
        : TGameActionSimple(actionType)
        , m_groupName(std::move(groupName))
    {
    }

    const QString &getGroupName() const { return m_groupName; }

private:
    QString m_groupName;
};

// Works for groups as TGameActionVipOfType does for players; callers pass just the name, and the
// type goes first to the base.
template<EGameActionType Type>
class TGameActionVipGroupOfType : public TGameActionVipGroup {
public:
    static constexpr EGameActionType ActionType = Type;

    explicit TGameActionVipGroupOfType(QString groupName)
        : TGameActionVipGroup(Type, std::move(groupName))
    {
    }
};

// Sorts or filters the VIP list; the type says how (133 to 139).
class TGameActionSortFilterVipList : public gameactions::TGameActionSimple {
public:
    using TGameActionSimple::TGameActionSimple;
};

// A VIP entry as the edit dialog changed it.
struct TVipEntryData {
    std::uint32_t characterID = 0;
    QString name;
    QString description;
    std::uint8_t iconID = 0;
    bool notifyOnLogin = false;
    std::int32_t vipState = 0;
    // Ids as in TVipGroupUpdateData::groupID, not group names; a default entry belongs to no
    // group.
    std::vector<std::uint8_t> groupIDs;
};

// Names the group by id, which leaves groupName free to differ from the current name;
// TGameActionVipGroup has the name alone.
struct TVipGroupUpdateData {
    std::uint8_t groupID = 0;
    QString groupName;
    // Copied from the VIP widget; the handler does not read it.
    std::uint8_t flag = 0;
};

using TGameActionOpenAddVipDialog = TGameActionOfType<EGameActionType::OpenAddVipDialog>;
using TGameActionAddNewVip = TGameActionVipOfType<EGameActionType::AddNewVip>;
using TGameActionRemoveVip = TGameActionVipOfType<EGameActionType::RemoveVip>;
using TGameActionOpenEditVipDialog = TGameActionVipOfType<EGameActionType::OpenEditVipDialog>;
using TGameActionRequestVipDataUpdate =
    TGameActionValue<EGameActionType::RequestVipDataUpdate, TVipEntryData>;
using TGameActionOpenAddVipGroupDialog = TGameActionOfType<EGameActionType::OpenAddVipGroupDialog>;
using TGameActionAddNewVipGroup = TGameActionVipGroupOfType<EGameActionType::AddNewVipGroup>;
using TGameActionRemoveVipGroup = TGameActionVipGroupOfType<EGameActionType::RemoveVipGroup>;
using TGameActionOpenEditVipGroupDialog = TGameActionVipGroupOfType<EGameActionType::OpenEditVipGroupDialog>;
using TGameActionRequestVipGroupUpdate =
    TGameActionValue<EGameActionType::RequestVipGroupUpdate, TVipGroupUpdateData>;

} // namespace dravo::input
