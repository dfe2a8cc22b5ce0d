#include "TSidebarRoomWatch.h"

#include "TDialogCheck.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// A widget whose least height lies this close to the room there was fitted.
constexpr qreal Tolerance = 1.0;

// A container window, whatever container it shows.
bool isContainerWindow(const QQuickItem *pWidget)
{
    return pWidget->objectName() == QLatin1String("containerWindow");
}

// The sidebar's controller, which names the widgets it closed for room.
QObject *controllerOf(const QQuickItem *pSidebar)
{
    return pSidebar->property("controller").value<QObject *>();
}

// The shown widgets of a sidebar's lower pane, each with its controller.
QList<QQuickItem *> widgetsIn(QQuickItem *pPane)
{
    QList<QQuickItem *> widgets;
    for (QQuickItem *pChild : pPane->childItems()) {
        if (pChild->isVisible() && pChild->property("widgetController").value<QObject *>() != nullptr)
            widgets << pChild;
    }
    return widgets;
}

} // namespace

TSidebarRoomWatch::TSidebarRoomWatch(QObject *pParent)
    : QObject(pParent)
{
}

void TSidebarRoomWatch::follow(QQuickWindow *pWindow)
{
    m_pWindow = pWindow;
    QList<QQuickItem *> panes;
    collectShownItems(pWindow->contentItem(), QStringLiteral("sidebarLowerPane"), panes);
    m_LeastSeen.clear();
    for (QQuickItem *pPane : panes) {
        for (QQuickItem *pWidget : widgetsIn(pPane))
            m_LeastSeen.insert(pWidget, leastWholeRowHeight(pWidget));
        QQuickItem *pSidebar = pPane->parentItem();
        while (pSidebar != nullptr && controllerOf(pSidebar) == nullptr)
            pSidebar = pSidebar->parentItem();
        if (pSidebar == nullptr ||
            std::find(m_Sidebars.cbegin(), m_Sidebars.cend(), pSidebar) != m_Sidebars.cend())
            continue;
        QObject *pController = controllerOf(pSidebar);
        const int signal = pController->metaObject()->indexOfSignal("widgetsClosedToMakeRoom(QStringList)");
        if (signal < 0)
            continue;
        const int slot = QObject::staticMetaObject.methodCount() + static_cast<int>(m_Sidebars.size());
        if (QMetaObject::connect(pController, signal, this, slot, Qt::DirectConnection))
            m_Sidebars.emplace_back(pSidebar);
    }
}

QStringList TSidebarRoomWatch::takeFindings()
{
    return std::exchange(m_Findings, {});
}

int TSidebarRoomWatch::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id < static_cast<int>(m_Sidebars.size()))
        onWidgetsClosed(
            m_Sidebars[static_cast<std::size_t>(id)], *static_cast<const QStringList *>(arguments[1]));
    return id - static_cast<int>(m_Sidebars.size());
}

void TSidebarRoomWatch::onWidgetsClosed(QQuickItem *pSidebar, const QStringList &titles)
{
    QQuickItem *pPane = pSidebar ? findSceneItem(pSidebar, QStringLiteral("sidebarLowerPane")) : nullptr;
    if (pPane == nullptr || m_pWindow == nullptr)
        return;
    // A container hides its window as it asks the world to close it; its
    // least height is the one last seen while it showed.
    std::vector<TClosed> closed;
    QList<QQuickItem *> candidates = pPane->childItems();
    for (const QString &title : titles) {
        const auto found = std::find_if(candidates.begin(), candidates.end(),
            [&](const QQuickItem *pItem) { return pItem->property("title").toString() == title; });
        if (found == candidates.end())
            continue;
        QQuickItem *pItem = *found;
        closed.push_back({ pItem, title,
            pItem->isVisible() ? leastWholeRowHeight(pItem) : m_LeastSeen.value(pItem, pItem->height()),
            isContainerWindow(pItem) });
        candidates.erase(found);
    }
    // The room is the one the sidebar had as it closed them, below the height
    // its panels ask for: the window may be made higher again before it is
    // drawn, as the gallery does right after it made it lower, and the room
    // then was not the sidebar's to give.
    QQuickItem *pUpper = findSceneItem(pSidebar, QStringLiteral("sidebarUpperPane"));
    if (pUpper == nullptr)
        return;
    const qreal room = pSidebar->height() - pUpper->implicitHeight();
    auto pWeighed = std::make_shared<QMetaObject::Connection>();
    *pWeighed = connect(
        m_pWindow, &QQuickWindow::frameSwapped, this,
        [this, pWeighed, pSidebar = QPointer<QQuickItem>(pSidebar), room, closed] {
            if (!disconnect(*pWeighed))
                return;
            weigh(pSidebar, room, closed);
        },
        Qt::QueuedConnection);
}

void TSidebarRoomWatch::weigh(QQuickItem *pSidebar, qreal room, const std::vector<TClosed> &closed)
{
    QQuickItem *pPane = pSidebar ? findSceneItem(pSidebar, QStringLiteral("sidebarLowerPane")) : nullptr;
    if (pPane == nullptr)
        return;
    qreal needed = 0;
    QStringList staying;
    // The staying widget that gives the most room closed, with its least
    // height, of those the sidebar closes before a container window: not a
    // window the player works from, a container or the trade.
    QString largestOther;
    qreal largestOtherLeast = 0;
    for (QQuickItem *pWidget : widgetsIn(pPane)) {
        if (std::any_of(closed.cbegin(), closed.cend(),
                [&](const TClosed &widget) { return widget.pItem == pWidget; }))
            continue;
        const qreal least = leastWholeRowHeight(pWidget);
        needed += least;
        const QString title = pWidget->property("title").toString();
        staying << QStringLiteral("%1 %2").arg(title).arg(least);
        if (!pWidget->property("closedLast").toBool() && least > largestOtherLeast) {
            largestOther = title;
            largestOtherLeast = least;
        }
    }
    for (const TClosed &widget : closed) {
        if (widget.least <= room - needed + Tolerance)
            m_Findings << QStringLiteral(
                "closed with room %1: its least height of %2 fitted into the %3 of the sidebar's %4 "
                "left beside the least heights of %5")
                              .arg(widget.title)
                              .arg(widget.least)
                              .arg(room - needed)
                              .arg(room)
                              .arg(staying.join(QStringLiteral(", ")));
        else if (widget.container && widget.least <= room - needed + largestOtherLeast + Tolerance)
            m_Findings << QStringLiteral(
                "closed with room %1: its least height of %2 fitted into the %3 of the sidebar's %4 "
                "left beside the least heights of %5 with %6 closed instead")
                              .arg(widget.title)
                              .arg(widget.least)
                              .arg(room - needed + largestOtherLeast)
                              .arg(room)
                              .arg(staying.join(QStringLiteral(", ")), largestOther);
    }
}
