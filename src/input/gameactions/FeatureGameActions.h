#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/gameactions/TStoreOpenParameters.h"

#include <QJsonDocument>
#include <QString>

#include <any>
#include <cstdint>
#include <utility>

namespace dravo::input {

// An action of a prey slot; the type says what to do with it (201 reroll the
// list, 203 reroll the bonus, 205 confirm).
class TGameActionPreySystem : public gameactions::TGameActionSimple {
public:
    TGameActionPreySystem(EGameActionType actionType, std::uint8_t preySlot)
        : TGameActionSimple(actionType)
        , m_preySlot(preySlot)
    {
    }

    std::uint8_t getPreySlot() const { return m_preySlot; }

private:
    std::uint8_t m_preySlot;
};

// A prey-slot action with one value of its own.
template<EGameActionType Type, typename Value>
class TGameActionPreySystemWithValue : public TGameActionPreySystem {
public:
    static constexpr EGameActionType ActionType = Type;

    TGameActionPreySystemWithValue(std::uint8_t preySlot, Value value)
        : TGameActionPreySystem(Type, preySlot)
        , m_value(value)
    {
    }

    Value getValue() const { return m_value; }

private:
    Value m_value;
};

// A record that belongs to a feature above the game actions (the forge's
// result, the skill wheel's configuration, a sound trigger, the picked daily
// rewards): the producer puts it in, the feature's handler takes it out with
// std::any_cast; the action carries it unchanged.
template<EGameActionType Type>
using TGameActionCarryingFeatureRecord = TGameActionValue<Type, std::any>;

// A message of a dialog: daily rewards (237), the forge (296), the bosscodex (298).
class TGameActionShowMessageDialog : public gameactions::TGameActionSimple {
public:
    TGameActionShowMessageDialog(EGameActionType actionType, QString text)
        : TGameActionSimple(actionType)
        , m_text(std::move(text))
    {
    }

    const QString &getText() const { return m_text; }

private:
    QString m_text;
};

struct TForgeFusionData {
    std::uint16_t objectTypeID = 0;
    std::uint8_t tier = 0;
    std::uint16_t secondObjectTypeID = 0;
    // The fusion page's two arguments.
    bool firstFlag = false;
    bool secondFlag = false;
};

struct TForgeConvergenceFusionData {
    std::uint16_t objectTypeID = 0;
    std::uint8_t tier = 0;
    std::uint16_t secondObjectTypeID = 0;
};

struct TForgeTransferData {
    std::uint16_t donorTypeID = 0;
    std::uint8_t donorTier = 0;
    std::uint16_t receiverTypeID = 0;
    // The transfer page's flag.
    std::uint8_t flag = 0;
};

struct TFragmentWorkshopModSelection {
    std::int32_t modID = 0;
    bool flag = false;
};

struct TTextFile {
    QString text;
    QString fileName;
};

struct TJsonDocumentFile {
    QJsonDocument document;
    QString fileName;
};

using TGameActionSelectPreyMonsterFromList =
    TGameActionPreySystemWithValue<EGameActionType::PreySelectMonsterFromList, std::uint8_t>;
// 0, 1 or 2.
using TGameActionChangeAutoPreyExtendType =
    TGameActionPreySystemWithValue<EGameActionType::PreyChangeAutoExtendType, std::int32_t>;
using TGameActionSelectPreyMonsterFromBestiary =
    TGameActionPreySystemWithValue<EGameActionType::PreySelectMonsterFromBestiary, std::uint16_t>;
using TGameActionOpenStore = TGameActionValue<EGameActionType::OpenStore, store::TStoreOpenParameters>;
using TGameActionBuyHirelingNameOrSexChange =
    TGameActionValue<EGameActionType::BuyHirelingNameOrSexChange, store::TStoreOpenParameters>;
using TGameActionCollectPickItemsDailyReward =
    TGameActionCarryingFeatureRecord<EGameActionType::CollectPickedDailyRewardItems>;
using TGameActionSaveTextToFile = TGameActionValue<EGameActionType::SaveTextToFile, TTextFile>;
using TGameActionSaveJsonDocumentToFile =
    TGameActionValue<EGameActionType::SaveJsonDocumentToFile, TJsonDocumentFile>;
using TGameActionExaltationForgeFusion =
    TGameActionValue<EGameActionType::ExaltationForgeFusion, TForgeFusionData>;
using TGameActionExaltationForgeConvergenceFusion =
    TGameActionValue<EGameActionType::ExaltationForgeConvergenceFusion, TForgeConvergenceFusionData>;
using TGameActionExaltationForgeTransfer =
    TGameActionValue<EGameActionType::ExaltationForgeTransfer, TForgeTransferData>;
using TGameActionShowExaltationResultDialog =
    TGameActionCarryingFeatureRecord<EGameActionType::ShowExaltationResultDialog>;
using TGameActionSoundTrigger = TGameActionCarryingFeatureRecord<EGameActionType::SoundTrigger>;
using TGameActionSaveSkillWheel = TGameActionCarryingFeatureRecord<EGameActionType::SaveSkillWheel>;

namespace gameactions {
using TSelectFragmentWorkshopModGameAction =
    TGameActionValue<EGameActionType::SelectFragmentWorkshopMod, TFragmentWorkshopModSelection>;
} // namespace gameactions

} // namespace dravo::input
