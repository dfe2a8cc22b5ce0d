#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/valuetypes/TimeTypes.h"
#include "worldmap/storage/IWorldMapFieldListener.h"
#include "worldmap/storage/TWorldMapFieldEntries.h"

#include <QColor>
#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::appearances {
class TCreaturePlaceholderAppearanceInstance;
class TWorldMapAppearanceInstance;
} // namespace dravo::appearances

namespace dravo::creatures {
class TCreature;
}

namespace dravo::worldmap {

// One field of the world map: the stack of things the server put on one
// coordinate, bottom first, at most ten of them. The field places new things
// by the stacking rules, keeps a second list in drawing order, derives the
// marks the renderer, light, minimap and walking read, and answers which
// thing is on top for looking, using and moving. Creatures stand on fields as
// their placeholders; a creature whose placeholder is on a field is marked as
// on the map.
class TWorldMapField : public QObject {
    Q_OBJECT

public:
    using TEntry = std::shared_ptr<appearances::TWorldMapAppearanceInstance>;
    using TEntries = std::vector<TEntry>;
    using TPlaceholder = std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>;

    // An entry with its stack position; position 0 when there is no entry.
    struct TStackEntry {
        std::uint8_t position = 0;
        TEntry entry;
    };

    static constexpr std::uint8_t NoStackPosition = 255;
    static constexpr std::uint8_t MaximumElevation = 24;

    // Walkability.
    static constexpr std::uint8_t Walkable = 0;
    static constexpr std::uint8_t Blocked = 1;
    static constexpr std::uint8_t NotWalkable = 2;

    explicit TWorldMapField(const TWorldMapCoordinate &coordinate);
    ~TWorldMapField() override;

    virtual bool isEmpty() const;
    virtual const TWorldMapCoordinate &coordinate() const;
    virtual const TWorldMapFieldEntries &appearanceInstances() const;
    // The same entries, their elevations not summed first: for telling which
    // things the field holds, which a field about to be described anew would
    // sum for nothing.
    const TWorldMapFieldEntries &heldAppearanceInstances() const { return m_AppearanceInstances; }
    // The stack's entries in drawing order. They own nothing: each is valid
    // while the stack holds it, and whoever keeps one takes it from the stack.
    virtual const TWorldMapFieldEntries &appearanceInstancesInDrawOrder() const;
    // One per placeholder in stack order; empty for a creature that is gone.
    virtual std::vector<std::shared_ptr<creatures::TCreature>> creatures() const;

    // Replaces the stack, in the given order; entries after the tenth are
    // dropped.
    virtual void setAppearanceInstances(const TEntries &entries);
    // The same, moving the entries it takes out of the list instead of
    // sharing them, so that nothing counts their references up and down again.
    virtual void setAppearanceInstances(TEntries &&entries);
    // Before the entry at position, or on top when position is past the top.
    // Returns the entry pushed off a full stack, or empty. An entry the field
    // holds already, or an outfit that is not a creature placeholder, is not
    // taken: nothing changes.
    virtual TEntry insertAppearanceInstance(const TEntry &entry, std::uint8_t position);
    // Where the stacking rules put it; a full stack that would hold it above its
    // ten entries stays unchanged and the entry itself is returned.
    virtual TEntry addAppearanceInstance(const TEntry &entry);
    virtual TEntry removeAppearanceInstance(std::uint8_t position);
    virtual TEntry appearanceInstanceAt(std::uint8_t position) const;

    virtual TStackEntry topMovableEntry() const;
    virtual TStackEntry topUseEntry() const;
    virtual TStackEntry topCorpseContainerEntry() const;
    virtual TStackEntry topLookEntry() const;
    virtual TStackEntry topUseTargetEntry() const;
    // The creature drawn on top, which is the one lowest in the stack.
    virtual TPlaceholder topCreaturePlaceholder() const;
    // By identity; 255 when the field does not hold it.
    virtual std::uint8_t stackPositionOf(const TEntry &entry) const;
    // Takes the entry only when it is a creature placeholder.
    virtual TPlaceholder takeCreaturePlaceholderAt(std::uint8_t position);
    // Returns the replaced entry.
    virtual TEntry replaceAppearanceInstance(std::uint8_t position, const TEntry &entry);

    virtual bool hasLookableGroundOrBottom() const;
    virtual bool hasGround() const;
    virtual bool hasBottom() const;
    virtual bool hasSightBlocker() const;
    virtual bool hasDontHide() const;
    virtual bool hasTranslucent() const;
    virtual bool hasAvoidOrCreature() const;
    // Unpassable things, and creatures other than the player's own that block.
    virtual bool isPathBlocked() const;
    virtual bool hasUnpassableObject() const;
    virtual bool isRoof() const;
    virtual bool blocksView() const;
    // Summed heights of the things, in pixels, at most 24.
    virtual std::uint8_t elevation() const;
    // 255 without a ground.
    virtual int groundWaypoints() const;
    // Walkable, Blocked (an obstacle or a creature in the way) or NotWalkable.
    virtual std::uint8_t walkability() const;
    virtual void advanceAnimations(::shared::TMilliseconds now);
    // Of the topmost thing that has one; invalid when none has.
    virtual QColor automapColor() const;
    // Sums the elevations at once; otherwise a field nobody hears sums them
    // when it is first asked for them after a change.
    virtual void updateElevations();
    // One listener at a time; null for none.
    void setListener(IWorldMapFieldListener *pListener);
    IWorldMapFieldListener *listener() const;

    // Whether anything was ever connected to one of the field's signals.
    bool isHeard() const;
    // Empties the field as destroying it would: a creature still standing on
    // it leaves the map and its things are released. The field is then as a
    // new one, without a listener.
    void release();
    // The coordinate an empty field stands for.
    void setCoordinate(const TWorldMapCoordinate &coordinate);

signals:
    void appearanceInstancesChanged(const dravo::worldmap::TWorldMapField *pWorldMapField);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    // Whether the entry went onto the stack, and what a full stack pushed off
    // (or the refused entry itself).
    struct TPlacement {
        bool taken = false;
        TEntry pushedOff;
    };

    // Puts the entry onto the stack without deriving lists and marks.
    TPlacement placeEntry(TEntry &&entry, std::uint8_t position);
    // Places one entry of a field described whole and announces it.
    void describeEntry(TEntry &&entry);
    // Empties the stack, taking the creatures on it off the map.
    void clearStack();
    // Takes the creatures that still stand on the field off the map.
    void clearCreaturesStandingHere();
    // Takes the creature of an entry leaving the stack off the map.
    void entryLeft(const TEntry &entry);
    std::uint8_t stackingPosition(const TEntry &entry) const;
    std::uint8_t stackPositionOfInstance(const appearances::TWorldMapAppearanceInstance *pInstance) const;
    // The owning entry and its position of an instance the stack holds.
    TStackEntry stackEntryOf(const appearances::TWorldMapAppearanceInstance *pInstance) const;
    // Whether a listener or a connection hears the field's changes.
    bool isHeardForChanges() const;
    // Tells the listener, then emits appearanceInstancesChanged.
    void announceChange();
    // Redraws the lists and marks after a change and announces it.
    void stackChanged();
    // The view marks of the stack as it is, derived when first asked for
    // after a change.
    void deriveViewMarksIfStale() const;
    // The elevations of the field and its entries, summed along the drawing
    // order when first asked for after a change.
    void deriveElevationsIfStale() const;
    void sumElevations() const;
    // The stack in drawing order, laid out when first asked for after a
    // change.
    const TWorldMapFieldEntries &drawOrder() const;
    const TWorldMapFieldEntries &layOutDrawOrder() const;
    // Where the drawing order turns: the first entry above the grounds, clips
    // and bottoms.
    TWorldMapFieldEntries::const_iterator firstAboveTheBottoms() const;

    static constexpr std::uint8_t MaximumStackSize = 10;
    // A full stack and the entry it pushes off.
    static_assert(TWorldMapFieldEntries::static_capacity == MaximumStackSize + 1);

    TWorldMapFieldEntries m_AppearanceInstances;
    mutable TWorldMapFieldEntries m_AppearanceInstancesInDrawOrder;
    // Whether the stack changed since the drawing order was laid out; the
    // list is empty then.
    mutable bool m_DrawOrderStale = false;
    TWorldMapCoordinate m_Coordinate;
    IWorldMapFieldListener *m_pListener = nullptr;
    // How many creature placeholders the stack holds: a field without any,
    // the usual one, spares every entry the look for a creature when it
    // is cleared or destroyed.
    std::uint8_t m_Placeholders = 0;
    // Whether anything was ever connected to appearanceInstancesChanged. The
    // client hears fields through their storage, and a field that nobody
    // listens to spares each change the signal's dispatch.
    bool m_ChangesConnected = false;
    // Whether anything was ever connected to any signal of the field.
    bool m_Heard = false;
    mutable std::uint8_t m_Elevation = 0;
    // Whether the stack changed since the elevations were summed.
    mutable bool m_ElevationsStale = false;
    // Whether the stack changed since the view marks were derived.
    mutable bool m_ViewMarksStale = false;
    mutable bool m_IsRoof = false;
    mutable bool m_BlocksView = false;
};

} // namespace dravo::worldmap

Q_DECLARE_METATYPE(const dravo::worldmap::TWorldMapField *)
