#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapSubfieldCoordinate.h"
#include "mapcoordinates/TWorldMapSubfieldExtent.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::appearances {
class TCreaturePlaceholderAppearanceInstance;
class TOutfitAppearanceInstance;
} // namespace dravo::appearances

namespace dravo::creatures {

class TCreatureMovementTween;

using TCreatureID = std::uint32_t;

// Which of the creature frames the player wants to see; the game client
// refreshes them whenever the client options change.
struct TCreatureMarkOptions {
    bool showTargetFrame = true;
    bool showPvpFrames = true;
    bool showFrames = true;
    // The world map highlights the hovered creature itself, so its white
    // frame is left out there.
    bool mouseHighlightTarget = false;
    ::shared::TMilliseconds temporaryMarkDuration = 1000;
};

// A creature of the game world, shared by pointer between the world map, the
// battle list and the dialogs. It walks from field to field in steps that its
// movement tween animates.
class TCreature : public QObject {
    Q_OBJECT

public:
    explicit TCreature(TCreatureID id, const QString &name = QString());
    ~TCreature() override;

    static void setMarkOptions(const TCreatureMarkOptions &options);
    static const TCreatureMarkOptions &getMarkOptions();

    virtual TCreatureID getId() const;
    virtual bool isPlayerCreature() const;
    // Set by the creature storage on the user's own character; never reset.
    virtual void setPlayerCreature();
    // For the player creature, the character's name.
    virtual QString getName() const;
    virtual worldmap::TWorldMapCoordinate getPosition() const;
    // A change of floor ends any step first.
    virtual void setPosition(const worldmap::TWorldMapCoordinate &position);
    // Where the creature is drawn now, in sub-fields.
    virtual worldmap::TWorldMapSubfieldCoordinate getDrawPosition() const;
    virtual std::uint8_t getLookDirection() const;
    virtual std::uint8_t getMovementDirection() const;
    virtual void setLookDirection(std::uint8_t direction);
    virtual void setMovementDirection(std::uint8_t direction);
    virtual bool isMounted() const;
    virtual void setMounted(std::uint8_t mounted);

    virtual bool isMoving() const;
    virtual void resetMovement();
    virtual void updateWithTimestamp(::shared::TMilliseconds now);
    // The walking offset from the drawn field.
    virtual worldmap::TWorldMapSubfieldExtent getDrawSubfieldOffset() const;
    // Starts, confirms or ignores a step: the server confirms a step that
    // the client predicted for the player, and a predicted step waits until
    // the previous one is confirmed and done.
    virtual void startMovement(::shared::TMilliseconds start, ::shared::TMilliseconds end,
        const worldmap::TWorldMapCoordinate &from, std::uint32_t direction, std::uint8_t originElevation,
        std::uint8_t destinationElevation);
    virtual std::shared_ptr<TCreatureMovementTween> getMovementTween() const;

    virtual std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>
    getPlaceholderAppearanceInstance() const;
    virtual void setPlaceholderAppearanceInstance(
        std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pPlaceholder);
    virtual std::shared_ptr<appearances::TOutfitAppearanceInstance> getOutfitAppearanceInstance() const;
    virtual void setOutfitAppearanceInstance(
        const std::shared_ptr<appearances::TOutfitAppearanceInstance> &pOutfit);
    virtual std::shared_ptr<appearances::TOutfitAppearanceInstance> getMountAppearanceInstance() const;
    virtual void setMountAppearanceInstance(
        const std::shared_ptr<appearances::TOutfitAppearanceInstance> &pMount);

    // A transparent colour means no such mark.
    virtual void setTargetMarkColor(const QColor &color);
    virtual void clearTargetMark();
    virtual void setPermanentMarkColor(const QColor &color);
    virtual void clearPermanentMark();
    virtual void setTemporaryMark(const QColor &color, ::shared::TMilliseconds now);
    virtual bool hasVisibleMark() const;
    // Outermost frame first: target, permanent, temporary.
    virtual std::vector<QColor> getVisibleMarkColors() const;
    virtual std::vector<QColor> getWorldMapMarkColors() const;

signals:
    void positionWasUpdated(dravo::worldmap::TWorldMapCoordinate Coordinate);

private:
    // Turns outfit and mount to the creature's directions; animate rebuilds
    // their sprites even when nothing changed.
    void refreshInstances(bool animate);
    std::vector<QColor> markColors(bool withHoverMark) const;

    TCreatureID m_id;
    bool m_IsPlayerCreature = false;
    QString m_name;
    worldmap::TWorldMapCoordinate m_Position;
    std::uint8_t m_LookDirection = 0;
    std::uint8_t m_MovementDirection = 0;
    std::uint8_t m_Mounted = 0;
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> m_pPlaceholder;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_pOutfit;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_pMount;
    std::shared_ptr<TCreatureMovementTween> m_pMovementTween;
    QColor m_TargetMark = QColor(0, 0, 0, 0);
    QColor m_PermanentMark = QColor(0, 0, 0, 0);
    QColor m_TemporaryMark = QColor(0, 0, 0, 0);
    ::shared::TMilliseconds m_TemporaryMarkExpiry = 0;
    bool m_IsTemporaryMarkActive = false;
};

} // namespace dravo::creatures
