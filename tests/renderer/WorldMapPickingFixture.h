/*
 * Builds the small world the picking tests run in: storage, creatures, viewport, render volume,
 * light and the picker that reads them. The constructor sets the volumes and the view centre; a
 * test then fills fields with put() and creatureAt(), asks the picker about a scenePoint(), and
 * compares the answer with the pointers those helpers returned. The parts are shared, so a later
 * change to the render volume, the light or the storage reaches the picker without building it
 * again.
 */
#pragma once

#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "creatures/storage/TCreatureStorage.h"
#include "mapcoordinates/TWorldMapCuboid.h"
#include "network/ManualClock.h"
#include "renderer/picker/ILightnessSource.h"
#include "renderer/picker/TWorldMapPicker.h"
#include "renderer/volume/TRenderVolumeProvider.h"
#include "worldmap/TestAppearances.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace picking {

using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;
using dravo::worldmap::TWorldMapExtent;

// The frame's render volume and viewport as a test sets them.
class TFrameVolume : public dravo::worldmap::IRenderVolumeSource {
public:
    TWorldMapCuboid renderVolume() const override { return m_volume; }
    std::shared_ptr<dravo::worldmap::TWorldMapViewport> worldMapViewport() const override
    {
        return m_pViewport;
    }

    TWorldMapCuboid m_volume;
    std::shared_ptr<dravo::worldmap::TWorldMapViewport> m_pViewport =
        std::make_shared<dravo::worldmap::TWorldMapViewport>();
};

// Fully lit unless a field is given another lightness.
class TLightness : public dravo::worldmap::ILightnessSource {
public:
    int lightnessAt(const TWorldMapCoordinate &coordinate) const override
    {
        // Looked up with find() because the method is const and because operator[] would add an
        // entry for a field that was merely read.
        const auto it = m_lightness.find(coordinate);
        return it == m_lightness.end() ? m_default : it->second;
    }

    int m_default = 200;
    std::map<TWorldMapCoordinate, int> m_lightness;
};

// A small world around (7, 5, 7): the view centre, whose visible 15 x 11
// window starts at (0, 0, 7). Floors 5 to 7 are rendered.
class WorldMapPickingTest : public ::testing::Test {
protected:
    // The members are already built and linked when this body runs, so it sets state on the shared
    // objects. The window of 15 x 11 around (7, 5) reaches 7 fields left and 5 up, which puts its
    // corner at (0, 0).
    WorldMapPickingTest()
    {
        m_pStorage->setStoredVolume(TWorldMapCuboid({ 0, 0, 0 }, TWorldMapExtent(40, 40, 16)));
        m_pViewport->setCenter(TWorldMapCoordinate(7, 5, 7));
        setRenderVolume(TWorldMapCuboid({ 0, 0, 5 }, TWorldMapExtent(40, 40, 3)));
    }

    // As the frame would have chosen it.
    void setRenderVolume(const TWorldMapCuboid &volume) { m_pFrame->setRenderVolume(volume); }

    // The scene position of a field's top-left corner plus an offset inside it.
    static QPoint scenePoint(const TWorldMapCoordinate &field, int dx = 16, int dy = 16)
    {
        // Each floor shifts the scene by one field on both axes, so (4, 4, 7) gives 32 * 11 + 16 =
        // 368, the middle of the square. This undoes what the picker's fieldCoordinateAt() does.
        return QPoint(32 * (field.x + field.z) + dx, 32 * (field.y + field.z) + dy);
    }

    std::shared_ptr<dravo::worldmap::TWorldMapField> field(const TWorldMapCoordinate &coordinate)
    {
        return m_pStorage->fieldOrCreate(coordinate);
    }

    // Each flag is a callable that changes the appearance type; they run from left to right, and
    // with none given the type stays as object() made it. The instance is returned so that a test
    // can look for that very object in a result.
    template<typename... Flags>
    std::shared_ptr<dravo::appearances::TObjectAppearanceInstance> put(
        const TWorldMapCoordinate &coordinate, Flags... flags)
    {
        auto pObject = m_Appearances.object([=](dravo::appearances::TAppearanceType &t) { (flags(t), ...); });
        field(coordinate)->addAppearanceInstance(pObject);
        return pObject;
    }

    // The creature stands on the field through its placeholder instance, which is also what the
    // picker reports, so tests compare against getPlaceholderAppearanceInstance(). It adds no
    // ground; the tests put that first.
    std::shared_ptr<dravo::creatures::TCreature> creatureAt(
        const TWorldMapCoordinate &coordinate, std::uint32_t id, std::uint8_t type = 1)
    {
        auto pCreature = m_pCreatures->createCreature(id);
        pCreature->setType(type);
        pCreature->setName(QStringLiteral("Creature %1").arg(id));
        m_pStorage->placeCreature(pCreature->getPlaceholderAppearanceInstance(), coordinate);
        return pCreature;
    }

    TTestAppearances m_Appearances;
    // The initialisers below use members declared above them, and members are built in declaration
    // order: the clock before the storage, the viewport and storage before the frame, and the
    // frame, light and storage before the picker. Moving one above what it uses would pass an
    // unbuilt pointer.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<dravo::creatures::TCreatureStorage>();
    std::shared_ptr<dravo::worldmap::TWorldMapStorage> m_pStorage =
        std::make_shared<dravo::worldmap::TWorldMapStorage>(
            std::make_shared<dravo::creatures::TCreatureMovementSpeedCalculator>(), m_pClock);
    std::shared_ptr<dravo::worldmap::TWorldMapViewport> m_pViewport =
        std::make_shared<dravo::worldmap::TWorldMapViewport>();
    std::shared_ptr<dravo::renderer::TRenderVolumeProvider> m_pFrame =
        std::make_shared<dravo::renderer::TRenderVolumeProvider>(m_pViewport, m_pStorage);
    std::shared_ptr<TLightness> m_pLight = std::make_shared<TLightness>();
    std::shared_ptr<dravo::worldmap::TWorldMapPicker> m_pPicker =
        std::make_shared<dravo::worldmap::TWorldMapPicker>(m_pFrame, m_pLight, m_pStorage);
};

} // namespace picking
