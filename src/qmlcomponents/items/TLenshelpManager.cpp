#include "qmlcomponents/items/TLenshelpManager.h"

#include "input/gameactions/IGameAction.h"
#include "input/gameactions/InterfaceGameActions.h"

#include <QCoreApplication>
#include <QEvent>

#include <map>
#include <set>

namespace dravo::qmlcomponents {

namespace lenshelpstate {

bool modeActive = false;
TLenshelpManager *currentManager = nullptr;

std::set<TLenshelpQuickItem *> &items()
{
    static std::set<TLenshelpQuickItem *> registry;
    return registry;
}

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
    static const std::map<int, std::pair<QString, QString>> table = [] {
        const std::pair<int, const char *> names[] = {
            { 1000, "creatures" },
            { 1001, "player" },
            { 1002, "container" },
            { 1100, "ladder" },
            { 1101, "sewergrate" },
            { 1102, "dungeonfloor" },
            { 1103, "lever" },
            { 1104, "door" },
            { 1105, "nameddoor" },
            { 1106, "stairs" },
            { 1107, "mailbox" },
            { 1108, "depotbox" },
            { 1109, "dustbin" },
            { 1110, "stonepile" },
            { 1111, "sign" },
            { 1112, "book" },
        };
        std::map<int, std::pair<QString, QString>> filled;
        for (const auto &[id, name] : names) {
            const QByteArray title = QByteArray("lenshelp_") + name + "_title";
            const QByteArray text = QByteArray("lenshelp_") + name + "_text";
            filled.emplace(id, std::make_pair(qtTrId(title.constData()), qtTrId(text.constData())));
        }
        return filled;
    }();
    return table;
}

constexpr int EnableAction = 191;
constexpr int ShowAction = 192;
constexpr int HideAction = 193;

} // namespace lenshelpstate

bool TNotMouseMoveEventFilter::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::MouseTrackingChange:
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
    case lenshelpstate::EnableAction:
        enableLenshelp();
        break;
    case lenshelpstate::ShowAction:
        if (const auto *pShow = dynamic_cast<const input::TGameActionShowLenshelp *>(pGameAction.get()))
            showTopic(pShow->getValue().topic, pShow->getValue().screenRectangle);
        break;
    case lenshelpstate::HideAction:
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
    setEnabled(lenshelpstate::modeActive);
    setVisible(lenshelpstate::modeActive);
    lenshelpstate::items().insert(this);
}

TLenshelpQuickItem::~TLenshelpQuickItem()
{
    lenshelpstate::items().erase(this);
}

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
