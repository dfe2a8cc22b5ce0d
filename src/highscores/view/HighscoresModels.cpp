/*
 * Turns highscore rows and world-type rows into values QML can read by role name. roleNames tells
 * QML which name belongs to which role number, and elementData answers a lookup for one row and
 * role, so a role has to appear in both functions to be usable. Apart from the score, values pass
 * through as stored.
 */
#include "highscores/view/HighscoresModels.h"

#include "shared/textformatting/NumberFormatting.h"

namespace dravo::highscores {

QHash<int, QByteArray> THighscoresEntriesModel::roleNames() const
{
    return { { RankRole, "rank" }, { CharacterRole, "character" }, { VocationRole, "vocation" },
        { ScoreRole, "score" }, { WorldRole, "world" }, { LevelRole, "level" },
        { LoyaltyTitleRole, "loyaltyTitle" }, { IsOwnCharacterRole, "isOwnCharacter" } };
}

QVariant THighscoresEntriesModel::elementData(const THighscoreEntry &entry, int role) const
{
    switch (role) {
    case RankRole:
        return entry.rank;
    case CharacterRole:
        return entry.characterName;
    case VocationRole:
        return entry.vocationText;
    case ScoreRole:
        // The score leaves as text with separators already in it, so a delegate can show it but
        // not calculate with it.
        return shared::formatNumberWithThousandSeparators(static_cast<qint64>(entry.score));
    case WorldRole:
        return entry.worldName;
    case LevelRole:
        return entry.level;
    case LoyaltyTitleRole:
        return entry.loyaltyTitle;
    case IsOwnCharacterRole:
        return entry.ownCharacter;
    default:
        // An unlisted role, Qt::DisplayRole included, yields an invalid QVariant.
        return {};
    }
}

THighscoresData::THighscoresData(std::vector<THighscoreEntry> entries)
{
    // The vector was taken by value, so moving it hands over the rows without a second copy.
    m_entries.setElements(std::move(entries));
}

QHash<int, QByteArray> TWorldTypeModel::roleNames() const
{
    return { { WorldTypeRole, "worldType" }, { NameRole, "name" }, { CheckedRole, "checked" } };
}

QVariant TWorldTypeModel::elementData(const TWorldTypeRow &row, int role) const
{
    switch (role) {
    case WorldTypeRole:
        return row.worldType;
    case NameRole:
        return row.name;
    case CheckedRole:
        return row.checked;
    default:
        return {};
    }
}

} // namespace dravo::highscores
