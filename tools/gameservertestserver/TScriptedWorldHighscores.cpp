// The village's highscores: the characters of its two worlds, Aurelia (open
// PvP, the player's own, with every character of her account) and Brinmoor
// (hardcore PvP), ranked by experience or magic level, twenty to a page,
// filtered by world, world types and vocation as a world server filters
// them, and worked out at each request, so that they are new.
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <QDateTime>

#include <algorithm>

namespace dravo::testserver {

namespace {

using TRow = TServerMessageWriter::THighscoreRow;

constexpr quint8 PageRequest = 0;
constexpr quint8 ExperienceCategory = 0;
constexpr quint8 MagicLevelCategory = 5;
constexpr quint8 SkillValues = 0;
constexpr quint8 PointValues = 1;
constexpr quint8 NoData = 1;
constexpr int RowsPerPage = 20;
constexpr int CharacterCount = 45;
// A new character of the player's level and experience stands in the middle
// of the second page of all worlds: the others are placed around that place.
constexpr int NewcomerPlace = 23;
constexpr quint16 NewcomerLevel = 8;

const QString Aurelia = QLatin1String(TScriptedWorld::WorldName);
const QString Brinmoor = QStringLiteral("Brinmoor");
constexpr quint8 OpenPvp = 0;
constexpr quint8 HardcorePvp = 2;

quint8 worldTypeOf(const QString &world)
{
    return world == Aurelia ? OpenPvp : HardcorePvp;
}

// Every other character of both worlds, best first: those above a new
// character two levels apart, those below a level for every three.
std::vector<TRow> villageCharacters()
{
    static const char *const FirstNames[] = { "Adan", "Brenna", "Corin", "Dara", "Edric", "Fenna", "Garan",
        "Hessa", "Ivor" };
    static const char *const LastNames[] = { "Vell", "Ashdown", "Marrow", "Quill", "Thorne" };
    std::vector<TRow> rows;
    for (int place = 1; place <= CharacterCount; ++place) {
        if (place == NewcomerPlace)
            continue;
        TRow row;
        row.name = QStringLiteral("%1 %2").arg(
            QLatin1String(FirstNames[place % 9]), QLatin1String(LastNames[(place / 9) % 5]));
        row.world = place % 3 == 2 ? Brinmoor : Aurelia;
        row.vocation = static_cast<quint8>(place % 4 + 1);
        row.promoted = place % 2 == 0;
        row.loyaltyTitle = place <= 5 ? QStringLiteral("Warden of the Keep") : QString();
        row.level = static_cast<quint16>(place < NewcomerPlace
                ? NewcomerLevel + 2 * (NewcomerPlace - place)
                : std::max(2, NewcomerLevel - (place - NewcomerPlace + 2) / 3));
        // A little into their level, the better placed the further.
        row.score =
            TScriptedWorld::experienceForLevel(row.level) + static_cast<quint64>(CharacterCount - place) * 3;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

quint64 TScriptedWorld::experienceForLevel(quint64 level)
{
    return 50 * (level * level * level - 6 * level * level + 17 * level - 12) / 3;
}

void TScriptedWorld::setPlayerLevel(quint16 level)
{
    m_Character.values.level = level;
    m_Character.values.experience = experienceForLevel(level);
    // The wheel opens, or closes, with the level.
    holdSkillWheelGrants(m_Character);
}

void TScriptedWorld::writeHighscores(TClientMessageReader &reader, TWriter &writer) const
{
    const quint8 kind = reader.u8();
    const quint8 category = reader.u8();
    const qint32 vocation = static_cast<qint32>(reader.u32());
    const QString requestedWorld = reader.string();
    std::vector<quint8> worldTypes(reader.u8());
    for (quint8 &worldType : worldTypes)
        worldType = reader.u8();
    reader.u8();
    quint16 page = kind == PageRequest ? reader.u16() : 1;
    reader.u8();

    TServerMessageWriter::THighscoresPage reply;
    const QString world = requestedWorld == QLatin1String("OWN") ? Aurelia : requestedWorld;
    if (!world.isEmpty() && world != Aurelia && world != Brinmoor) {
        reply.resultCode = NoData;
        writer.highscores(reply);
        return;
    }
    reply.worlds = QStringList { Aurelia, Brinmoor };
    reply.selectedWorld = world;
    reply.worldTypes = worldTypes;
    reply.vocations = { { -1, QStringLiteral("All Vocations") }, { 1, QStringLiteral("Knights") },
        { 2, QStringLiteral("Paladins") }, { 3, QStringLiteral("Sorcerers") },
        { 4, QStringLiteral("Druids") } };
    reply.selectedVocation = vocation;
    reply.categories = { { ExperienceCategory, QStringLiteral("Experience Points") },
        { MagicLevelCategory, QStringLiteral("Magic Level") } };
    reply.selectedCategory = category == MagicLevelCategory ? MagicLevelCategory : ExperienceCategory;
    reply.valueType = reply.selectedCategory == MagicLevelCategory ? SkillValues : PointValues;
    reply.showLoyaltyTitle = true;
    reply.dataAgeSeconds = m_HighscoresWorkedOutAt
        ? static_cast<quint32>(
              std::max<qint64>(0, QDateTime::currentSecsSinceEpoch() - *m_HighscoresWorkedOutAt))
        : 0;

    // The account's characters with their own level and experience, among
    // the others by their experience: the one playing and those waiting.
    std::vector<TRow> everyone = villageCharacters();
    if (reply.selectedCategory == MagicLevelCategory) {
        for (TRow &row : everyone)
            row.score = row.level / 4;
    }
    const QString playing = creature(playerID()).name;
    const auto addAccountCharacter = [&](const QString &name, const TCharacterState &state) {
        TRow row;
        row.name = name;
        row.ownCharacter = true;
        row.world = Aurelia;
        row.vocation = state.vocation;
        row.level = state.values.level;
        row.score = reply.selectedCategory == MagicLevelCategory ? state.skills.skills.front().value
                                                                 : state.values.experience;
        everyone.push_back(row);
    };
    addAccountCharacter(playing, m_Character);
    for (const TOtherCharacter &other : m_OtherCharacters)
        addAccountCharacter(other.creature.name, other.state);
    std::stable_sort(everyone.begin(), everyone.end(), [](const TRow &a, const TRow &b) {
        return a.score > b.score || (a.score == b.score && a.ownCharacter && !b.ownCharacter);
    });
    std::vector<TRow> listed;
    for (TRow row : everyone) {
        const bool inWorld = world.isEmpty() || row.world == world;
        const bool ofType = worldTypes.empty() ||
            std::find(worldTypes.begin(), worldTypes.end(), worldTypeOf(row.world)) != worldTypes.end();
        const bool ofVocation = vocation < 1 || row.vocation == vocation;
        if (!inWorld || !ofType || !ofVocation)
            continue;
        row.rank = static_cast<quint32>(listed.size() + 1);
        listed.push_back(row);
    }
    const int pages = std::max(1, (static_cast<int>(listed.size()) + RowsPerPage - 1) / RowsPerPage);
    // The place asked for is that of the character playing.
    const auto own = std::find_if(
        listed.begin(), listed.end(), [&playing](const TRow &row) { return row.name == playing; });
    if (kind != PageRequest)
        page = own == listed.end() ? 1 : static_cast<quint16>((own - listed.begin()) / RowsPerPage + 1);
    page = static_cast<quint16>(std::clamp<int>(page, 1, pages));
    reply.currentPage = page;
    reply.totalPages = static_cast<quint16>(pages);
    const auto first =
        std::min<std::size_t>(listed.size(), static_cast<std::size_t>((page - 1) * RowsPerPage));
    const auto last = std::min<std::size_t>(listed.size(), first + RowsPerPage);
    reply.rows.assign(listed.begin() + static_cast<std::ptrdiff_t>(first),
        listed.begin() + static_cast<std::ptrdiff_t>(last));
    if (kind != PageRequest && own != listed.end())
        reply.selectedIndex = static_cast<qint8>((own - listed.begin()) % RowsPerPage);
    writer.highscores(reply);
}

} // namespace dravo::testserver
