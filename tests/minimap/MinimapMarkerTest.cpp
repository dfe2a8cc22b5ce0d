#include "input/gameactions/MinimapMarkerGameActions.h"
#include "input/gameactions/TutorialGameActions.h"
#include "minimap/markers/TMinimapMarkerGameActionHandler.h"
#include "minimap/markers/TMinimapMarkerStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::minimap;
using dravo::worldmap::TWorldMapCoordinate;

const TWorldMapCoordinate Field(32000, 31744, 7);

TMinimapMarker marker(const TWorldMapCoordinate &coordinate, std::uint8_t symbol, const char *text)
{
    return TMinimapMarker { coordinate, symbol, QString::fromLatin1(text),
        QDateTime::fromMSecsSinceEpoch(0) };
}

TEST(MinimapMarkerTest, OneMarkerPerFieldTheLastOneSet)
{
    TMinimapMarkerStorage storage;
    QSignalSpy changed(&storage, &TMinimapMarkerStorage::markersChanged);
    storage.setMarker(marker(Field, 3, "first"));
    storage.setMarker(marker(Field, 4, "second"));
    ASSERT_TRUE(storage.getMarker(Field));
    EXPECT_EQ(storage.getMarker(Field)->text, QStringLiteral("second"));
    EXPECT_EQ(storage.getMarker(Field)->symbol, 4);
    EXPECT_FALSE(storage.getMarker(TWorldMapCoordinate(32000, 31744, 6)));
    EXPECT_EQ(changed.count(), 2);
}

TEST(MinimapMarkerTest, DeleteActionTakesTheMarkerOfItsFieldOnly)
{
    const auto pStorage = std::make_shared<TMinimapMarkerStorage>();
    const TWorldMapCoordinate neighbour(32001, 31744, 7);
    pStorage->setMarker(marker(Field, 3, "here"));
    pStorage->setMarker(marker(neighbour, 3, "beside"));
    TMinimapMarkerGameActionHandler handler(pStorage);
    QSignalSpy changed(pStorage.get(), &TMinimapMarkerStorage::markersChanged);

    // Another action naming the same field, even one about markers, passes by.
    handler.handleGameAction(std::make_shared<dravo::input::TGameActionShowDialogCreateMinimapMarker>(Field));
    handler.handleGameAction(std::make_shared<dravo::input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_TRUE(pStorage->getMarker(Field));
    EXPECT_EQ(changed.count(), 0);

    handler.handleGameAction(std::make_shared<dravo::input::TGameActionDeleteMinimapMarker>(Field));
    EXPECT_FALSE(pStorage->getMarker(Field));
    EXPECT_TRUE(pStorage->getMarker(neighbour));
    EXPECT_EQ(changed.count(), 1);

    // A field without a marker still announces the change.
    handler.handleGameAction(std::make_shared<dravo::input::TGameActionDeleteMinimapMarker>(Field));
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
