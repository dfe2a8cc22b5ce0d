#pragma once

#include "shared/listmodel/TSimpleVectorAbstractListModel.h"
#include "skillwheel/values/SkillWheelRecords.h"

#include <QObject>
#include <QUrl>

#include <cstdint>
#include <optional>

namespace skillwheel {

// The enumerations QML names the wheel's tiles, quarters and gem
// mods by. The tiles are numbered like the slots, row by row.
class TSkillWheelEnums : public QObject {
    Q_OBJECT

public:
    enum ESkillGridTile : int {
        QTL8,
        QTL7,
        QTL6,
        QTR6,
        QTR7,
        QTR8,
        QTL5,
        QTL4,
        QTL3,
        QTR3,
        QTR4,
        QTR5,
        QTL2,
        QTL1,
        QTL0,
        QTR0,
        QTR1,
        QTR2,
        QBL2,
        QBL1,
        QBL0,
        QBR0,
        QBR1,
        QBR2,
        QBL5,
        QBL4,
        QBL3,
        QBR3,
        QBR4,
        QBR5,
        QBL8,
        QBL7,
        QBL6,
        QBR6,
        QBR7,
        QBR8,
        _ESkillGridTile_AfterLast
    };
    Q_ENUM(ESkillGridTile)

    enum EPosition : int { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    Q_ENUM(EPosition)

    enum EGemModType : int { GemModTypeNone = 0, GemModTypeBasic = 1, GemModTypeSupreme = 2 };
    Q_ENUM(EGemModType)

    enum EGemQuality : int { Lesser = 0, Regular = 1, Greater = 2 };
    Q_ENUM(EGemQuality)

    // What the fragment workshop's list shows besides the searched text.
    enum EFragmentWorkshopFilter : int {
        All = 0,
        BasicMods = 1,
        SupremeMods = 2,
        SocketedMods = 3,
        Grade1 = 4,
        Grade2 = 5,
        Grade3 = 6,
        Grade4 = 7,
    };
    Q_ENUM(EFragmentWorkshopFilter)

    using QObject::QObject;
};

// The slot of a grid tile QML passes; a tile outside the board is none.
std::optional<int> slotOfGridTile(int gridTile);
// The quarter QML passes; a value outside 0 to 3 is none.
std::optional<int> quarterOfQml(int quarter);

// The conviction perks 37 to 40 are the vessels of the domains 0 to 3.
constexpr int FirstVesselConvictionPerk = 37;

// A frame of one of the client's picture strips.
QUrl skillWheelFrameUrl(const char *provider, std::int32_t frame);

// 0 lesser (one basic mod), 1 regular (two), 2 greater (two and a supreme
// mod); a supreme mod without a second basic mod still counts as lesser.
std::int32_t gemQuality(const gems::TInventoryGem &gem);
// The number of mods the gem's quality stands for, 1 to 3.
std::int32_t gemModCount(const gems::TInventoryGem &gem);

// One tile of the drawn wheel, a row of the page's tile model.
struct TSkillWheelTileQMLInfo {
    std::int32_t tile = TSkillWheelEnums::_ESkillGridTile_AfterLast;
    double fill = 0;
    bool unlocked = false;
    std::int32_t mediumPerk = -1;
    std::int32_t smallPerk = -1;
    QUrl largeImage;
    std::int32_t modType = TSkillWheelEnums::GemModTypeNone;

    bool operator==(const TSkillWheelTileQMLInfo &other) const;
};

// One corner of the drawn wheel, a row of the page's corner model: its large
// perk and the gem in its vessel.
struct TSkillWheelCornerQMLInfo {
    std::int32_t corner = TSkillWheelEnums::TopLeft;
    double fill = 0;
    std::int32_t level = 0;
    std::int32_t largePerk = -1;
    QUrl gemImage;
    QUrl socketBezel;

    // The position QML draws a quarter at; throws std::runtime_error
    // "unhandled enum value" for a quarter outside 0 to 3.
    static std::int32_t positionOf(std::int32_t quarter);

    bool operator==(const TSkillWheelCornerQMLInfo &other) const;
};

// The drawn tiles, in the order QML draws them, under the roles "id",
// "fillPercent", "unlocked", "mediumPerkId", "smallPerkId", "largeImage" and
// "modType".
class TSkillWheelTileModel : public dravo::shared::TSimpleVectorAbstractListModel<TSkillWheelTileQMLInfo> {
public:
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TSkillWheelTileQMLInfo &tile, int role) const override;
};

// The four corners under the roles "id", "fillPercent", "level",
// "largePerkId", "gemImageSource" and "socketBezelSource".
class TSkillWheelCornerModel
    : public dravo::shared::TSimpleVectorAbstractListModel<TSkillWheelCornerQMLInfo> {
public:
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TSkillWheelCornerQMLInfo &corner, int role) const override;
};

// A vessel's socket as the gem atelier and the wheel's corners draw it.
class TQmlSocketedGem : public QObject {
    Q_OBJECT
    Q_PROPERTY(int gemId READ gemId CONSTANT FINAL)
    Q_PROPERTY(QUrl gemImageSource READ gemImageSource CONSTANT FINAL)
    Q_PROPERTY(QUrl socketBezelSource READ socketBezelSource CONSTANT FINAL)

public:
    // A vessel level outside 1 to 3 counts as a closed vessel.
    TQmlSocketedGem(std::int32_t domain, std::int32_t vesselLevel, std::int32_t vocation,
        std::optional<gems::TInventoryGem> gem);

    int gemId() const;
    QUrl gemImageSource() const;
    QUrl socketBezelSource() const;

private:
    const std::int32_t m_Domain;
    const std::int32_t m_VesselLevel;
    const std::int32_t m_Vocation;
    const std::optional<gems::TInventoryGem> m_Gem;
};

} // namespace skillwheel
