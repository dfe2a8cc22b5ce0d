// The highscores reply: the filters the world offers and those the page was
// made for, the page's rows and its place among the pages.
#include "gameservertestserver/TServerMessageWriter.h"

#include <QStringList>

namespace dravo::testserver {

namespace {

constexpr quint8 HighscoresOpcode = 177;
// A promoted vocation travels as its base vocation plus ten.
constexpr quint8 PromotionStep = 10;

} // namespace

void TServerMessageWriter::highscores(const THighscoresPage &page)
{
    u8(HighscoresOpcode);
    u8(page.resultCode);
    if (page.resultCode != 0)
        return;
    u8(static_cast<quint8>(page.worlds.size()));
    for (const QString &world : page.worlds)
        string16(world);
    string16(page.selectedWorld);
    u8(static_cast<quint8>(page.worldTypes.size()));
    for (const quint8 worldType : page.worldTypes)
        u8(worldType);
    // A filter of the server's that the client does not show.
    u8(0);
    u8(static_cast<quint8>(page.vocations.size()));
    for (const auto &[vocation, name] : page.vocations) {
        u32(static_cast<quint32>(vocation));
        string16(name);
    }
    u32(static_cast<quint32>(page.selectedVocation));
    u8(static_cast<quint8>(page.categories.size()));
    for (const auto &[category, name] : page.categories) {
        u8(category);
        string16(name);
    }
    u8(page.selectedCategory);
    u16(page.currentPage);
    u16(page.totalPages);
    u8(static_cast<quint8>(page.rows.size()));
    for (const THighscoreRow &row : page.rows) {
        u32(row.rank);
        string16(row.name);
        string16(row.loyaltyTitle);
        u8(static_cast<quint8>(row.vocation + (row.promoted ? PromotionStep : 0)));
        string16(row.world);
        u16(row.level);
        u8(row.ownCharacter ? 1 : 0);
        u64(row.score);
    }
    u8(static_cast<quint8>(page.selectedIndex));
    u8(page.showLoyaltyTitle ? 1 : 0);
    u8(page.valueType);
    u32(page.dataAgeSeconds);
}

} // namespace dravo::testserver
