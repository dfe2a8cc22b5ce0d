#pragma once

#include "creatures/creature/TCreatureFwd.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

class QColor;

namespace dravo::appearances {
struct TAppearanceType;
}

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::creatures {

enum ECreatureUpdateAppearanceType : std::uint8_t {
    // The outfit instance was replaced.
    OUTFIT = 0,
    // The mount instance or the mounted state was set.
    MOUNT = 1,
};

// The creatures of one game session by id, which of them is the user's own
// character, and the client's three target selections: the attacked, the
// followed and the hovered creature, whose frames it paints. It never
// notifies on its own: the creature protocol handler decides when.
class TCreatureStorage : public QObject {
    Q_OBJECT

public:
    using TCreatureMap = std::map<TCreatureID, std::shared_ptr<TCreature>>;
    // The minimum corner and the exclusive maximum corner.
    using TViewRange = std::pair<worldmap::TWorldMapCoordinate, worldmap::TWorldMapCoordinate>;

    // Far more creatures than a server keeps known: it names each one it
    // wants forgotten and may refer to any other by id, so the client drops
    // none on its own, and a server that goes past this is not trusted.
    static constexpr std::size_t MaximumKnownCreatures = 30000;

    TCreatureStorage();
    ~TCreatureStorage() override;

    // Empty when no creature has the id.
    virtual std::shared_ptr<TCreature> getCreature(TCreatureID id) const;
    // A new creature with the placeholder that stands for it on the map,
    // inserted in place of any creature with the same id.
    virtual std::shared_ptr<TCreature> createCreature(TCreatureID id);
    // Inserts the creature or replaces the one with its id; a creature that
    // comes back under a target's id is marked again. A new id beyond the
    // maximum throws the untrusted-server error and stores nothing.
    virtual void addCreature(const std::shared_ptr<TCreature> &pCreature);
    // Creatures stored before the id arrives are not marked afterwards.
    virtual void setPlayerCreatureID(TCreatureID id);
    virtual TCreatureID getPlayerCreatureID() const;
    virtual std::shared_ptr<TCreature> getPlayerCreature() const;
    // Every living creature but the player's own that stands in the range on
    // the map (floors above are shifted by the line of sight), and every
    // party member wherever it is.
    virtual TCreatureMap getCreaturesInView(const TViewRange &range) const;
    // The hovered creature; an unknown id clears the selection.
    virtual void setTemporarySelection(TCreatureID id);
    virtual TCreatureID getTemporarySelection() const;
    // Following and attacking exclude each other; 0 or an unknown id clears.
    virtual void setFollowTarget(TCreatureID id);
    virtual TCreatureID getFollowTarget() const;
    virtual void setAttackTarget(TCreatureID id);
    virtual TCreatureID getAttackTarget() const;
    // Leaves the marks and the target ids as they are.
    virtual void removeCreature(TCreatureID id);
    virtual void setCreatureOnMap(TCreatureID id);
    virtual void clearCreatureOnMap(TCreatureID id);
    virtual void clearAllCreaturesOnMap();
    virtual void notifyPlayerAdded(const std::weak_ptr<TCreature> &pPlayer);
    virtual void notifyCreatureUpdated(const std::weak_ptr<TCreature> &pCreature);
    virtual void notifyCreatureAppearanceUpdated(
        const std::weak_ptr<TCreature> &pCreature, ECreatureUpdateAppearanceType appearanceType);

signals:
    void playerAdded(std::weak_ptr<dravo::creatures::TCreature> pPlayer);
    void creatureUpdated(std::weak_ptr<dravo::creatures::TCreature> pCreature);
    void creatureAppearanceUpdated(std::weak_ptr<dravo::creatures::TCreature> pCreature,
        dravo::creatures::ECreatureUpdateAppearanceType AppearanceType);

private:
    void refuseBeyondMaximum(TCreatureID id) const;
    // The target selection that follow and attack share: the old target
    // loses its mark (white when it is cleared while hovered), the other
    // selection is dropped with its mark, and the new target is painted.
    void setCombatTarget(TCreatureID id, TCreatureID &target, TCreatureID &otherTarget, const QColor &color,
        const QColor &hoveredColor);

    // Every placeholder points to this type, so it lives as long as the storage.
    std::unique_ptr<appearances::TAppearanceType> m_pPlaceholderType;
    TCreatureMap m_Creatures;
    TCreatureID m_PlayerCreatureID = 0;
    TCreatureID m_TemporarySelectionID = 0;
    TCreatureID m_FollowTargetID = 0;
    TCreatureID m_AttackTargetID = 0;
};

} // namespace dravo::creatures

Q_DECLARE_METATYPE(dravo::creatures::ECreatureUpdateAppearanceType)
