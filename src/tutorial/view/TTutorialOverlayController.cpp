/*
 * Blocks the window during tutorial mode except where marker items lie, and draws hints over those
 * places. Game actions change the stored hints, the trail ids and the mode, and updateOverlayItems
 * turns that state into QML items. Each pass matches overlay items to the registered markers, cuts
 * the marker rectangles out of the root item's area, lays mouse filters over what remains, and
 * then hands hint texts and trail ends to the items. Switching the mode off destroys the items but
 * not the stored state, from which later passes rebuild them.
 */
#include "tutorial/view/TTutorialOverlayController.h"

#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/frame/IEventFilterModes.h"
#include "gamewindow/frame/QuickItemFactory.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/gameactions/TutorialGameActions.h"
#include "qmlcomponents/services/TTutorialHelperQmlService.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

#include <cmath>
#include <set>

namespace dravo::tutorial {

const char *const TTutorialOverlayController::OverlayItemUrl =
    "qrc:/qmlcomponents/TutorialOverlayTemplate.qml";
const char *const TTutorialOverlayController::MouseFilterUrl =
    "qrc:/qmlcomponents/TutorialOverlayMouseFilterTemplate.qml";
const char *const TTutorialOverlayController::MouseTrailUrl =
    "qrc:/qmlcomponents/TutorialOverlayMouseTrailAnimation.qml";

namespace {

// Translates the action's number into the word handed to the trail's QML item; a number without a
// case of its own becomes "none".
QString animationName(int type)
{
    switch (type) {
    case input::TTutorialMouseTrailHint::DragAndDrop:
        return QStringLiteral("draganddrop");
    case input::TTutorialMouseTrailHint::MultiUse:
        return QStringLiteral("multiuse");
    default:
        return QStringLiteral("none");
    }
}

void place(QQuickItem *pItem, const QRect &rect)
{
    pItem->setSize(QSizeF(rect.width(), rect.height()));
    pItem->setPosition(QPointF(rect.x(), rect.y()));
}

// The result is in the coordinates of the item's parent. Both trail ends are created under the
// same layer, so their centres fit together; an item at x 10 with width 20 gives x 20.
QPointF centre(const QQuickItem *pItem)
{
    return QPointF(pItem->x() + pItem->width() / 2, pItem->y() + pItem->height() / 2);
}

} // namespace

TTutorialOverlayQuickItemOwner::TTutorialOverlayQuickItemOwner(QQuickItem *pItem)
    : m_pItem(pItem)
{
}

TTutorialOverlayQuickItemOwner::~TTutorialOverlayQuickItemOwner()
{
    // The guarded pointer is null if the item was already destroyed elsewhere, and then there is
    // nothing to release.
    if (m_pItem) {
        m_pItem->setParentItem(nullptr);
        m_pItem->deleteLater();
    }
}

void TTutorialOverlayMouseTrailAnimationController::setEnds(
    const std::shared_ptr<TTutorialOverlayItemController> &pSource,
    const std::shared_ptr<TTutorialOverlayItemController> &pDestination, int animationType)
{
    m_pSource = pSource;
    m_pDestination = pDestination;
    m_AnimationType = animationType;
}

TTutorialOverlayController::TTutorialOverlayController(QQmlEngine *pEngine, QQuickItem *pOverlayLayer,
    QQuickItem *pRootItem, std::shared_ptr<gamewindow::IEventFilterModes> pEventFilterModes)
    : gamewindow::TDialogControllerBase(pEngine, pOverlayLayer)
    , m_pRootItem(pRootItem)
    , m_pEventFilterModes(std::move(pEventFilterModes))
{
    if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->setCursorForRegion(gamewindow::TMouseCursorController::REGION_TUTORIAL_OVERLAY,
            gamewindow::TMouseCursorController::CURSOR_DEFAULT_REJECT);
}

TTutorialOverlayController::~TTutorialOverlayController() = default;

void TTutorialOverlayController::onMouseFilterAreaEntered()
{
    if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->onEnterRegion(gamewindow::TMouseCursorController::REGION_TUTORIAL_OVERLAY);
}

void TTutorialOverlayController::onMouseFilterAreaExited()
{
    if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->onExitRegion(gamewindow::TMouseCursorController::REGION_TUTORIAL_OVERLAY);
}

QQuickItem *TTutorialOverlayController::overlayItem(int markerID) const
{
    const auto found = m_OverlayItems.find(markerID);
    return found == m_OverlayItems.end() ? nullptr : found->second->item();
}

std::vector<QRect> TTutorialOverlayController::mouseFilterRects() const
{
    std::vector<QRect> rects;
    for (const auto &pFilter : m_MouseFilters)
        if (QQuickItem *pItem = pFilter->item())
            rects.emplace_back(static_cast<int>(pItem->x()), static_cast<int>(pItem->y()),
                static_cast<int>(pItem->width()), static_cast<int>(pItem->height()));
    return rects;
}

// Splits each rectangle around its overlap with the cut. Left and right pieces take the full
// height, top and bottom only the overlap's width, so the pieces never overlap each other. Cutting
// 10 by 10 at (20,30) out of 100 by 100 at (0,0) leaves (0,0,20,100), (30,0,70,100), (20,0,10,30)
// and (20,40,10,60), as x, y, width and height.
void TTutorialOverlayController::cutOut(std::vector<QRect> &rects, const QRect &cut)
{
    std::vector<QRect> pieces;
    for (const QRect &free : rects) {
        const QRect overlap = free.intersected(cut);
        if (overlap.width() <= 0 || overlap.height() <= 0) {
            pieces.push_back(free);
            continue;
        }
        // Edges are worked out as position plus width or height, because QRect's right() and
        // bottom() lie one less than that.
        const QRect candidates[] = {
            QRect(free.x(), free.y(), overlap.x() - free.x(), free.height()),
            QRect(overlap.x() + overlap.width(), free.y(),
                free.x() + free.width() - (overlap.x() + overlap.width()), free.height()),
            QRect(overlap.x(), free.y(), overlap.width(), overlap.y() - free.y()),
            QRect(overlap.x(), overlap.y() + overlap.height(), overlap.width(),
                free.y() + free.height() - (overlap.y() + overlap.height())),
        };
        // A cut that reaches an edge leaves a piece of zero size there, which is dropped; one that
        // covers the whole rectangle leaves nothing.
        for (const QRect &piece : candidates)
            if (piece.width() > 0 && piece.height() > 0)
                pieces.push_back(piece);
    }
    rects = std::move(pieces);
}

void TTutorialOverlayController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::TGameActionRemoveAllTutorialMarkers::ActionType:
        // Only the hints and the trail go. Overlay items follow the registered markers, so they
        // stay and lose just their text and border.
        m_Hints.clear();
        m_TrailSourceMarker = 0;
        m_TrailDestinationMarker = 0;
        m_TrailAnimationType = 0;
        updateOverlayItems();
        break;
    case input::TGameActionAddHintAtTutorialMarker::ActionType:
        if (const auto *pHint =
                dynamic_cast<const input::TGameActionAddHintAtTutorialMarker *>(pGameAction.get())) {
            const input::TTutorialHintAtMarker &hint = pHint->getValue();
            // One hint per marker id: a later one replaces the earlier. It is stored even while
            // the mode is off or no marker has the id, and appears once both are there.
            m_Hints[hint.markerID] = THint { hint.text, hint.textAnchor, hint.border };
            updateOverlayItems();
        }
        break;
    case input::TGameActionAddMouseTrailHintAtTutorialMarker::ActionType:
        if (const auto *pTrail = dynamic_cast<const input::TGameActionAddMouseTrailHintAtTutorialMarker *>(
                pGameAction.get())) {
            const input::TTutorialMouseTrailHint &trail = pTrail->getValue();
            m_TrailSourceMarker = trail.sourceMarkerID;
            m_TrailDestinationMarker = trail.destinationMarkerID;
            m_TrailAnimationType = trail.animationType;
            updateOverlayItems();
        }
        break;
    case input::TGameActionChangeTutorialModeEnabled::ActionType:
        if (const auto *pMode =
                dynamic_cast<const input::TGameActionChangeTutorialModeEnabled *>(pGameAction.get()))
            setTutorialMode(pMode->getValue());
        break;
    default:
        break;
    }
}

void TTutorialOverlayController::setTutorialMode(bool enabled)
{
    // A repeated request must not make the trail item again or send the event filter a second
    // change.
    if (enabled == m_TutorialMode)
        return;
    m_TutorialMode = enabled;
    if (enabled) {
        createDialog();
        if (m_pEventFilterModes)
            m_pEventFilterModes->setTutorialModeActive(true);
        return;
    }
    // The hints and the trail stay for the next time the mode goes on.
    m_pMouseTrail.reset();
    m_MouseFilters.clear();
    m_OverlayItems.clear();
    if (m_pEventFilterModes)
        m_pEventFilterModes->setTutorialModeActive(false);
    // The filter under the pointer went without telling that it was left.
    onMouseFilterAreaExited();
}

// Callers must handle null: it stands for a missing layer or engine as well as for a QML item that
// could not be made.
template<typename TController>
std::shared_ptr<TController> TTutorialOverlayController::createItem(const char *url)
{
    if (!parentItem() || !engine())
        return nullptr;
    try {
        return std::make_shared<TController>(
            gamewindow::createQuickItem(QUrl(QString::fromLatin1(url)), engine(), parentItem(), nullptr));
    } catch (const std::exception &exception) {
        // An overlay part that cannot be made is left out; the tutorial goes on.
        qCritical() << "The tutorial overlay lacks" << url << exception.what();
        return nullptr;
    }
}

void TTutorialOverlayController::createDialog()
{
    m_pMouseTrail = createItem<TTutorialOverlayMouseTrailAnimationController>(MouseTrailUrl);
}

// The order of the steps matters: all markers must be cut out before the filters are laid, and
// stale overlay items must be gone before the trail looks for its ends.
void TTutorialOverlayController::updateOverlayItems()
{
    QQuickItem *pLayer = parentItem();
    if (!m_TutorialMode || !m_pRootItem || !pLayer)
        return;
    // Starts with every id shown so far; each marker found takes its id out, and what is left has
    // lost its marker.
    std::set<int> stale;
    for (const auto &entry : m_OverlayItems)
        stale.insert(entry.first);
    std::vector<QRect> freeRects { QRect(static_cast<int>(m_pRootItem->x()),
        static_cast<int>(m_pRootItem->y()), static_cast<int>(m_pRootItem->width()),
        static_cast<int>(m_pRootItem->height())) };

    // A copy: items made here may register themselves as markers.
    const auto markers = qmlcomponents::TTutorialMarkerQuickItem::registeredItems();
    for (qmlcomponents::TTutorialMarkerQuickItem *pMarker : markers) {
        const int markerID = pMarker->markerID();
        // The reference stays valid while further entries are added to the map, but not past the
        // erase below, so that branch leaves the iteration at once.
        auto &pOverlay = m_OverlayItems[markerID];
        stale.erase(markerID);
        if (!pOverlay)
            pOverlay = createItem<TTutorialOverlayItemController>(OverlayItemUrl);
        if (!pOverlay || !pOverlay->item()) {
            // The empty entry must go, since the loop further down uses every entry without a null
            // check. The marker's area is then not cut out and stays blocked, and the next pass
            // tries again.
            m_OverlayItems.erase(markerID);
            continue;
        }
        // The marker's corner is mapped into the layer, where overlay items and filters are
        // placed. Rounding goes down for negatives too: -0.5 becomes -1, where a plain cast would
        // give 0.
        const QPointF topLeft = pMarker->mapToItem(pLayer, QPointF(0, 0));
        const QRect rect(static_cast<int>(std::floor(topLeft.x())), static_cast<int>(std::floor(topLeft.y())),
            static_cast<int>(std::floor(pMarker->width())), static_cast<int>(std::floor(pMarker->height())));
        // Markers of one id share one overlay item, placed over the last of them.
        place(pOverlay->item(), rect);
        cutOut(freeRects, rect);
    }
    for (const int markerID : stale)
        m_OverlayItems.erase(markerID);

    updateMouseFilters(freeRects);

    std::shared_ptr<TTutorialOverlayItemController> pSource;
    std::shared_ptr<TTutorialOverlayItemController> pDestination;
    for (const auto &[markerID, pOverlay] : m_OverlayItems) {
        QQuickItem *pItem = pOverlay->item();
        const auto hint = m_Hints.find(markerID);
        // An id without a hint gets an empty one, which clears the text and border that a removed
        // hint left on the item.
        const THint shown = hint == m_Hints.end() ? THint {} : hint->second;
        // The texts come with the downloaded hints: shown as they are written,
        // never read as markup.
        pItem->setProperty("htmlText", shown.text.toHtmlEscaped());
        pItem->setProperty("caption", qtTrId("tutorial_hint_caption"));
        pItem->setProperty("showBorder", shown.border);
        pItem->setProperty("textAnchor", shown.textAnchor);
        if (markerID == m_TrailSourceMarker)
            pSource = pOverlay;
        if (markerID == m_TrailDestinationMarker)
            pDestination = pOverlay;
    }
    updateMouseTrail(pSource, pDestination);
}

// Reuses existing filters by index and makes or drops only the difference, so a filter may cover
// another area from one pass to the next. With three filters and five rectangles, three are moved
// and two are made.
void TTutorialOverlayController::updateMouseFilters(const std::vector<QRect> &freeRects)
{
    if (m_MouseFilters.size() > freeRects.size())
        m_MouseFilters.resize(freeRects.size());
    for (std::size_t index = 0; index < freeRects.size(); ++index) {
        if (index == m_MouseFilters.size()) {
            auto pFilter = createItem<TTutorialOverlayMouseFilterController>(MouseFilterUrl);
            // Stops instead of going on, because the next index would lie beyond the end of the
            // list.
            if (!pFilter)
                return;
            // QQuickItem has no such signals in its C++ type, so they are looked up by name at run
            // time.
            connect(pFilter->item(), SIGNAL(entered()), this, SLOT(onMouseFilterAreaEntered()));
            connect(pFilter->item(), SIGNAL(exited()), this, SLOT(onMouseFilterAreaExited()));
            m_MouseFilters.push_back(std::move(pFilter));
        }
        if (QQuickItem *pItem = m_MouseFilters[index]->item())
            place(pItem, freeRects[index]);
    }
}

void TTutorialOverlayController::updateMouseTrail(
    const std::shared_ptr<TTutorialOverlayItemController> &pSource,
    const std::shared_ptr<TTutorialOverlayItemController> &pDestination)
{
    if (!m_pMouseTrail)
        return;
    m_pMouseTrail->setEnds(pSource, pDestination, m_TrailAnimationType);
    QQuickItem *pTrail = m_pMouseTrail->item();
    if (pTrail == nullptr)
        return;
    if (pSource && pSource->item())
        pTrail->setProperty("sourcePoint", centre(pSource->item()));
    if (pDestination && pDestination->item())
        pTrail->setProperty("destinationPoint", centre(pDestination->item()));
    pTrail->setProperty("animationType", animationName(m_TrailAnimationType));
}

} // namespace dravo::tutorial
