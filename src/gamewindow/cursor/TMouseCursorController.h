#pragma once

#include <QCursor>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::gamewindow {

// Decides the one mouse cursor of the client and sets it as the application's
// override cursor: a drag or target selection first, then the lens help,
// resize handles, links, openable containers, and otherwise the cursor the
// innermost region under the mouse asks for.
class TMouseCursorController : public QObject {
    Q_OBJECT

public:
    enum EMouseCursorRegion {
        REGION_NONE = 0,
        REGION_MAP_WINDOW = 1,
        REGION_BATTLE_LIST = 2,
        REGION_CONTAINER = 3,
        REGION_CONTAINER_NO_DROP = 4,
        REGION_MINIMAP = 5,
        REGION_TUTORIAL_OVERLAY = 6,
        REGION_CYCLOPEDIA_MAP = 7,
    };
    Q_ENUM(EMouseCursorRegion)

    enum ECursor {
        CURSOR_ATTACK = 0,
        CURSOR_CROSSHAIR = 1,
        CURSOR_CROSSHAIR_REJECT = 2,
        CURSOR_DEFAULT = 3,
        CURSOR_DEFAULT_REJECT = 4,
        CURSOR_LOOK = 5,
        CURSOR_OPEN = 6,
        CURSOR_REJECT = 7,
        CURSOR_RESIZE_HORIZONTAL = 8,
        CURSOR_RESIZE_VERTICAL = 9,
        CURSOR_TALK = 10,
        CURSOR_USE = 11,
        CURSOR_WALK = 12,
        CURSOR_LENS_HELP = 13,
        CURSOR_POINTING_HAND = 14,
        CURSOR_QUICK_LOOT = 15,
    };

    struct TCursorEntry {
        std::vector<QCursor> frames;
        int frameRate = 0;
    };

    // The controller reads the wall clock only to step animated cursors, so
    // every caller sees the same frame at the same time.
    TMouseCursorController(std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClock);
    ~TMouseCursorController() override;

    // The process-wide controller; null before the client made it.
    static TMouseCursorController *instance();

    Q_INVOKABLE void setResizeHorizontal(bool Enabled);
    Q_INVOKABLE void setResizeVertical(bool Enabled);
    Q_INVOKABLE void setPointingHand(bool Enabled);
    Q_INVOKABLE void setOpenContainer(bool Enabled);
    Q_INVOKABLE void setDefaultCursor();
    Q_INVOKABLE void onEnterRegion(dravo::gamewindow::TMouseCursorController::EMouseCursorRegion Region);
    Q_INVOKABLE void onExitRegion(dravo::gamewindow::TMouseCursorController::EMouseCursorRegion Region);
    Q_INVOKABLE void onMapWindowEntered() { onEnterRegion(REGION_MAP_WINDOW); }
    Q_INVOKABLE void onMapWindowExited() { onExitRegion(REGION_MAP_WINDOW); }
    Q_INVOKABLE void onMinimapEntered() { onEnterRegion(REGION_MINIMAP); }
    Q_INVOKABLE void onMinimapExited() { onExitRegion(REGION_MINIMAP); }
    Q_INVOKABLE void onContainerEntered() { onEnterRegion(REGION_CONTAINER); }
    Q_INVOKABLE void onContainerExited() { onExitRegion(REGION_CONTAINER); }
    Q_INVOKABLE void onContainerNoDropEntered() { onEnterRegion(REGION_CONTAINER_NO_DROP); }
    Q_INVOKABLE void onContainerNoDropExited() { onExitRegion(REGION_CONTAINER_NO_DROP); }
    Q_INVOKABLE void onBattleListEntered() { onEnterRegion(REGION_BATTLE_LIST); }
    Q_INVOKABLE void onBattleListExited() { onExitRegion(REGION_BATTLE_LIST); }
    Q_INVOKABLE void onTutorialOverlayEntered() { onEnterRegion(REGION_TUTORIAL_OVERLAY); }
    Q_INVOKABLE void onTutorialOverlayExited() { onExitRegion(REGION_TUTORIAL_OVERLAY); }
    Q_INVOKABLE void onCyclopediaMapEntered() { onEnterRegion(REGION_CYCLOPEDIA_MAP); }
    Q_INVOKABLE void onCyclopediaMapExited() { onExitRegion(REGION_CYCLOPEDIA_MAP); }

    void applyCursor();
    void refreshCursor() { applyCursor(); }
    void setCursorForRegion(EMouseCursorRegion region, int cursorID);

    void setLensHelp(bool enabled) { m_LensHelp = enabled; }
    void setDragOrTargetSelection(bool enabled) { m_DragOrTargetSelection = enabled; }
    bool isDragOrTargetSelection() const { return m_DragOrTargetSelection; }

    // The cursor the flags and regions call for now.
    int chooseCursorID() const;
    // Made from the pictures on first use: most cursors are never shown in
    // a session, and none before the first frame.
    const TCursorEntry &getCursorEntry(int cursorID) const;

public slots:
    void onOptionsChanged();

private:
    // None for an id without a cursor.
    std::optional<TCursorEntry> makeCursorEntry(int cursorID) const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QTimer m_RefreshTimer;
    std::vector<int> m_EnteredRegions;
    std::map<int, int> m_RegionCursors;
    // Entries stay where they are once made: the current frame points into one.
    mutable std::map<int, TCursorEntry> m_CursorTable;
    const QCursor *m_pCurrentFrame = nullptr;
    bool m_LensHelp = false;
    bool m_DragOrTargetSelection = false;
    bool m_ResizeHorizontal = false;
    bool m_ResizeVertical = false;
    bool m_PointingHand = false;
    bool m_OpenContainer = false;
};

} // namespace dravo::gamewindow
