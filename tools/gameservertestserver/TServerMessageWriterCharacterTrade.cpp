// The auction of the own character: its base data, what it may highlight and
// the summary of a checked auction, each one kind of the same message.
#include "gameservertestserver/TServerMessageWriter.h"

namespace dravo::testserver {

namespace {

// Writes the steps of a character auction under a single opcode, with the kind in the second byte
// choosing the layout that follows. Objects and store objects share one method, since only that
// byte differs between them. Each list is preceded by its count, and nothing is remembered from
// one message to the next.
constexpr quint8 CharacterTradeConfigurationOpcode = 128;
enum ECharacterTradeKind : quint8 { BaseData = 0, Objects = 1, StoreObjects = 2, Facts = 3, Summary = 4 };
constexpr quint8 OpenPvP = 0;

} // namespace

void TServerMessageWriter::characterTradeBaseData(const TCharacterAuctionBase &base)
{
    u8(CharacterTradeConfigurationOpcode);
    u8(BaseData);
    // The player pointer is read without a test here and below, so the caller must have set it.
    string16(base.player->name);
    u16(base.level);
    u8(base.vocation);
    u16(base.player->lookType);
    // The two branches differ in length, two bytes against five, and the reader picks one by the
    // look type just written.
    if (base.player->lookType == 0) {
        // Without an outfit the look of an object follows, here none.
        u16(0);
    } else {
        u8(base.player->head);
        u8(base.player->body);
        u8(base.player->legs);
        u8(base.player->feet);
        u8(0);
    }
    u8(OpenPvP);
    u32(base.earliestEnd);
    u32(base.latestEnd);
    u16(base.minimumBid);
    u8(static_cast<quint8>(base.conditions.size()));
    // Conditions that are not met are sent as well, with a 0 after their text.
    for (const auto &[text, fulfilled] : base.conditions) {
        string16(text);
        u8(fulfilled ? 1 : 0);
    }
}

void TServerMessageWriter::characterTradeObjects(
    bool storeObjects, const std::vector<TAuctionObject> &objects)
{
    u8(CharacterTradeConfigurationOpcode);
    u8(storeObjects ? StoreObjects : Objects);
    u16(static_cast<quint16>(objects.size()));
    for (const TAuctionObject &object : objects) {
        marketKind(object.kind);
        u32(object.amount);
    }
}

void TServerMessageWriter::characterTradeFacts(const std::vector<TAuctionFactCategory> &categories)
{
    u8(CharacterTradeConfigurationOpcode);
    u8(Facts);
    u8(static_cast<quint8>(categories.size()));
    // Counts are nested: a category without facts still sends its number, its name and a 0, and
    // the next category follows.
    for (const TAuctionFactCategory &category : categories) {
        u8(category.category);
        string16(category.name);
        u16(static_cast<quint16>(category.facts.size()));
        for (const auto &[id, text] : category.facts) {
            u16(id);
            string16(text);
        }
    }
}

// The fee comes before the problems and is sent even if there are some. Without problems the
// message ends with the count 0.
void TServerMessageWriter::characterTradeSummary(quint16 fee, const QStringList &problems)
{
    u8(CharacterTradeConfigurationOpcode);
    u8(Summary);
    u16(fee);
    u8(static_cast<quint8>(problems.size()));
    for (const QString &problem : problems)
        string16(problem);
}

} // namespace dravo::testserver
