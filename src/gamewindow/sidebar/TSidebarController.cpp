/*
 * Builds one sidebar from its QML item and fits the widgets of its lower pane into the height
 * there is. The QML side reports changes through the invokable methods, and m_Room gathers them
 * until onBoundsCheck takes them, has new heights and closings worked out and applies both.
 * Widgets are found through the pane's child items, and their identifier property gives their
 * order. Heights and flags travel as QML properties, so the names used here must match those in
 * the QML files.
 */
#include "gamewindow/sidebar/TSidebarController.h"

#include "gamewindow/frame/QuickItemFactory.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <stdexcept>

namespace dravo::gamewindow {

TSidebarController::TSidebarController(TSidebarID id, QQmlEngine *pEngine, QQuickItem *pPlaceholder)
    : m_pEngine(pEngine)
    , m_SidebarId(id)
{
    QQmlComponent component(
        pEngine, QUrl(QStringLiteral("qrc:/qml/sidebar.qml")), QQmlComponent::PreferSynchronous);
    if (component.isError())
        throw std::runtime_error(component.errorString().toStdString());
    // Creation is split so that parents and height are in place before completeCreate finishes the
    // bindings and runs the completion handlers.
    QObject *pObject = component.beginCreate(pEngine->rootContext());
    m_pSidebarItem = qobject_cast<QQuickItem *>(pObject);
    if (!m_pSidebarItem) {
        delete pObject;
        throw std::runtime_error("sidebar.qml is not an item");
    }
    // This parent decides the item's lifetime, the parent item below only where it is shown.
    m_pSidebarItem->setParent(this);
    m_pSidebarItem->setParentItem(pPlaceholder);
    if (pPlaceholder)
        m_pSidebarItem->setProperty("implicitHeight", pPlaceholder->height());
    component.completeCreate();
    m_pSidebarItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
    m_pUpperPane = findChildItemNamed(m_pSidebarItem, QStringLiteral("sidebarUpperPane"));
    m_pLowerPane = findChildItemNamed(m_pSidebarItem, QStringLiteral("sidebarLowerPane"));
    // The string form is needed because the slot is a QML function, known only at run time.
    connect(this, SIGNAL(checkBounds()), m_pSidebarItem, SLOT(onApplyWindowBounds()));
}

void TSidebarController::setAcceptsWidgetDrops(bool accepts)
{
    if (accepts == m_AcceptsWidgetDrops)
        return;
    m_AcceptsWidgetDrops = accepts;
    emit acceptsWidgetDropsChanged();
}

int TSidebarController::remainingHeight() const
{
    return m_pSidebarItem->property("remainingHeight").toInt();
}

namespace {

TSidebarRoom::TKey roomKey(const QObject *pItem)
{
    // The address serves purely as an identity. Taking a QObject pointer sends items and slot
    // arguments through the same base type, so one item yields the same key from each caller.
    return reinterpret_cast<TSidebarRoom::TKey>(pItem);
}

TSidebarWidgetControllerBase *widgetControllerOf(const QQuickItem *pItem)
{
    return qobject_cast<TSidebarWidgetControllerBase *>(
        pItem->property("widgetController").value<QObject *>());
}

TSidebarRoom::TWidget roomWidget(const QQuickItem &item)
{
    const auto integer = [&](const char *name) { return item.property(name).toInt(); };
    const auto flag = [&](const char *name) { return item.property(name).toBool(); };
    TSidebarRoom::TWidget widget;
    widget.key = roomKey(&item);
    widget.height = integer("currentHeight");
    widget.leastHeight = integer("minHeight");
    widget.maximized = flag("maximized");
    widget.openingHeight = integer("openingHeight");
    // No taller than the content needs: with maxHeight 300, content 200 and frame 20 the widget
    // may grow to 220, with content 400 only to 300.
    widget.grownHeight =
        std::min(integer("maxHeight"), integer("maximizedContentHeight") + integer("frameHeight"));
    widget.closedLast = flag("closedLast");
    widget.holdsNothing = flag("holdsNothing");
    widget.inUse = flag("inUse");
    return widget;
}

} // namespace

// The lower pane's children that are sidebar widgets, as the pane holds them.
std::vector<QQuickItem *> TSidebarController::widgetItems() const
{
    std::vector<QQuickItem *> widgets;
    if (!m_pLowerPane)
        return widgets;
    for (QQuickItem *pChild : m_pLowerPane->childItems()) {
        if (pChild->property("widgetController").isValid())
            widgets.push_back(pChild);
    }
    return widgets;
}

void TSidebarController::onWidgetNeedsItsPlace(QObject *pWidget)
{
    m_Room.keepInItsPlace(roomKey(pWidget));
}

void TSidebarController::onWidgetsChanged()
{
    std::vector<TSidebarRoom::TKey> standing;
    for (const QQuickItem *pItem : widgetItems())
        standing.push_back(roomKey(pItem));
    m_Room.noteStanding(standing);
}

// After a widget left, an Overflow of -120.7 announces a room of 120, while a positive one
// announces 0.
void TSidebarController::onBoundsCheck(qreal Overflow)
{
    // Taken before the signal goes out, so what listeners do in response does not mix into the
    // changes this check works with.
    const TSidebarRoom::TChanges changes = m_Room.takeChanges();
    // What closed for the widget that left comes back first, where it stood
    // and as high, as far as the room it left holds it.
    if (changes.widgetLeft)
        emit roomLeftByAWidget(m_SidebarId, std::max(0, static_cast<int>(-Overflow)));
    // Collected only now, so widgets that a listener has just put back are fitted too.
    std::vector<QQuickItem *> shown = widgetItems();
    shown.erase(std::remove_if(
                    shown.begin(), shown.end(), [](const QQuickItem *pItem) { return !pItem->isVisible(); }),
        shown.end());
    // Child order need not be row order. From here on shown and widgets match index for index,
    // which the loop that writes the heights back depends on.
    std::stable_sort(shown.begin(), shown.end(), [](const QQuickItem *pA, const QQuickItem *pB) {
        return pA->property("identifier").toInt() < pB->property("identifier").toInt();
    });
    std::vector<TSidebarRoom::TWidget> widgets;
    for (const QQuickItem *pItem : shown)
        widgets.push_back(roomWidget(*pItem));
    const TSidebarRoom::TClosing closing = m_Room.fit(widgets, Overflow, changes);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (widgets[i].height != shown[i]->property("currentHeight").toInt())
            shown[i]->setProperty("currentHeight", widgets[i].height);
    }
    closeForRoom(shown, closing);
}

void TSidebarController::closeForRoom(
    const std::vector<QQuickItem *> &shown, const TSidebarRoom::TClosing &closing)
{
    if (closing.closed.empty())
        return;
    // Valid only for keys of items in shown, hence the same list that was given to fit.
    const auto itemOf = [&](TSidebarRoom::TKey key) {
        return *std::find_if(
            shown.cbegin(), shown.cend(), [key](const QQuickItem *pItem) { return roomKey(pItem) == key; });
    };
    QStringList titles;
    // Closing one widget may destroy it or another, so the later loop works on guarded pointers
    // that turn null.
    std::vector<QPointer<TSidebarWidgetControllerBase>> closed;
    std::vector<TWidgetClosedForRoom> noted;
    for (std::size_t i = 0; i < closing.closed.size(); ++i) {
        const QQuickItem *pItem = itemOf(closing.closed[i]);
        titles << pItem->property("title").toString();
        closed.emplace_back(widgetControllerOf(pItem));
        if (closed.back())
            noted.push_back({ closed.back(), closing.heightsBefore[i] });
    }
    // Told while they still stand where they are: what closes for a widget
    // kept in its place comes back once that one has left.
    TSidebarWidgetControllerBase *pKept =
        closing.keptFor ? widgetControllerOf(itemOf(closing.keptFor)) : nullptr;
    if (pKept && !noted.empty())
        emit closingWidgetsToMakeRoom(noted, pKept);
    for (const QPointer<TSidebarWidgetControllerBase> &pWidget : closed) {
        if (pWidget)
            pWidget->onRequestClose();
    }
    emit widgetsClosedToMakeRoom(titles);
}

bool TSidebarController::returnWidgetToItsPlace(
    TSidebarWidgetControllerBase &widget, int row, int height, bool maximized)
{
    QQuickItem *pItem = widget.widgetQuickItem();
    if (!pItem || !m_pLowerPane)
        return false;
    const QList<QQuickItem *> widgets = m_pLowerPane->childItems();
    if (!widgets.contains(pItem))
        return false;
    const bool rowTaken = std::any_of(widgets.cbegin(), widgets.cend(), [&](const QQuickItem *pOther) {
        return pOther != pItem && pOther->property("identifier").toInt() == row;
    });
    // Only a row already handed out may be taken back: with the next identifier at 5, row 3 is
    // accepted if free, while row 5 is refused because it would be given out again later.
    if (row > 0 && row < m_NextWidgetIdentifier && !rowTaken)
        pItem->setProperty("identifier", row);
    if (maximized)
        QMetaObject::invokeMethod(pItem, "returnToHeight", Q_ARG(QVariant, height));
    else
        widget.minimizeWidget();
    return true;
}

bool TSidebarController::removeWidget(TSidebarWidgetControllerBase *pWidget)
{
    QQuickItem *pItem = pWidget->widgetQuickItem();
    if (!pItem || !m_pLowerPane || !m_pLowerPane->childItems().contains(pItem))
        return false;
    // Undoes the connection made in TSidebarManager::addWidgetToSidebar; left in place, the end of
    // this sidebar would still reach a widget that has moved elsewhere.
    disconnect(this, &QObject::destroyed, pWidget, &TSidebarWidgetControllerBase::onSidebarDestroyed);
    // The present height and state become the initial ones for the next placement, and are read
    // before the item leaves the pane.
    pWidget->setInitialContentHeightAndMaximized(pWidget->maximizedContentHeight(), pWidget->isMaximized());
    pWidget->clearParentSidebarId();
    pItem->setParentItem(nullptr);
    return true;
}

} // namespace dravo::gamewindow
