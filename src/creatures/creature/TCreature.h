#pragma once

#include "creatures/creature/CreatureMarks.h"
#include "creatures/creature/TCreatureFwd.h"
#include "creatures/creature/TCreatureIcon.h"
#include "creatures/creature/TCreatureLight.h"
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
class IAppearanceInstanceSpriteInfo;
class TCreaturePlaceholderAppearanceInstance;
class TOutfitAppearanceInstance;
} // namespace dravo::appearances

namespace dravo::creatures {

class TCreatureMovementTween;
class TCreatureStorage;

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
// battle list and the dialogs. Only the creature storage makes creatures; it
// gives them their id and the placeholder that stands for them on the map.
// A creature walks from field to field in steps that its movement tween
// animates.
class TCreature : public QObject, public std::enable_shared_from_this<TCreature> {
    Q_OBJECT

public:
    TCreature();
    TCreature(const TCreature &) = delete;
    TCreature &operator=(const TCreature &) = delete;
    ~TCreature() override;

    static void setMarkOptions(const TCreatureMarkOptions &options);
    static const TCreatureMarkOptions &getMarkOptions();

    virtual TCreatureID getID() const;
    virtual bool isPlayerCreature() const;
    // Players by their name as it is; other creatures with every word capitalised.
    virtual QString getName() const;
    virtual void setName(const QString &name);
    virtual worldmap::TWorldMapCoordinate getPosition() const;
    // A change of floor ends any step first.
    virtual void setPosition(const worldmap::TWorldMapCoordinate &position);
    // Where the creature is drawn now, in sub-fields.
    virtual worldmap::TWorldMapSubfieldCoordinate getDrawPosition() const;
    // The draw position shifted by the placeholder's displacement and elevation.
    virtual worldmap::TWorldMapSubfieldCoordinate getDisplacedDrawPosition() const;
    virtual std::uint8_t getType() const;
    virtual TCreatureID getSummonerID() const;
    virtual void setSummonerID(TCreatureID summonerID);
    virtual bool isPlayer() const;
    virtual void setType(std::uint8_t type);
    virtual std::uint8_t getGuildFlag() const;
    virtual void setGuildFlag(std::uint8_t guildFlag);
    virtual std::uint8_t getPartyFlag() const;
    virtual void setPartyFlag(std::uint8_t partyFlag);
    virtual std::uint8_t getInspectionState() const;
    virtual void setInspectionState(const std::uint8_t &inspectionState);
    virtual std::uint8_t getPlayerKillerMark() const;
    virtual void setPlayerKillerMark(std::uint8_t playerKillerMark);
    virtual bool isUnpassable() const;
    virtual void setUnpassable(std::uint8_t unpassable);
    virtual const TCreatureLight &getLight() const;
    virtual void setLight(const TCreatureLight &light);
    virtual std::uint8_t getLookDirection() const;
    virtual std::uint8_t getMovementDirection() const;
    virtual void setLookDirection(std::uint8_t direction);
    virtual void setMovementDirection(std::uint8_t direction);
    virtual bool isMounted() const;
    virtual void setMounted(std::uint8_t mounted);
    virtual std::uint8_t getNpcCategory() const;
    virtual void setNpcCategory(std::uint8_t npcCategory);
    virtual void setHealthPercent(std::uint8_t healthPercent);
    virtual std::uint8_t getHealthPercent() const;
    virtual float getHealthRatio() const;
    virtual void setManaPercent(std::uint8_t manaPercent);
    virtual float getManaRatio() const;

    virtual bool isMoving() const;
    virtual ::shared::TMilliseconds getMovementEndTime() const;
    // Ends any step at once and reports the unchanged position.
    virtual void resetMovement();
    virtual std::uint16_t getSpeed() const;
    virtual void setSpeed(std::uint16_t speed);
    virtual void setInSharedExperienceDistance(std::uint8_t inDistance);
    virtual bool isInSharedExperienceDistance() const;
    virtual std::uint8_t getVocation() const;
    virtual void setVocation(std::uint8_t vocation);
    virtual void updateWithTimestamp(const ::shared::TMilliseconds &now);
    // The walking offset from the drawn field.
    virtual worldmap::TWorldMapSubfieldExtent getDrawSubfieldOffset() const;

    virtual std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>
    getPlaceholderAppearanceInstance() const;
    virtual std::shared_ptr<appearances::TOutfitAppearanceInstance> getOutfitAppearanceInstance() const;
    virtual void setOutfitAppearanceInstance(
        const std::shared_ptr<appearances::TOutfitAppearanceInstance> &pOutfit);
    virtual std::shared_ptr<appearances::TOutfitAppearanceInstance> getMountAppearanceInstance() const;
    virtual void setMountAppearanceInstance(
        const std::shared_ptr<appearances::TOutfitAppearanceInstance> &pMount);

    // Starts, confirms or ignores a step: the server confirms a step that
    // the client predicted for the player, and a predicted step waits until
    // the previous one is confirmed and done.
    virtual void startMovement(::shared::TMilliseconds start, ::shared::TMilliseconds end,
        const worldmap::TWorldMapCoordinate &from, std::uint8_t direction, std::uint32_t drawOrderFirstHalf,
        std::uint32_t drawOrderSecondHalf);
    virtual std::shared_ptr<TCreatureMovementTween> getMovementTween() const;

    // A transparent colour means no such mark.
    virtual void setTargetMarkColor(const QColor &color);
    virtual void clearTargetMark();
    virtual void setPermanentMarkColor(const QColor &color);
    virtual void clearPermanentMark();
    virtual void setTemporaryMark(const QColor &color, const ::shared::TMilliseconds &now);
    virtual bool hasVisibleMark() const;
    // Outermost frame first: target, permanent, temporary.
    virtual std::vector<QColor> getVisibleMarkColors() const;
    virtual std::vector<QColor> getWorldMapMarkColors() const;
    // The same into a list that keeps its room: the map asks every frame.
    virtual void collectWorldMapMarkColors(std::vector<QColor> &colors) const;
    // The frames as they are set, whatever is shown of them.
    virtual TCreatureMarks getMarks() const;
    virtual std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> getOutfitSharedData() const;

    virtual bool isDead() const;
    virtual bool isOnMap() const;
    virtual void setOnMap();
    virtual void clearOnMap();
    // Orders creatures by the time they were first seen.
    virtual std::uint32_t getSerial() const;
    virtual void assignNewSerial();
    // Set by the creature storage on the user's own character; never reset.
    virtual void setPlayerCreature();

    virtual bool hasLeaderPartyFlag() const;
    virtual bool isPartyMemberOrInviter() const;
    virtual bool isPartyMember() const;
    virtual bool hasSharedExperiencePartyFlag() const;
    virtual bool hasGuildWarFlag() const;
    virtual bool playerAllowsInspection() const;
    virtual bool playerAskedToInspect() const;
    virtual bool creatureAllowsInspection() const;
    virtual bool creatureAskedToInspect() const;

    virtual void addIcon(const TCreatureIcon &icon);
    virtual const std::vector<TCreatureIcon> &getIcons() const;
    virtual void clearIcons();

signals:
    void positionWasUpdated(dravo::worldmap::TWorldMapCoordinate Coordinate);
    void playerKillerMarkChanged();
    void playerGuildFlagChanged();
    void playerPartyFlagChanged();
    void inspectionStateChanged();

private:
    friend class TCreatureStorage;

    // Turns outfit and mount to the creature's directions; animate rebuilds
    // their sprites even when nothing changed.
    void refreshInstances(bool animate);
    std::vector<QColor> markColors(bool withHoverMark) const;
    TCreatureMarkSwitches markSwitches() const;

    TCreatureID m_ID = 0;
    bool m_IsPlayerCreature = false;
    QString m_Name;
    QString m_CapitalisedName;
    worldmap::TWorldMapCoordinate m_Position;
    std::uint8_t m_Type = 0;
    TCreatureID m_SummonerID = 0;
    std::uint8_t m_GuildFlag = 0;
    std::uint8_t m_PartyFlag = 0;
    std::uint8_t m_InspectionState = 0;
    std::uint8_t m_PlayerKillerMark = 0;
    std::uint8_t m_Unpassable = 0;
    TCreatureLight m_Light;
    std::uint8_t m_LookDirection = 0;
    std::uint8_t m_MovementDirection = 0;
    std::uint8_t m_NpcCategory = 0;
    std::uint8_t m_Mounted = 0;
    std::uint16_t m_Speed = 0;
    std::uint8_t m_InSharedExperienceDistance = 1;
    std::uint32_t m_Serial = 0;
    std::uint8_t m_Vocation = 0;
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> m_pPlaceholder;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_pOutfit;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_pMount;
    std::shared_ptr<TCreatureMovementTween> m_pMovementTween;
    std::uint8_t m_HealthPercent = 100;
    std::uint8_t m_ManaPercent = 100;
    QColor m_TargetMark = QColor(0, 0, 0, 0);
    QColor m_PermanentMark = QColor(0, 0, 0, 0);
    QColor m_TemporaryMark = QColor(0, 0, 0, 0);
    ::shared::TMilliseconds m_TemporaryMarkExpiry = 0;
    bool m_IsTemporaryMarkActive = false;
    std::uint8_t m_OnMap = 0;
    std::vector<TCreatureIcon> m_Icons;
};

} // namespace dravo::creatures
