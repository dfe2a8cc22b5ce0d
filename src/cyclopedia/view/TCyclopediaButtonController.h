/*
 * Declares the controller that ties a timed highlight to the news behind it. The timer alone
 * decides whether the button is lit, while a variant keeps the target for the next click.
 */
#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"
#include "cyclopedia/storage/TCyclopediaMapStorage.h"
#include "gamewindow/buttonbar/TButtonBarHighlightButton.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/highlighttimer/THighlightTimer.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>
#include <variant>

namespace dravo::game {
class IGameSession;
}

namespace dravo::cyclopedia {

// The button bar's cyclopedia button: lit for ten minutes after new bestiary
// details or a raid, and opening the cyclopedia where the news is.
class TCyclopediaButtonController : public gamewindow::TButtonBarHighlightButton {
    Q_OBJECT

public:
    // 600 seconds of 1000 ms each; the constructor takes another duration in the same unit.
    static constexpr int HighlightMilliseconds = 600000;

    // A type of its own lets the variant tell an imminent raid from an active one, although both
    // carry a coordinate.
    struct TImminentRaid {
        worldmap::TWorldMapCoordinate position;
        cyclopedia::TMapScaleFactor scale = 1.0F;
    };
    // Nothing, a race with new details, an active raid's place, or an imminent raid.
    using THighlightReason = std::variant<std::monostate, cyclopedia::TMonsterRaceID,
        worldmap::TWorldMapCoordinate, TImminentRaid>;

    explicit TCyclopediaButtonController(int highlightMilliseconds = HighlightMilliseconds);

    bool highlighted() const override { return m_HighlightTimer.isHighlighted(); }
    // The reference follows the member, so it reads as empty once the highlight has ended; copy
    // the value to keep it.
    const THighlightReason &highlightReason() const { return m_HighlightReason; }

public slots:
    void onCyclopediaButtonClicked();
    void onClicked() override { onCyclopediaButtonClicked(); }
    // Types in these slots are written with their full namespace, since Qt's meta-object system
    // records signatures as text.
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession) override;
    void onMonsterCyclopediaNewDetailsMessage(dravo::cyclopedia::TMonsterRaceID NewDetailsMonsterRaceID);
    void onCyclopediaMapActiveRaidAdded(dravo::worldmap::TWorldMapCoordinate WorldMapCoordinate);
    void onCyclopediaMapImminentRaidsChanged(dravo::worldmap::TWorldMapCoordinate WorldMapCoordinate,
        dravo::cyclopedia::TMapScaleFactor MapScaleFactor);
    void onHighlightCyclopediaButtonEnds();

private:
    void highlightFor(THighlightReason reason);

    ::shared::THighlightTimer m_HighlightTimer;
    ::shared::TQtConnectionManager m_Connections;
    // Default construction picks the variant's first alternative, so monostate must stay first for
    // the controller to start without a reason.
    THighlightReason m_HighlightReason;
    std::shared_ptr<game::IGameSession> m_pGameSession;
};

} // namespace dravo::cyclopedia
