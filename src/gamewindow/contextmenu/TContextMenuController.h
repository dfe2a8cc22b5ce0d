#pragma once

#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"
#include "inputhandling/mouse/MouseContext.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::gamewindow {

class IEventFilterModes;
class TContextMenuEntryItem;

// The client's one context menu: a QML menu inside a mouse shield over the
// game window. Builders fill the entries (from game actions, for a text input,
// or one by one) and request the show; the menu opens on the next turn of the
// event loop at the mouse cursor and closes on any click, an entry or Escape.
class TContextMenuController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> entries READ entries NOTIFY entriesChanged)

public:
    // The game-action types a left click with a modifier runs at the clicked
    // place: the control scheme's mouse mapping answers it.
    using TModifierActionTypes = std::function<input::TGameActionTypes(
        input::EMouseContext contextKind, Qt::KeyboardModifier modifier)>;

    // Made once; becomes the process-wide instance. Its items are made as it
    // first shows, which the start screen does not wait for; a menu whose QML
    // cannot be made is logged and never shows.
    TContextMenuController(QQmlEngine *pEngine, QQuickItem *pPlacementItem,
        std::shared_ptr<IEventFilterModes> pEventFilterModes);
    ~TContextMenuController() override;

    // The process-wide menu; null while there is none.
    static TContextMenuController *instance();

    QList<QObject *> entries() const;
    const std::vector<TContextMenuEntryItem *> &entryItems() const { return m_Entries; }
    bool isEnabled() const { return m_Enabled; }
    // Null until the menu first shows.
    QQuickItem *menuItem() const { return m_pMenuItem; }
    QQuickItem *mouseShieldItem() const { return m_pMouseShieldItem; }

    void clearEntries();
    TContextMenuEntryItem *addEntry(const QString &text, const QString &shortcutString = QString());
    void addSeparator();
    void requestShow();

    void showContextMenuForGameActions(const input::TGameActionList &gameActions,
        input::EMouseContext contextKind, const TModifierActionTypes &modifierActionTypes);
    // The action types a left click with each held key runs, as the player's
    // mouse mapping says; the menu names them beside its entries.
    static TModifierActionTypes leftClickActionTypes(
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper);
    void setEntriesFromGameActions(const input::TGameActionList &gameActions,
        const input::TGameActionTypes &shiftTypes, const input::TGameActionTypes &ctrlTypes,
        const input::TGameActionTypes &altTypes);

    Q_INVOKABLE void showContextMenuForTextInputQmlItem(QObject *pTextInput);

signals:
    void entriesChanged();
    void contextMenuClosed();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void onRequestClose();
    void onAsyncShow();
    void onCalculatePosition();
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void createItems();
    void addTextInputEntries(QObject *pTextInput);

    QQmlEngine *m_pEngine;
    QQuickItem *m_pPlacementItem;
    std::shared_ptr<IEventFilterModes> m_pEventFilterModes;
    QPointer<QQuickItem> m_pMouseShieldItem;
    QPointer<QQuickItem> m_pMenuItem;
    std::vector<TContextMenuEntryItem *> m_Entries;
    bool m_ItemsMade = false;
    bool m_Enabled = true;
    QTimer m_ShowTimer;
    QMetaObject::Connection m_WidthConnection;
    QMetaObject::Connection m_HeightConnection;
};

} // namespace dravo::gamewindow
