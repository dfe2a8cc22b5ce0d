// The server's own dialogs in the scripted world: a text to read, a list to
// edit, a question with buttons and choices, death, blessings, premium
// advertisements and inspections. The tests ask for them; the client's
// answers reach the world as its messages.
#include "WorldObjectTypes.h"
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {
namespace {

namespace wo = dravo::worldobjects;

constexpr quint16 EmptyImbuementSlotIcon = 3;
// The inspection state's bit that lets the player inspect the creature.
constexpr quint8 CreatureAllowsInspection = 0x04;

// Builds an object just for display in a dialog; it is not placed on the map or in a container.
// The type name must exist, since the lookup's result is used unchecked.
TFieldThing dialogObject(const char *typeName)
{
    TWorldObject object;
    object.typeID = wo::findObjectType(QLatin1String(typeName))->id;
    return object.thing();
}

} // namespace

void TScriptedWorld::showSignText()
{
    sendToClient([&](TWriter &writer) {
        writer.editText(0, dialogObject("sign"), 0,
            QStringLiteral("Temple to the north <b>and</b> the river south."), QString(), false, QString());
    });
}

void TScriptedWorld::askForLetter()
{
    sendToClient([&](TWriter &writer) {
        writer.editText(LetterEditID, dialogObject("letter"), 250, QString(), QString(), false, QString());
    });
}

void TScriptedWorld::askForGuestList()
{
    sendToClient([&](TWriter &writer) { writer.editList(1, EditListID, QStringLiteral("Tomas Ashdown")); });
}

// Buttons and choices each pair a label with a number, such as 20 for the north shore.
void TScriptedWorld::askForFerry()
{
    sendToClient([&](TWriter &writer) {
        writer.modalDialog(FerryDialogID, QStringLiteral("Ferry"), QStringLiteral("Where do you want to go?"),
            { { QStringLiteral("Yes"), FerryYes }, { QStringLiteral("No"), FerryNo } },
            { { QStringLiteral("North shore"), 20 }, { QStringLiteral("South shore"), 21 } }, 1, 0, false);
    });
}

// Just sends the death message: the character's hitpoints and place in the world are left as they
// are.
void TScriptedWorld::killPlayer(quint8 kind, quint8 fairFightValue, bool subsequentBlessing)
{
    sendToClient([&](TWriter &writer) { writer.dead(kind, fairFightValue, subsequentBlessing); });
}

void TScriptedWorld::showBlessings()
{
    sendToClient([this](TWriter &writer) { writeBlessingsDialog(writer); });
}

// Kept apart from showBlessings so that it can also write into a message already being put
// together. The blessings are fixed and do not depend on the character.
void TScriptedWorld::writeBlessingsDialog(TWriter &writer) const
{
    writer.blessingsDialog({ { 1, 1, 0 }, { 2, 2, 1 }, { 4, 0, 0 } }, true);
}

void TScriptedWorld::advertisePremium(const std::vector<quint8> &features)
{
    sendToClient([&](TWriter &writer) { writer.premiumTrigger(features); });
}

void TScriptedWorld::showTomasInspection()
{
    // The empty braces select the overload that takes details; a call without an argument would
    // call this method again without end.
    showTomasInspection({});
}

void TScriptedWorld::showTomasInspection(const std::vector<std::pair<QString, QString>> &moreDetails)
{
    // The details are captured by value, so the lambda does not depend on the caller's list.
    sendToClient([this, moreDetails](TWriter &writer) { writeTomasInspection(writer, moreDetails); });
}

// The inspected player must exist both as a creature and among the other players, as both lookups
// are used without a check. Level and vocation come first, and moreDetails follow in the order
// given.
void TScriptedWorld::writeTomasInspection(
    TWriter &writer, const std::vector<std::pair<QString, QString>> &moreDetails) const
{
    const TCreatureDescription &tomas = creature(creatureNamed(QStringLiteral("Tomas Ashdown")));
    const TWorldDescription::TOtherPlayer &player = *otherPlayerNamed(tomas.name);
    TWriter::TInspectedObject helmet;
    helmet.slot = 1;
    helmet.name = QStringLiteral("leather helmet");
    helmet.object = dialogObject("leather helmet");
    helmet.details = { { QStringLiteral("Armor"), QStringLiteral("<i>1</i>") } };
    std::vector<std::pair<QString, QString>> details { { QStringLiteral("Level"),
                                                           QStringLiteral("<b>%1</b>").arg(player.level) },
        { QStringLiteral("Vocation"), vocationName(player.vocation) } };
    details.insert(details.end(), moreDetails.begin(), moreDetails.end());
    writer.playerInspection({ helmet }, tomas.name, tomas, details);
}

// Answers the inspection requests that name a creature. Just the player and the one other player
// known by name can be inspected; monsters and unknown IDs are turned down. refuse also carries
// the friendly answers here, as a way to show the player a line of text.
void TScriptedWorld::inspectPlayer(TClientMessageReader &reader, TWriter &writer)
{
    // Kinds 1 to 5 name a creature: an invitation to inspect the player, a
    // question for permission, the permission, the inspection itself and the
    // permission revoked. 6 and 7 let everyone or no one inspect the player.
    enum : quint8 { Invite = 1, Ask, Allow, Inspect, Revoke };
    const quint8 kind = reader.u8();
    // Returns before the creature ID is read, because the kinds outside 1 to 5 are not taken to
    // carry one.
    if (kind < Invite || kind > Revoke)
        return;
    const quint32 creatureID = reader.u32();
    const auto known = m_Creatures.find(creatureID);
    const quint32 tomas = creatureNamed(QStringLiteral("Tomas Ashdown"));
    // The lookup is tested before its name is used below. The second half turns down creatures
    // that do exist but are neither of the two players.
    if (known == m_Creatures.end() || (creatureID != playerID() && creatureID != tomas)) {
        refuse(QStringLiteral("You cannot inspect this creature."), writer);
        return;
    }
    const QString &name = known->second.name;
    switch (kind) {
    case Inspect:
        if (creatureID == playerID())
            writePlayerInspection(writer);
        else
            writeTomasInspection(writer);
        return;
    case Invite:
        refuse(QStringLiteral("You invited %1 to inspect you.").arg(name), writer);
        return;
    case Ask:
        // Tomas lets whoever asks inspect him at once, and says so: the
        // client only offers the inspection in his menu, which a player
        // waiting for an answer does not open again unasked.
        if (creatureID != tomas) {
            refuse(QStringLiteral("You asked %1 for permission to inspect.").arg(name), writer);
            return;
        }
        refuse(QStringLiteral("%1 lets you inspect him: choose Inspect in his menu.").arg(name), writer);
        // The text alone would not change the menu: this message sets the bit that allows the
        // inspection, for his ID alone.
        writer.flat(
            EFlatMessage::InspectionState, { quint64 { tomas }, quint64 { CreatureAllowsInspection } });
        return;
    case Allow:
        refuse(QStringLiteral("%1 may inspect you.").arg(name), writer);
        return;
    // Just Revoke arrives here, as the range check above let through 1 to 5 and the other four
    // have their own cases.
    default:
        refuse(QStringLiteral("%1 may no longer inspect you.").arg(name), writer);
        return;
    }
}

namespace {

// The last slot shown as equipment; objects in slots above 10 are passed over.
constexpr quint8 LastEquipmentSlot = 10;

} // namespace

// Describes the worn objects with the same inspectedObject that a single inspection uses. Each
// needs its own inventory place, because the imbuements are looked up by place and not read from
// the object.
std::vector<TServerMessageWriter::TInspectedObject> TScriptedWorld::inspectedEquipment() const
{
    std::vector<TWriter::TInspectedObject> equipment;
    for (const auto &[slot, object] : m_Character.inventory) {
        // The store inbox is no equipment.
        if (slot > LastEquipmentSlot)
            continue;
        TObjectPlace place;
        place.kind = TObjectPlace::Inventory;
        place.slot = slot;
        TWriter::TInspectedObject inspected = inspectedObject(object, place);
        inspected.slot = slot;
        equipment.push_back(std::move(inspected));
    }
    return equipment;
}

// The kind decides how the rest of the message is read. The cyclopedia's kind hands the reader on
// just behind that byte, kind 0 is followed by a position, and other kinds get no answer.
void TScriptedWorld::inspectObject(TClientMessageReader &reader, TWriter &writer)
{
    const quint8 kind = reader.u8();
    if (kind == CyclopediaInspectionKind) {
        inspectObjectType(reader, writer);
        return;
    }
    if (kind != 0)
        return;
    const TObjectPlace place = TObjectPlace::fromWire(reader.position());
    // An empty or outdated place finds nothing, and the request then goes unanswered.
    const std::optional<TFoundObject> found = findObject(place, 0);
    if (!found)
        return;
    writer.objectInspection({ inspectedObject(*found->pObject, place) }, TWriter::InspectionDialogWindow);
}

// Gathers what an inspection shows: name, weight, tier, imbuements and note. The place must be
// where the object really is, or the imbuements of another place would be shown. An object of
// unknown type is called "thing" and weighs 0 oz.
TServerMessageWriter::TInspectedObject TScriptedWorld::inspectedObject(
    const TWorldObject &object, const TObjectPlace &place) const
{
    const wo::TObjectType *pType = object.type();
    TWriter::TInspectedObject inspected;
    inspected.name = pType ? QLatin1String(pType->name) : QStringLiteral("thing");
    inspected.object = object.thing();
    // Weights are kept in hundredths of an ounce: 1250 shows as 12.5 oz.
    inspected.details = { { QStringLiteral("Weight"),
        QStringLiteral("%1 oz").arg(pType ? pType->weight / 100.0 : 0.0) } };
    // Tier 0 means no tier, so the row is left out instead of showing a 0.
    if (object.tier != 0)
        inspected.details.emplace_back(QStringLiteral("Tier"), QString::number(object.tier));
    const TImbuementSlots imbuements = imbuementsAt(place);
    if (!imbuements.empty()) {
        // An empty slot shows the icon of a slot without imbuement.
        for (const std::optional<TServerMessageWriter::TWornImbuement> &imbuement : imbuements)
            inspected.imbuementIcons.push_back(imbuement ? imbuement->icon : EmptyImbuementSlotIcon);
        inspected.details.emplace_back(QStringLiteral("Imbuements"), describeImbuements(imbuements));
    }
    if (pType) {
        // Only what is worn has imbuement slots.
        if (pType->clothesSlot != 0 && imbuements.empty())
            inspected.imbuementIcons = { EmptyImbuementSlotIcon };
        // Tests the first character, so a type without note text gets no row. The pointer itself
        // must not be null.
        if (*pType->inspectionNote != '\0')
            inspected.details.emplace_back(QStringLiteral("Note"), QString::fromUtf8(pType->inspectionNote));
    }
    return inspected;
}

} // namespace dravo::testserver
