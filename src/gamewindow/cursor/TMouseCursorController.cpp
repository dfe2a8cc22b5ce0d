/*
 * Turns flags and entered regions into one cursor id, the id into a cached list of frames, and the
 * current frame into Qt's override cursor. A timer repeats this whole path, which steps the
 * animations and picks up state changed without a refresh; most setters also run it at once.
 * Frames are built on first use and dropped when the options change, so the next refresh builds
 * them with the new settings.
 */
#include "gamewindow/cursor/TMouseCursorController.h"

#include "config/clientoptions/TClientOptions.h"
#include "shared/clock/IClockService.h"

#include <QGuiApplication>
#include <QPixmap>

#include <algorithm>

namespace dravo::gamewindow {

namespace {

// Holds the controller constructed last; it is not an owner.
TMouseCursorController *g_pMouseCursorController = nullptr;

// One picture per ECursor value. A frameRate of 0 marks a still picture; any other value is frames
// per second over a horizontal strip. The hot spot is in unscaled pixels.
struct TCursorImage {
    int cursorID;
    const char *path;
    QPoint hotSpot;
    int frameRate;
};

constexpr int CursorFrameSide = 32;
// Shorter than the 100 ms a frame lasts at the highest rate in the table, 10, so a tick that comes
// on time skips no frame.
constexpr int CursorRefreshIntervalMs = 60;

const std::vector<TCursorImage> &cursorImages()
{
    static const std::vector<TCursorImage> images = {
        { 0, ":/cursors/cursor-attack.png", { 0, 0 }, 10 },
        { 1, ":/cursors/cursor-crosshair.png", { 9, 9 }, 0 },
        { 2, ":/cursors/cursor-crosshair-reject.png", { 9, 9 }, 0 },
        { 3, ":/cursors/cursor-default.png", { 0, 0 }, 0 },
        { 4, ":/cursors/cursor-default-reject.png", { 0, 0 }, 0 },
        { 5, ":/cursors/cursor-look.png", { 0, 0 }, 6 },
        { 6, ":/cursors/cursor-open.png", { 0, 0 }, 8 },
        { 7, ":/cursors/cursor-reject.png", { 0, 0 }, 0 },
        { 8, ":/cursors/cursor-resize-horizontal.png", { 9, 4 }, 0 },
        { 9, ":/cursors/cursor-resize-vertical.png", { 4, 9 }, 0 },
        { 10, ":/cursors/cursor-talk.png", { 0, 0 }, 6 },
        { 11, ":/cursors/cursor-use.png", { 0, 0 }, 8 },
        { 12, ":/cursors/cursor-walk.png", { 0, 0 }, 10 },
        { 13, ":/cursors/cursor-lenshelp.png", { 6, 6 }, 0 },
        { 14, ":/cursors/cursor-pointinghand.png", { 0, 0 }, 0 },
        { 15, ":/cursors/cursor-quick-loot.png", { 0, 0 }, 10 },
    };
    return images;
}

QPixmap loadScaledPixmap(const char *path, int scale)
{
    QPixmap pixmap(QString::fromLatin1(path));
    // A picture that did not load is returned as it is, with width 0.
    if (pixmap.isNull() || scale == 1)
        return pixmap;
    return pixmap.scaled(
        pixmap.width() * scale, pixmap.height() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

TMouseCursorController::TMouseCursorController(
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<::shared::IClockService> pClock)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
{
    g_pMouseCursorController = this;
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::mouseCursorControllerOptionsChanged, this,
            &TMouseCursorController::onOptionsChanged);
    }
    // The table is still empty here, so no picture is loaded until the first tick or the first
    // setter call.
    m_RefreshTimer.setInterval(CursorRefreshIntervalMs);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TMouseCursorController::refreshCursor);
    m_RefreshTimer.start();
    onOptionsChanged();
}

TMouseCursorController::~TMouseCursorController()
{
    // A controller made later may have taken the pointer over; it must then stay.
    if (g_pMouseCursorController == this)
        g_pMouseCursorController = nullptr;
}

TMouseCursorController *TMouseCursorController::instance()
{
    return g_pMouseCursorController;
}

void TMouseCursorController::setResizeHorizontal(bool Enabled)
{
    m_ResizeHorizontal = Enabled;
    refreshCursor();
}

void TMouseCursorController::setResizeVertical(bool Enabled)
{
    m_ResizeVertical = Enabled;
    refreshCursor();
}

void TMouseCursorController::setPointingHand(bool Enabled)
{
    m_PointingHand = Enabled;
    refreshCursor();
}

void TMouseCursorController::setOpenContainer(bool Enabled)
{
    m_OpenContainer = Enabled;
    refreshCursor();
}

// Clears the flags only. Entered regions and their cursors stay, so the innermost region decides
// the cursor again.
void TMouseCursorController::setDefaultCursor()
{
    m_LensHelp = false;
    m_DragOrTargetSelection = false;
    m_ResizeHorizontal = false;
    m_ResizeVertical = false;
    m_PointingHand = false;
    m_OpenContainer = false;
    refreshCursor();
}

void TMouseCursorController::onEnterRegion(EMouseCursorRegion Region)
{
    // Each region is held at most once, and entering it again makes it the innermost: entering 1
    // while the list is 1, 3 gives 3, 1.
    m_EnteredRegions.erase(
        std::remove(m_EnteredRegions.begin(), m_EnteredRegions.end(), Region), m_EnteredRegions.end());
    m_EnteredRegions.push_back(Region);
    refreshCursor();
}

void TMouseCursorController::onExitRegion(EMouseCursorRegion Region)
{
    // Regions may be left in another order than they were entered, so the region is looked up
    // rather than popped. Leaving one that was not entered changes nothing.
    const auto it = std::find(m_EnteredRegions.begin(), m_EnteredRegions.end(), Region);
    if (it != m_EnteredRegions.end())
        m_EnteredRegions.erase(it);
    refreshCursor();
}

// Does not refresh; the new cursor shows from the next refresh on. A cursor set for REGION_NONE
// applies while no region is entered.
void TMouseCursorController::setCursorForRegion(EMouseCursorRegion region, int cursorID)
{
    m_RegionCursors[region] = cursorID;
}

int TMouseCursorController::chooseCursorID() const
{
    const int innermostRegion = m_EnteredRegions.empty() ? REGION_NONE : m_EnteredRegions.back();
    if (m_DragOrTargetSelection)
        return innermostRegion == REGION_CONTAINER_NO_DROP ? CURSOR_CROSSHAIR_REJECT : CURSOR_CROSSHAIR;
    if (m_LensHelp)
        return CURSOR_LENS_HELP;
    if (m_ResizeHorizontal)
        return CURSOR_RESIZE_HORIZONTAL;
    if (m_ResizeVertical)
        return CURSOR_RESIZE_VERTICAL;
    if (m_PointingHand)
        return CURSOR_POINTING_HAND;
    if (m_OpenContainer)
        return CURSOR_OPEN;
    const auto it = m_RegionCursors.find(innermostRegion);
    return it == m_RegionCursors.end() ? CURSOR_DEFAULT : it->second;
}

// The reference stays valid until the options change, since map nodes do not move on insertion. An
// unknown id yields the shared empty entry and is not cached.
const TMouseCursorController::TCursorEntry &TMouseCursorController::getCursorEntry(int cursorID) const
{
    static const TCursorEntry noEntry;
    if (const auto it = m_CursorTable.find(cursorID); it != m_CursorTable.end())
        return it->second;
    std::optional<TCursorEntry> entry = makeCursorEntry(cursorID);
    if (!entry)
        return noEntry;
    return m_CursorTable.emplace(cursorID, std::move(*entry)).first->second;
}

void TMouseCursorController::applyCursor()
{
    const TCursorEntry &entry = getCursorEntry(chooseCursorID());
    // An entry without frames (an animation strip narrower than one frame)
    // leaves the cursor as it is.
    if (entry.frames.empty())
        return;
    std::size_t frameIndex = 0;
    if (entry.frameRate > 0 && m_pClock) {
        // The frame follows from the clock alone: with four frames at rate 10, 1350 ms gives 13,
        // and 13 % 4 is frame 1.
        const std::int64_t now = m_pClock->getCurrentTimeMilliseconds();
        frameIndex = static_cast<std::size_t>(
            (now * entry.frameRate / 1000) % static_cast<std::int64_t>(entry.frames.size()));
    }
    const QCursor *pFrame = &entry.frames[frameIndex];
    // Comparing addresses is enough because cached frames stay in place; it spares Qt a cursor
    // change on ticks within the same frame.
    if (pFrame == m_pCurrentFrame)
        return;
    // Qt stacks override cursors, so a new one is pushed only when there is none; otherwise each
    // frame would add another.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(*pFrame);
    else
        QGuiApplication::setOverrideCursor(*pFrame);
    m_pCurrentFrame = pFrame;
}

// The remembered address must go too: a rebuilt frame could land on the same address and be taken
// for the one already shown.
void TMouseCursorController::onOptionsChanged()
{
    // The frames are made again, so the remembered frame no longer points into the table.
    m_pCurrentFrame = nullptr;
    m_CursorTable.clear();
}

std::optional<TMouseCursorController::TCursorEntry> TMouseCursorController::makeCursorEntry(
    int cursorID) const
{
    const bool systemCursor =
        m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::mouseSystemCursor);
    // System shapes win over the size and animation options, and several ids share one shape.
    if (systemCursor) {
        static const std::map<int, Qt::CursorShape> shapes = { { 1, Qt::CrossCursor },
            { 2, Qt::ForbiddenCursor }, { 4, Qt::ForbiddenCursor }, { 7, Qt::ForbiddenCursor },
            { 3, Qt::ArrowCursor }, { 8, Qt::SizeHorCursor }, { 9, Qt::SizeVerCursor },
            { 13, Qt::WhatsThisCursor }, { 5, Qt::WhatsThisCursor }, { 14, Qt::PointingHandCursor },
            { 6, Qt::OpenHandCursor }, { 11, Qt::OpenHandCursor }, { 15, Qt::OpenHandCursor },
            { 0, Qt::ArrowCursor }, { 10, Qt::ArrowCursor }, { 12, Qt::ArrowCursor } };
        const auto shape = shapes.find(cursorID);
        if (shape == shapes.end())
            return std::nullopt;
        return TCursorEntry { { QCursor(shape->second) }, 0 };
    }
    const auto &images = cursorImages();
    const auto image = std::find_if(images.begin(), images.end(),
        [cursorID](const TCursorImage &each) { return each.cursorID == cursorID; });
    if (image == images.end())
        return std::nullopt;
    const int scale =
        m_pClientOptions && m_pClientOptions->getBoolOption(config::EClientOption::mouseBigCursor) ? 2 : 1;
    // The hot spot grows with the picture: 9, 9 becomes 18, 18 at scale 2.
    const QPoint hotSpot = image->hotSpot * scale;
    // Still pictures return before the animation option is read, so that option does not affect
    // them.
    if (image->frameRate == 0)
        return TCursorEntry { { QCursor(loadScaledPixmap(image->path, scale), hotSpot.x(), hotSpot.y()) },
            0 };
    const bool animated =
        !m_pClientOptions || m_pClientOptions->getBoolOption(config::EClientOption::mouseAnimatedCursor);
    // With animation off, an animated id gets a copy of the default cursor's entry. The nested
    // call ends there because the default cursor is a still picture or a system shape.
    if (!animated)
        return getCursorEntry(CURSOR_DEFAULT);
    const QPixmap strip = loadScaledPixmap(image->path, scale);
    const int side = CursorFrameSide * scale;
    TCursorEntry entry;
    entry.frameRate = image->frameRate;
    // Whole frames only: a strip 128 wide gives 128 / 32 = 4, and at scale 2 256 / 64 = 4. A
    // picture that did not load gives none.
    for (int i = 0; i < strip.width() / side; ++i)
        entry.frames.emplace_back(strip.copy(i * side, 0, side, side), hotSpot.x(), hotSpot.y());
    return entry;
}

} // namespace dravo::gamewindow
