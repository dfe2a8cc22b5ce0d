// The server's dialogs: texts to read or edit, modal dialogs, blessings
// and inspection lists.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {
namespace {

// Each message method writes an opcode byte and then its fields in a fixed order. Nothing in the
// stream names a field, so the order of the calls is the format itself. Lists go out as a count
// followed by the entries, and flags as one byte. inspectedObject and inspectedEquipment write no
// opcode: they are pieces that objectInspection and playerInspection place inside the message they
// have opened with the shared InspectionList opcode.
enum EDialogOpcode : quint8 {
    InspectionList = 118,
    EditText = 150,
    EditList = 151,
    BlessingsDialog = 155,
    ShowModalDialog = 250,
};

} // namespace

void TServerMessageWriter::editText(quint32 editID, const TFieldThing &object, quint16 maximumLength,
    const QString &text, const QString &author, bool recentlyTraded, const QString &date)
{
    u8(EditText);
    u32(editID);
    thing(object);
    u16(maximumLength);
    string16(text);
    string16(author);
    u8(recentlyTraded);
    string16(date);
}

void TServerMessageWriter::editList(quint8 listKind, quint32 editID, const QString &text)
{
    u8(EditList);
    u8(listKind);
    u32(editID);
    string16(text);
}

void TServerMessageWriter::modalDialog(quint32 dialogID, const QString &title, const QString &text,
    const std::vector<TLabelledValue> &buttons, const std::vector<TLabelledValue> &choices,
    quint8 escapeButton, quint8 enterButton, bool keepOpen)
{
    u8(ShowModalDialog);
    u32(dialogID);
    string16(title);
    string16(text);
    // Buttons and choices have the same layout, so one loop writes both, buttons first. Two
    // buttons and no choices give the count 2, two pairs of label and value, and then a count of
    // 0. Going through pointers avoids copying the vectors.
    for (const auto *pList : { &buttons, &choices }) {
        u8(static_cast<quint8>(pList->size()));
        for (const TLabelledValue &entry : *pList) {
            string16(entry.label);
            u8(entry.value);
        }
    }
    u8(escapeButton);
    u8(enterButton);
    u8(keepOpen);
}

void TServerMessageWriter::blessingsDialog(
    const std::vector<std::array<quint16, 3>> &blessings, bool promoted)
{
    u8(BlessingsDialog);
    // The list must stay within 255 blessings, because the count is cut to one byte while the loop
    // writes every entry.
    u8(static_cast<quint8>(blessings.size()));
    for (const auto &[blessing, charges, fromStore] : blessings) {
        u16(blessing);
        // The array holds all three numbers as quint16, but only the low byte of the charges and
        // of the store mark goes out; 256 charges would be written as 0.
        u8(static_cast<quint8>(charges));
        u8(static_cast<quint8>(fromStore));
    }
    u8(promoted);
    // Loss reduction by promotion, the PvP range, PvE, then the container
    // and item losses of the two tiers.
    for (const quint8 percent : { 30, 15, 15, 15, 100, 10 })
        u8(percent);
    u8(0); // no skull
    u8(0); // no amulet of loss
    u8(1);
    u32(1700000000);
    u8(1);
    string16(QStringLiteral("Received the Spark of the Phoenix"));
}

void TServerMessageWriter::inspectedObject(const TInspectedObject &object)
{
    string16(object.name);
    thing(object.object);
    u8(static_cast<quint8>(object.imbuementIcons.size()));
    for (const quint16 icon : object.imbuementIcons)
        u16(icon);
    u8(static_cast<quint8>(object.details.size()));
    for (const auto &[key, value] : object.details) {
        string16(key);
        string16(value);
    }
}

void TServerMessageWriter::inspectedEquipment(const std::vector<TInspectedObject> &equipment)
{
    u8(static_cast<quint8>(equipment.size()));
    for (const TInspectedObject &object : equipment) {
        // The slot belongs to this list alone. objectInspection writes its objects without one, so
        // this byte cannot move into inspectedObject.
        u8(object.slot);
        inspectedObject(object);
    }
}

void TServerMessageWriter::objectInspection(const std::vector<TInspectedObject> &objects, quint8 window)
{
    u8(InspectionList);
    u8(0); // an object
    u8(window);
    u32(0);
    u8(static_cast<quint8>(objects.size()));
    for (const TInspectedObject &object : objects)
        inspectedObject(object);
}

void TServerMessageWriter::playerInspection(const std::vector<TInspectedObject> &equipment,
    const QString &name, const TCreatureDescription &player,
    const std::vector<std::pair<QString, QString>> &details)
{
    // Both inspection messages open with the same four fields: opcode, kind, window and a 32-bit
    // number. Here the window is 0 and the number is the player's id, where objectInspection
    // writes 0.
    u8(InspectionList);
    u8(1); // a player
    u8(0);
    u32(player.id);
    inspectedEquipment(equipment);
    string16(name);
    u16(player.lookType);
    for (const quint8 colour : { player.head, player.body, player.legs, player.feet })
        u8(colour);
    u8(0); // no add-ons
    u8(static_cast<quint8>(details.size()));
    for (const auto &[key, value] : details) {
        string16(key);
        string16(value);
    }
}

} // namespace dravo::testserver
