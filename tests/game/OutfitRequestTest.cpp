/*
 * Sends outfit and podium messages through a protocol queue to the player message handler and
 * checks the data it stores for the dialogs. An accepted message fills the TOutfitDialogStorage
 * shared with the fixture and emits a signal to show the dialog; a refused one leaves both alone.
 * The tests look mainly at the choices the handler makes: which outfit is preselected when the
 * current one is not on offer, and where the names and looks of podium skins come from.
 */
#include "ManualClock.h"
#include "ProtocolRig.h"
#include "assets/staticdata/TStaticContentInformation.h"
#include "creatures/storage/TCreatureStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "game/outfits/TOutfitDialogData.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/player/TPlayerData.h"
#include "game/player/TPlayerProtocolMessageHandler.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dravo::game;
using dravo::protocol::TProtocolMessageQueue;
namespace pp = dravo::protobuf::protocol;

// An entry of an outfit list: id, name, add-ons (outfits only), type, and
// the offer of a store-sold one.
std::string listEntry(
    std::uint16_t id, const std::string &name, int addOns, int type, std::uint32_t offer = 0)
{
    // A negative addOns leaves the add-on byte out, as mounts have none. The offer is written for
    // type 1 only, so the length of an entry depends on its type.
    return uintHex(id, 2) + textHex(name) + (addOns >= 0 ? uintHex(addOns, 1) : std::string()) +
        uintHex(type, 1) + (type == 1 ? uintHex(offer, 4) : std::string());
}

// The current outfit 128 in colours 1, 2, 3, 200 with both add-ons, mount
// 368, summon 0, then the three lists.
std::string outfitMessageStart(const std::string &outfits, const std::string &mounts)
{
    // Each test appends the rest: a mode byte, the mounted flag and whatever the mode asks for.
    // Both outfits and mounts must start with their own two-byte count.
    return "c8" + uintHex(128, 2) +
        "010203c8"
        "03" +
        uintHex(368, 2) + "05060708" + uintHex(0, 2) + outfits + mounts + uintHex(0, 2);
}

class OutfitRequestTest : public ::testing::Test {
protected:
    OutfitRequestTest()
    {
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedOutfitMessage, m_pHandler.get(),
            &TPlayerProtocolMessageHandler::handleOutfitMessage);
        QObject::connect(&m_Rig.queue, &TProtocolMessageQueue::receivedConfigureCreaturePodiumMessage,
            m_pHandler.get(), &TPlayerProtocolMessageHandler::handleConfigureCreaturePodiumMessage);
    }

    // Dereferences the stored pointer without a check, so a message must have been accepted before
    // this is called; the same goes for podium().
    const TSelectOutfitDialogData &request() const { return *m_pStorage->m_pSelectOutfitDialogData; }
    const TConfigureCreaturePodiumData &podium() const { return *m_pStorage->m_pConfigureCreaturePodiumData; }

    TProtocolRig m_Rig;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TOutfitDialogStorage> m_pStorage = std::make_shared<TOutfitDialogStorage>();
    std::shared_ptr<TPlayerProtocolMessageHandler> m_pHandler =
        std::make_shared<TPlayerProtocolMessageHandler>(std::make_shared<TPlayerData>(),
            std::make_shared<dravo::creatures::TCreatureStorage>(), nullptr, m_pStorage, m_pClock, false);
    // The spies take the handler's pointer and are therefore declared after it.
    QSignalSpy m_Shown { m_pHandler.get(), &TPlayerProtocolMessageHandler::showSelectOutfitDialog };
    QSignalSpy m_PodiumShown { m_pHandler.get(),
        &TPlayerProtocolMessageHandler::showConfigureCreaturePodiumDialog };
};

TEST_F(OutfitRequestTest, AnUnlistedOutfitFallsBackToTheFirstOfferedWithoutAddOns)
{
    // Neither the current outfit 128 nor the current mount 368 is listed here. The mode is 0, and
    // the two flags after it are mounted and random mount.
    m_Rig.deliver(outfitMessageStart(
                      uintHex(2, 2) + listEntry(129, "Citizen", 1, 0) + listEntry(130, "Hunter", 0, 1, 777),
                      uintHex(0, 2)) +
        "00"
        "01"
        "01");

    ASSERT_EQ(m_Shown.count(), 1);
    const TSelectOutfitDialogData &data = request();
    EXPECT_EQ(data.dialogMode, TSelectOutfitDialogData::SelectOutfit);
    EXPECT_EQ(data.outfitId, 129);
    // Both add-ons of the old outfit are dropped, and the add-on 1 offered with 129 is not put on
    // by itself.
    EXPECT_EQ(data.addOns, 0);
    EXPECT_EQ(data.outfitColors.legs, 3);
    EXPECT_EQ(data.outfitColors.detail, 200);
    // With no mounts to choose from, the mount becomes 0, while its colours are kept for the
    // dialog.
    EXPECT_EQ(data.mountId, 0);
    EXPECT_EQ(data.mountColors.head, 5);
    ASSERT_EQ(data.outfits.size(), 2u);
    EXPECT_EQ(data.outfits[0].name, "Citizen");
    EXPECT_EQ(data.outfits[0].addOns, 1);
    EXPECT_EQ(data.outfits[0].storeOfferId, 0u);
    EXPECT_EQ(data.outfits[1].type, OutfitTypeStoreSold);
    EXPECT_EQ(data.outfits[1].storeOfferId, 777u);
    EXPECT_TRUE(data.isMounted);
    EXPECT_TRUE(data.randomMount);
    // No direction is part of this message, so the default of 2 applies.
    EXPECT_EQ(data.lookDirection, 2);
}

TEST_F(OutfitRequestTest, TheOtherGendersOutfitKeepsTheCurrentOne)
{
    // Hireling try-outfit mode with the pair (136, 128) sent twice.
    const std::string pairs =
        uintHex(2, 2) + uintHex(136, 2) + uintHex(128, 2) + uintHex(136, 2) + uintHex(128, 2);
    m_Rig.deliver(outfitMessageStart(uintHex(1, 2) + listEntry(136, "Citizen", 3, 0),
                      uintHex(1, 2) + listEntry(368, "Horse", -1, 0)) +
        "04"
        "00" +
        pairs);

    const TSelectOutfitDialogData &data = request();
    EXPECT_EQ(data.dialogMode, TSelectOutfitDialogData::HirelingTryOutfit);
    // 128 is not listed, but the pair ties it to 136, which is, so there is no fallback. The
    // add-ons stay at 3, which 136 offers in full.
    EXPECT_EQ(data.outfitId, 128);
    EXPECT_EQ(data.addOns, 3);
    EXPECT_EQ(data.mountId, 368);
    // The pair was sent twice and is stored once.
    EXPECT_EQ(data.genderPairs, (std::vector<std::pair<std::uint16_t, std::uint16_t>> { { 136, 128 } }));
    EXPECT_FALSE(data.randomMount);
    EXPECT_EQ(data.lookDirection, 2);
}

TEST_F(OutfitRequestTest, TheSocketModeOfTheMessageOpensTheSocketConfiguration)
{
    // The parts are the position x, y and z, the object type, the stack position, the flags for
    // showing socket and outfit, and the look direction.
    const std::string socket = uintHex(1000, 2) + uintHex(2000, 2) + "07" + uintHex(2853, 2) +
        "04"
        "01"
        "00"
        "03";
    m_Rig.deliver(outfitMessageStart(uintHex(0, 2), uintHex(0, 2)) +
        "05"
        "00" +
        uintHex(0, 2) + socket);

    const TSelectOutfitDialogData &data = request();
    EXPECT_EQ(data.dialogMode, TSelectOutfitDialogData::ConfigureShowOffSocket);
    // The list of outfits is empty, so there is no first entry to fall back to and the ID becomes
    // 0.
    EXPECT_EQ(data.outfitId, 0);
    EXPECT_EQ(data.socketPosition.x, 1000);
    EXPECT_EQ(data.socketPosition.y, 2000);
    EXPECT_EQ(data.socketPosition.z, 7);
    EXPECT_EQ(data.socketObjectTypeId, 2853);
    EXPECT_EQ(data.socketStackPosition, 4);
    EXPECT_TRUE(data.showSocket);
    EXPECT_FALSE(data.showOutfit);
    EXPECT_EQ(data.lookDirection, 3);
}

TEST_F(OutfitRequestTest, AnUnknownTypeOrModeKeepsThePreviousRequest)
{
    m_Rig.deliver(outfitMessageStart(uintHex(1, 2) + listEntry(128, "Citizen", 0, 0), uintHex(0, 2)) +
        "01"
        "00");
    // Holding the pointer lets the last check compare identity: the stored object must be the same
    // one, not an equal copy.
    const auto pPrevious = m_pStorage->m_pSelectOutfitDialogData;

    // Type 4 in the list entry makes the handler or the queue refuse the whole message.
    EXPECT_FALSE(
        m_Rig
            .refusal(outfitMessageStart(uintHex(1, 2) + listEntry(128, "Citizen", 0, 4), uintHex(0, 2)) +
                "01"
                "00")
            .empty());
    // The mode is set directly on the message here, so the exception comes straight from the
    // handler.
    pp::GameserverMessageOutfit sixthMode;
    sixthMode.set_mode_7(6);
    EXPECT_ANY_THROW(m_pHandler->handleOutfitMessage(sixthMode));

    EXPECT_EQ(m_Shown.count(), 1);
    EXPECT_EQ(m_pStorage->m_pSelectOutfitDialogData, pPrevious);
}

TEST_F(OutfitRequestTest, PodiumSkinsComeFromTheMessageOrFromTheStaticData)
{
    dravo::cyclopedia::TStaticContentInformation information;
    dravo::cyclopedia::TStaticBoss boss;
    boss.m_RaceID = 40;
    boss.m_Name = "Dragon Lord";
    boss.m_LookType = 39;
    boss.m_OutfitConfiguration.m_HeadColor = 9;
    boss.m_OutfitConfiguration.m_HasSecondAddOn = 1;
    information.m_Bosses.push_back(boss);
    // The tables must be installed before the second message, which names its skins by race alone.
    // They know race 40 but not 41.
    dravo::cyclopedia::installStaticDataTables(information);

    const std::string socket = uintHex(100, 2) + uintHex(200, 2) + "07" + uintHex(2000, 2) +
        "01"
        "01"
        "00"
        "03";
    // The boss is an object; the described skin has a colour beyond the palette.
    m_Rig.deliver("c2" + uintHex(0, 2) + uintHex(3264, 2) + uintHex(40, 2) + "01" + uintHex(1, 2) +
        uintHex(40, 2) + textHex("Old Lord") + uintHex(39, 2) +
        "c8010203"
        "02" +
        socket);
    ASSERT_EQ(m_PodiumShown.count(), 1);
    // The look type was 0 and the object ID 3264, which makes the boss an object outfit.
    EXPECT_TRUE(podium().bossOutfit.isObjectOutfit);
    EXPECT_EQ(podium().bossOutfit.outfitId, 3264);
    EXPECT_EQ(podium().race, 40);
    ASSERT_EQ(podium().skins.size(), 1u);
    // The flag 01 announced described skins, so the name in the message wins over the "Dragon
    // Lord" of the static data.
    EXPECT_EQ(podium().skins[0].name, "Old Lord");
    // The colour sent was 0xc8, or 200, and is replaced by 133, the last index of the palette.
    EXPECT_EQ(podium().skins[0].outfit.colors.head, 133);
    EXPECT_TRUE(podium().skins[0].outfit.secondAddOn);
    EXPECT_EQ(podium().podiumPosition.x, 100);
    EXPECT_EQ(podium().podiumStackPosition, 1);
    EXPECT_EQ(podium().podiumObjectTypeId, 2000);
    EXPECT_TRUE(podium().showPodium);
    EXPECT_FALSE(podium().showBoss);
    EXPECT_EQ(podium().lookDirection, 3);

    // The flag is 00 this time, so the two skins are given as race IDs only and everything else is
    // looked up in the static data.
    m_Rig.deliver("c2" + uintHex(0, 2) + uintHex(0, 2) + uintHex(0, 2) + "00" + uintHex(2, 2) +
        uintHex(40, 2) + uintHex(41, 2) + socket);
    ASSERT_EQ(podium().skins.size(), 2u);
    EXPECT_EQ(podium().skins[0].name, "Dragon Lord");
    EXPECT_EQ(podium().skins[0].outfit.outfitId, 39);
    EXPECT_EQ(podium().skins[0].outfit.colors.head, 9);
    EXPECT_TRUE(podium().skins[0].outfit.secondAddOn);
    // An unknown race keeps its place in the list, with a placeholder name and outfit 0, so the
    // number of skins still matches the message.
    EXPECT_EQ(podium().skins[1].name, "monsters_unknown_name");
    EXPECT_EQ(podium().skins[1].outfit.outfitId, 0);

    // If both a look type and an object type are set, the object wins: 13 is used and not 12.
    pp::GameserverMessageConfigureCreaturePodium both;
    both.mutable_outfit()->set_look_type(12);
    both.mutable_outfit()->set_object_look_type(13);
    m_pHandler->handleConfigureCreaturePodiumMessage(both);
    EXPECT_EQ(podium().bossOutfit.outfitId, 13);
    EXPECT_TRUE(podium().bossOutfit.isObjectOutfit);
    // An unset direction is 0 for the podium, not the 2 that the outfit request falls back to.
    EXPECT_EQ(podium().lookDirection, 0);
}

} // namespace
