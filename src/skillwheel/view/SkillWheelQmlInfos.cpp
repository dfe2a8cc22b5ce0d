/*
 * Turns tile, quarter and gem values into what the wheel's QML shows: checked indexes, picture
 * URLs and model rows. Both list models work alike: an enum value is tied to a QML name by
 * roleNames and to a row's field by elementData, so a new field needs all three. TQmlSocketedGem
 * is fixed at construction and computes its picture frames from domain, vocation, vessel level and
 * gem quality.
 */
#include "skillwheel/view/SkillWheelQmlInfos.h"

#include "skillwheel/grid/TGridConfiguration.h"

#include <map>
#include <stdexcept>

namespace skillwheel {

namespace {

// The sockets' strip holds the bezels of matching gems first, then those of
// vessels whose gem does not fit their level.
constexpr std::int32_t MismatchedBezelOffset = 12;

// Starts above Qt::UserRole to stay clear of Qt's own roles. The corner roles reuse the same
// numbers, which works because each model answers only its own.
enum ETileRole {
    TileIdRole = Qt::UserRole + 1,
    TileFillPercentRole,
    TileUnlockedRole,
    TileMediumPerkIdRole,
    TileSmallPerkIdRole,
    TileLargeImageRole,
    TileModTypeRole,
};

enum ECornerRole {
    CornerIdRole = Qt::UserRole + 1,
    CornerFillPercentRole,
    CornerLevelRole,
    CornerLargePerkIdRole,
    CornerGemImageSourceRole,
    CornerSocketBezelSourceRole,
};

} // namespace

std::optional<int> slotOfGridTile(int gridTile)
{
    if (gridTile < 0 || gridTile >= SlotCount)
        return std::nullopt;
    return gridTileToSlot(gridTile);
}

std::optional<int> quarterOfQml(int quarter)
{
    if (quarter < 0 || quarter >= DomainCount)
        return std::nullopt;
    return quarter;
}

QUrl skillWheelFrameUrl(const char *provider, std::int32_t frame)
{
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(provider)).arg(frame));
}

std::int32_t gemQuality(const gems::TInventoryGem &gem)
{
    if (!gem.hasBasicMod2)
        return 0;
    return gem.hasSupremeMod ? 2 : 1;
}

// Follows the quality: 0 gives 1 and 2 gives 3. A supreme mod without a second basic mod is
// therefore not counted.
std::int32_t gemModCount(const gems::TInventoryGem &gem)
{
    return gemQuality(gem) + 1;
}

// A field added to the row must be compared here too, or two rows that differ only in it count as
// equal.
bool TSkillWheelTileQMLInfo::operator==(const TSkillWheelTileQMLInfo &other) const
{
    return tile == other.tile && fill == other.fill && unlocked == other.unlocked &&
        mediumPerk == other.mediumPerk && smallPerk == other.smallPerk && largeImage == other.largeImage &&
        modType == other.modType;
}

std::int32_t TSkillWheelCornerQMLInfo::positionOf(std::int32_t quarter)
{
    static const std::map<std::int32_t, std::int32_t> positions { { 0, TSkillWheelEnums::TopLeft },
        { 1, TSkillWheelEnums::TopRight }, { 2, TSkillWheelEnums::BottomLeft },
        { 3, TSkillWheelEnums::BottomRight } };
    const auto found = positions.find(quarter);
    if (found == positions.end())
        throw std::runtime_error("unhandled enum value");
    return found->second;
}

bool TSkillWheelCornerQMLInfo::operator==(const TSkillWheelCornerQMLInfo &other) const
{
    return corner == other.corner && fill == other.fill && level == other.level &&
        largePerk == other.largePerk && gemImage == other.gemImage && socketBezel == other.socketBezel;
}

QHash<int, QByteArray> TSkillWheelTileModel::roleNames() const
{
    return { { TileIdRole, "id" }, { TileFillPercentRole, "fillPercent" }, { TileUnlockedRole, "unlocked" },
        { TileMediumPerkIdRole, "mediumPerkId" }, { TileSmallPerkIdRole, "smallPerkId" },
        { TileLargeImageRole, "largeImage" }, { TileModTypeRole, "modType" } };
}

QVariant TSkillWheelTileModel::elementData(const TSkillWheelTileQMLInfo &tile, int role) const
{
    switch (role) {
    case TileIdRole:
        return tile.tile;
    case TileFillPercentRole:
        return tile.fill;
    case TileUnlockedRole:
        return tile.unlocked;
    case TileMediumPerkIdRole:
        return tile.mediumPerk;
    case TileSmallPerkIdRole:
        return tile.smallPerk;
    case TileLargeImageRole:
        return tile.largeImage;
    case TileModTypeRole:
        return tile.modType;
    // Roles the model does not define, such as Qt::DisplayRole, get an invalid variant.
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TSkillWheelCornerModel::roleNames() const
{
    return { { CornerIdRole, "id" }, { CornerFillPercentRole, "fillPercent" }, { CornerLevelRole, "level" },
        { CornerLargePerkIdRole, "largePerkId" }, { CornerGemImageSourceRole, "gemImageSource" },
        { CornerSocketBezelSourceRole, "socketBezelSource" } };
}

QVariant TSkillWheelCornerModel::elementData(const TSkillWheelCornerQMLInfo &corner, int role) const
{
    switch (role) {
    case CornerIdRole:
        return corner.corner;
    case CornerFillPercentRole:
        return corner.fill;
    case CornerLevelRole:
        return corner.level;
    case CornerLargePerkIdRole:
        return corner.largePerk;
    case CornerGemImageSourceRole:
        return corner.gemImage;
    case CornerSocketBezelSourceRole:
        return corner.socketBezel;
    default:
        return QVariant();
    }
}

// A level out of range is folded to 0, which socketBezelSource reads as closed; domain and
// vocation are kept as given and go straight into the frame numbers.
TQmlSocketedGem::TQmlSocketedGem(std::int32_t domain, std::int32_t vesselLevel, std::int32_t vocation,
    std::optional<gems::TInventoryGem> gem)
    : m_Domain(domain)
    , m_VesselLevel(vesselLevel >= 1 && vesselLevel <= 3 ? vesselLevel : 0)
    , m_Vocation(vocation)
    , m_Gem(std::move(gem))
{
}

int TQmlSocketedGem::gemId() const
{
    return m_Gem ? m_Gem->gemId : -1;
}

QUrl TQmlSocketedGem::gemImageSource() const
{
    if (!m_Gem)
        return {};
    // Twelve frames per vocation, three per domain, one per quality: vocation 1, domain 2 and a
    // regular gem give 12 + 6 + 1 = 19. The vessel level plays no part, so a gem in a closed
    // vessel still has its picture.
    return skillWheelFrameUrl(
        "icons-skillwheel-gemvariants", m_Vocation * 12 + m_Domain * 3 + gemQuality(*m_Gem));
}

QUrl TQmlSocketedGem::socketBezelSource() const
{
    if (m_VesselLevel == 0)
        return {};
    // A gem matches when its mod count equals the vessel level; an empty vessel does not match. A
    // level 2 vessel in domain 3 shows frame 2 + 9 = 11 with a regular gem, and 23 with another
    // gem or none.
    const bool matches = m_Gem && gemQuality(*m_Gem) + 1 == m_VesselLevel;
    return skillWheelFrameUrl(
        "icons-skillwheel-sockets", m_VesselLevel + m_Domain * 3 + (matches ? 0 : MismatchedBezelOffset));
}

} // namespace skillwheel
