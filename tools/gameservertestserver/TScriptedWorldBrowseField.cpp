// The browse-field window of the scripted world: a container window onto a
// field beside the player that shows the field's own movable objects, the
// topmost first. The objects never leave the map for it: a move out of the
// window takes the object off the field, a move into it puts the object on
// the field, and whatever changes the field shows in the window.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {
namespace {

namespace wo = dravo::worldobjects;

// The name the client knows the window by.
const QString BrowseFieldName = QStringLiteral("Browse Field");
constexpr quint8 BrowseFieldSlots = 20;

// Where on the field the window's objects lie, first slot first: the objects
// above the grounds and walls that can be moved.
std::vector<std::size_t> browsableIndices(const TWorldMap &map, const TWorldPosition &position)
{
    const std::vector<TWorldObject> &objects = map.objectsAt(position);
    std::vector<std::size_t> indices;
    for (std::size_t index = map.countBelowCreatures(position); index < objects.size(); ++index) {
        const wo::TObjectType *pType = objects[index].type();
        if (pType && !pType->has(wo::Unmovable))
            indices.push_back(index);
    }
    return indices;
}

} // namespace

void TScriptedWorld::browseField(const TWorldPosition &position, TWriter &writer)
{
    if (m_Map.objectsAt(position).empty()) {
        refuse(QStringLiteral("Sorry, not possible."), writer);
        return;
    }
    if (!isNextToPlayer(position)) {
        refuse(QStringLiteral("You are too far away."), writer);
        return;
    }
    for (const auto &[id, field] : m_BrowsedFields) {
        if (field == position) {
            writeBrowsedField(id, writer);
            return;
        }
    }
    quint8 id = 0;
    while (id < ContainerWindows && (m_OpenContainers.count(id) != 0 || m_BrowsedFields.count(id) != 0))
        ++id;
    if (id == ContainerWindows) {
        refuse(QStringLiteral("You cannot open more containers."), writer);
        return;
    }
    m_BrowsedFields[id] = position;
    // Its window closes as the player steps away, as that of a container on the field does.
    m_OpenContainerFields[id] = position;
    writeBrowsedField(id, writer);
}

void TScriptedWorld::writeBrowsedField(quint8 containerID, TWriter &writer)
{
    const TWorldPosition &position = m_BrowsedFields.at(containerID);
    const std::vector<TWorldObject> &objects = m_Map.objectsAt(position);
    const std::vector<std::size_t> indices = browsableIndices(m_Map, position);
    TServerMessageWriter::TContainerView view;
    view.id = containerID;
    if (!objects.empty())
        view.object = objects.front().thing();
    view.name = BrowseFieldName;
    view.capacity = BrowseFieldSlots;
    view.totalObjects = static_cast<quint16>(std::min<std::size_t>(indices.size(), 0xFFFF));
    for (std::size_t slot = 0; slot < indices.size() && slot < BrowseFieldSlots; ++slot)
        view.objects.push_back(objects[indices[slot]].thing());
    writer.container(view);
}

std::optional<TScriptedWorld::TFoundObject> TScriptedWorld::findBrowsedObject(const TObjectPlace &place)
{
    const auto browsed = m_BrowsedFields.find(place.containerID);
    if (place.kind != TObjectPlace::Container || browsed == m_BrowsedFields.end())
        return std::nullopt;
    const std::vector<std::size_t> indices = browsableIndices(m_Map, browsed->second);
    if (place.slot >= indices.size())
        return std::nullopt;
    TFoundObject found;
    found.place.kind = TObjectPlace::Map;
    found.place.position = browsed->second;
    found.index = indices[place.slot];
    found.pObject = &m_Map.objectsAt(browsed->second)[found.index];
    return found;
}

TObjectPlace TScriptedWorld::fieldOfBrowsedWindow(const TObjectPlace &place) const
{
    const auto browsed = m_BrowsedFields.find(place.containerID);
    if (place.kind != TObjectPlace::Container || browsed == m_BrowsedFields.end())
        return place;
    TObjectPlace field;
    field.kind = TObjectPlace::Map;
    field.position = browsed->second;
    return field;
}

void TScriptedWorld::showFieldChange(const TWorldPosition &position, TWriter &writer)
{
    for (const auto &[id, field] : m_BrowsedFields) {
        if (field == position)
            writeBrowsedField(id, writer);
    }
}

} // namespace dravo::testserver
