#include "worldmap/storage/TWorldMapField.h"

#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TWorldMapAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"

#include <QMetaMethod>

#include <algorithm>

namespace dravo::worldmap {

namespace {

using appearances::TAppearanceType;
using TEntry = TWorldMapField::TEntry;

// The stack class of the stacking rules, lowest first.
enum EStackClass { GroundClass, ClipClass, BottomClass, TopClass, CreatureClass, CommonClass };

const TAppearanceType &typeOf(const TEntry &entry)
{
    return entry->getAppearanceType();
}

bool isGround(const TAppearanceType &type)
{
    return type.m_BankWaypoints.has_value();
}

bool isGroundClipOrBottom(const TAppearanceType &type)
{
    return isGround(type) || type.m_IsClip || type.m_IsBottom;
}

bool isGroundClipBottomOrTop(const TAppearanceType &type)
{
    return isGroundClipOrBottom(type) || type.m_IsTop;
}

EStackClass stackClassOf(const TEntry &entry)
{
    const TAppearanceType &type = typeOf(entry);
    if (isGround(type))
        return GroundClass;
    if (type.m_IsClip)
        return ClipClass;
    if (type.m_IsBottom)
        return BottomClass;
    if (type.m_IsTop)
        return TopClass;
    return entry->isOutfit() ? CreatureClass : CommonClass;
}

// Every outfit on a field is a creature placeholder: the field takes no other.
TWorldMapField::TPlaceholder placeholderOf(const TEntry &entry)
{
    if (!entry || !entry->isOutfit())
        return nullptr;
    return std::static_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(entry);
}

std::shared_ptr<creatures::TCreature> creatureOf(const TEntry &entry)
{
    const TWorldMapField::TPlaceholder pPlaceholder = placeholderOf(entry);
    return pPlaceholder ? pPlaceholder->getCreature() : nullptr;
}

void setOnMap(const TEntry &entry)
{
    if (const auto pCreature = creatureOf(entry))
        pCreature->setOnMap();
}

void clearOnMap(const TEntry &entry)
{
    if (const auto pCreature = creatureOf(entry))
        pCreature->clearOnMap();
}

template<typename TPredicate>
bool anyEntry(const TWorldMapFieldEntries &entries, TPredicate predicate)
{
    return std::any_of(entries.begin(), entries.end(), predicate);
}

} // namespace

TWorldMapField::TWorldMapField(const TWorldMapCoordinate &coordinate)
    : m_Coordinate(coordinate)
{
    // Once: the registration normalises the name and looks it up under a
    // lock, which every field of every map description would pay again.
    static const int metaTypeId = qRegisterMetaType<const TWorldMapField *>("const TWorldMapField*");
    Q_UNUSED(metaTypeId)
}

TWorldMapField::~TWorldMapField()
{
    clearCreaturesStandingHere();
}

void TWorldMapField::clearCreaturesStandingHere()
{
    if (m_Placeholders == 0)
        return;
    // A creature that has walked on since is marked by its new field.
    for (const TEntry &entry : m_AppearanceInstances) {
        const auto pCreature = creatureOf(entry);
        if (pCreature && pCreature->getPosition() == m_Coordinate)
            pCreature->clearOnMap();
    }
}

void TWorldMapField::release()
{
    clearCreaturesStandingHere();
    // In the order the destructor releases them.
    m_AppearanceInstancesInDrawOrder.clear();
    m_AppearanceInstances.clear();
    m_pListener = nullptr;
    m_Placeholders = 0;
    m_Elevation = 0;
    m_ElevationsStale = false;
    // Derived again, from the empty stack, when they are asked for.
    m_ViewMarksStale = true;
}

bool TWorldMapField::isEmpty() const
{
    return m_AppearanceInstances.empty();
}

const TWorldMapCoordinate &TWorldMapField::coordinate() const
{
    return m_Coordinate;
}

const TWorldMapFieldEntries &TWorldMapField::appearanceInstances() const
{
    deriveElevationsIfStale();
    return m_AppearanceInstances;
}

// Inline: every frame asks every field in view for it, and it is laid out
// already for all but the fields that changed. The list is handed on from
// the lay-out, which the compiler then calls last, saving nothing for it.
inline const TWorldMapFieldEntries &TWorldMapField::drawOrder() const
{
    return m_DrawOrderStale ? layOutDrawOrder() : m_AppearanceInstancesInDrawOrder;
}

const TWorldMapFieldEntries &TWorldMapField::appearanceInstancesInDrawOrder() const
{
    return drawOrder();
}

std::vector<std::shared_ptr<creatures::TCreature>> TWorldMapField::creatures() const
{
    std::vector<std::shared_ptr<creatures::TCreature>> result;
    if (m_Placeholders == 0)
        return result;
    for (const TEntry &entry : m_AppearanceInstances) {
        if (const TPlaceholder pPlaceholder = placeholderOf(entry))
            result.push_back(pPlaceholder->getCreature());
    }
    return result;
}

inline bool TWorldMapField::isHeardForChanges() const
{
    return m_pListener != nullptr || m_ChangesConnected;
}

// Inline: a field described whole announces each of its things, and one
// that nobody hears only tests two members for it.
inline void TWorldMapField::announceChange()
{
    if (m_pListener != nullptr)
        m_pListener->onFieldAppearanceInstancesChanged(this);
    if (m_ChangesConnected)
        emit appearanceInstancesChanged(this);
}

// Inline in the loops over a description's entries, which call it for each.
inline void TWorldMapField::describeEntry(TEntry &&entry)
{
    // Nearly every entry of a description is a thing just made, which no
    // stack holds, and goes on top of a stack that is not full: it needs none
    // of the searches and shifts of a placement.
    if (entry && entry.use_count() == 1 && m_AppearanceInstances.size() < MaximumStackSize &&
        !entry->isOutfit()) {
        m_AppearanceInstances.push_back(std::move(entry));
        announceChange();
        return;
    }
    if (placeEntry(std::move(entry), MaximumStackSize).taken)
        announceChange();
}

// Every entry taken is announced as it is placed, but the lists and marks are
// derived once, from the whole stack, before the closing signal: a field
// described whole would otherwise derive them once per entry.
void TWorldMapField::setAppearanceInstances(const TEntries &entries)
{
    clearStack();
    for (const TEntry &entry : entries)
        describeEntry(TEntry(entry));
    stackChanged();
}

void TWorldMapField::setAppearanceInstances(TEntries &&entries)
{
    clearStack();
    for (TEntry &entry : entries)
        describeEntry(std::move(entry));
    stackChanged();
}

void TWorldMapField::clearStack()
{
    if (m_Placeholders != 0) {
        for (const TEntry &entry : m_AppearanceInstances)
            clearOnMap(entry);
        m_Placeholders = 0;
    }
    // Whoever hears the entries placed one by one still finds the marks and
    // elevations of the stack before.
    if (isHeardForChanges()) {
        deriveViewMarksIfStale();
        deriveElevationsIfStale();
    }
    // The drawing order points into the stack: it goes first, and whoever
    // hears the entries placed one by one finds it empty.
    m_AppearanceInstancesInDrawOrder.clear();
    m_DrawOrderStale = false;
    m_AppearanceInstances.clear();
}

TEntry TWorldMapField::insertAppearanceInstance(const TEntry &entry, std::uint8_t position)
{
    // What a full stack pushes off leaves with its elevation on this stack.
    deriveElevationsIfStale();
    TPlacement placement = placeEntry(TEntry(entry), position);
    if (placement.taken)
        stackChanged();
    return std::move(placement.pushedOff);
}

TWorldMapField::TPlacement TWorldMapField::placeEntry(TEntry &&entry, std::uint8_t position)
{
    // The stack owns its entries, so one that nothing else holds, as a thing
    // just made, is not on it and needs no search.
    if (!entry || (entry.use_count() > 1 && stackPositionOf(entry) != NoStackPosition))
        return {};
    const bool outfit = entry->isOutfit();
    if (outfit && !dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance *>(entry.get()))
        return { false, std::move(entry) };

    const auto place = std::min<std::size_t>(position, m_AppearanceInstances.size());
    const auto placed = m_AppearanceInstances.insert(
        m_AppearanceInstances.begin() + static_cast<std::ptrdiff_t>(place), std::move(entry));
    if (outfit) {
        ++m_Placeholders;
        setOnMap(*placed);
    }
    TEntry pushedOff;
    if (m_AppearanceInstances.size() > MaximumStackSize) {
        pushedOff = std::move(m_AppearanceInstances.back());
        m_AppearanceInstances.pop_back();
        // A creature pushed off the field stands on no field.
        entryLeft(pushedOff);
    }
    return { true, std::move(pushedOff) };
}

void TWorldMapField::entryLeft(const TEntry &entry)
{
    if (!entry->isOutfit())
        return;
    --m_Placeholders;
    clearOnMap(entry);
}

TEntry TWorldMapField::addAppearanceInstance(const TEntry &entry)
{
    if (!entry)
        return nullptr;
    const std::uint8_t position = stackingPosition(entry);
    if (position >= MaximumStackSize)
        return entry;
    return insertAppearanceInstance(entry, position);
}

TEntry TWorldMapField::removeAppearanceInstance(std::uint8_t position)
{
    deriveElevationsIfStale();
    TEntry removed;
    if (position < m_AppearanceInstances.size()) {
        removed = m_AppearanceInstances[position];
        m_AppearanceInstances.erase(m_AppearanceInstances.begin() + position);
        entryLeft(removed);
    }
    stackChanged();
    return removed;
}

TEntry TWorldMapField::appearanceInstanceAt(std::uint8_t position) const
{
    deriveElevationsIfStale();
    return position < m_AppearanceInstances.size() ? m_AppearanceInstances[position] : nullptr;
}

TWorldMapField::TStackEntry TWorldMapField::topMovableEntry() const
{
    const appearances::TWorldMapAppearanceInstance *creature = nullptr;
    const appearances::TWorldMapAppearanceInstance *result = nullptr;
    const TWorldMapFieldEntries &drawn = drawOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const TAppearanceType &type = typeOf(*it);
        if (type.m_IsTop)
            continue;
        if (isGroundClipOrBottom(type))
            break;
        if ((*it)->isOutfit()) {
            if (creature == nullptr)
                creature = it->get();
            continue;
        }
        if (!type.m_IsUnmovable)
            result = it->get();
        break;
    }
    if (result == nullptr)
        result = creature;
    if (result == nullptr)
        return {};
    return stackEntryOf(result);
}

TWorldMapField::TStackEntry TWorldMapField::topUseEntry() const
{
    deriveElevationsIfStale();
    const std::size_t size = m_AppearanceInstances.size();
    if (size == 0)
        return {};
    if (size == 1)
        return { 0, m_AppearanceInstances[0] };
    std::size_t stop = size - 1;
    for (std::size_t i = 0; i + 1 < size; ++i) {
        const TEntry &entry = m_AppearanceInstances[i];
        const TAppearanceType &type = typeOf(entry);
        if (type.m_IsForceUse)
            return { static_cast<std::uint8_t>(i), entry };
        if (isGroundClipBottomOrTop(type) || entry->isOutfit())
            continue;
        stop = i;
        break;
    }
    for (std::size_t i = stop; i >= 1; --i) {
        const TEntry &entry = m_AppearanceInstances[i];
        if (!entry->isOutfit() && !typeOf(entry).m_IsLiquidPool)
            return { static_cast<std::uint8_t>(i), entry };
    }
    return { 0, m_AppearanceInstances[0] };
}

TWorldMapField::TStackEntry TWorldMapField::topCorpseContainerEntry() const
{
    const TWorldMapFieldEntries &drawn = drawOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const TAppearanceType &type = typeOf(*it);
        if (type.m_IsCorpse && type.m_IsContainer)
            return stackEntryOf(it->get());
    }
    return {};
}

TWorldMapField::TStackEntry TWorldMapField::topLookEntry() const
{
    deriveElevationsIfStale();
    if (m_AppearanceInstances.empty())
        return {};
    std::size_t candidate = 0;
    for (std::size_t i = 0; i < m_AppearanceInstances.size(); ++i) {
        const TAppearanceType &type = typeOf(m_AppearanceInstances[i]);
        if (type.m_IsIgnoreLook)
            continue;
        candidate = i;
        if (!isGroundClipBottomOrTop(type))
            break;
    }
    return { static_cast<std::uint8_t>(candidate), m_AppearanceInstances[candidate] };
}

TWorldMapField::TStackEntry TWorldMapField::topUseTargetEntry() const
{
    deriveElevationsIfStale();
    const std::size_t size = m_AppearanceInstances.size();
    if (size == 0)
        return {};
    std::size_t chosen = size - 1;
    for (std::size_t i = 0; i + 1 < size; ++i) {
        const TEntry &entry = m_AppearanceInstances[i];
        const TAppearanceType &type = typeOf(entry);
        if (!type.m_IsForceUse && isGroundClipBottomOrTop(type))
            continue;
        chosen = i;
        break;
    }
    if (chosen > 0 && typeOf(m_AppearanceInstances[chosen]).m_IsLiquidPool)
        --chosen;
    return { static_cast<std::uint8_t>(chosen), m_AppearanceInstances[chosen] };
}

TWorldMapField::TPlaceholder TWorldMapField::topCreaturePlaceholder() const
{
    if (m_Placeholders == 0)
        return nullptr;
    const appearances::TWorldMapAppearanceInstance *pTop = nullptr;
    for (const TEntry &entry : drawOrder()) {
        if (entry->isOutfit())
            pTop = entry.get();
    }
    return pTop != nullptr ? placeholderOf(stackEntryOf(pTop).entry) : nullptr;
}

std::uint8_t TWorldMapField::stackPositionOf(const TEntry &entry) const
{
    return stackPositionOfInstance(entry.get());
}

std::uint8_t TWorldMapField::stackPositionOfInstance(
    const appearances::TWorldMapAppearanceInstance *pInstance) const
{
    const auto found = std::find_if(m_AppearanceInstances.begin(), m_AppearanceInstances.end(),
        [pInstance](const TEntry &entry) { return entry.get() == pInstance; });
    if (found == m_AppearanceInstances.end())
        return NoStackPosition;
    return static_cast<std::uint8_t>(found - m_AppearanceInstances.begin());
}

TWorldMapField::TStackEntry TWorldMapField::stackEntryOf(
    const appearances::TWorldMapAppearanceInstance *pInstance) const
{
    const std::uint8_t position = stackPositionOfInstance(pInstance);
    return { position, m_AppearanceInstances[position] };
}

TWorldMapField::TPlaceholder TWorldMapField::takeCreaturePlaceholderAt(std::uint8_t position)
{
    TPlaceholder pPlaceholder = placeholderOf(appearanceInstanceAt(position));
    if (pPlaceholder)
        removeAppearanceInstance(position);
    return pPlaceholder;
}

TEntry TWorldMapField::replaceAppearanceInstance(std::uint8_t position, const TEntry &entry)
{
    TEntry replaced = removeAppearanceInstance(position);
    insertAppearanceInstance(entry, position);
    return replaced;
}

bool TWorldMapField::hasLookableGroundOrBottom() const
{
    return anyEntry(m_AppearanceInstances, [](const TEntry &entry) {
        const TAppearanceType &type = typeOf(entry);
        return (isGround(type) || type.m_IsBottom) && !type.m_IsIgnoreLook;
    });
}

bool TWorldMapField::hasGround() const
{
    return anyEntry(m_AppearanceInstances, [](const TEntry &entry) { return isGround(typeOf(entry)); });
}

bool TWorldMapField::hasBottom() const
{
    return anyEntry(m_AppearanceInstances, [](const TEntry &entry) { return typeOf(entry).m_IsBottom; });
}

bool TWorldMapField::hasSightBlocker() const
{
    return anyEntry(
        m_AppearanceInstances, [](const TEntry &entry) { return typeOf(entry).m_IsBlockingSight; });
}

bool TWorldMapField::hasDontHide() const
{
    return anyEntry(m_AppearanceInstances, [](const TEntry &entry) { return typeOf(entry).m_IsDontHide; });
}

bool TWorldMapField::hasTranslucent() const
{
    return anyEntry(m_AppearanceInstances, [](const TEntry &entry) { return typeOf(entry).m_IsTranslucent; });
}

bool TWorldMapField::hasAvoidOrCreature() const
{
    return anyEntry(m_AppearanceInstances,
        [](const TEntry &entry) { return typeOf(entry).m_IsAvoid || entry->isOutfit(); });
}

bool TWorldMapField::isPathBlocked() const
{
    return anyEntry(m_AppearanceInstances, [](const TEntry &entry) {
        if (typeOf(entry).m_IsUnpassable)
            return true;
        const auto pCreature = creatureOf(entry);
        return pCreature && !pCreature->isPlayerCreature() && pCreature->isUnpassable();
    });
}

bool TWorldMapField::hasUnpassableObject() const
{
    return anyEntry(m_AppearanceInstances,
        [](const TEntry &entry) { return typeOf(entry).m_IsUnpassable && !entry->isOutfit(); });
}

bool TWorldMapField::isRoof() const
{
    deriveViewMarksIfStale();
    return m_IsRoof;
}

bool TWorldMapField::blocksView() const
{
    deriveViewMarksIfStale();
    return m_BlocksView;
}

std::uint8_t TWorldMapField::elevation() const
{
    deriveElevationsIfStale();
    return m_Elevation;
}

int TWorldMapField::groundWaypoints() const
{
    for (const TEntry &entry : m_AppearanceInstances) {
        if (const auto &waypoints = typeOf(entry).m_BankWaypoints)
            return *waypoints;
    }
    return 255;
}

std::uint8_t TWorldMapField::walkability() const
{
    bool ground = false;
    for (const TEntry &entry : m_AppearanceInstances) {
        if (entry->isOutfit()) {
            // Things above the first creature do not count.
            const auto pCreature = creatureOf(entry);
            if (!pCreature || !pCreature->isUnpassable())
                return ground ? Walkable : NotWalkable;
            return pCreature->getType() != 0 ? Blocked : NotWalkable;
        }
        const TAppearanceType &type = typeOf(entry);
        ground = ground || isGround(type);
        if (type.m_IsUnpassable)
            return Blocked;
        if (type.m_HasNoMovementAnimation)
            return NotWalkable;
    }
    return ground ? Walkable : NotWalkable;
}

void TWorldMapField::advanceAnimations(::shared::TMilliseconds now)
{
    for (const TEntry &entry : m_AppearanceInstances)
        entry->updateAnimation(now);
}

QColor TWorldMapField::automapColor() const
{
    for (auto it = m_AppearanceInstances.rbegin(); it != m_AppearanceInstances.rend(); ++it) {
        const QColor &color = typeOf(*it).m_AutomapColor;
        if (color.isValid())
            return color;
    }
    return QColor();
}

void TWorldMapField::updateElevations()
{
    sumElevations();
}

void TWorldMapField::deriveElevationsIfStale() const
{
    if (m_ElevationsStale)
        sumElevations();
}

void TWorldMapField::sumElevations() const
{
    // One pass along the drawing order, read off the stack. Pictures and
    // torches hang on the wall drawn before them.
    m_ElevationsStale = false;
    m_Elevation = 0;
    std::uint32_t hook = 0;
    const auto raise = [this, &hook](const TEntry &entry) {
        const TAppearanceType &type = typeOf(entry);
        if (!type.m_IsTop)
            entry->setElevation(m_Elevation);
        m_Elevation =
            static_cast<std::uint8_t>(std::min<int>(MaximumElevation, m_Elevation + type.m_Elevation));
        if (type.m_HookDirection != 0)
            hook = type.m_HookDirection;
        // Only hangable types are made as hangable instances; the flag spares
        // every other entry the cast.
        if (!type.m_IsHangable)
            return;
        if (auto *pHangable = dynamic_cast<appearances::THangableObjectAppearanceInstance *>(entry.get()))
            pHangable->setHookDirection(static_cast<std::uint8_t>(hook));
    };
    const auto firstAbove = firstAboveTheBottoms();
    std::for_each(m_AppearanceInstances.cbegin(), firstAbove, raise);
    std::for_each(std::make_reverse_iterator(m_AppearanceInstances.cend()),
        std::make_reverse_iterator(firstAbove), raise);
}

TWorldMapFieldEntries::const_iterator TWorldMapField::firstAboveTheBottoms() const
{
    return std::find_if(m_AppearanceInstances.begin(), m_AppearanceInstances.end(),
        [](const TEntry &entry) { return !isGroundClipOrBottom(typeOf(entry)); });
}

const TWorldMapFieldEntries &TWorldMapField::layOutDrawOrder() const
{
    // Whoever draws the entries reads their elevations.
    deriveElevationsIfStale();
    m_DrawOrderStale = false;
    // Grounds, clips and bottoms first as they lie; everything above them
    // reversed, so that the newest common object and the lowest creature are
    // drawn last of their kind.
    // The stack owns the entries: the drawing order only points to them, so
    // that deriving it counts no reference up and down again for each thing.
    for (const TEntry &entry : m_AppearanceInstances)
        m_AppearanceInstancesInDrawOrder.emplace_back(TEntry(), entry.get());
    std::reverse(
        m_AppearanceInstancesInDrawOrder.begin() + (firstAboveTheBottoms() - m_AppearanceInstances.begin()),
        m_AppearanceInstancesInDrawOrder.end());
    return m_AppearanceInstancesInDrawOrder;
}

void TWorldMapField::deriveViewMarksIfStale() const
{
    if (!m_ViewMarksStale)
        return;
    m_ViewMarksStale = false;
    bool blocksView = false;
    bool hasRoofThing = false;
    bool translucent = false;
    for (const TEntry &entry : m_AppearanceInstances) {
        const TAppearanceType &type = typeOf(entry);
        blocksView = blocksView || type.m_IsBlockingSight ||
            (type.m_IsBottom && type.m_IsUnmovable && type.m_IsUnpassable);
        hasRoofThing = hasRoofThing || isGround(type) || (type.m_IsBottom && type.m_IsBlockingSight);
        translucent = translucent || type.m_IsTranslucent;
    }
    m_BlocksView = blocksView;
    m_IsRoof = !translucent && hasRoofThing;
}

std::uint8_t TWorldMapField::stackingPosition(const TEntry &entry) const
{
    const EStackClass newClass = stackClassOf(entry);
    const auto stops = [newClass](const TEntry &existing) {
        switch (stackClassOf(existing)) {
        case GroundClass:
            return false;
        case ClipClass:
            return newClass == GroundClass;
        case BottomClass:
            return newClass < BottomClass;
        case TopClass:
            return newClass < TopClass;
        case CreatureClass:
            return newClass < CreatureClass;
        case CommonClass:
            return true;
        }
        return true;
    };
    const auto found = std::find_if(m_AppearanceInstances.begin(), m_AppearanceInstances.end(), stops);
    return static_cast<std::uint8_t>(found - m_AppearanceInstances.begin());
}

void TWorldMapField::stackChanged()
{
    // Laid out when it is first asked for: a field described is drawn in
    // the next frame at the earliest, and one out of view not at all.
    m_AppearanceInstancesInDrawOrder.clear();
    m_DrawOrderStale = true;
    // Creatures read the elevation of their placeholders, and listeners may
    // read any entry's, straight from the entries: such a field sums them at
    // once. Every other one sums them when it is first asked for its
    // elevation or its entries: a map description spares the fields out of
    // view the walk, and the next frame does it for the others.
    if (m_Placeholders != 0 || isHeardForChanges())
        sumElevations();
    else
        m_ElevationsStale = true;
    // Only the test for open sky asks for them, and the renderer keeps its
    // answers: a map description spares nearly every field the walk.
    m_ViewMarksStale = true;
    announceChange();
}

void TWorldMapField::setListener(IWorldMapFieldListener *pListener)
{
    m_pListener = pListener;
}

IWorldMapFieldListener *TWorldMapField::listener() const
{
    return m_pListener;
}

void TWorldMapField::setCoordinate(const TWorldMapCoordinate &coordinate)
{
    m_Coordinate = coordinate;
}

bool TWorldMapField::isHeard() const
{
    return m_Heard;
}

void TWorldMapField::connectNotify(const QMetaMethod &signal)
{
    m_Heard = true;
    if (signal == QMetaMethod::fromSignal(&TWorldMapField::appearanceInstancesChanged))
        m_ChangesConnected = true;
    QObject::connectNotify(signal);
}

} // namespace dravo::worldmap
