#pragma once

#include <QtGlobal>

// The numbers of the game protocol that the scripted world reads and writes
// beside its message writer: the opcodes of the client messages it answers
// and the modes of the texts it sends.
namespace dravo::testserver {

enum EClientOpcode : quint8 {
    LoginOpcode = 10,
    EnterWorldOpcode = 15,
    QuitGameOpcode = 20,
    PingOpcode = 29,
    StashActionOpcode = 40,
    TrackBestiaryRaceOpcode = 42,
    GoPathOpcode = 100,
    GoNorthOpcode = 101,
    StopOpcode = 105,
    GoNorthWestOpcode = 109,
    RotateNorthOpcode = 111,
    RotateWestOpcode = 114,
    MoveObjectOpcode = 120,
    BuyObjectOpcode = 122,
    SellObjectOpcode = 123,
    CharacterTradeConfigurationOpcode = 118,
    CloseNpcTradeOpcode = 124,
    TradeObjectOpcode = 125,
    AcceptTradeOpcode = 127,
    RejectTradeOpcode = 128,
    UseObjectOpcode = 130,
    CloseContainerOpcode = 135,
    LookOpcode = 140,
    LookAtCreatureOpcode = 141,
    TalkOpcode = 150,
    CyclopediaHouseActionOpcode = 173,
    OpenBosscodexOpcode = 174,
    OpenBossSlotsOpcode = 175,
    GetChannelsOpcode = 151,
    JoinChannelOpcode = 152,
    PrivateChannelOpcode = 154,
    CloseNpcChannelOpcode = 158,
    AttackOpcode = 161,
    CancelOpcode = 190,
    MarketStatisticsOpcode = 209,
    GetOutfitOpcode = 210,
    SetOutfitOpcode = 211,
    OpenMonsterCyclopediaOpcode = 225,
    OpenMonsterCyclopediaMonstersOpcode = 226,
    OpenMonsterCyclopediaRaceOpcode = 227,
    OpenCyclopediaCharacterInfoOpcode = 229,
    InspectObjectOpcode = 205,
    OpenDepotSearchOpcode = 146,
    PartyHuntAnalyserOpcode = 43,
    CloseDepotSearchOpcode = 147,
    DepotSearchTypeOpcode = 148,
    GetObjectInfoOpcode = 243,
    MarketLeaveOpcode = 244,
    MarketBrowseOpcode = 245,
    MarketCreateOpcode = 246,
    MarketCancelOpcode = 247,
    MarketAcceptOpcode = 248,
    GetTransactionDetailsOpcode = 201,
    TransferCurrencyOpcode = 239,
    RequestStoreCategoriesOpcode = 250,
    RequestStoreOffersOpcode = 251,
    BuyStoreOfferOpcode = 252,
    OpenTransactionHistoryOpcode = 253,
    GetTransactionHistoryOpcode = 254,
    // Imbuing (TScriptedWorldImbuing.cpp).
    TrackImbuementsOpcode = 96,
    ApplyImbuementOpcode = 213,
    ApplyClearingCharmOpcode = 214,
    CloseImbuingDialogOpcode = 215,
    // The exaltation forge (TScriptedWorldForge.cpp).
    ExaltationActionOpcode = 191,
    OpenExaltationHistoryOpcode = 192,
};

enum EMessageMode : quint8 {
    SayMode = 1,
    WhisperMode = 2,
    YellMode = 3,
    PrivateFromMode = 4,
    PrivateToMode = 5,
    ChannelMode = 7,
    NpcFromMode = 10,
    NpcToMode = 12,
    GamemasterChannelMode = 14,
    PrivateToLocalMode = 16,
    // A refusal on the status line.
    StatusMode = 21,
    // What the player sees when looking, in the middle of the map.
    LookMode = 22,
    DamageDealtMode = 23,
    DamageReceivedMode = 24,
    ExperienceMode = 26,
    LootMode = 31,
    MonsterSayMode = 36,
    MarketAnswerMode = 42,
};

} // namespace dravo::testserver
