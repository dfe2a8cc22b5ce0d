/*
 * Declares the objects through which QML describes an appearance to draw and reads back what was
 * drawn. The base holds type, placement and drawn geometry; one subclass adds the values of
 * objects, the other those of outfits, and infoKind tells them apart without a cast. QML writes
 * the describing properties, while shift, elevation, sprite size and bounding rectangle are
 * read-only to it and come from the renderers through plain C++ setters. Static getters in each
 * class read the matching values straight from an appearance instance.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>

namespace dravo::appearances {
// The declaration is enough here, as the header just passes shared pointers to the class; the
// source file includes the full types for its casts.
class TAppearanceInstance;
}

namespace dravo::qmlcomponents {

// What QML knows of one appearance instance to show: its type and where it is
// placed; the renderer items fill in what they drew.
class TAppearanceInstanceInfoQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(int typeid READ typeID WRITE setTypeID NOTIFY typeIDChanged)
    Q_PROPERTY(QPoint position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QPoint shift READ shift NOTIFY shiftChanged)
    Q_PROPERTY(int elevation READ elevation NOTIFY elevationChanged)
    Q_PROPERTY(
        int currentElevation READ currentElevation WRITE setCurrentElevation NOTIFY currentElevationChanged)
    Q_PROPERTY(QSize spriteSize READ spriteSize NOTIFY spriteSizeChanged)
    Q_PROPERTY(QRect boundingRect READ boundingRect NOTIFY spriteSizeChanged)
    Q_PROPERTY(float calculatedScaleFactorForZoom READ calculatedScaleFactorForZoom NOTIFY spriteSizeChanged)

public:
    explicit TAppearanceInstanceInfoQmlType(QObject *pParent = nullptr);

    // 0 for objects, 1 for outfits.
    virtual int infoKind() const = 0;

    // The appearance type id of any instance; 0 for none.
    static std::uint16_t getQmlTypeID(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);

    int typeID() const { return m_TypeID; }
    void setTypeID(int value);
    QPoint position() const { return m_Position; }
    void setPosition(const QPoint &value);
    QPoint shift() const { return m_Shift; }
    int elevation() const { return m_Elevation; }
    int currentElevation() const { return m_CurrentElevation; }
    // Unlike elevation, this value can be written from QML; neither setter touches the other's
    // field.
    void setCurrentElevation(int value);
    QSize spriteSize() const { return m_SpriteSize; }
    QRect boundingRect() const { return m_BoundingRect; }
    // How far the drawn part can be zoomed to fill the sprite; 0 before anything was drawn.
    float calculatedScaleFactorForZoom() const;

    // Set by the renderer items after they drew the instance.
    std::uint32_t instanceId() const { return m_InstanceId; }
    // The id is no QML property and raises no signal, so whoever needs it has to ask for it.
    void setInstanceId(std::uint32_t value) { m_InstanceId = value; }
    // Takes the two sizes together, since calculatedScaleFactorForZoom is right only when both
    // belong to the same drawing.
    void setDrawnGeometry(const QSize &spriteSize, const QRect &boundingRect);
    void setShift(const QPoint &value);
    void setElevation(int value);

signals:
    void typeIDChanged();
    // Notifies for spriteSize, boundingRect and calculatedScaleFactorForZoom alike.
    void spriteSizeChanged();
    void positionChanged();
    // Belongs to no property and is not raised by the base's own setters. The subclasses raise it
    // when a value that changes the picture is set, so a listener can watch any info object
    // through the base class.
    void appearanceInstancePropertyChanged();
    void shiftChanged();
    void elevationChanged();
    void currentElevationChanged();

private:
    std::uint32_t m_InstanceId = 0;
    int m_TypeID = 0;
    QPoint m_Position;
    // An invalid size until the first drawing; real sizes are never negative, so the first
    // setDrawnGeometry always differs and signals.
    QSize m_SpriteSize { -1, -1 };
    QRect m_BoundingRect;
    QPoint m_Shift;
    int m_Elevation = 0;
    int m_CurrentElevation = 0;
};

// Describes an object: its count, liquid, hook direction and decoration. The four properties share
// one signal, so a change to one makes QML read all of them again.
class TObjectAppearanceInstanceInfoQmlType : public TAppearanceInstanceInfoQmlType {
    Q_OBJECT
    Q_PROPERTY(int cumulativeCount READ cumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged)
    Q_PROPERTY(ELiquidType liquidType READ liquidType WRITE setLiquidType NOTIFY propertyChanged)
    Q_PROPERTY(EHookDirection hookDirection READ hookDirection WRITE setHookDirection NOTIFY propertyChanged)
    Q_PROPERTY(
        unsigned int decoItemObjectID READ decoItemObjectID WRITE setDecoItemObjectID NOTIFY propertyChanged)

public:
    // The numbers are those of the instance's liquid type, because getQmlLiquidType casts between
    // them directly. Changing or reordering one here would show a different liquid.
    enum ELiquidType {
        EMPTY = 0,
        WATER = 1,
        WINE = 2,
        BEER = 3,
        MUD = 4,
        BLOOD = 5,
        SLIME = 6,
        OIL = 7,
        URINE = 8,
        MILK = 9,
        MANAFLUID = 10,
        LIFEFLUID = 11,
        LEMONADE = 12,
        RUM = 13,
        FRUIT_JUICE = 14,
        COCONUT_MILK = 15,
        MEAD = 16,
        TEA = 17,
        INK = 18,
        SIRUP = 19,
        CACAO = 20,
        // Marks the end of the list and is no liquid; a new entry goes before it and moves it up
        // by one.
        _ELiquidType_AfterLast = 21,
    };
    Q_ENUM(ELiquidType)

    enum EHookDirection {
        NONE = 0,
        // SOUTH and EAST have other numbers here than in ECreatureLookDirection, where SOUTH is 2
        // and EAST is 1, so the two enumerations must not be cast into each other.
        SOUTH = 1,
        EAST = 2,
        _EHookDirection_AfterLast = 3,
    };
    Q_ENUM(EHookDirection)

    explicit TObjectAppearanceInstanceInfoQmlType(QObject *pParent = nullptr);

    int infoKind() const override { return 0; }

    // Values of an instance for the getters of QML data classes; an instance
    // of another class (or none) gives the neutral value.
    static std::uint8_t getQmlCumulativeCount(
        const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);
    // The tier can be read from an instance but has no property in this class.
    static std::uint8_t getQmlUpgradeTier(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);
    // Throw std::invalid_argument for a value past the enumeration.
    static ELiquidType getQmlLiquidType(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);
    static EHookDirection getQmlHookDirection(
        const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);
    static std::uint16_t getQmlDecoItemObjectID(
        const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);

    int cumulativeCount() const { return m_CumulativeCount; }
    void setCumulativeCount(int value);
    ELiquidType liquidType() const { return static_cast<ELiquidType>(m_LiquidType); }
    void setLiquidType(ELiquidType value);
    EHookDirection hookDirection() const { return static_cast<EHookDirection>(m_HookDirection); }
    void setHookDirection(EHookDirection value);
    unsigned int decoItemObjectID() const { return m_DecoItemObjectID; }
    void setDecoItemObjectID(unsigned int value);

signals:
    void propertyChanged();

private:
    // Defined in the source file, which suffices because it is private and called only there.
    template<typename T>
    void assign(T &member, T value);

    // Starts at 0, whereas getQmlCumulativeCount gives 1 for an object that is not cumulative; the
    // count is therefore 0 until someone sets it.
    int m_CumulativeCount = 0;
    // Kept as int, not as the enumeration; the getter casts it back and the setter casts to int to
    // match assign.
    int m_LiquidType = EMPTY;
    int m_HookDirection = NONE;
    std::uint16_t m_DecoItemObjectID = 0;
};

// Describes an outfit: colours, add-ons, look direction, movement and mount. Colours are QColor
// towards QML but are stored as palette indices, so reading one back gives the colour of its index
// and not necessarily the one that was set.
class TOutfitAppearanceInstanceQmlType : public TAppearanceInstanceInfoQmlType {
    Q_OBJECT
    Q_PROPERTY(QColor headColor READ headColor WRITE setHeadColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor torsoColor READ torsoColor WRITE setTorsoColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor legsColor READ legsColor WRITE setLegsColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(QColor detailColor READ detailColor WRITE setDetailColor NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(bool firstAddOn READ firstAddOn WRITE setFirstAddOn NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(bool secondAddOn READ secondAddOn WRITE setSecondAddOn NOTIFY outfitConfigurationChanged)
    Q_PROPERTY(ECreatureLookDirection lookDirection READ lookDirection WRITE setLookDirection NOTIFY
            outfitConfigurationChanged)
    Q_PROPERTY(bool moving READ moving WRITE setMoving NOTIFY movingChanged)
    Q_PROPERTY(bool mounted READ mounted WRITE setMounted NOTIFY mountedChanged)
    Q_PROPERTY(int movementSpeedInMillisecondsPerField READ movementSpeedInMillisecondsPerField WRITE
            setMovementSpeedInMillisecondsPerField NOTIFY movingChanged)

public:
    // Numbered clockwise from north: a quarter turn to the right is one step up, as from EAST = 1
    // to SOUTH = 2, and from WEST it wraps to NORTH.
    enum ECreatureLookDirection {
        NORTH = 0,
        EAST = 1,
        SOUTH = 2,
        WEST = 3,
        _ECreatureLookDirection_AfterLast = 4,
    };
    Q_ENUM(ECreatureLookDirection)

    explicit TOutfitAppearanceInstanceQmlType(QObject *pParent = nullptr);

    int infoKind() const override { return 1; }

    // Colours and add-ons of a customizable outfit; black and false for anything else.
    static QColor getQmlHeadColor(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);
    static QColor getQmlTorsoColor(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);
    static QColor getQmlLegsColor(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);
    static QColor getQmlDetailColor(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);
    static bool getQmlFirstAddOn(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);
    static bool getQmlSecondAddOn(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance);

    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    void setHeadColor(const QColor &color);
    void setTorsoColor(const QColor &color);
    void setLegsColor(const QColor &color);
    void setDetailColor(const QColor &color);
    // The index getters give C++ code the stored palette index, without the way through a colour;
    // they are not visible to QML as properties.
    int headColorIndex() const { return m_HeadColor; }
    int torsoColorIndex() const { return m_TorsoColor; }
    int legsColorIndex() const { return m_LegsColor; }
    int detailColorIndex() const { return m_DetailColor; }
    // Stores indices as they come from an outfit (limited to the palette) with one signal.
    void setColorIndices(std::uint8_t head, std::uint8_t torso, std::uint8_t legs, std::uint8_t detail);
    bool firstAddOn() const { return m_FirstAddOn; }
    void setFirstAddOn(bool value);
    bool secondAddOn() const { return m_SecondAddOn; }
    void setSecondAddOn(bool value);
    ECreatureLookDirection lookDirection() const
    {
        return static_cast<ECreatureLookDirection>(m_LookDirection);
    }
    void setLookDirection(ECreatureLookDirection value);
    bool moving() const { return m_Moving; }
    void setMoving(bool value);
    bool mounted() const { return m_Mounted; }
    void setMounted(bool value);
    int movementSpeedInMillisecondsPerField() const { return m_MovementSpeed; }
    void setMovementSpeedInMillisecondsPerField(int value);

signals:
    // Stands for the four colours, both add-ons and the look direction; the constructor passes it
    // on to the base's appearanceInstancePropertyChanged.
    void outfitConfigurationChanged();
    void movingChanged();
    void mountedChanged();

private:
    // The reference names which of the four index fields to change, so the colour setters share
    // one comparison and one signal.
    void setColorIndex(std::uint8_t &index, const QColor &color);

    std::uint8_t m_HeadColor = 0;
    std::uint8_t m_TorsoColor = 0;
    std::uint8_t m_LegsColor = 0;
    std::uint8_t m_DetailColor = 0;
    bool m_FirstAddOn = false;
    bool m_SecondAddOn = false;
    // Holds an ECreatureLookDirection in one byte; a new outfit looks south, value 2.
    std::uint8_t m_LookDirection = SOUTH;
    bool m_Moving = false;
    // Milliseconds for one field, so a larger number means slower: 1000 is one field a second, 500
    // is two.
    int m_MovementSpeed = 1000;
    bool m_Mounted = false;
};

} // namespace dravo::qmlcomponents
