#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace dravo::worldobjects {

// The kinds of things the scripted worlds place and the asset generator draws.
// One table serves both, so that a world can name only what both asset sets
// hold: the world file names object types, outfits and effects by the names
// given here, the generator writes an appearance and sprites for each entry.

// What the readable asset set paints for an entry; the colour-coded set fills
// every sprite with the colour of its id instead.
enum class EPicture : quint8 {
    Grass,
    StoneFloor,
    Dirt,
    Sand,
    WoodenFloor,
    CaveFloor,
    Water,
    Bridge,
    Cobblestone,
    StoneWall,
    WoodenWall,
    Doorway,
    Window,
    StairsDown,
    StairsUp,
    Tree,
    Bush,
    Flowers,
    Rock,
    Table,
    Chair,
    Bed,
    Counter,
    Barrel,
    Altar,
    Bench,
    Bookcase,
    Sign,
    Well,
    Locker,
    DepotChest,
    MarketBoard,
    Coins,
    Bag,
    Backpack,
    Vial,
    Torch,
    BurningTorch,
    Rope,
    Sword,
    ShortSword,
    Axe,
    Fountain,
    Cheese,
    Ham,
    Apple,
    WolfPaw,
    LeatherHelmet,
    LeatherArmor,
    LeatherLegs,
    LeatherBoots,
    WoodenShield,
    ExaltedDust,
    ExaltedSliver,
    ExaltedCore,
    HealthPotion,
    ManaPotion,
    GreatManaPotion,
    Cake,
    StoreInbox,
    LesserGem,
    RegularGem,
    GreaterGem,
    DeadRat,
    DeadWolf,
    Citizen,
    Noble,
    Rat,
    Wolf,
    Sparkle,
    OutfitTemplate,
    Blood,
    Puff,
    Arrow,
};

// Properties of an object type, as its appearance carries them and as the
// world acts on them.
enum EObjectFlag : quint32 {
    Unpassable = 1 << 0,
    Unmovable = 1 << 1,
    Takeable = 1 << 2,
    Cumulative = 1 << 3,
    Container = 1 << 4,
    // Drawn right above the ground, as walls are.
    Bottom = 1 << 5,
    BlocksSight = 1 << 6,
    Usable = 1 << 7,
    // Paths go round it.
    Avoid = 1 << 8,
    Corpse = 1 << 9,
    Liquid = 1 << 10,
    // Carries an upgrade tier on the wire.
    Upgradeable = 1 << 11,
    // Carries an expiry on the wire (expiring or stopped).
    Expiring = 1 << 12,
    // Nothing behind it shows through.
    Opaque = 1 << 13,
    // The cyclopedia has an item page for it.
    InCyclopedia = 1 << 14,
    // The player may write its text, and write it again.
    Writable = 1 << 15,
    // Used on something: a potion on a creature, the player herself among them.
    MultiUse = 1 << 16,
};
using TObjectFlags = quint32;

// Which appearances writer defines an entry: the tests' own appearances, whose
// layout the client's tests rely on and which stay as they are, or the ones
// added for the worlds.
enum class EWriter : quint8 { Tests, Worlds };

// Sprites of one appearance: square sprites of the given size, a pattern of
// variants (chosen by the field's position for plain objects) and phases.
struct TSpriteShape {
    quint8 size = 32;
    quint8 patternWidth = 1;
    quint8 patternHeight = 1;
    quint8 phases = 1;
    quint16 phaseDuration = 0;

    int spriteCount() const { return patternWidth * patternHeight * phases; }
};

// The skill-wheel gem an item stands for while it is unrevealed: the client
// names and pictures a gem by the first such item of its quality and vocation.
struct TSkillWheelGem {
    // 0 lesser, 1 regular, 2 greater.
    quint8 quality = 0;
    // The wheel's own numbering: 0 knight, 1 paladin, 2 sorcerer, 3 druid.
    quint8 vocation = 0;
};

struct TObjectType {
    quint16 id = 0;
    const char *name = "";
    EPicture picture = EPicture::Grass;
    TObjectFlags flags = 0;
    // Speed of a ground; 0 for an object that is no ground.
    quint16 groundSpeed = 0;
    // Slots of a container.
    quint8 capacity = 0;
    // Floors a player goes down (1) or up (-1) stepping onto it.
    qint8 floorChange = 0;
    // Colour index on the minimap; 0 for none.
    quint8 automapColour = 0;
    // In hundredths of an ounce.
    quint32 weight = 0;
    // How long one eaten feeds the character, in seconds; 0 for what is not eaten.
    quint16 foodSeconds = 0;
    // Inventory slot it is worn in; 0 for none.
    quint8 clothesSlot = 0;
    // Market category; 0 for none.
    quint8 marketCategory = 0;
    std::optional<TSkillWheelGem> skillWheelGem;
    // A mass or a plural ("green grass", "leather legs") is named without "a".
    bool countable = true;
    // What an inspection notes of it beside its weight, in the world's
    // markup; empty for a thing with nothing to note.
    const char *inspectionNote = "";
    TSpriteShape shape;
    EWriter writer = EWriter::Worlds;

    bool has(TObjectFlags flag) const { return (flags & flag) == flag; }
    bool isGround() const { return groundSpeed != 0; }
};

struct TOutfitType {
    quint16 id = 0;
    const char *name = "";
    EPicture picture = EPicture::Citizen;
    // Drawn with a colour mask for head, body, legs and feet, and with add-ons.
    bool coloured = false;
    EWriter writer = EWriter::Worlds;
};

struct TEffectType {
    quint16 id = 0;
    const char *name = "";
    EPicture picture = EPicture::Sparkle;
    TSpriteShape shape;
    EWriter writer = EWriter::Worlds;
};

const std::vector<TObjectType> &objectTypes();
const std::vector<TOutfitType> &outfitTypes();
const std::vector<TEffectType> &effectTypes();

// Null for an unknown name or id.
const TObjectType *findObjectType(const QString &name);
const TObjectType *findObjectType(quint16 id);
const TOutfitType *findOutfitType(const QString &name);
const TEffectType *findEffectType(const QString &name);

} // namespace dravo::worldobjects
