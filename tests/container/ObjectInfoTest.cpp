/*
 * Checks how object names and carried amounts from server messages reach the info storage, and how
 * the handler asks the server for names. Objects are matched by type id plus one variant byte,
 * whose meaning depends on the kind: a liquid, a tier, or nothing. Incoming messages go straight
 * into the handler and are read back from the storage, while outgoing requests are caught from the
 * handler's signal. The storage announces its changes only when the event loop runs, so tests of
 * that signal have to process events first.
 */
#include "container/handlers/TContainerProtocolMessageHandler.h"
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/ContainerMessages.pb.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::appearances::TObjectAppearanceInstanceTypeID;
using dravo::container::TContainerProtocolMessageHandler;
using dravo::container::TObjectAppearanceInstanceInfoStorage;

// The variant is stored according to the kind: as liquid type for a liquid, as tier for an
// upgradeable object. For other kinds it is dropped, so passing one there has no effect.
TObjectAppearanceInstanceTypeID objectType(
    std::uint16_t typeId, std::int32_t kind = 0, std::uint8_t variant = 0)
{
    TObjectAppearanceInstanceTypeID type;
    type.m_TypeID = typeId;
    type.m_Kind = kind;
    if (kind == TObjectAppearanceInstanceTypeID::KIND_LIQUID)
        type.m_LiquidType = static_cast<dravo::appearances::ELiquidType>(variant);
    if (kind == TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE)
        type.m_Tier = variant;
    return type;
}

// Takes 32-bit values on purpose, so that tests can send ids and data too large for the storage's
// key, such as type 70000 or data 300.
void setIdentifier(pp::ObjectIdentifier *pObject, std::uint32_t typeId, std::uint32_t data)
{
    pObject->set_type_id(typeId);
    pObject->set_data(data);
}

class ObjectInfoTest : public testing::Test {
protected:
    // Has to stay declared above m_handler, whose initialiser takes this pointer.
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pStorage =
        std::make_shared<TObjectAppearanceInstanceInfoStorage>();
    TContainerProtocolMessageHandler m_handler { nullptr, nullptr, nullptr, nullptr, m_pStorage, nullptr,
        nullptr };

    // Has to be called before the request under test, because a signal sent earlier is not
    // recorded. The messages are copied, so they can be examined after the handler's call has
    // returned.
    void collectRequests()
    {
        QObject::connect(&m_handler, &TContainerProtocolMessageHandler::sendGetObjectInfoMessage,
            [this](const pp::GameclientMessageGetObjectInfo &message) { m_requests.push_back(message); });
    }

    std::vector<pp::GameclientMessageGetObjectInfo> m_requests;
};

TEST_F(ObjectInfoTest, NamesAndAmountsBelongToTheKindTheServerNamed)
{
    pp::GameserverMessageObjectInfo names;
    pp::ObjectInfo *pInfo = names.add_infos();
    setIdentifier(pInfo->mutable_object(), 3031, 0);
    pInfo->set_name("gold coin");
    pInfo = names.add_infos();
    // The 7 in the data field is the liquid type, so the name belongs to this one filling and not
    // to type 2874 as such.
    setIdentifier(pInfo->mutable_object(), 2874, 7);
    pInfo->set_name("vial of <b>mana</b>");
    pInfo = names.add_infos();
    setIdentifier(pInfo->mutable_object(), 70000, 0); // no 16-bit type id: dropped
    pInfo->set_name("nothing");
    m_handler.handleObjectInfoMessage(names);

    pp::GameserverMessagePlayerInventory inventory;
    // The two entries for 3031 add up to 69000, which does not fit in 16 bits and is held at
    // 65535. Data 300 does not fit in a variant byte; cut to 8 bits it would become 300 - 256 =
    // 44.
    for (const auto &[typeId, data, count] : std::vector<std::tuple<int, int, int>> {
             { 3031, 0, 60000 }, { 3031, 0, 9000 }, { 8000, 2, 3 }, { 8000, 300, 5 } }) {
        pp::InventoryItemInfo *pItem = inventory.add_items();
        setIdentifier(pItem->mutable_object(), typeId, data);
        pItem->set_count(count);
    }
    m_handler.handlePlayerInventoryMessage(inventory);

    struct Case {
        TObjectAppearanceInstanceTypeID type;
        const char *name;
        std::uint16_t amount;
    };
    // Some rows prove that oversized values were dropped and not cut. Tier 44 would show the 5 if
    // data 300 had wrapped, and type 4464 would be called "nothing" if 70000 had wrapped to 70000
    // - 65536. An unknown name reads as an empty string and an unknown amount as 0.
    const Case cases[] = {
        { objectType(3031, TObjectAppearanceInstanceTypeID::KIND_CUMULATIVE), "gold coin", 65535 },
        { objectType(2874, TObjectAppearanceInstanceTypeID::KIND_LIQUID, 7), "vial of <b>mana</b>", 0 },
        { objectType(2874, TObjectAppearanceInstanceTypeID::KIND_LIQUID, 2), "", 0 },
        { objectType(2874), "", 0 },
        { objectType(8000, TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE, 2), "", 3 },
        { objectType(8000, TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE, 44), "", 0 },
        { objectType(4464), "", 0 },
    };
    for (const Case &expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.type.m_TypeID << "/" << expected.type.m_Kind);
        EXPECT_EQ(m_pStorage->getObjectName(expected.type), QString(expected.name));
        EXPECT_EQ(m_pStorage->getObjectCount(expected.type), expected.amount);
    }
}

TEST_F(ObjectInfoTest, AmountsAreReplacedAndNamesKept)
{
    pp::GameserverMessageObjectInfo names;
    pp::ObjectInfo *pInfo = names.add_infos();
    setIdentifier(pInfo->mutable_object(), 3031, 0);
    pInfo->set_name("gold coin");
    m_handler.handleObjectInfoMessage(names);
    pp::GameserverMessagePlayerInventory inventory;
    pp::InventoryItemInfo *pItem = inventory.add_items();
    setIdentifier(pItem->mutable_object(), 3031, 0);
    pItem->set_count(12);
    m_handler.handlePlayerInventoryMessage(inventory);

    // An inventory message is a full list, so an empty one means nothing is carried and resets the
    // amounts. An object info message only adds names, so an empty one takes none away.
    m_handler.handlePlayerInventoryMessage(pp::GameserverMessagePlayerInventory());
    m_handler.handleObjectInfoMessage(pp::GameserverMessageObjectInfo());

    EXPECT_EQ(m_pStorage->getObjectCount(objectType(3031)), 0);
    EXPECT_EQ(m_pStorage->getObjectName(objectType(3031)), "gold coin");
}

TEST_F(ObjectInfoTest, ChangesAreAnnouncedOnceOnTheNextTurnOfTheEventLoop)
{
    pp::GameserverMessageObjectInfo names;
    pp::ObjectInfo *pInfo = names.add_infos();
    setIdentifier(pInfo->mutable_object(), 3031, 0);
    pInfo->set_name("gold coin");
    pp::GameserverMessagePlayerInventory inventory;
    pp::InventoryItemInfo *pItem = inventory.add_items();
    setIdentifier(pItem->mutable_object(), 3031, 0);
    pItem->set_count(12);

    // The spy watches the storage and not the handler, since both kinds of message end up there
    // and share this signal.
    QSignalSpy changed(m_pStorage.get(), &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    m_handler.handleObjectInfoMessage(names);
    m_handler.handlePlayerInventoryMessage(inventory);
    // Nothing is sent during the handler calls. The names and the amounts are two changes, yet
    // they lead to one signal on the next turn, which spares listeners a refresh per message.
    EXPECT_EQ(changed.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);

    // The same names again change nothing, so nobody is told.
    m_handler.handleObjectInfoMessage(names);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);

    // Carrying none of it any more is news too: the count must not stay shown.
    m_handler.handlePlayerInventoryMessage(pp::GameserverMessagePlayerInventory());
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ObjectInfoTest, RequestNamesEachKindOnceWithItsVariantByte)
{
    collectRequests();
    TObjectAppearanceInstanceTypeID pile = objectType(3031, TObjectAppearanceInstanceTypeID::KIND_CUMULATIVE);
    // The two piles differ only in their count, 7 against 100. A name does not depend on the
    // count, so they must merge into one entry of the request.
    pile.m_Count = 7;
    TObjectAppearanceInstanceTypeID otherPile = pile;
    otherPile.m_Count = 100;
    m_handler.requestGetObjectsInfo(
        { pile, otherPile, objectType(2874, TObjectAppearanceInstanceTypeID::KIND_LIQUID, 7),
            objectType(8000, TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE, 2) });

    ASSERT_EQ(m_requests.size(), 1u);
    const auto message = m_requests[0];
    std::vector<std::pair<std::uint32_t, std::uint32_t>> objects;
    // Copied into pairs to compare order as well as content: the entries are expected by ascending
    // type id, although the piles were passed in before the liquid.
    for (const pp::ObjectIdentifier &object : message.objects())
        objects.emplace_back(object.type_id(), object.data());
    EXPECT_EQ(objects,
        (std::vector<std::pair<std::uint32_t, std::uint32_t>> { { 2874, 7 }, { 3031, 0 }, { 8000, 2 } }));
}

TEST_F(ObjectInfoTest, ARequestFitsItsOneByteCountOrIsSplit)
{
    collectRequests();
    // An empty set must send nothing at all, not a message with an empty list.
    m_handler.requestGetObjectsInfo({});
    EXPECT_TRUE(m_requests.empty());

    TContainerProtocolMessageHandler::TObjectTypeSet manyTypes;
    // Types 100 to 399 make 300 different entries. One byte counts up to 255, so the first message
    // is filled and the second takes the remaining 300 - 255 = 45.
    for (std::uint16_t typeId = 100; typeId < 100 + 300; ++typeId)
        manyTypes.insert(objectType(typeId));
    m_handler.requestGetObjectsInfo(manyTypes);
    ASSERT_EQ(m_requests.size(), 2u);
    EXPECT_EQ(m_requests[0].objects_size(), 255);
    EXPECT_EQ(m_requests[1].objects_size(), 45);
}

} // namespace
