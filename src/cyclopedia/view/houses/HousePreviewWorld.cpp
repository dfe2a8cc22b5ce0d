/*
 * Builds a self-contained world for one house, fills its map from the protobuf field data of a
 * house area, and tells its renderer what to draw. The three steps share nothing but the
 * TGameWorldVolumeStorage passed between them: makeHousePreviewWorld creates it once,
 * placeHouseArea replaces its map for each house, and updateRenderVolume has to run after a change
 * of map or camera for the draw list to follow.
 */
#include "cyclopedia/view/houses/HousePreviewWorld.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "creatures/storage/TCreatureStorage.h"
#include "effects/storage/TEffectStorage.h"
#include "game/IGameSession.h"
#include "game/worldvolume/TGameWorldVolumeStorage.h"
#include "mapcoordinates/TWorldMapCuboid.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"
#include "proto/SharedStructures.pb.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/provider/TWorldMapRenderProvider.h"
#include "renderer/volume/TRenderVolumeProvider.h"
#include "shared/clock/IClockService.h"
#include "worldmap/light/TAmbientLightStorage.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QString>

#include <algorithm>
#include <stdexcept>

namespace dravo::cyclopedia {

namespace {

namespace pp = protobuf::protocol;

using worldmap::SubfieldsPerField;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;

// Room for a hundred fields each way, like a large view of the game world.
constexpr int PreviewFieldsPerSide = 100;

// The coordinate (0, 0, 0) stands for a corner that was not set.
bool isNull(const TWorldMapCoordinate &coordinate)
{
    return coordinate == TWorldMapCoordinate(0, 0, 0);
}

} // namespace

// The number of floors comes from the corners and not from the extent, and the lower corner's z is
// exclusive: corners at z 5 and z 7 give the two floors 5 and 6. Equal z values mean no floor and
// make the area invalid.
bool isValidHouseArea(const THouseMapArea &area)
{
    return area.m_Extent.x > 0 && area.m_Extent.y > 0 && area.m_BottomRight.z - area.m_TopLeft.z > 0 &&
        !isNull(area.m_TopLeft) && !isNull(area.m_BottomRight);
}

std::shared_ptr<game::TGameWorldVolumeStorage> makeHousePreviewWorld(const game::IGameSession &session)
{
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory =
        session.getAppearanceInstanceFactory();
    std::shared_ptr<::shared::IClockService> pClock = session.getClockService();
    if (!pFactory || !pClock)
        return nullptr;
    auto pOptions = std::make_shared<config::TClientOptions>();
    auto pViewport = std::make_shared<worldmap::TWorldMapViewport>();
    // One and two extra fields, the same amounts updateRenderVolume adds to its view through
    // setAdditionalFields.
    pViewport->setHorizontalMargins(1, 2);
    pViewport->setVerticalMargins(1, 2);
    // A starting size; placeHouseArea sets it to the widened size of the house it places.
    pViewport->setViewSize(
        PreviewFieldsPerSide * SubfieldsPerField, PreviewFieldsPerSide * SubfieldsPerField);
    auto pStorage = std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), pClock);
    // The map holds the house and the room around it, nothing more.
    pStorage->setHorizontalMargins(0, 0);
    pStorage->setVerticalMargins(0, 0);
    // The volume provider, the render provider and the finished world must all hold the same
    // viewport and storage, since a map placed through the world is drawn through the providers.
    auto pVolumeProvider = std::make_shared<renderer::TRenderVolumeProvider>(pViewport, pStorage);
    auto pRenderProvider = std::make_shared<worldmap::TWorldMapRenderProvider>(pVolumeProvider, pStorage,
        std::make_shared<creatures::TCreatureStorage>(), std::make_shared<worldmap::TAmbientLightStorage>(0),
        std::make_shared<effects::TEffectStorage>(0), pOptions, pFactory->getAppearanceInstanceTracker());
    // The locals are moved from here on, so whatever still reads them, such as the instance
    // tracker taken from pFactory above, has to come before this statement.
    return std::make_shared<game::TGameWorldVolumeStorage>(session.getAppearancesManager(),
        std::move(pFactory), std::move(pOptions), std::move(pClock), std::move(pViewport),
        std::move(pStorage), std::move(pRenderProvider), std::move(pVolumeProvider),
        std::make_shared<renderer::TWorldMapCameraViewport>());
}

void placeHouseArea(game::TGameWorldVolumeStorage &world, const THouseMapArea &area)
{
    worldmap::TWorldMapStorage &storage = *world.getWorldMapStorage();
    // Emptied before the check, so an invalid area leaves an empty map and not the house shown
    // before.
    storage.setStoredVolume(TWorldMapCuboid());
    if (!isValidHouseArea(area))
        return;

    const TWorldMapCoordinate &origin = area.m_TopLeft;
    const int width = area.m_Extent.x;
    const int height = area.m_Extent.y;
    const int floors = area.m_BottomRight.z - origin.z;
    // With floors = 2, an area of 10 by 8 fields at (100, 200, 6) becomes one of 14 by 12 at (98,
    // 198, 6): two fields more on each side, while the floors stay as they are.
    const TWorldMapCoordinate widenedOrigin(origin.x - floors, origin.y - floors, origin.z);
    const TWorldMapExtent widened(width + 2 * floors, height + 2 * floors, floors);
    storage.setStoredVolume(TWorldMapCuboid(widenedOrigin, widened));
    world.getWorldMapViewport()->setViewSize(static_cast<std::uint32_t>(widened.x * SubfieldsPerField),
        static_cast<std::uint32_t>(widened.y * SubfieldsPerField));

    // Broken bytes leave what could be read; the count below tells.
    pp::MapFields fields;
    fields.ParseFromArray(area.m_FieldData.constData(), area.m_FieldData.size());

    // Counted in 64 bits, because width times height times floors and the skip counts added below
    // could exceed an int.
    const std::int64_t fieldsPerFloor = static_cast<std::int64_t>(width) * height;
    const std::int64_t expected = fieldsPerFloor * floors;
    appearances::TAppearanceInstanceFactory *pFactory = world.getAppearanceInstanceFactory().get();
    // One clock reading is shared by all objects of the house, so their animations start from the
    // same moment.
    const appearances::TAnimationInfo animation { world.getClockService()->getCurrentTimeMilliseconds() };
    worldmap::TWorldMapField::TEntries instances;
    std::int64_t index = 0;
    for (const pp::MapField &entry : fields.fields()) {
        // Entries beyond the area would wrap round onto fields already placed.
        if (index >= expected) {
            // Pushes the count past the expected number, so that surplus entries also fail the
            // comparison after the loop.
            ++index;
            break;
        }
        // The fields are stored floor by floor, within a floor column by column, with y running
        // fastest. For an area 3 wide, 2 high and 2 floors deep, index 7 gives x + (7 / 2) % 3 = x
        // + 0, y + 7 % 2 = y + 1 and z + (7 / 6) % 2 = z + 1.
        const TWorldMapCoordinate coordinate(static_cast<int>(origin.x + (index / height) % width),
            static_cast<int>(origin.y + index % height),
            static_cast<int>(origin.z + (index / fieldsPerFloor) % floors));
        instances.clear();
        for (const pp::AppearanceInstance &object : entry.things()) {
            if (object.HasExtension(pp::creature_data) || !pFactory)
                continue;
            if (auto pInstance = pFactory->createObjectInstanceFromProtocol(object, coordinate, animation))
                instances.push_back(std::move(pInstance));
        }
        // A field without objects is not created, which keeps the stored map to what there is to
        // draw.
        if (!instances.empty()) {
            if (const std::shared_ptr<worldmap::TWorldMapField> pField = storage.fieldOrCreate(coordinate))
                pField->setAppearanceInstances(instances);
        }
        // An entry stands for its own field and the empty ones following it: at index 5 with a
        // skip count of 3, the next entry belongs to index 9. Trailing empty fields count too, so
        // complete data ends exactly at the expected number.
        index += static_cast<std::int64_t>(entry.skip_count()) + 1;
    }
    if (index != expected) {
        throw std::runtime_error(QStringLiteral(
            "Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                                     .arg(index)
                                     .arg(expected)
                                     .toStdString());
    }
}

void updateRenderVolume(game::TGameWorldVolumeStorage &world)
{
    const renderer::TWorldMapCameraViewport &camera = *world.getCameraViewport();
    QSize size = camera.size();
    // A view without width or height is treated as having neither, which leaves no half-empty size
    // for the transformation.
    if (size.width() < 1 || size.height() < 1)
        size = QSize(0, 0);
    // The extra fields are added to a separate viewport, so the world's own camera keeps its
    // settings.
    renderer::TWorldMapCameraViewport view;
    view.setSize(size);
    view.setZoomFactor(camera.zoomFactor());
    view.setFloorRange(camera.lowestFloor(), camera.highestFloor());
    worldmap::TWorldMapSubfieldCoordinate centre = camera.centerSubfieldCoordinate();
    view.setCenterSubfieldCoordinate(centre);
    view.setAdditionalFields(1, 2, 1, 2);
    view.updateTransformation();

    world.getWorldMapViewport()->setCenterSubfield(centre);
    TWorldMapCuboid visible = view.visibleExtent();
    if (visible.isValid()) {
        // As in the game world, the floors above the one looked at are left
        // out where they would cover it, so the house is seen floor by floor.
        const TWorldMapCoordinate centreField(
            centre.x / SubfieldsPerField, centre.y / SubfieldsPerField, centre.z);
        // Smaller z lies higher. The topmost floor drawn is the lower of the two limits: the top
        // of the visible extent and the first floor that does not cover the centre field.
        const int top = std::max(visible.origin().z,
            world.getRenderVolumeProvider()->firstVisibleFloor(world.getWorldMapStorage(), centreField));
        const int cut = top - visible.origin().z;
        if (cut > 0) {
            const TWorldMapCoordinate &origin = visible.origin();
            const TWorldMapExtent &extent = visible.extent();
            // Leaving out floors moves the origin back by one field per floor, in step with the
            // offset at which floors are drawn. An extent of 20 by 20 by 8 at (90, 90, 0) with top
            // = 3 becomes one of 20 by 20 by 5 at (87, 87, 3).
            visible = TWorldMapCuboid(TWorldMapCoordinate(origin.x - cut, origin.y - cut, top),
                TWorldMapExtent(extent.x, extent.y, extent.z - cut));
        }
    }
    // Set before the update below, since the render provider was built on this volume provider.
    world.getRenderVolumeProvider()->setRenderVolume(visible);
    worldmap::TWorldMapRenderProvider &renderProvider = *world.getWorldMapRenderProvider();
    // The provider keeps its last list while it has nothing to draw; a view
    // without room shows nothing.
    if (!visible.isValid())
        renderProvider.drawCommandInfos()->clear();
    else
        renderProvider.update(world.getClockService()->getCurrentTimeMilliseconds());
}

} // namespace dravo::cyclopedia
