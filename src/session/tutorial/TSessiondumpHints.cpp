#include "session/tutorial/TSessiondumpHints.h"

#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/json/TJsonValueValidator.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace dravo::tutorial {

namespace sessiondumphints {

const char *const InvalidDocument = "Invalid sessiondump hints json document";
const char *const InvalidTimestamp = "Invalid timeststamp in sessiondump hints json document";
const char *const InvalidHint = "Invalid sessiondump hint json object";
// The outfit colour palette has the indices 0 to 133.
constexpr int HighestColourIndex = 133;

struct TConditionType {
    const char *name;
    int expectedActionType;
    // The condition names the creature the action is for.
    bool onCreature;
};

const TConditionType ConditionTypes[] = {
    { "AUTOWALK", 42, false },
    { "MOVE", 40, false },
    { "ATTACK", 34, true },
    { "GREET", 71, true },
    { "USE", 3, false },
    { "OPEN_IN_NEW_WINDOW", 28, false },
    { "TALK", 200, false },
    { "USE_WITH", 4, false },
    { "ACTION_BUTTON_TRIGGERED", 231, false },
};

bool isInt(const QJsonValue &value)
{
    return ::shared::TJsonValueValidator(value).isInt().isValid();
}

QJsonValue requireInt(const QJsonObject &object, const char *key, const char *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!isInt(value))
        throw std::invalid_argument(error);
    return value;
}

std::uint8_t colourIndex(int value)
{
    const int index = value & 0xff;
    return static_cast<std::uint8_t>(index > HighestColourIndex ? 0 : index);
}

TSessiondumpHintOutfit readOutfit(const QJsonObject &object)
{
    TSessiondumpHintOutfit outfit;
    outfit.m_OutfitID =
        static_cast<std::uint16_t>(requireInt(object, "id", InvalidDocument).toInt() & 0xffff);
    outfit.m_Configuration.m_HeadColor = colourIndex(requireInt(object, "head", InvalidDocument).toInt());
    outfit.m_Configuration.m_TorsoColor = colourIndex(requireInt(object, "torso", InvalidDocument).toInt());
    outfit.m_Configuration.m_LegsColor = colourIndex(requireInt(object, "legs", InvalidDocument).toInt());
    outfit.m_Configuration.m_DetailColor = colourIndex(requireInt(object, "detail", InvalidDocument).toInt());
    const int addons = requireInt(object, "addons", InvalidDocument).toInt();
    outfit.m_Configuration.m_HasFirstAddOn = static_cast<std::uint8_t>(addons & 1);
    outfit.m_Configuration.m_HasSecondAddOn = static_cast<std::uint8_t>((addons >> 1) & 1);
    return outfit;
}

std::shared_ptr<TSessiondumpHintBase> readCondition(const QJsonObject &hint)
{
    const QJsonValue data = hint.value(QLatin1String("conditiondata"));
    const QJsonValue type = hint.value(QLatin1String("conditiontype"));
    if (!data.isObject() || !type.isString())
        throw std::invalid_argument(InvalidHint);
    const QString typeName = type.toString();
    const auto condition = std::find_if(std::begin(ConditionTypes), std::end(ConditionTypes),
        [&](const TConditionType &candidate) { return typeName == QLatin1String(candidate.name); });
    if (condition == std::end(ConditionTypes))
        return nullptr;
    std::uint32_t creatureID = 0;
    if (condition->onCreature)
        creatureID =
            static_cast<std::uint32_t>(requireInt(data.toObject(), "creatureid", InvalidHint).toInt());
    return std::make_shared<TSessiondumpHintCondition>(condition->expectedActionType, creatureID);
}

std::shared_ptr<TSessiondumpHintBase> readHint(const QJsonObject &hint)
{
    const QJsonValue type = hint.value(QLatin1String("type"));
    if (!type.isString())
        throw std::invalid_argument(InvalidHint);
    const QString typeName = type.toString();
    if (typeName == QLatin1String("SKIP_TO"))
        return std::make_shared<TSessiondumpHintSkipTo>(
            requireInt(hint, "skiptotimestamp", InvalidHint).toInt());
    if (typeName == QLatin1String("TUTORIAL_PROGRESS")) {
        const QJsonValue progress = hint.value(QLatin1String("tutorialprogress"));
        if (!progress.isString())
            throw std::invalid_argument(InvalidHint);
        return std::make_shared<TSessiondumpHintTutorialProgress>(progress.toString());
    }
    if (typeName == QLatin1String("CONDITION"))
        return readCondition(hint);
    return nullptr;
}

} // namespace sessiondumphints

using namespace sessiondumphints;

TSessiondumpHintBase::~TSessiondumpHintBase() = default;

void TSessiondumpHintBase::addGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    m_GameActions.push_back(std::move(pGameAction));
}

TSessiondumpHintSkipTo::TSessiondumpHintSkipTo(std::int64_t target)
{
    addGameAction(std::make_shared<input::TGameActionSessiondumpSkipTo>(target));
}

TSessiondumpHintTutorialProgress::TSessiondumpHintTutorialProgress(const QString &progress)
{
    addGameAction(std::make_shared<input::TGameActionTutorialProgress>(progress));
}

TSessiondumpHintCondition::TSessiondumpHintCondition(int expectedActionType, std::uint32_t expectedCreatureID)
    : m_ExpectedActionType(expectedActionType)
    , m_ExpectedCreatureID(expectedCreatureID)
{
}

bool TSessiondumpHintCondition::handleGameAction(const input::IGameAction &gameAction)
{
    if (isCompleted() || gameAction.getActionType() != m_ExpectedActionType)
        return false;
    if (m_ExpectedCreatureID != 0) {
        std::uint32_t creatureID = 0;
        if (const auto *pCreature = dynamic_cast<const input::TGameActionCreature *>(&gameAction))
            creatureID = pCreature->getCreatureID();
        else if (const auto *pGreet = dynamic_cast<const input::TGameActionStartTalkingToNPC *>(&gameAction))
            creatureID = pGreet->getValue();
        if (creatureID != m_ExpectedCreatureID)
            return false;
    }
    setCompleted(true);
    return true;
}

TSessiondumpHints::TSessiondumpHints(const QJsonDocument &document)
{
    const QJsonObject root = document.object();
    const QJsonValue outfit = root.value(QLatin1String("outfit"));
    const QJsonValue male = outfit.toObject().value(QLatin1String("male"));
    const QJsonValue female = outfit.toObject().value(QLatin1String("female"));
    const QJsonValue actions = root.value(QLatin1String("actions"));
    if (!outfit.isObject() || !male.isObject() || !female.isObject() || !actions.isObject())
        throw std::invalid_argument(InvalidDocument);
    m_MaleOutfit = readOutfit(male.toObject());
    m_FemaleOutfit = readOutfit(female.toObject());

    const QJsonObject byTime = actions.toObject();
    for (auto entry = byTime.begin(); entry != byTime.end(); ++entry) {
        bool ok = false;
        const qulonglong timestamp = entry.key().toULongLong(&ok, 10);
        if (!ok || timestamp > std::numeric_limits<std::uint32_t>::max() ||
            entry.key().startsWith(QLatin1Char('+')))
            throw std::invalid_argument(InvalidTimestamp);
        if (!entry.value().isArray())
            throw std::invalid_argument(InvalidDocument);
        for (const QJsonValue &element : entry.value().toArray()) {
            if (!element.isObject())
                throw std::invalid_argument(InvalidDocument);
            if (auto pHint = readHint(element.toObject())) {
                pHint->setTimestamp(static_cast<std::int64_t>(timestamp));
                addHint(std::move(pHint));
            }
        }
    }
}

void TSessiondumpHints::addHint(std::shared_ptr<TSessiondumpHintBase> pHint)
{
    // Ordered by time; hints of one time keep the order they came in.
    const auto position = std::upper_bound(m_Hints.begin(), m_Hints.end(), pHint->getTimestamp(),
        [](std::int64_t timestamp, const auto &pOther) { return timestamp < pOther->getTimestamp(); });
    m_Hints.insert(position, std::move(pHint));
}

} // namespace dravo::tutorial
