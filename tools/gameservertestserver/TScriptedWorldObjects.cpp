// Objects in the scripted world: looking at things and creatures, using
// containers (corpses, the backpack, the depot's locker), moving objects
// between the map, the inventory and open containers, and what the player
// carries.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

namespace wo = dravo::worldobjects;

// The client numbers its container windows below this.
constexpr quint8 ContainerWindows = 16;
// The type counted by carriedGold; moving an object of it makes moveObject write the gold balances
// again.
constexpr quint16 GoldCoin = 3031;
// putIntoContainer, giveInto and hasRoomFor share this limit, and their answers about free room
// agree only as long as they do.
constexpr quint16 MostInAPile = 100;
constexpr quint8 BackpackSlot = 3;
// How far the player may throw an object.
constexpr int ThrowRange = 6;
// How far the player walks to use an object: the fields the client sees.
constexpr int WalkingRange = 7;

// The name must be one the object type table knows, because the result of the lookup is
// dereferenced without a test.
const wo::TObjectType &typeNamed(const char *name)
{
    return *wo::findObjectType(QLatin1String(name));
}

// Counts whole piles, so a pile of 40 adds 40. It descends into containers at any depth, but not
// into an object that itself counted as a match.
quint64 countIn(const TContainerContents &contents, quint16 typeID)
{
    quint64 count = 0;
    for (const TWorldObject &object : contents.objects) {
        if (object.isPlain(typeID))
            count += object.count;
        else if (object.contents)
            count += countIn(*object.contents, typeID);
    }
    return count;
}

} // namespace

// True for the player's own field as well as for the eight around it, diagonals included, but only
// on the same floor.
bool TScriptedWorld::isNextToPlayer(const TWorldPosition &position) const
{
    const TWorldPosition player = playerPosition();
    return position.z == player.z && std::abs(position.x - player.x) <= 1 &&
        std::abs(position.y - player.y) <= 1;
}

void TScriptedWorld::refuse(const QString &text, TWriter &writer) const
{
    writer.flat(EFlatMessage::TextMessage, { quint64 { StatusMode }, text });
}

// The pointer in the result leads into the world's own storage: the field's stack, the inventory
// or the contents of an open window. Changes made through it change the world, and it must not be
// used once that object has been erased or its list has grown or shrunk. The index is set for the
// map and for containers only.
std::optional<TScriptedWorld::TFoundObject> TScriptedWorld::findObject(
    const TObjectPlace &place, quint8 stackPosition)
{
    TFoundObject found;
    found.place = place;
    switch (place.kind) {
    case TObjectPlace::Map: {
        const TStackEntry entry = stackEntry(place.position, stackPosition);
        // A stack position can also stand for something that is no object, such as a creature, and
        // then there is nothing to return here.
        if (!entry.objectIndex)
            return std::nullopt;
        std::vector<TWorldObject> &objects = m_Map.objectsAt(place.position);
        found.index = *entry.objectIndex;
        found.pObject = &objects[found.index];
        return found;
    }
    case TObjectPlace::Inventory: {
        const auto slot = m_Character.inventory.find(place.slot);
        if (slot == m_Character.inventory.end())
            return std::nullopt;
        found.pObject = &slot->second;
        return found;
    }
    case TObjectPlace::Container: {
        const auto window = m_OpenContainers.find(place.containerID);
        // The test against the size also covers an empty container, where even slot 0 is refused.
        if (window == m_OpenContainers.end() || place.slot >= window->second.contents->objects.size())
            return std::nullopt;
        found.index = place.slot;
        found.pObject = &window->second.contents->objects[place.slot];
        return found;
    }
    }
    return std::nullopt;
}

// Answers with one line of text put together from parts: the description, the writing on the
// object, its weight, the house behind a door and the imbuements. A reference that leads to
// nothing gets no answer.
void TScriptedWorld::look(const TReference &reference, TWriter &writer)
{
    // Creatures share the stack positions of a field with objects, and findObject returns objects
    // only, so they must be dealt with first.
    if (reference.place.kind == TObjectPlace::Map) {
        const TStackEntry entry = stackEntry(reference.place.position, reference.stackPosition);
        if (entry.creatureID != 0) {
            lookAtCreature(entry.creatureID, writer);
            return;
        }
    }
    const std::optional<TFoundObject> found = findObject(reference.place, reference.stackPosition);
    if (!found)
        return;
    const TWorldObject &object = *found->pObject;
    QString text = QStringLiteral("You see %1.").arg(object.description());
    if (!object.text.isEmpty())
        text += QStringLiteral(" It reads: \"%1\"").arg(object.text);
    const wo::TObjectType *pType = object.type();
    if (pType && pType->has(wo::Takeable)) {
        // A pile is named in the plural and weighed whole.
        const bool several = object.isPile() && object.count != 1;
        // The type's weight is in hundredths of an ounce for a single object. A weight of 10 and a
        // count of 50 give 500 / 100, shown as "They weigh 5.00 oz."
        text += (several ? QStringLiteral(" They weigh %1 oz.") : QStringLiteral(" It weighs %1 oz."))
                    .arg(static_cast<double>(pType->weight) * object.count / 100.0, 0, 'f', 2);
    }
    if (reference.place.kind == TObjectPlace::Map && pType && pType->picture == wo::EPicture::Doorway)
        text += houseOfDoor(reference.place.position);
    const TImbuementSlots imbuements = imbuementsAt(reference.place);
    if (!imbuements.empty())
        text += QStringLiteral(" Imbuements: (%1).").arg(describeImbuements(imbuements));
    writer.flat(EFlatMessage::TextMessage, { quint64 { LookMode }, text });
}

// A creature that is unknown or no longer alive gets no answer.
void TScriptedWorld::lookAtCreature(quint32 creatureID, TWriter &writer)
{
    const auto found = m_Creatures.find(creatureID);
    if (found == m_Creatures.end() || !isAlive(creatureID))
        return;
    const TCreatureDescription &seen = found->second;
    QString text;
    // The player's own character is tested first, so that it does not fall into the branches that
    // go by name or type. Types 0 and 2 keep the name as written; what remains gets an article and
    // small letters, so "Rat" reads "You see a rat."
    if (creatureID == playerID())
        text = QStringLiteral("You see yourself.");
    else if (const TWorldDescription::TOtherPlayer *pPlayer = otherPlayerNamed(seen.name))
        text = QStringLiteral("You see %1 (Level %2).").arg(seen.name).arg(pPlayer->level);
    else if (seen.type == 0 || seen.type == 2)
        text = QStringLiteral("You see %1.").arg(seen.name);
    else
        text = QStringLiteral("You see a %1.").arg(seen.name.toLower());
    writer.flat(EFlatMessage::TextMessage, { quint64 { LookMode }, text });
}

// The order of the cases matters. Distance is settled before anything happens to the object, types
// with a window of their own come next, then things used up and potions, and whatever is left must
// be a container. An object already open is closed, otherwise it opens in the window the client
// asked for.
void TScriptedWorld::use(const TReference &reference, quint8 containerID, TWriter &writer)
{
    if (reference.place.isAnywhereCarried()) {
        useCarried(reference, writer);
        return;
    }
    std::optional<TFoundObject> found = findObject(reference.place, reference.stackPosition);
    if (!found)
        return;
    if (reference.place.kind == TObjectPlace::Map && !isNextToPlayer(reference.place.position)) {
        // The use is remembered only if a path was found. useAtPathsEnd then calls this method
        // again with the same reference and window number, and the object is looked up afresh,
        // since the field may have changed during the walk.
        if (walkUpTo(reference.place.position))
            m_UseAtPathsEnd = TPendingUse { reference, containerID };
        else
            refuse(QStringLiteral("There is no way."), writer);
        return;
    }
    TWorldObject &object = *found->pObject;
    if (object.typeID == typeNamed("market").id) {
        enterMarket(writer);
        return;
    }
    if (object.typeID == typeNamed("imbuing shrine").id) {
        openImbuingShrine(writer);
        return;
    }
    if (object.typeID == typeNamed("exaltation forge").id) {
        openForge(writer);
        return;
    }
    if (object.typeID == typeNamed("altar").id) {
        writeRewardWall(writer);
        return;
    }
    if (isUsedUpByUse(object.typeID)) {
        useUp(*found, writer);
        return;
    }
    if (isPotion(object.typeID)) {
        usePotion(reference, playerID(), writer);
        return;
    }
    if (!object.isContainer()) {
        refuse(QStringLiteral("You cannot use this object."), writer);
        return;
    }
    // Every locker opens the one depot of the player, with the market beside it.
    if (object.typeID == typeNamed("locker").id) {
        // The chest object is new each time, but its contents are the shared depot, so what the
        // player stores is there at whichever locker is opened next. The locker's own list is
        // replaced on each use and keeps nothing else.
        TWorldObject chest = TWorldObject::ofType(typeNamed("depot chest").id);
        chest.contents = m_pDepot;
        object.contents->objects = { chest, TWorldObject::ofType(typeNamed("market").id) };
    }
    // Using an open container again closes it.
    for (const auto &[id, window] : m_OpenContainers) {
        // Windows hold copies of the object, so they are recognised by the contents they share
        // with it. The return right after closing is needed: closeContainer erases the entry the
        // loop stands on.
        if (window.contents == object.contents) {
            closeContainer(id, writer);
            return;
        }
    }
    // Tested after the loop above, so a container that is already open can be closed whatever
    // window number comes with the request.
    if (containerID >= ContainerWindows) {
        refuse(QStringLiteral("You cannot open more containers."), writer);
        return;
    }
    const wo::TObjectType *pType = object.type();
    // The field decides when the window closes as the player walks off. A container on the map
    // brings its own, one inside another window takes over that window's field, and one in an
    // inventory slot has none and so stays open.
    std::optional<TWorldPosition> field;
    if (reference.place.kind == TObjectPlace::Map)
        field = reference.place.position;
    else if (reference.place.kind == TObjectPlace::Container) {
        const auto parent = m_OpenContainerFields.find(reference.place.containerID);
        if (parent != m_OpenContainerFields.end())
            field = parent->second;
    }
    // The chain of containers above this one, outermost first: for the depot chest opened inside a
    // locker it holds just the locker. The chain is copied before openContainer runs, because the
    // new window may replace its parent's. The copies also keep the parent's contents alive, and
    // with them the object being opened, which lies in there.
    std::vector<TWorldObject> parents;
    if (reference.place.kind == TObjectPlace::Container) {
        const auto window = m_OpenContainers.find(reference.place.containerID);
        if (window != m_OpenContainers.end()) {
            const auto above = m_OpenContainerParents.find(window->first);
            if (above != m_OpenContainerParents.end())
                parents = above->second;
            parents.push_back(window->second);
        }
    }
    openContainer(containerID, object, QLatin1String(pType->name), !parents.empty(), writer);
    // Field and parents can be stored only now, because openContainer erases both for this window
    // number.
    if (field)
        m_OpenContainerFields[containerID] = *field;
    if (!parents.empty())
        m_OpenContainerParents[containerID] = std::move(parents);
}

// Goes by the object's type and does not look up a place. The last condition does the work itself:
// useUpCarried is called there, and only its failure leads to the message.
void TScriptedWorld::useCarried(const TReference &reference, TWriter &writer)
{
    if (isPotion(reference.typeID)) {
        usePotion(reference, playerID(), writer);
    } else if (!isUsedUpByUse(reference.typeID)) {
        refuse(QStringLiteral("You cannot use this object."), writer);
    } else if (!useUpCarried(reference.typeID, writer)) {
        refuse(QStringLiteral("You do not have this object."), writer);
    }
}

// Replaces the path still to be walked, and the timer is started only if there are steps to take.
// False can mean that no way exists or that the player already stands beside the target; use rules
// out the second case before it calls.
bool TScriptedWorld::walkUpTo(const TWorldPosition &target)
{
    m_PendingPath = pathNextTo(target);
    if (m_PendingPath.empty())
        return false;
    m_PathTimer.start();
    return true;
}

// Returns the steps from the player to a field beside the target, each as a change in x and y. The
// result is empty if there is no such path, if the target is on another floor or if the player is
// beside it already.
std::deque<std::pair<int, int>> TScriptedWorld::pathNextTo(const TWorldPosition &target) const
{
    const TWorldPosition start = playerPosition();
    if (target.z != start.z)
        return {};
    // The larger of the two distances must be exactly 1. The target's own field gives 0 and does
    // not count, so the target may well be something nobody can walk on.
    const auto isBeside = [&target](const TWorldPosition &field) {
        return std::max(std::abs(field.x - target.x), std::abs(field.y - target.y)) == 1;
    };
    // Breadth first, straight steps before diagonal ones, so that the path
    // is one of the shortest and looks as a player would walk it.
    constexpr std::pair<int, int> Steps[] = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 }, { 1, 1 }, { 1, -1 },
        { -1, 1 }, { -1, -1 } };
    // Serves as the list of fields already seen and as the trail back: each field maps to the step
    // that led onto it. The entry for the start only marks it as seen; its step is not read.
    std::map<TWorldPosition, std::pair<int, int>> cameBy { { start, { 0, 0 } } };
    std::deque<TWorldPosition> open { start };
    while (!open.empty()) {
        const TWorldPosition field = open.front();
        open.pop_front();
        if (isBeside(field)) {
            std::deque<std::pair<int, int>> path;
            // Follows the trail backwards and puts each step in front. With the start at (5, 5)
            // and the target at (8, 5) the search ends on (7, 5), goes back over (6, 5) and yields
            // { 1, 0 } twice.
            for (TWorldPosition back = field; !(back == start);) {
                const auto step = cameBy.at(back);
                path.push_front(step);
                back = { back.x - step.first, back.y - step.second, back.z };
            }
            return path;
        }
        for (const auto &[dx, dy] : Steps) {
            const TWorldPosition next { field.x + dx, field.y + dy, field.z };
            // The range keeps the search within 15 by 15 fields around the start, so it ends even
            // on open ground. A target 8 fields away can still be reached, from a field 7 away.
            // Fields that change the floor are left out, because stepping on one would take the
            // player off the path's floor.
            if (std::abs(next.x - start.x) > WalkingRange || std::abs(next.y - start.y) > WalkingRange ||
                cameBy.count(next) != 0 || !isWalkable(next) || m_Map.floorChangeAt(next) != 0)
                continue;
            cameBy.emplace(next, std::make_pair(dx, dy));
            open.push_back(next);
        }
    }
    return {};
}

void TScriptedWorld::useAtPathsEnd()
{
    // The pending use is cleared before it is carried out, so that it runs once and a use that
    // stores a new one is not wiped afterwards.
    const std::optional<TPendingUse> pending = std::exchange(m_UseAtPathsEnd, std::nullopt);
    // The walk may have ended somewhere else. Being next to the target also keeps use from setting
    // out on another walk. The position can be read without asking for the kind of place, since
    // use stores only places on the map.
    if (!pending || !isNextToPlayer(pending->reference.place.position))
        return;
    sendToClient([&](TWriter &writer) { use(pending->reference, pending->containerID, writer); });
}

// Expects a container with a known type. The stored window is a copy that shares its contents with
// the object, so later changes inside show in both. Field and parents of the window's former
// container are dropped here, and a caller that has new ones must store them after this call.
void TScriptedWorld::openContainer(
    quint8 containerID, const TWorldObject &object, const QString &name, bool hasParent, TWriter &writer)
{
    m_OpenContainers[containerID] = object;
    m_OpenContainerFields.erase(containerID);
    m_OpenContainerParents.erase(containerID);
    TServerMessageWriter::TContainerView view;
    view.id = containerID;
    view.object = object.thing();
    view.name = name;
    view.capacity = object.type()->capacity;
    view.hasParent = hasParent;
    view.depotSearch = object.typeID == typeNamed("locker").id;
    view.totalObjects = static_cast<quint16>(object.contents->objects.size());
    for (const TWorldObject &content : object.contents->objects)
        view.objects.push_back(content.thing());
    writer.container(view);
}

// The client is told only if the window was open, so closing a window twice sends nothing the
// second time.
void TScriptedWorld::closeContainer(quint8 containerID, TWriter &writer)
{
    m_OpenContainerFields.erase(containerID);
    m_OpenContainerParents.erase(containerID);
    if (m_OpenContainers.erase(containerID) != 0)
        writer.closeContainer(containerID);
}

// Shows the parent in the same window. The last entry of the chain is the direct parent: from
// locker and chest the chest is opened, with the locker left as its parent, and the next call
// opens the locker with none.
void TScriptedWorld::openParentContainer(quint8 containerID, TWriter &writer)
{
    const auto above = m_OpenContainerParents.find(containerID);
    if (above == m_OpenContainerParents.end() || m_OpenContainers.count(containerID) == 0)
        return;
    // Taken out of the map before openContainer erases the entry. The chain has at least one
    // element, because an empty one is not stored.
    std::vector<TWorldObject> parents = std::move(above->second);
    const TWorldObject parent = parents.back();
    parents.pop_back();
    // The field stays the same on the way up, since a nested container took it over from the one
    // that holds it.
    const std::optional<TWorldPosition> field = m_OpenContainerFields.count(containerID) != 0
        ? std::optional<TWorldPosition>(m_OpenContainerFields.at(containerID))
        : std::nullopt;
    openContainer(containerID, parent, QLatin1String(parent.type()->name), !parents.empty(), writer);
    if (field)
        m_OpenContainerFields[containerID] = *field;
    if (!parents.empty())
        m_OpenContainerParents[containerID] = std::move(parents);
}

void TScriptedWorld::closeContainersOutOfReach(TWriter &writer)
{
    // Collected first and closed afterwards, because closeContainer erases from the map this loop
    // walks over. Containers without a field are not looked at.
    std::vector<quint8> outOfReach;
    for (const auto &[id, field] : m_OpenContainerFields) {
        if (!isNextToPlayer(field))
            outOfReach.push_back(id);
    }
    for (const quint8 id : outOfReach)
        closeContainer(id, writer);
}

// Called after the object has been erased; the slot is the one it had before. Windows are found by
// their shared contents, so a change reaches the client wherever those are on view and sends
// nothing if they are not.
void TScriptedWorld::showRemoval(
    const std::shared_ptr<TContainerContents> &contents, std::size_t slot, TWriter &writer)
{
    for (const auto &[id, window] : m_OpenContainers) {
        if (window.contents == contents)
            writer.deleteInContainer(id, static_cast<quint16>(slot));
    }
}

// Reports slot 0 and reads the front object, so the new object must have been inserted at the
// front, and each insertion needs a call of its own.
void TScriptedWorld::showInsertion(const std::shared_ptr<TContainerContents> &contents, TWriter &writer)
{
    for (const auto &[id, window] : m_OpenContainers) {
        if (window.contents == contents)
            writer.createInContainer(id, 0, contents->objects.front().thing());
    }
}

// Sends the object as it stands in the slot now, so the change must be made before the call.
void TScriptedWorld::showChange(
    const std::shared_ptr<TContainerContents> &contents, std::size_t slot, TWriter &writer)
{
    for (const auto &[id, window] : m_OpenContainers) {
        if (window.contents == contents)
            writer.changeInContainer(id, static_cast<quint16>(slot), contents->objects.at(slot).thing());
    }
}

// Takes an object, or part of a pile, out of the world and tells the client. A count of 0, or one
// that reaches the pile's size, takes the whole pile: of 80 coins a count of 30 takes 30 and
// leaves 50, a count of 0 takes all 80.
std::optional<TWorldObject> TScriptedWorld::takeObject(
    const TFoundObject &found, quint16 count, TWriter &writer)
{
    TWorldObject &object = *found.pObject;
    const bool part = object.isPile() && count > 0 && count < object.count;
    // Copied before anything is removed, because the reference leads nowhere once the object is
    // erased.
    TWorldObject taken = object;
    if (part) {
        taken.count = count;
        object.count = static_cast<quint16>(object.count - count);
    }
    switch (found.place.kind) {
    case TObjectPlace::Map: {
        // Must be worked out while the object still lies on the field, as it is derived from the
        // object's index there.
        const quint8 stackPosition = stackPositionOfObject(found.place.position, found.index);
        if (part) {
            writer.changeOnMap(found.place.position, stackPosition, object.thing());
        } else {
            writer.deleteOnMap(found.place.position, stackPosition);
            m_Map.take(found.place.position, found.index);
        }
        break;
    }
    case TObjectPlace::Inventory:
        if (part) {
            writer.setInventory(found.place.slot, object.typeID, object.details());
        } else {
            writer.deleteInventory(found.place.slot);
            m_Character.inventory.erase(found.place.slot);
        }
        break;
    case TObjectPlace::Container: {
        const std::shared_ptr<TContainerContents> contents =
            m_OpenContainers.at(found.place.containerID).contents;
        if (part) {
            showChange(contents, found.index, writer);
        } else {
            contents->objects.erase(contents->objects.begin() + static_cast<std::ptrdiff_t>(found.index));
            showRemoval(contents, found.index, writer);
        }
        break;
    }
    }
    return taken;
}

// Does not test the capacity; the caller must have made sure of room. Piles are not split to fill
// one another: 40 coins join a pile of 60, while 41 become a new pile at the front.
bool TScriptedWorld::putIntoContainer(
    const std::shared_ptr<TContainerContents> &contents, TWorldObject object, TWriter &writer)
{
    // A pile joins one of its kind that has room.
    if (object.isPile()) {
        for (std::size_t slot = 0; slot < contents->objects.size(); ++slot) {
            TWorldObject &pile = contents->objects[slot];
            if (pile.typeID == object.typeID && pile.count + object.count <= MostInAPile) {
                pile.count = static_cast<quint16>(pile.count + object.count);
                showChange(contents, slot, writer);
                return true;
            }
        }
    }
    contents->objects.insert(contents->objects.begin(), std::move(object));
    showInsertion(contents, writer);
    return true;
}

// False means the object was put nowhere. As it was handed over by value it is then gone, so a
// caller should test the place beforehand, as moveObject does. A container place must name an open
// window.
bool TScriptedWorld::putObject(const TObjectPlace &place, TWorldObject object, TWriter &writer)
{
    switch (place.kind) {
    case TObjectPlace::Map: {
        // Read before the object is moved into the map. The stack position, on the other hand, can
        // be worked out only after adding, from the index the map gave it.
        const TFieldThing thing = object.thing();
        const std::size_t index = m_Map.add(place.position, std::move(object));
        writer.createOnMap(place.position, stackPositionOfObject(place.position, index), thing);
        return true;
    }
    case TObjectPlace::Inventory: {
        const auto slot = m_Character.inventory.find(place.slot);
        if (slot == m_Character.inventory.end()) {
            writer.setInventory(place.slot, object.typeID, object.details());
            m_Character.inventory[place.slot] = std::move(object);
            return true;
        }
        if (slot->second.isContainer())
            return putIntoContainer(slot->second.contents, std::move(object), writer);
        return false;
    }
    case TObjectPlace::Container: {
        const std::shared_ptr<TContainerContents> contents = m_OpenContainers.at(place.containerID).contents;
        // Dropped onto a container in the window, it goes inside.
        if (place.slot < contents->objects.size() && contents->objects[place.slot].isContainer())
            return putIntoContainer(contents->objects[place.slot].contents, std::move(object), writer);
        return putIntoContainer(contents, std::move(object), writer);
    }
    }
    return false;
}

// All tests come before takeObject, because an object that has been taken is not put back.
void TScriptedWorld::moveObject(
    const TReference &from, const TWorldPosition &to, quint8 count, TWriter &writer)
{
    const std::optional<TFoundObject> found = findObject(from.place, from.stackPosition);
    // The client names the type it believes it is moving. If something else lies there by now, the
    // move is refused instead of moving the wrong object.
    if (!found || found->pObject->typeID != from.typeID) {
        refuse(QStringLiteral("Sorry, not possible."), writer);
        return;
    }
    const wo::TObjectType *pType = found->pObject->type();
    const TObjectPlace destination = TObjectPlace::fromWire(to);
    // An object that can be moved but not taken may be pushed from field to field, though not into
    // a slot or a container.
    if (!pType || pType->has(wo::Unmovable) ||
        (destination.kind != TObjectPlace::Map && !pType->has(wo::Takeable))) {
        refuse(QStringLiteral("You cannot move this object."), writer);
        return;
    }
    if (from.place.kind == TObjectPlace::Map && !isNextToPlayer(from.place.position)) {
        refuse(QStringLiteral("You are too far away."), writer);
        return;
    }
    // Where it goes must take it: a free field in reach, a free slot or one
    // that holds a container, an open container with room.
    bool fits = false;
    switch (destination.kind) {
    case TObjectPlace::Map: {
        // Picking up needs a neighbouring field, but the object may land up to 6 fields away in
        // each direction: from x = 100 it reaches 106 and not 107.
        const TWorldPosition player = playerPosition();
        fits = destination.position.z == player.z &&
            std::abs(destination.position.x - player.x) <= ThrowRange &&
            std::abs(destination.position.y - player.y) <= ThrowRange &&
            m_Map.isWalkable(destination.position);
        break;
    }
    case TObjectPlace::Inventory: {
        const TWorldObject *pHeld = inventoryObject(destination.slot);
        fits = destination.slot >= 1 && destination.slot <= 10 &&
            (!pHeld || (pHeld->isContainer() && pHeld->contents->objects.size() < pHeld->type()->capacity));
        break;
    }
    case TObjectPlace::Container: {
        const auto window = m_OpenContainers.find(destination.containerID);
        if (window == m_OpenContainers.end())
            break;
        const TWorldObject &target = destination.slot < window->second.contents->objects.size() &&
                window->second.contents->objects[destination.slot].isContainer()
            ? window->second.contents->objects[destination.slot]
            : window->second;
        // A container cannot go into itself.
        fits = target.contents != found->pObject->contents &&
            target.contents->objects.size() < target.type()->capacity;
        break;
    }
    }
    if (!fits) {
        refuse(QStringLiteral("There is not enough room."), writer);
        return;
    }
    // Noted before the move, since takeObject may erase the object that found points to.
    const bool gold = found->pObject->typeID == GoldCoin;
    if (std::optional<TWorldObject> taken = takeObject(*found, count, writer))
        putObject(destination, std::move(*taken), writer);
    // Coins picked up or put down change the gold the player carries.
    if (gold)
        writeGoldBalances(writer);
}

// Leaves out the slot of the store inbox, as removeCarried does. The two must agree, because
// removeCarried relies on this count to know that enough is there.
quint64 TScriptedWorld::countCarried(quint16 typeID) const
{
    quint64 count = 0;
    for (const auto &[slot, object] : m_Character.inventory) {
        if (slot == StoreInboxSlot)
            continue;
        if (object.isPlain(typeID))
            count += object.count;
        else if (object.contents)
            count += countIn(*object.contents, typeID);
    }
    return count;
}

std::map<quint16, quint64> TScriptedWorld::carriedCounts() const
{
    std::map<quint16, quint64> counts;
    // A std::function, so that the lambda can call itself by name. Unlike countCarried it adds up
    // all types in one pass and counts a container as well as what lies in it.
    const std::function<void(const TWorldObject &)> count = [&](const TWorldObject &object) {
        counts[object.typeID] += object.count;
        if (object.contents) {
            for (const TWorldObject &content : object.contents->objects)
                count(content);
        }
    };
    for (const auto &[slot, object] : m_Character.inventory) {
        if (slot != StoreInboxSlot)
            count(object);
    }
    return counts;
}

void TScriptedWorld::writeCarriedCounts(TWriter &writer)
{
    // The full counts are remembered, not the ones cut to 16 bits below. For 70000 coins the
    // client gets 65535, yet a fall to 69999 is still noticed as a change.
    m_CarriedCountsSent = carriedCounts();
    std::vector<std::pair<TWriter::TObjectKind, quint16>> amounts;
    for (const auto &[typeID, count] : *m_CarriedCountsSent)
        amounts.emplace_back(
            TWriter::TObjectKind { typeID, 0 }, static_cast<quint16>(std::min<quint64>(count, 0xFFFF)));
    writer.playerInventory(amounts);
}

void TScriptedWorld::followCarriedCounts(TWriter &writer)
{
    // Counted from the first report on, which entering the world sends.
    if (!m_CarriedCountsSent || carriedCounts() == *m_CarriedCountsSent)
        return;
    writeCarriedCounts(writer);
    // Must be set before the values are written, since what the player carries has changed and the
    // free capacity with it.
    m_Character.values.capacity = freeCapacity();
    writePlayerValues(writer);
}

quint64 TScriptedWorld::carriedGold() const
{
    return countCarried(GoldCoin);
}

// The count is passed by reference and falls with each object taken, so nested calls and the
// caller work on the same remainder. What is still left at the end was not found here.
void TScriptedWorld::takeOutOf(
    const std::shared_ptr<TContainerContents> &contents, quint16 typeID, quint64 &count, TWriter &writer)
{
    // The last slots first, and what lies in containers before the container.
    for (std::size_t slot = contents->objects.size(); slot-- > 0 && count > 0;) {
        // Going backwards, an erased slot shifts only slots already visited. Taking 130 from piles
        // of 100, 50 and 20 removes the 20 and the 50 and leaves 40 of the first pile.
        TWorldObject &object = contents->objects[slot];
        if (!object.isPlain(typeID)) {
            if (object.contents)
                takeOutOf(object.contents, typeID, count, writer);
            continue;
        }
        const quint64 taken = std::min<quint64>(count, object.count);
        count -= taken;
        if (taken < object.count) {
            object.count = static_cast<quint16>(object.count - taken);
            showChange(contents, slot, writer);
        } else {
            contents->objects.erase(contents->objects.begin() + static_cast<std::ptrdiff_t>(slot));
            showRemoval(contents, slot, writer);
        }
    }
}

// Gives everything or nothing: on false neither the contents nor the client's windows have
// changed.
bool TScriptedWorld::giveInto(const std::shared_ptr<TContainerContents> &contents, std::size_t capacity,
    quint16 typeID, quint64 count, TWriter &writer)
{
    const bool piles = TWorldObject::ofType(typeID).isPile();
    // Room first: the piles that are not full take their share, new piles or
    // single objects need free slots.
    quint64 rest = count;
    if (piles) {
        for (const TWorldObject &object : contents->objects) {
            // The inner minimum keeps the free room of a pile from falling below zero, the outer
            // one does the same for the unsigned rest.
            if (object.typeID == typeID)
                rest -= std::min<quint64>(rest, MostInAPile - std::min<quint16>(object.count, MostInAPile));
        }
    }
    // Rounded up to whole piles. With 250 coins and piles of 90 and 100 in place, 10 go onto the
    // first, and the rest of 240 needs (240 + 99) / 100 = 3 slots. A rest of 0 needs none, so a
    // full container can still take coins.
    const quint64 slotsNeeded = piles ? (rest + MostInAPile - 1) / MostInAPile : count;
    if (contents->objects.size() + slotsNeeded > capacity)
        return false;
    if (piles) {
        for (std::size_t slot = 0; slot < contents->objects.size() && count > 0; ++slot) {
            TWorldObject &object = contents->objects[slot];
            if (object.typeID != typeID || object.count >= MostInAPile)
                continue;
            const quint64 added = std::min<quint64>(count, MostInAPile - object.count);
            object.count = static_cast<quint16>(object.count + added);
            count -= added;
            showChange(contents, slot, writer);
        }
    }
    while (count > 0) {
        // In the same example this makes piles of 100, 100 and 40. Each goes to the front, so the
        // smallest ends up first.
        const quint64 added = piles ? std::min<quint64>(count, MostInAPile) : 1;
        contents->objects.insert(
            contents->objects.begin(), TWorldObject::ofType(typeID, static_cast<quint16>(added)));
        showInsertion(contents, writer);
        count -= added;
    }
    return true;
}

// The count is tested before anything is touched, so a player who has too little loses nothing.
bool TScriptedWorld::removeCarried(quint16 typeID, quint64 count, TWriter &writer)
{
    if (countCarried(typeID) < count)
        return false;
    // Contents of containers go first and the inventory slots themselves follow, as the loop below
    // takes only what is still missing.
    for (auto &[slot, object] : m_Character.inventory) {
        if (slot != StoreInboxSlot && object.contents && object.typeID != typeID)
            takeOutOf(object.contents, typeID, count, writer);
    }
    // The loop head does not advance: erasing returns the next slot, and the other branches step
    // on by themselves.
    for (auto slot = m_Character.inventory.begin(); slot != m_Character.inventory.end() && count > 0;) {
        TWorldObject &object = slot->second;
        if (!object.isPlain(typeID) || slot->first == StoreInboxSlot) {
            ++slot;
            continue;
        }
        const quint64 taken = std::min<quint64>(count, object.count);
        count -= taken;
        if (taken < object.count) {
            object.count = static_cast<quint16>(object.count - taken);
            writer.setInventory(slot->first, object.typeID, object.details());
            ++slot;
        } else {
            writer.deleteInventory(slot->first);
            slot = m_Character.inventory.erase(slot);
        }
    }
    return true;
}

// New objects go only directly into the backpack, not into free inventory slots or containers
// inside it. Without a backpack, or without enough room in it, the result is false and nothing is
// given.
bool TScriptedWorld::addCarried(quint16 typeID, quint64 count, TWriter &writer)
{
    const TWorldObject *pBackpack = backpack();
    return pBackpack && giveInto(pBackpack->contents, pBackpack->type()->capacity, typeID, count, writer);
}

// Null if the slot is empty or holds something that is no container. The pointer leads into the
// inventory and is good only while that slot keeps its object.
TWorldObject *TScriptedWorld::backpack()
{
    const auto backpack = m_Character.inventory.find(BackpackSlot);
    return backpack != m_Character.inventory.end() && backpack->second.isContainer() ? &backpack->second
                                                                                     : nullptr;
}

// Changes nothing, so it can be asked before an object is handed to putIntoContainer, which does
// not test for room itself.
bool TScriptedWorld::hasRoomFor(const TWorldObject &container, const TWorldObject &object) const
{
    const std::vector<TWorldObject> &held = container.contents->objects;
    // A pile joins one of its kind that has room, as putIntoContainer puts it.
    const bool joins =
        object.isPile() && std::any_of(held.cbegin(), held.cend(), [&](const TWorldObject &pile) {
            return pile.typeID == object.typeID && pile.count + object.count <= MostInAPile;
        });
    // Joining needs no free slot: a full container with a pile of 60 still has room for 40 more of
    // that type, but not for 41.
    return joins || held.size() < container.type()->capacity;
}

} // namespace dravo::testserver
