#include "WorldObjectTypes.h"

#include <algorithm>

namespace dravo::worldobjects {

namespace {

using P = EPicture;

constexpr TObjectFlags WallFlags = Unpassable | Unmovable | Bottom | BlocksSight | Avoid | Opaque;
constexpr TObjectFlags FurnitureFlags = Unpassable | Unmovable | Avoid;
constexpr TObjectFlags ItemFlags = Takeable;

// Colour indices of the minimap: red * 36 + green * 6 + blue, each 0 to 5.
constexpr quint8 colourIndex(int red, int green, int blue)
{
    return static_cast<quint8>(red * 36 + green * 6 + blue);
}

TObjectType ground(quint16 id, const char *name, EPicture picture, quint16 speed, quint8 automap,
    TObjectFlags flags = Opaque, TSpriteShape shape = { 32, 2, 2, 1, 0 })
{
    TObjectType type;
    type.id = id;
    type.name = name;
    type.picture = picture;
    type.flags = flags;
    type.groundSpeed = speed;
    type.automapColour = automap;
    type.shape = shape;
    return type;
}

TObjectType thing(quint16 id, const char *name, EPicture picture, TObjectFlags flags, quint8 automap = 0)
{
    TObjectType type;
    type.id = id;
    type.name = name;
    type.picture = picture;
    type.flags = flags;
    type.automapColour = automap;
    return type;
}

TObjectType item(quint16 id, const char *name, EPicture picture, TObjectFlags flags, quint32 weight,
    quint8 clothesSlot = 0, quint8 marketCategory = 0)
{
    TObjectType type = thing(id, name, picture, ItemFlags | flags);
    type.weight = weight;
    type.clothesSlot = clothesSlot;
    type.marketCategory = marketCategory;
    return type;
}

TObjectType container(
    quint16 id, const char *name, EPicture picture, TObjectFlags flags, quint8 capacity, quint32 weight = 0)
{
    TObjectType type = thing(id, name, picture, Container | flags);
    type.capacity = capacity;
    type.weight = weight;
    return type;
}

TObjectType gem(quint16 id, const char *name, EPicture picture, TSkillWheelGem kind)
{
    TObjectType type = item(id, name, picture, 0, 10);
    type.skillWheelGem = kind;
    return type;
}

TObjectType ofTests(TObjectType type, TSpriteShape shape = {})
{
    type.writer = EWriter::Tests;
    type.shape = shape;
    return type;
}

// Stairs are to be avoided, as a game server's are: a path takes them only
// where it ends on them, never on its way to a field of their own floor.
TObjectType withFloorChange(TObjectType type, qint8 floors)
{
    type.floorChange = floors;
    type.flags |= Avoid;
    return type;
}

TObjectType withShape(TObjectType type, TSpriteShape shape)
{
    type.shape = shape;
    return type;
}

TObjectType noted(TObjectType type, const char *inspectionNote)
{
    type.inspectionNote = inspectionNote;
    return type;
}

TObjectType eaten(TObjectType type, quint16 foodSeconds)
{
    type.foodSeconds = foodSeconds;
    return type;
}

TObjectType uncountable(TObjectType type)
{
    type.countable = false;
    return type;
}

// Market categories, as the appearances number them.
constexpr quint8 Armors = 1, Boots = 3, Food = 6, Helmets = 7, Legs = 8, Shields = 13, Axes = 17, Swords = 20,
                 CreatureProducts = 24;

// The skill wheel's number of the knights.
constexpr quint8 KnightGems = 0;

std::vector<TObjectType> makeObjectTypes()
{
    return {
        // The tests' own appearances, as their writer makes them; the client's
        // tests rely on their ids, flags and sprites.
        ofTests(uncountable(ground(100, "grass", P::Grass, 150, 0))),
        ofTests(ground(101, "stone floor", P::StoneFloor, 100, 0)),
        ofTests(thing(1100, "wall", P::StoneWall, WallFlags)),
        ofTests(item(3031, "gold coin", P::Coins, Cumulative, 10), { 32, 4, 2, 1, 0 }),
        ofTests(item(3035, "platinum coin", P::Coins, Cumulative, 10), { 32, 4, 2, 1, 0 }),
        ofTests(item(3043, "crystal coin", P::Coins, Cumulative, 10), { 32, 4, 2, 1, 0 }),
        ofTests(container(2853, "bag", P::Bag, 0, 8)),
        ofTests(thing(2874, "vial", P::Vial, Liquid), { 32, 3, 3, 1, 0 }),
        // Carried and put away as any object, with the weight the reward wall names.
        ofTests(item(2920, "torch", P::Torch, Expiring, 500)),
        ofTests(thing(2921, "burning torch", P::BurningTorch, Expiring)),
        ofTests(item(3003, "rope", P::Rope, 0, 1800)),
        // The forge's sword goes wherever she carries it, as any weapon does.
        ofTests(noted(item(3264, "sword", P::Sword, Upgradeable, 3500), "a blade the forge raises in tier")),
        ofTests(thing(2000, "fountain", P::Fountain, 0), { 32, 1, 1, 3, 200 }),

        // Grounds of the worlds: four variants each, chosen by the field.
        uncountable(ground(110, "green grass", P::Grass, 150, colourIndex(0, 3, 0))),
        uncountable(ground(111, "stone tiles", P::StoneFloor, 100, colourIndex(3, 3, 3))),
        uncountable(ground(102, "dirt", P::Dirt, 120, colourIndex(3, 2, 1))),
        uncountable(ground(103, "sand", P::Sand, 160, colourIndex(5, 4, 2))),
        ground(104, "wooden floor", P::WoodenFloor, 100, colourIndex(3, 2, 0)),
        ground(105, "cave floor", P::CaveFloor, 130, colourIndex(2, 1, 1)),
        uncountable(ground(106, "water", P::Water, 100, colourIndex(0, 1, 4), Opaque | Unpassable | Avoid,
            { 32, 2, 2, 2, 700 })),
        ground(107, "bridge", P::Bridge, 100, colourIndex(3, 2, 0), Opaque, {}),
        uncountable(ground(108, "cobblestone", P::Cobblestone, 100, colourIndex(3, 3, 3))),

        thing(1104, "stone wall", P::StoneWall, WallFlags, colourIndex(2, 2, 2)),
        thing(1101, "wooden wall", P::WoodenWall, WallFlags, colourIndex(2, 1, 0)),
        thing(1102, "doorway", P::Doorway, Unmovable | Bottom, colourIndex(3, 2, 0)),
        thing(1103, "window", P::Window, Unpassable | Unmovable | Bottom | Avoid, colourIndex(2, 2, 2)),
        withFloorChange(
            uncountable(thing(1200, "stairs down", P::StairsDown, Unmovable, colourIndex(5, 5, 0))), 1),
        withFloorChange(
            uncountable(thing(1201, "stairs up", P::StairsUp, Unmovable, colourIndex(5, 5, 0))), -1),

        withShape(thing(2700, "tree", P::Tree, FurnitureFlags | BlocksSight, colourIndex(0, 2, 0)),
            { 64, 2, 1, 1, 0 }),
        thing(2701, "bush", P::Bush, FurnitureFlags, colourIndex(0, 2, 0)),
        uncountable(withShape(thing(2702, "flowers", P::Flowers, Unmovable), { 32, 2, 2, 1, 0 })),
        thing(2703, "rock", P::Rock, FurnitureFlags, colourIndex(3, 3, 3)),

        thing(2400, "table", P::Table, FurnitureFlags),
        thing(2401, "chair", P::Chair, FurnitureFlags),
        thing(2402, "bed", P::Bed, FurnitureFlags),
        thing(2403, "counter", P::Counter, FurnitureFlags),
        thing(2404, "barrel", P::Barrel, FurnitureFlags),
        thing(2405, "altar", P::Altar, FurnitureFlags),
        thing(2406, "bench", P::Bench, FurnitureFlags),
        thing(2407, "bookcase", P::Bookcase, FurnitureFlags),
        thing(2408, "sign", P::Sign, FurnitureFlags),
        thing(2409, "well", P::Well, FurnitureFlags, colourIndex(1, 1, 4)),
        // Imbues what the player wears, when used.
        thing(2410, "imbuing shrine", P::Altar, FurnitureFlags | Usable),
        // Opens the exaltation forge, when used.
        thing(2411, "exaltation forge", P::Altar, FurnitureFlags | Usable),

        container(2590, "locker", P::Locker, FurnitureFlags | Usable, 4),
        container(2591, "depot chest", P::DepotChest, Unmovable, 30),
        thing(2592, "market", P::MarketBoard, Unmovable | Usable),

        container(2854, "backpack", P::Backpack, Takeable, 20, 1800),
        // Each food feeds for its own time, a meal longer than a bite.
        eaten(item(3600, "cheese", P::Cheese, Cumulative, 40, 0, Food), 3 * 60),
        eaten(item(3601, "ham", P::Ham, Cumulative, 200, 0, Food), 6 * 60),
        eaten(item(3602, "apple", P::Apple, Cumulative, 15, 0, Food), 2 * 60),
        item(3603, "wolf paw", P::WolfPaw, Cumulative, 50, 0, CreatureProducts),
        // The sword's note holds markup and a remote picture, as a world's
        // may: the client shows its words and fetches nothing.
        noted(item(3356, "short sword", P::ShortSword, InCyclopedia, 3500, 6, Swords),
            "<b>sharp</b> <img src=\"http://example.org/x.png\">"),
        // The market's one good with upgrade tiers.
        noted(item(3357, "steel axe", P::Axe, Upgradeable, 4500, 6, Axes), "<b>sharp</b>"),
        item(3350, "leather helmet", P::LeatherHelmet, 0, 2200, 1, Helmets),
        item(3351, "leather armor", P::LeatherArmor, 0, 6000, 4, Armors),
        uncountable(item(3352, "leather legs", P::LeatherLegs, 0, 1800, 7, Legs)),
        uncountable(item(3353, "leather boots", P::LeatherBoots, 0, 900, 8, Boots)),
        item(3354, "wooden shield", P::WoodenShield, 0, 4000, 5, Shields),

        // What the forge pays and is paid with.
        uncountable(item(3700, "exalted dust", P::ExaltedDust, Cumulative, 0)),
        item(3701, "exalted sliver", P::ExaltedSliver, Cumulative, 0),
        item(3702, "exalted core", P::ExaltedCore, Cumulative, 0),

        // The village's player is a knight: her unrevealed gems of each
        // quality, named as the atelier shows them, for her vocation alone.
        // Their ids lie below the tests' sword, whose own gem mark (regular,
        // vocation 0) would otherwise name the regular gem.
        gem(3240, "lesser gem", P::LesserGem, { 0, KnightGems }),
        gem(3241, "regular gem", P::RegularGem, { 1, KnightGems }),
        gem(3242, "greater gem", P::GreaterGem, { 2, KnightGems }),

        container(4000, "dead rat", P::DeadRat, Corpse, 5),
        container(4001, "dead wolf", P::DeadWolf, Corpse, 8),

        item(3505, "letter", P::Sign, Writable, 50),

        // What the store sells as objects, and the store inbox in the
        // inventory's last slot where they wait. The health and the mana
        // potion have the ids a new character's first action bar uses on
        // her, on its first and second button.
        item(7876, "health potion", P::HealthPotion, Cumulative | MultiUse, 180),
        item(268, "mana potion", P::ManaPotion, Cumulative | MultiUse, 180),
        item(3612, "great mana potion", P::GreatManaPotion, Cumulative | MultiUse, 310),
        eaten(item(3613, "fresh cake", P::Cake, Cumulative, 500, 0, Food), 10 * 60),
        container(2593, "store inbox", P::StoreInbox, Unmovable, 100),
    };
}

template<typename T>
const T *findNamed(const std::vector<T> &types, const QString &name)
{
    const auto found = std::find_if(
        types.begin(), types.end(), [&](const T &type) { return name == QLatin1String(type.name); });
    return found == types.end() ? nullptr : &*found;
}

} // namespace

const std::vector<TObjectType> &objectTypes()
{
    static const std::vector<TObjectType> types = makeObjectTypes();
    return types;
}

const std::vector<TOutfitType> &outfitTypes()
{
    static const std::vector<TOutfitType> types {
        { 128, "citizen", P::Citizen, true, EWriter::Tests },
        { 21, "rat", P::Rat, false, EWriter::Worlds },
        { 27, "wolf", P::Wolf, false, EWriter::Worlds },
        // The store's outfit: a noble in a long robe and a golden crown,
        // coloured, with add-ons and riding as the citizen is.
        { 130, "noble", P::Noble, true, EWriter::Worlds },
    };
    return types;
}

const std::vector<TEffectType> &effectTypes()
{
    static const std::vector<TEffectType> types {
        { 1, "sparkle", P::Sparkle, {}, EWriter::Tests },
        { 13, "outfit template", P::OutfitTemplate, { 32, 1, 1, 4, 100 }, EWriter::Tests },
        { 2, "blood", P::Blood, { 32, 1, 1, 3, 100 }, EWriter::Worlds },
        { 3, "puff", P::Puff, { 32, 1, 1, 3, 100 }, EWriter::Worlds },
    };
    return types;
}

const TObjectType *findObjectType(const QString &name)
{
    return findNamed(objectTypes(), name);
}

const TObjectType *findObjectType(quint16 id)
{
    const auto &types = objectTypes();
    const auto found =
        std::find_if(types.begin(), types.end(), [id](const TObjectType &type) { return type.id == id; });
    return found == types.end() ? nullptr : &*found;
}

const TOutfitType *findOutfitType(const QString &name)
{
    return findNamed(outfitTypes(), name);
}

const TEffectType *findEffectType(const QString &name)
{
    return findNamed(effectTypes(), name);
}

} // namespace dravo::worldobjects
