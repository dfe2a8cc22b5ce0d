/*
 * Runs the lens-help mode, in which registered items explain themselves when hovered and an
 * application-wide event filter ends the mode. enableLenshelp() makes the popup, shows the items
 * and installs the filter; disableLenshelp() undoes this, called through the filter's signal or
 * from the destructor. Text reaches the controller either from a hovered item or, through
 * handleGameAction(), from the topic table. The mode flag, the current manager and the item
 * registry are shared by the whole file, so an item needs no link to a manager.
 */
#include "qmlcomponents/items/TLenshelpManager.h"

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/LenshelpGameActions.h"

#include <QCoreApplication>
#include <QEvent>

#include <map>
#include <set>

namespace dravo::qmlcomponents {

namespace lenshelpstate {

bool modeActive = false;
TLenshelpManager *currentManager = nullptr;

// Holds plain pointers and owns nothing: an item enters in its constructor and leaves in its
// destructor. As a local static the set exists before the first item is added, whatever the order
// of static initialisation.
std::set<TLenshelpQuickItem *> &items()
{
    static std::set<TLenshelpQuickItem *> registry;
    return registry;
}

// Handlers of the items can run inside this loop, so none of them may destroy a registered item:
// its destructor would erase from the set being walked.
void showItems(bool shown)
{
    for (TLenshelpQuickItem *pItem : items()) {
        pItem->setEnabled(shown);
        pItem->setVisible(shown);
    }
}

// The explanations of map objects by topic, translated once.
const std::map<int, std::pair<QString, QString>> &topics()
{
    // Built at the first call, so the translations must be installed by then; a later change of
    // language does not reach it. qtTrId() returns the id itself when it finds no translation.
    static const std::map<int, std::pair<QString, QString>> table = [] {
        struct TTopic {
            int id;
            const char *titleId;
            const char *textId;
        };
        const TTopic topics[] = {
            { 1000, QT_TRID_NOOP("lenshelp_creatures_title"), QT_TRID_NOOP("lenshelp_creatures_text") },
            { 1001, QT_TRID_NOOP("lenshelp_player_title"), QT_TRID_NOOP("lenshelp_player_text") },
            { 1002, QT_TRID_NOOP("lenshelp_container_title"), QT_TRID_NOOP("lenshelp_container_text") },
            { 1100, QT_TRID_NOOP("lenshelp_ladder_title"), QT_TRID_NOOP("lenshelp_ladder_text") },
            { 1101, QT_TRID_NOOP("lenshelp_sewergrate_title"), QT_TRID_NOOP("lenshelp_sewergrate_text") },
            { 1102, QT_TRID_NOOP("lenshelp_dungeonfloor_title"), QT_TRID_NOOP("lenshelp_dungeonfloor_text") },
            { 1103, QT_TRID_NOOP("lenshelp_lever_title"), QT_TRID_NOOP("lenshelp_lever_text") },
            { 1104, QT_TRID_NOOP("lenshelp_door_title"), QT_TRID_NOOP("lenshelp_door_text") },
            { 1105, QT_TRID_NOOP("lenshelp_nameddoor_title"), QT_TRID_NOOP("lenshelp_nameddoor_text") },
            { 1106, QT_TRID_NOOP("lenshelp_stairs_title"), QT_TRID_NOOP("lenshelp_stairs_text") },
            { 1107, QT_TRID_NOOP("lenshelp_mailbox_title"), QT_TRID_NOOP("lenshelp_mailbox_text") },
            { 1108, QT_TRID_NOOP("lenshelp_depotbox_title"), QT_TRID_NOOP("lenshelp_depotbox_text") },
            { 1109, QT_TRID_NOOP("lenshelp_dustbin_title"), QT_TRID_NOOP("lenshelp_dustbin_text") },
            { 1110, QT_TRID_NOOP("lenshelp_stonepile_title"), QT_TRID_NOOP("lenshelp_stonepile_text") },
            { 1111, QT_TRID_NOOP("lenshelp_sign_title"), QT_TRID_NOOP("lenshelp_sign_text") },
            { 1112, QT_TRID_NOOP("lenshelp_book_title"), QT_TRID_NOOP("lenshelp_book_text") },
        };
        std::map<int, std::pair<QString, QString>> filled;
        for (const TTopic &topic : topics)
            filled.emplace(topic.id, std::make_pair(qtTrId(topic.titleId), qtTrId(topic.textId)));
        return filled;
    }();
    return table;
}

} // namespace lenshelpstate

bool TNotMouseMoveEventFilter::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::MouseTrackingChange:
        // The connected slot runs inside this call and removes this filter from the application,
        // which Qt allows while a filter is active.
        emit notMouseMoveEventHappend();
        return true;
    case QEvent::KeyPress:
    case QEvent::Close:
        emit notMouseMoveEventHappend();
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

TLenshelpManager::TLenshelpManager(QQmlEngine *pEngine, QQuickItem *pMainFrame)
    : m_pEventFilter(new TNotMouseMoveEventFilter(this))
    , m_Controller(pEngine, pMainFrame)
{
    lenshelpstate::currentManager = this;
}

TLenshelpManager::~TLenshelpManager()
{
    disableLenshelp();
    // A manager made later has already taken over as the current one and must stay so.
    if (lenshelpstate::currentManager == this)
        lenshelpstate::currentManager = nullptr;
}

TLenshelpManager *TLenshelpManager::current()
{
    return lenshelpstate::currentManager;
}

bool TLenshelpManager::isLenshelpModeActive()
{
    return lenshelpstate::modeActive;
}

void TLenshelpManager::enableLenshelp()
{
    if (lenshelpstate::modeActive)
        return;
    // Sent before the flag changes: a slot that asks isLenshelpModeActive() still gets the old
    // answer, here and in disableLenshelp().
    emit lenshelpModeChanged(true);
    m_Controller.ensurePopup();
    lenshelpstate::showItems(true);
    lenshelpstate::modeActive = true;
    if (QCoreApplication *pApplication = QCoreApplication::instance())
        pApplication->installEventFilter(m_pEventFilter);
    connect(m_pEventFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this,
        &TLenshelpManager::disableLenshelp, Qt::UniqueConnection);
}

void TLenshelpManager::disableLenshelp()
{
    if (!lenshelpstate::modeActive)
        return;
    emit lenshelpModeChanged(false);
    m_Controller.hide();
    m_Controller.releasePopup();
    lenshelpstate::showItems(false);
    lenshelpstate::modeActive = false;
    if (QCoreApplication *pApplication = QCoreApplication::instance())
        pApplication->removeEventFilter(m_pEventFilter);
    disconnect(m_pEventFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this,
        &TLenshelpManager::disableLenshelp);
}

void TLenshelpManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::ToggleLenshelp:
        // Only switches on: with the mode already active enableLenshelp() returns at once, and
        // ending the mode is left to the event filter.
        enableLenshelp();
        break;
    case input::EGameActionType::ShowLenshelp:
        if (const auto *pShow = dynamic_cast<const input::TGameActionShowLenshelp *>(pGameAction.get()))
            showTopic(pShow->getValue().topic, pShow->getValue().screenRectangle);
        break;
    case input::EGameActionType::HideLenshelp:
        m_Controller.hide();
        break;
    default:
        break;
    }
}

void TLenshelpManager::showTopic(int topic, const QRectF &rect)
{
    if (topic == 0)
        return;
    const auto &table = lenshelpstate::topics();
    const auto entry = table.find(topic);
    // A topic without an explanation leaves the popup as it is.
    if (entry == table.end())
        return;
    const auto &[caption, content] = entry->second;
    // The same topic and rectangle again would only repeat the signals and the placing. After
    // hide() the controller's texts are empty, so the same object is explained anew.
    if (caption == m_Controller.caption() && content == m_Controller.content() &&
        rect == m_Controller.triggerRect())
        return;
    m_Controller.show(caption, content, rect);
}

TLenshelpQuickItem::TLenshelpQuickItem(QQuickItem *pParent)
    : QQuickItem(pParent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    // Items made while the mode is on join in at once; the others wait for showItems().
    setEnabled(lenshelpstate::modeActive);
    setVisible(lenshelpstate::modeActive);
    lenshelpstate::items().insert(this);
}

TLenshelpQuickItem::~TLenshelpQuickItem()
{
    lenshelpstate::items().erase(this);
}

// The setters only store and signal. The popup takes the values at the next hover, not while it is
// showing the item.
void TLenshelpQuickItem::setCaption(const QString &caption)
{
    if (caption == m_Caption)
        return;
    m_Caption = caption;
    emit captionChanged();
}

void TLenshelpQuickItem::setContent(const QString &content)
{
    if (content == m_Content)
        return;
    m_Content = content;
    emit contentChanged();
}

void TLenshelpQuickItem::setTriggerRect(const QRectF &rect)
{
    if (rect == m_TriggerRect)
        return;
    m_TriggerRect = rect;
    emit triggerRectChanged();
}

void TLenshelpQuickItem::hoverEnterEvent(QHoverEvent *pEvent)
{
    QQuickItem::hoverEnterEvent(pEvent);
    TLenshelpManager *pManager = TLenshelpManager::current();
    if (!pManager)
        return;
    // An empty trigger rectangle stands for the whole item. The controller expects scene
    // coordinates: a 20 by 20 trigger at (0, 0) in an unscaled item at (100, 50) in the scene
    // arrives as (100, 50) with the same size.
    const QRectF local =
        m_TriggerRect.width() > 0 && m_TriggerRect.height() > 0 ? m_TriggerRect : boundingRect();
    pManager->controller().show(m_Caption, m_Content, mapRectToScene(local));
}

void TLenshelpQuickItem::hoverLeaveEvent(QHoverEvent *pEvent)
{
    QQuickItem::hoverLeaveEvent(pEvent);
    if (TLenshelpManager *pManager = TLenshelpManager::current())
        pManager->controller().hide();
}

} // namespace dravo::qmlcomponents
