#pragma once

#include "creatures/creature/TCreature.h"

#include <QObject>

#include <map>
#include <memory>

namespace dravo::appearances {
struct TAppearanceType;
}

namespace dravo::creatures {

// The creatures of one game session by id, and which of them is the user's
// own character.
class TCreatureStorage : public QObject {
    Q_OBJECT

public:
    TCreatureStorage();
    ~TCreatureStorage() override;

    // Empty when no creature has the id.
    virtual std::shared_ptr<TCreature> getCreature(TCreatureID id) const;
    // A new creature with the placeholder that stands for it on the map.
    virtual std::shared_ptr<TCreature> createCreature(TCreatureID id);
    // Inserts the creature or replaces the one with its id.
    virtual void addCreature(const std::shared_ptr<TCreature> &pCreature);
    // Creatures stored before the id arrives are not marked afterwards.
    virtual void setPlayerCreatureID(TCreatureID id);
    virtual TCreatureID getPlayerCreatureID() const;
    virtual std::shared_ptr<TCreature> getPlayerCreature() const;
    virtual void removeCreature(TCreatureID id);

private:
    // Every placeholder points to this type, so it lives as long as the storage.
    std::unique_ptr<appearances::TAppearanceType> m_pPlaceholderType;
    std::map<TCreatureID, std::shared_ptr<TCreature>> m_Creatures;
    TCreatureID m_PlayerCreatureID = 0;
};

} // namespace dravo::creatures
