/*
 * Reads a tutorial script from JSON into two outfits and a list of hints ordered by time, and
 * steps through those hints. The constructor passes each entry to readHint, and conditions go on
 * to a builder that collects markers and texts and returns the action the player has to perform.
 * Hints answer takeGameActionsToPublish with the actions to publish. Simple hints are completed by
 * the first call, while a condition needs a first call to show itself, a matching handleGameAction
 * and another call to clean up. Malformed data throws std::invalid_argument, but unknown hint and
 * condition types are skipped.
 */
#include "tutorial/hints/TSessiondumpHints.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TAnimationInfo.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "input/chatidentifiers/TServerLogChannelIdentifier.h"
#include "input/gameactioncontexts/TLocationActionButtonGameActionContext.h"
#include "input/gameactioncontexts/TLocationBattleListGameActionContext.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationNPCChatKeywordGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapGameActionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"
#include "input/gameactions/TGameActionChatChannel.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/gameactions/TutorialGameActions.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "shared/json/TJsonValueValidator.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace dravo::tutorial {

namespace sessiondumphints {

const char *const InvalidDocument = "Invalid sessiondump hints json document";
const char *const InvalidTimestamp = "Invalid timeststamp in sessiondump hints json document";
const char *const InvalidHint = "Invalid sessiondump hint json object";
// The outfit colour palette has the indices 0 to 133.
constexpr int HighestColourIndex = 133;
// A place with this x lies in the interface: an inventory slot up to y 63,
// above that a container (y - 64) and its slot (z).
constexpr int InterfaceX = 65535;
constexpr int HighestInventorySlot = 63;
constexpr int FirstContainerY = 64;

bool isInt(const QJsonValue &value)
{
    return ::shared::TJsonValueValidator(value).isInt().isValid();
}

// A missing key gives an undefined value, which goes through the same test as a wrong one. The
// caller passes the message, as outfits and hints report different errors.
QJsonValue requireInt(const QJsonObject &object, const char *key, const char *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!isInt(value))
        throw std::invalid_argument(error);
    return value;
}

// Keeps the low byte and replaces an index beyond the palette with 0: 133 stays 133, 200 becomes
// 0, and 300 is first cut to 44, which is valid.
std::uint8_t colourIndex(int value)
{
    const int index = value & 0xff;
    return static_cast<std::uint8_t>(index > HighestColourIndex ? 0 : index);
}

TTutorialOutfit readOutfit(const QJsonObject &object)
{
    TTutorialOutfit outfit;
    outfit.m_OutfitID =
        static_cast<std::uint16_t>(requireInt(object, "id", InvalidDocument).toInt() & 0xffff);
    outfit.m_Configuration.m_HeadColor = colourIndex(requireInt(object, "head", InvalidDocument).toInt());
    outfit.m_Configuration.m_TorsoColor = colourIndex(requireInt(object, "torso", InvalidDocument).toInt());
    outfit.m_Configuration.m_LegsColor = colourIndex(requireInt(object, "legs", InvalidDocument).toInt());
    outfit.m_Configuration.m_DetailColor = colourIndex(requireInt(object, "detail", InvalidDocument).toInt());
    const int addons = requireInt(object, "addons", InvalidDocument).toInt();
    // Bit 0 is the first add-on and bit 1 the second, so 2 sets just the second and 3 sets both.
    outfit.m_Configuration.m_HasFirstAddOn = static_cast<std::uint8_t>(addons & 1);
    outfit.m_Configuration.m_HasSecondAddOn = static_cast<std::uint8_t>((addons >> 1) & 1);
    return outfit;
}

using TContextPointer = input::TGameActionContextPointer;
using TActionPointer = std::shared_ptr<input::IGameAction>;
using TMarkerPointer = std::shared_ptr<input::TGameActionAddGUITutorialMarker>;

// A place in the world, a container slot or an inventory slot. Inside a
// container the slot is `containerSlot` when one is given.
TContextPointer readPlace(
    const QJsonObject &data, const char *key, std::optional<std::int32_t> containerSlot = {})
{
    const QJsonValue value = data.value(QLatin1String(key));
    // A place is required wherever it is read, unlike a text hint, so its absence is an error.
    if (!value.isObject())
        throw std::invalid_argument(InvalidHint);
    const QJsonObject place = value.toObject();
    const int x = requireInt(place, "x", InvalidHint).toInt();
    const int y = requireInt(place, "y", InvalidHint).toInt();
    // All three numbers must be present, even where z is not used, as for an inventory slot.
    const int z = requireInt(place, "z", InvalidHint).toInt();
    const QJsonValue stackPosition = place.value(QLatin1String("stackposition"));
    // Tested before the inventory, which shares the same x. For x 65535, y 66 and z 3 the result
    // is container 2 and slot 3, or container 2 and containerSlot when that is given.
    if (x == InterfaceX && y > HighestInventorySlot)
        return std::make_shared<input::TLocationContainerWithSlotGameActionContext>(
            static_cast<std::uint8_t>(y - FirstContainerY), containerSlot.value_or(z));
    // What is left at this x is an inventory slot, with y as its number: y 5 is slot 5.
    if (x == InterfaceX)
        return std::make_shared<input::TLocationInventoryGameActionContext>(y);
    const worldmap::TWorldMapCoordinate coordinate(x, y, z);
    // The stack position is optional; without it the place stands for the field as a whole.
    if (isInt(stackPosition))
        return std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
            coordinate, static_cast<std::uint8_t>(stackPosition.toInt() & 0xff));
    return std::make_shared<input::TLocationWorldMapCoordinateContext>(coordinate);
}

// Collects a condition's presentation in the order the player sees it.
class TPresentation {
public:
    explicit TPresentation(const QJsonObject &data)
        : m_Data(data)
    {
    }

    // The reference is valid as long as the presentation lives, so readCondition copies the
    // pointers into the condition.
    const std::vector<TActionPointer> &getGameActions() const { return m_GameActions; }

    // Returns the new marker's ID, which text hints and mouse trails need to refer to it. A marker
    // is therefore added before the hints that use it, and the published actions keep that order.
    input::TTutorialMarkerID addMarker(TContextPointer pLocation, TContextPointer pObject = {})
    {
        const auto pMarker = std::make_shared<input::TGameActionAddGUITutorialMarker>(
            std::move(pLocation), std::move(pObject));
        m_GameActions.push_back(pMarker);
        return pMarker->getMarkerID();
    }

    // The text hint under `key` at the marker; a hint that is no object is left out.
    void addTextHint(const char *key, input::TTutorialMarkerID markerID)
    {
        const QJsonValue value = m_Data.value(QLatin1String(key));
        // Text hints are optional, so builders can ask for one without checking first.
        if (!value.isObject())
            return;
        const QJsonObject textHint = value.toObject();
        const QJsonValue text = textHint.value(QLatin1String("text"));
        // Once a hint object is there, its text is mandatory.
        if (!text.isString())
            throw std::invalid_argument(InvalidHint);
        input::TTutorialHintAtMarker hint;
        hint.markerID = markerID;
        // The JSON holds a translation ID and not the text itself; qtTrId returns the ID when it
        // finds no translation. The temporary byte array lives until the call is over.
        hint.text = qtTrId(text.toString().toUtf8().constData());
        // By default a text has a border and is anchored at the top left.
        hint.border = textHint.value(QLatin1String("border")).toBool(true);
        hint.textAnchor = textHint.value(QLatin1String("textanchor")).toString(QStringLiteral("topLeft"));
        addHint(hint);
    }

    // Takes a finished hint, so presentCreature can add one that carries nothing but a marker.
    void addHint(const input::TTutorialHintAtMarker &hint)
    {
        m_GameActions.push_back(std::make_shared<input::TGameActionAddHintAtTutorialMarker>(hint));
    }

    // Both markers must have been added already, as the trail names them by ID.
    void addMouseTrail(
        input::TTutorialMarkerID source, input::TTutorialMarkerID destination, std::int32_t type)
    {
        m_GameActions.push_back(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(
            input::TTutorialMouseTrailHint { source, destination, type }));
    }

private:
    // A reference, so the JSON object must outlive the presentation; readCondition holds both as
    // locals and declares the object first.
    const QJsonObject &m_Data;
    std::vector<TActionPointer> m_GameActions;
};

// The object type under `key`; type ids are 16 bits wide.
TContextPointer readObjectType(const QJsonObject &data, const char *key)
{
    return std::make_shared<input::TObjectApperanceTypeGameActionContext>(
        static_cast<std::uint16_t>(requireInt(data, key, InvalidHint).toInt() & 0xffff));
}

// Each builder reads a condition's data, adds its presentation and returns
// the action that fulfils it.
using TConditionBuilder = TActionPointer (*)(TPresentation &, const QJsonObject &);

// The marker and the expected walk use the same field, so the player is sent where the marker
// stands.
TActionPointer buildWalk(TPresentation &presentation, const QJsonObject &data)
{
    const TContextPointer pPlace = readPlace(data, "coordinate");
    const auto *pField = dynamic_cast<const input::TLocationWorldMapCoordinateContext *>(pPlace.get());
    // Walking needs a field of the world map; a place of another kind makes the hint invalid.
    if (!pField)
        throw std::invalid_argument(InvalidHint);
    presentation.addTextHint("texthint", presentation.addMarker(pPlace));
    // The tutorial may lead the player onto a field the minimap marks impassable.
    return input::makePlayerMovementIntentToCoordinate(pField->getCoordinate(), true);
}

// Marks source and destination, joins them with a drag trail and expects this very move. The main
// text belongs to the source and the optional second one to the destination.
TActionPointer buildMove(TPresentation &presentation, const QJsonObject &data)
{
    const TContextPointer pObject = readObjectType(data, "objecttypeid");
    // Only the low byte of the amount is kept, so amounts from 0 to 255 are unchanged.
    const auto amount = static_cast<std::uint8_t>(requireInt(data, "amount", InvalidHint).toInt() & 0xff);
    // Into a container means into the container as a whole, not onto one of its slots.
    const TContextPointer pDestination =
        readPlace(data, "destination", input::TLocationContainerWithSlotGameActionContext::NoSlot);
    // Read without a replacement slot: an object inside a container is taken from the exact slot
    // in z.
    const TContextPointer pSource = readPlace(data, "source");
    const auto source = presentation.addMarker(pSource);
    const auto destination = presentation.addMarker(pDestination);
    presentation.addMouseTrail(source, destination, input::TTutorialMouseTrailHint::DragAndDrop);
    presentation.addTextHint("texthint", source);
    presentation.addTextHint("destinationtexthint", destination);
    return std::make_shared<input::TGameActionMoveObject>(pSource, pObject, amount, pDestination);
}

// Marks the creature on the map and in the battle list.
std::uint32_t presentCreature(TPresentation &presentation, const QJsonObject &data)
{
    // JSON integers are read as signed, so an ID in the upper half arrives as a negative number:
    // -1 becomes 4294967295.
    const auto creatureID = static_cast<std::uint32_t>(requireInt(data, "creatureid", InvalidHint).toInt());
    const auto pCreature = std::make_shared<input::TObjectCreatureGameActionContext>(creatureID);
    const auto onMap =
        presentation.addMarker(std::make_shared<input::TLocationWorldMapGameActionContext>(), pCreature);
    const auto inBattleList =
        presentation.addMarker(std::make_shared<input::TLocationBattleListGameActionContext>(), pCreature);
    // This hint sets no text and is added before both text hints, so the battle list entry is
    // marked even when the data has no texts.
    input::TTutorialHintAtMarker frame;
    frame.markerID = inBattleList;
    presentation.addHint(frame);
    presentation.addTextHint("texthint", onMap);
    presentation.addTextHint("destinationtexthint", inBattleList);
    return creatureID;
}

// Shares the presentation with buildGreet; the two differ in the action that fulfils them. The
// type is given explicitly because TGameActionCreature does not imply an attack.
TActionPointer buildAttack(TPresentation &presentation, const QJsonObject &data)
{
    return std::make_shared<input::TGameActionCreature>(
        input::EGameActionType::Attack, presentCreature(presentation, data));
}

TActionPointer buildGreet(TPresentation &presentation, const QJsonObject &data)
{
    return std::make_shared<input::TGameActionStartTalkingToNPC>(presentCreature(presentation, data));
}

// A use or an open-in-new-window of the object type at a place.
template<class TAction>
TActionPointer buildUse(TPresentation &presentation, const QJsonObject &data)
{
    // Matching compares place and object strictly, so the type and the coordinate must describe
    // exactly what the player will use.
    const TContextPointer pObject = readObjectType(data, "usetypeid");
    const TContextPointer pPlace = readPlace(data, "coordinate");
    presentation.addTextHint("texthint", presentation.addMarker(pPlace));
    return std::make_shared<TAction>(pPlace, pObject);
}

TActionPointer buildTalk(TPresentation &presentation, const QJsonObject &data)
{
    const QJsonValue text = data.value(QLatin1String("text"));
    if (!text.isString())
        throw std::invalid_argument(InvalidHint);
    // The keyword serves twice: it locates the marker in the NPC chat and it is the message the
    // player has to send.
    presentation.addTextHint("texthint",
        presentation.addMarker(
            std::make_shared<input::TLocationNPCChatKeywordGameActionContext>(text.toString())));
    return std::make_shared<input::TGameActionSendChatMessageToNpc>(text.toString(), QString());
}

// Expects an object used on a target. As in buildMove a trail joins the two places, here of the
// multi-use kind, and one text at the source explains it.
TActionPointer buildUseWith(TPresentation &presentation, const QJsonObject &data)
{
    const TContextPointer pObject = readObjectType(data, "objecttypeid");
    const TContextPointer pTargetObject = readObjectType(data, "targettypeid");
    const TContextPointer pTarget = readPlace(data, "multiusetarget");
    const TContextPointer pSource = readPlace(data, "coordinate");
    const auto source = presentation.addMarker(pSource);
    const auto target = presentation.addMarker(pTarget);
    presentation.addTextHint("texthint", source);
    presentation.addMouseTrail(source, target, input::TTutorialMouseTrailHint::MultiUse);
    const auto pUseWith = std::make_shared<input::TGameActionUseWith>(pSource, pObject);
    // The target is needed for the condition to be fulfilled at all, as sameUseWith rejects an
    // expected action without one.
    pUseWith->setTarget(pTarget, pTargetObject);
    return pUseWith;
}

TActionPointer buildActionButton(TPresentation &presentation, const QJsonObject &data)
{
    const QJsonValue bar = data.value(QLatin1String("actionbarid"));
    const QJsonValue button = data.value(QLatin1String("actionbuttonid"));
    if (!bar.isDouble() || !button.isDouble())
        throw std::invalid_argument(InvalidHint);
    // The bar is cut to 8 bits. The same two numbers go into the marker and the expected action,
    // so the marked button is the one that counts.
    const auto actionBar = static_cast<std::uint8_t>(bar.toInt() & 0xff);
    const auto actionButton = static_cast<std::uint32_t>(button.toInt());
    presentation.addTextHint("texthint",
        presentation.addMarker(
            std::make_shared<input::TLocationActionButtonGameActionContext>(actionBar, actionButton)));
    return std::make_shared<input::TGameActionActionButtonTriggered>(actionBar, actionButton);
}

// Connects a "conditiontype" name with its builder. A new builder needs an entry here and its
// action needs one in Matchers, or the condition can be shown but not fulfilled.
struct TConditionType {
    const char *name;
    TConditionBuilder build;
};

const TConditionType ConditionTypes[] = {
    { "AUTOWALK", buildWalk },
    { "MOVE", buildMove },
    { "ATTACK", buildAttack },
    { "GREET", buildGreet },
    { "USE", buildUse<input::TGameActionUse> },
    { "OPEN_IN_NEW_WINDOW", buildUse<input::TGameActionOpenInNewWindow> },
    { "TALK", buildTalk },
    { "USE_WITH", buildUseWith },
    { "ACTION_BUTTON_TRIGGERED", buildActionButton },
};

std::shared_ptr<TSessiondumpHintBase> readCondition(const QJsonObject &hint)
{
    const QJsonValue data = hint.value(QLatin1String("conditiondata"));
    const QJsonValue type = hint.value(QLatin1String("conditiontype"));
    if (!data.isObject() || !type.isString())
        throw std::invalid_argument(InvalidHint);
    const QString typeName = type.toString();
    // Names are compared with case, so "move" does not find "MOVE".
    const auto condition = std::find_if(std::begin(ConditionTypes), std::end(ConditionTypes),
        [&](const TConditionType &candidate) { return typeName == QLatin1String(candidate.name); });
    // Null means skip this hint, while broken data throws, so a script may hold condition types
    // that are not known here.
    if (condition == std::end(ConditionTypes))
        return nullptr;
    const QJsonObject conditionData = data.toObject();
    TPresentation presentation(conditionData);
    // build() must run before the loop below, as it fills the presentation while it creates the
    // expected action.
    auto pCondition =
        std::make_shared<TSessiondumpHintCondition>(condition->build(presentation, conditionData));
    for (const auto &pGameAction : presentation.getGameActions())
        pCondition->addGameAction(pGameAction);
    return pCondition;
}

// Picks the hint class by "type". The result may be null for an unknown type or an unknown
// condition, and the caller has to check for it.
std::shared_ptr<TSessiondumpHintBase> readHint(const QJsonObject &hint)
{
    const QJsonValue type = hint.value(QLatin1String("type"));
    if (!type.isString())
        throw std::invalid_argument(InvalidHint);
    const QString typeName = type.toString();
    if (typeName == QLatin1String("SKIP_TO"))
        return std::make_shared<TSessiondumpHintSkipTo>(
            requireInt(hint, "skiptotimestamp", InvalidHint).toInt());
    if (typeName == QLatin1String("SWITCH_CHANNEL"))
        return std::make_shared<TSessiondumpHintSwitchChannel>(
            requireInt(hint, "channelid", InvalidHint).toInt());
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

TSessiondumpHintBase::TSessiondumpHintBase(ESessiondumpHintType type)
    : m_Type(type)
{
}

TSessiondumpHintBase::~TSessiondumpHintBase() = default;

TSessiondumpHintPublishGameAction::TSessiondumpHintPublishGameAction(
    ESessiondumpHintType type, std::shared_ptr<input::IGameAction> pGameAction)
    : TSessiondumpHintBase(type)
    , m_pGameAction(std::move(pGameAction))
{
}

// Completing the hint here makes findNextOpenHint move on to the next one, so the action goes out
// once as long as hints are taken from there.
std::vector<std::shared_ptr<input::IGameAction>> TSessiondumpHintPublishGameAction::takeGameActionsToPublish()
{
    setCompleted();
    return { m_pGameAction };
}

TSessiondumpHintSkipTo::TSessiondumpHintSkipTo(std::int64_t target)
    : TSessiondumpHintPublishGameAction(
          ESessiondumpHintType::SKIP_TO, std::make_shared<input::TGameActionSessiondumpSkipTo>(target))
{
}

// ServerLogChannelID opens the server log and any other number opens the local chat. The first
// branch is converted to the base pointer explicitly, because two unrelated shared_ptr types give
// the conditional operator no common type.
TSessiondumpHintSwitchChannel::TSessiondumpHintSwitchChannel(std::int32_t channelID)
    : TSessiondumpHintPublishGameAction(ESessiondumpHintType::SWITCH_CHANNEL,
          std::make_shared<input::TGameActionChatChannel>(input::EGameActionType::OpenChatChannel,
              channelID == ServerLogChannelID ? std::shared_ptr<chat::TChatChannelIdentifierBase>(
                                                    std::make_shared<chat::TServerLogChannelIdentifier>())
                                              : std::make_shared<chat::TLocalChatChannelIdentifier>()))
{
}

TSessiondumpHintTutorialProgress::TSessiondumpHintTutorialProgress(const QString &progress)
    : TSessiondumpHintPublishGameAction(ESessiondumpHintType::TUTORIAL_PROGRESS,
          std::make_shared<input::TGameActionTutorialProgress>(progress))
{
}

TSessiondumpHintCondition::TSessiondumpHintCondition(std::shared_ptr<input::IGameAction> pExpectedGameAction)
    : TSessiondumpHintBase(ESessiondumpHintType::CONDITION)
    , m_pExpectedGameAction(std::move(pExpectedGameAction))
{
}

// The order of the calls is the order of publishing, so markers must be added before the hints
// that refer to them.
void TSessiondumpHintCondition::addGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    m_GameActions.push_back(pGameAction);
}

// Called repeatedly, this walks through the life of a condition: the first call returns the
// markers and hints, calls while waiting return nothing, and the call after a match clears the
// screen and completes the hint.
std::vector<std::shared_ptr<input::IGameAction>> TSessiondumpHintCondition::takeGameActionsToPublish()
{
    switch (m_State) {
    case EState::INACTIVE:
        // From here on handleGameAction accepts a match.
        m_State = EState::WAITING;
        return getGameActions();
    case EState::WAITING:
        return {};
    case EState::FULFILLED:
        break;
    }
    // Reached after a match alone. Until then the condition stays open and keeps findNextOpenHint
    // from going past it.
    setCompleted();
    // Removes all tutorial markers and not just those of this condition.
    return { std::make_shared<input::TGameActionRemoveAllTutorialMarkers>() };
}

bool TSessiondumpHintCondition::handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    // An action done before the condition was shown does not count, and neither does a second one
    // after the match.
    if (m_State != EState::WAITING || !isMatchingGameAction(m_pExpectedGameAction, pGameAction))
        return false;
    m_State = EState::FULFILLED;
    return true;
}

TSessiondumpHints::TSessiondumpHints(const QJsonDocument &document)
{
    // A document that is no object gives an empty one here, and the check below then rejects it.
    const QJsonObject root = document.object();
    const QJsonValue outfit = root.value(QLatin1String("outfit"));
    // toObject() on a value that is no object returns an empty object, so both outfits can be
    // looked up before the types are checked.
    const QJsonValue male = outfit.toObject().value(QLatin1String("male"));
    const QJsonValue female = outfit.toObject().value(QLatin1String("female"));
    const QJsonValue actions = root.value(QLatin1String("actions"));
    if (!outfit.isObject() || !male.isObject() || !female.isObject() || !actions.isObject())
        throw std::invalid_argument(InvalidDocument);
    m_MaleOutfit = readOutfit(male.toObject());
    m_FemaleOutfit = readOutfit(female.toObject());

    // A named copy, since the iterators of the loop need an object that stays alive.
    const QJsonObject byTime = actions.toObject();
    for (auto entry = byTime.begin(); entry != byTime.end(); ++entry) {
        bool ok = false;
        // Keys are decimal times. An empty key or one with letters fails to parse.
        const qulonglong timestamp = entry.key().toULongLong(&ok, 10);
        // Times must fit 32 bits, so 4294967295 is the last one accepted. The parser would take a
        // leading plus, which is refused here so that "+5" cannot stand beside "5".
        if (!ok || timestamp > std::numeric_limits<std::uint32_t>::max() ||
            entry.key().startsWith(QLatin1Char('+')))
            throw std::invalid_argument(InvalidTimestamp);
        if (!entry.value().isArray())
            throw std::invalid_argument(InvalidDocument);
        for (const QJsonValue &element : entry.value().toArray()) {
            if (!element.isObject())
                throw std::invalid_argument(InvalidDocument);
            // Null stands for a type that is not known and adds nothing to the list.
            if (auto pHint = readHint(element.toObject())) {
                // The time has to be set before addHint, which sorts by it.
                pHint->setTimestamp(static_cast<std::int64_t>(timestamp));
                addHint(std::move(pHint));
            }
        }
    }
}

TSessiondumpHints::~TSessiondumpHints() = default;

// Returns null without a factory, so callers must check the result.
std::shared_ptr<appearances::TOutfitAppearanceInstance> TSessiondumpHints::createPlayerOutfit(
    bool male, const std::shared_ptr<appearances::TAppearanceInstanceFactory> &pFactory) const
{
    const TTutorialOutfit &outfit = male ? m_MaleOutfit : m_FemaleOutfit;
    return pFactory ? pFactory->createOutfitInstance(
                          outfit.m_OutfitID, 0, outfit.m_Configuration, appearances::TAnimationInfo())
                    : nullptr;
}

// The insertion sorts by number, which the keys of a JSON object do not: as strings "1000" comes
// before "200".
void TSessiondumpHints::addHint(const std::shared_ptr<TSessiondumpHintBase> &pHint)
{
    // Ordered by time; hints of one time keep the order they came in.
    const auto position = std::upper_bound(m_Hints.begin(), m_Hints.end(), pHint->getTimestamp(),
        [](std::int64_t timestamp, const auto &pOther) { return timestamp < pOther->getTimestamp(); });
    m_Hints.insert(position, pHint);
}

// As the list is ordered, the first hint not completed is also the earliest. Null means that all
// hints are done or there are none.
std::shared_ptr<TSessiondumpHintBase> TSessiondumpHints::findNextOpenHint() const
{
    const auto open =
        std::find_if(m_Hints.begin(), m_Hints.end(), [](const auto &pHint) { return !pHint->isCompleted(); });
    return open == m_Hints.end() ? nullptr : *open;
}

// Completes hints without publishing their actions. With open hints at 100, 200 and 300 and a
// timestamp of 200, just the one at 100 is completed; a hint at exactly that time stays open.
void TSessiondumpHints::completeOpenHintsBefore(const std::int64_t &timestamp)
{
    // The search runs again after each step and moves on because setCompleted takes the hint out
    // of it. The loop can stop at the first later hint, since the ordered list has no earlier one
    // behind it.
    for (auto pHint = findNextOpenHint(); pHint && pHint->getTimestamp() < timestamp;
         pHint = findNextOpenHint())
        pHint->setCompleted();
}

} // namespace dravo::tutorial
