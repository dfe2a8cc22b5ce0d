#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <vector>

class QQuickItem;
class QQuickWindow;

// Hears every sidebar that closes widgets for room, as it names them in the
// status line, and finds those it closed although they would have stood
// beside the widgets that stay, every one of them at the least height that
// still shows the first row of each of its scrolling areas whole (see
// leastWholeRowHeight), in the room the sidebar had as it closed them. The
// widgets that stay are weighed once the window has drawn the sidebar after
// the close, laid out as the player sees it; a closed one as it was last
// seen, before it left. A container window, which
// the player loots into and trades from, is found closed with room too where
// a widget that is none stays whose room would have held it.
class TSidebarRoomWatch : public QObject {
public:
    explicit TSidebarRoomWatch(QObject *pParent);

    // Listens to the sidebars the window shows that it does not hear yet,
    // and notes how low each of their widgets can go.
    void follow(QQuickWindow *pWindow);

    // One line a widget closed with room, "closed with room <title>: ...",
    // since the last call.
    QStringList takeFindings();

    // The sidebars' signal reaches the watch here: it has no meta-object of
    // its own to name a slot in, as QSignalSpy has none.
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    struct TClosed {
        QPointer<QQuickItem> pItem;
        QString title;
        qreal least = 0;
        bool container = false;
    };

    void onWidgetsClosed(QQuickItem *pSidebar, const QStringList &titles);
    void weigh(QQuickItem *pSidebar, qreal room, const std::vector<TClosed> &closed);

    QPointer<QQuickWindow> m_pWindow;
    // Every sidebar heard, by the index of the slot its signal reaches.
    std::vector<QPointer<QQuickItem>> m_Sidebars;
    QHash<QQuickItem *, qreal> m_LeastSeen;
    QStringList m_Findings;
};
