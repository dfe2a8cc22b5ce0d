/*
 * Checks how map markers are stored, deleted, written, loaded, filtered for the view and accepted
 * from the server. The tests drive a marker storage directly or through a handler that shares it,
 * then read it back and count its signals with QSignalSpy. A spy records from its construction on,
 * so where it is created decides which changes it counts. Saving goes through the event loop: the
 * storage asks for a delayed callback and emits the content once that arrives.
 */
#include "input/gameactions/MinimapMarkerGameActions.h"
#include "input/gameactions/TutorialGameActions.h"
#include "minimap/markers/TMinimapMarkerGameActionHandler.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "minimap/markers/TMinimapProtocolMessageHandler.h"
#include "minimap/tiles/TMinimapDiskIO.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"
#include "proto/CyclopediaMessages.pb.h"
#include "shared/clock/TClockService.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace dravo::minimap;
using dravo::worldmap::TWorldMapCoordinate;

const TWorldMapCoordinate Field(32000, 31744, 7);

// The modification time is fixed at the epoch, so a test that checks times must get its marker
// another way, as the file and server tests do.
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
    // The floor is part of the key: the same x and y on floor 6 hold no marker.
    EXPECT_FALSE(storage.getMarker(TWorldMapCoordinate(32000, 31744, 6)));
    // Replacing a marker signals just as adding one does: two calls give two signals, though one
    // marker remains.
    EXPECT_EQ(changed.count(), 2);
}

TEST(MinimapMarkerTest, DeleteActionTakesTheMarkerOfItsFieldOnly)
{
    const auto pStorage = std::make_shared<TMinimapMarkerStorage>();
    const TWorldMapCoordinate neighbour(32001, 31744, 7);
    pStorage->setMarker(marker(Field, 3, "here"));
    pStorage->setMarker(marker(neighbour, 3, "beside"));
    TMinimapMarkerGameActionHandler handler(pStorage);
    // Created after both markers are set, so the counts below start from zero.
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

// The client joins the delayed callback through a zero-interval timer, so
// that all changes of one turn of the event loop are written once.
TEST(MinimapMarkerTest, ChangesOfOneTurnAreWrittenOnce)
{
    TMinimapMarkerStorage storage;
    QTimer delay;
    delay.setSingleShot(true);
    delay.setInterval(0);
    // qOverload<>() picks the start() without arguments. Starting a timer that is already running
    // restarts it, so several requests in one turn end in a single timeout.
    QObject::connect(
        &storage, &TMinimapMarkerStorage::requestDelayedCallback, &delay, qOverload<>(&QTimer::start));
    QObject::connect(&delay, &QTimer::timeout, &storage, &TMinimapMarkerStorage::onDelayedCallback);
    QSignalSpy writes(&storage, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk);

    storage.setMarker(marker(Field, 1, "a"));
    storage.setMarker(marker(Field, 2, "b"));
    storage.setMarker(marker(TWorldMapCoordinate(32001, 31744, 7), 3, ""));
    EXPECT_TRUE(storage.isDirty());
    ASSERT_TRUE(writes.wait());
    // One more pass over the pending events gives a surplus second write the chance to show up
    // before the count is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(writes.count(), 1);
    EXPECT_FALSE(storage.isDirty());
    const auto pContent =
        writes.at(0).at(0).value<std::shared_ptr<dravo::protobuf::minimap::MinimapMarkerFileContent>>();
    // Three calls touched two fields: "b" has replaced "a", so two entries are written.
    ASSERT_EQ(pContent->markers_size(), 2);
    EXPECT_EQ(pContent->markers(0).text(), "b");
    // An empty text is written all the same.
    EXPECT_TRUE(pContent->markers(1).has_text());

    // Deleting where nothing is still writes the unchanged set once.
    storage.deleteMarker(TWorldMapCoordinate(1, 1, 7));
    ASSERT_TRUE(writes.wait());
    EXPECT_EQ(writes.count(), 2);
}

TEST(MinimapMarkerTest, AFileReplacesTheMarkersAndIsNotWrittenBack)
{
    TMinimapMarkerStorage storage;
    storage.setMarker(marker(TWorldMapCoordinate(1, 2, 7), 1, "made before the file arrived"));
    storage.saveMarkersToDisk();
    QSignalSpy changed(&storage, &TMinimapMarkerStorage::markersChanged);

    dravo::protobuf::minimap::MinimapMarkerFileContent content;
    // Captures the message by reference, so the same lambda can refill it after Clear(). x and
    // symbol are unsigned 32-bit here, which lets a test pass values larger than the storage
    // keeps.
    const auto add = [&content](std::uint32_t x, std::uint32_t symbol, const char *text) {
        auto *pMarker = content.add_markers();
        pMarker->mutable_coordinate()->set_x(x);
        pMarker->mutable_coordinate()->set_y(31744);
        pMarker->mutable_coordinate()->set_z(7);
        pMarker->set_symbol(symbol);
        pMarker->set_text(text);
        pMarker->set_last_modified(86400000);
    };
    add(32000, 300, "first");
    add(32000, 4, "second");
    // Converted to a signed 32-bit number this would become -294967296, so it tells clamping at
    // 65535 from a plain conversion.
    add(4000000000U, 1, "far off the map");
    storage.setMarkersFromMinimapMarkerFile(content);

    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(storage.isDirty());
    EXPECT_FALSE(storage.getMarker(TWorldMapCoordinate(1, 2, 7)));
    // Three entries leave two markers: the first two share a field, where the later one wins, and
    // the third ends up at x 65535. The marker made before the load is gone.
    ASSERT_EQ(storage.getMarkerCount(), 2u);
    EXPECT_EQ(storage.getMarker(Field)->text, QStringLiteral("second"));
    // The file counts in milliseconds: 86400000 is one day after the epoch.
    EXPECT_EQ(storage.getMarker(Field)->lastModified, QDateTime::fromMSecsSinceEpoch(86400000));
    // Beyond the map it is held to the map's edge, not wrapped round.
    ASSERT_TRUE(storage.getMarker(TWorldMapCoordinate(65535, 31744, 7)));

    content.Clear();
    add(32000, 300, "symbol");
    storage.setMarkersFromMinimapMarkerFile(content);
    // The symbol keeps its low eight bits: 300 - 256 = 44.
    EXPECT_EQ(storage.getMarker(Field)->symbol, 44);
}

TEST(MinimapMarkerTest, TheVisibleAreaShowsMarkersUpToFiveFieldsOff)
{
    TMinimapMarkerStorage storage;
    TMinimapVisibleArea area;
    area.setPixelSize(150, 100);
    area.setCenterCoordinate(TWorldMapCoordinate(1075, 1050, 7)); // top-left (1000, 1000)
    storage.setMarker(marker(TWorldMapCoordinate(995, 1000, 7), 1, "five left"));
    storage.setMarker(marker(TWorldMapCoordinate(994, 1000, 7), 1, "six left"));
    // The margin is counted from the corner just past the view: 1000 + 150 + 5 = 1155 and 1000 +
    // 100 + 5 = 1105 still belong to it.
    storage.setMarker(marker(TWorldMapCoordinate(1155, 1105, 7), 1, "five past the corner"));
    storage.setMarker(marker(TWorldMapCoordinate(1050, 1050, 6), 1, "other floor"));
    std::vector<QString> shown;
    for (const auto &pMarker : storage.getMarkersInVisibleArea(area))
        shown.push_back(pMarker->text);
    EXPECT_EQ(shown,
        (std::vector<QString> { QStringLiteral("five left"), QStringLiteral("five past the corner") }));
}

dravo::protobuf::protocol::GameserverMessageCyclopediaMapData staticMarker(
    std::uint32_t x, std::uint32_t symbol, const char *text)
{
    dravo::protobuf::protocol::GameserverMessageCyclopediaMapData message;
    // Asking for the mutable submessage marks it as present, which separates this message from the
    // empty one that adds no marker.
    auto *pMarker = message.mutable_static_marker();
    pMarker->mutable_position()->set_x(x);
    pMarker->mutable_position()->set_y(31744);
    pMarker->mutable_position()->set_z(7);
    pMarker->set_symbol(symbol);
    pMarker->set_text(text);
    return message;
}

TEST(MinimapMarkerTest, TheServersMarkersAreAddedUpToALimit)
{
    const auto pStorage = std::make_shared<TMinimapMarkerStorage>();
    const auto pClock = std::make_shared<::shared::TClockService>(86400000);
    TMinimapProtocolMessageHandler handler(pStorage, pClock);

    handler.handleCyclopediaMapDataMessage({});
    EXPECT_EQ(pStorage->getMarkerCount(), 0u);

    handler.handleCyclopediaMapDataMessage(staticMarker(32000, 259, "<b>Depot</b>"));
    const auto pMarker = pStorage->getMarker(Field);
    ASSERT_TRUE(pMarker);
    // The server's symbol is cut to eight bits as well: 259 becomes 3.
    EXPECT_EQ(pMarker->symbol, 3);
    // Kept as the server wrote it: it is shown as plain text.
    EXPECT_EQ(pMarker->text, QStringLiteral("<b>Depot</b>"));
    // The clock may have moved on since it was built, so its starting value is a lower bound.
    EXPECT_GE(pMarker->lastModified.toMSecsSinceEpoch(), 86400000);

    // The loop runs on the storage's count because the depot marker is already in it. Row y = 1
    // keeps the new fields clear of Field. These markers are set directly, not by the server, and
    // still count towards the limit.
    for (std::uint32_t x = 0;
         pStorage->getMarkerCount() < TMinimapProtocolMessageHandler::MaximumMarkersForServer; ++x)
        pStorage->setMarker(marker(TWorldMapCoordinate(static_cast<int>(x), 1, 7), 1, "mine"));
    handler.handleCyclopediaMapDataMessage(staticMarker(33000, 1, "one too many"));
    EXPECT_FALSE(pStorage->getMarker(TWorldMapCoordinate(33000, 31744, 7)));
    // Replacing a marker the server placed before is still allowed.
    handler.handleCyclopediaMapDataMessage(staticMarker(32000, 5, "moved"));
    EXPECT_EQ(pStorage->getMarker(Field)->text, QStringLiteral("moved"));
    EXPECT_EQ(pStorage->getMarkerCount(), TMinimapProtocolMessageHandler::MaximumMarkersForServer);
}

} // namespace
