/*
 * Exposes an account's characters to QML, one row per character and one named role per field. The
 * base class holds the elements and passes one with a role to elementData, and roleNames gives the
 * names delegates use for those roles. A new role needs an entry in both.
 */
#include "friends/view/accountsearch/TAccountCharactersModel.h"

#include "appearances/outfit/OutfitColorPalette.h"

#include <QColor>

namespace dravo::friends {

TAccountCharactersModel::TAccountCharactersModel(QObject *parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

// The table is built on the first call and shared by all instances. The strings are what QML
// delegates refer to, so renaming one breaks their bindings without a compile error.
QHash<int, QByteArray> TAccountCharactersModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { CharacterIdRole, "characterID" },
        { CharacterNameRole, "characterName" },
        { IsMainCharacterRole, "isMainCharacter" },
        { CharacterTitleRole, "characterTitle" },
        { WorldRole, "world" },
        { VocationRole, "vocation" },
        { LevelRole, "level" },
        { OutfitIdRole, "outfitID" },
        { HeadColorRole, "headColor" },
        { TorsoColorRole, "torsoColor" },
        { LegsColorRole, "legsColor" },
        { DetailColorRole, "detailColor" },
        { Addon1Role, "addon1" },
        { Addon2Role, "addon2" },
        { IsOnlineRole, "isOnline" },
    };
    return names;
}

QVariant TAccountCharactersModel::elementData(const TAccountCharacterListEntry &character, int role) const
{
    // Outfit colours are stored as palette indices; QML gets the colour looked up for the index,
    // not the number.
    const auto color = [](std::uint8_t index) {
        return QVariant::fromValue(dravo::appearances::outfitColorFromIndex(index));
    };
    switch (role) {
    case CharacterIdRole:
        // Converted explicitly so that the variant holds a plain uint.
        return QVariant::fromValue(static_cast<uint>(character.characterId));
    case CharacterNameRole:
        return character.name;
    case IsMainCharacterRole:
        return character.isMainCharacter;
    case CharacterTitleRole:
        return character.title;
    case WorldRole:
        return character.world;
    case VocationRole:
        return character.vocation;
    case LevelRole:
        return static_cast<int>(character.level);
    case OutfitIdRole:
        return static_cast<int>(character.outfitId);
    case HeadColorRole:
        return color(character.headColor);
    case TorsoColorRole:
        return color(character.torsoColor);
    case LegsColorRole:
        return color(character.legsColor);
    case DetailColorRole:
        return color(character.detailColor);
    case Addon1Role:
        return character.addon1;
    case Addon2Role:
        return character.addon2;
    case IsOnlineRole:
        return character.isOnline;
    default:
        // An unknown role gives an invalid variant, which is how Qt's models say there is no data.
        return QVariant();
    }
}

} // namespace dravo::friends
