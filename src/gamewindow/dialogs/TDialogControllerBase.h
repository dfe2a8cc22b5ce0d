#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

class QQmlEngine;

namespace dravo::gamewindow {

// The base of every dialog controller. It owns the dialog's two QML items,
// the mouse shield under the dialogs' parent item and the dialog item inside
// the shield's "placeholder", makes them on demand and deletes them, and shows
// and hides them through the dialog stack, which keeps only the topmost
// dialog visible, and the dialogs a message over them is about.
class TDialogControllerBase : public QObject {
    Q_OBJECT

public:
    TDialogControllerBase(QQmlEngine *pEngine, QQuickItem *pParentItem, QObject *pParent = nullptr);
    ~TDialogControllerBase() override;

    virtual void showDialog();
    virtual void hideDialog();
    virtual void closeDialog();
    virtual void setMouseShieldVisible(bool visible);
    virtual bool isOnDialogStack() const;
    virtual void createDialog() = 0;
    virtual void destroyDialog();
    // Runs just before the dialog item becomes visible as the top of the stack.
    virtual void onBecameTopmostDialog() { }
    // A message or a short question stands over the dialog that asks it,
    // which stays in sight below it; any other dialog covers the ones below.
    virtual bool standsOverDialogBelow() const { return false; }

    // A dialog that is not modal stands beside the game instead of over it:
    // it stays off the dialog stack, takes no keyboard focus and lets the
    // mouse through around it, so that the player goes on walking and
    // clicking in the world while it shows. Set before the dialog is made.
    void setModal(bool modal) { m_Modal = modal; }

    QQuickItem *dialogItem() const { return m_pDialogItem; }
    QQuickItem *mouseShieldItem() const { return m_pMouseShield; }
    // The shield's item that holds the dialog item; null without a shield.
    QQuickItem *getPlaceholderItem() const;

    // The stack shows its topmost dialog and those still in sight below it,
    // hides the ones it covers, and stacks them on screen in its own order
    // (place counting from the bottom).
    void applyStackVisibility(bool shown, bool topmost, int place);

signals:
    void abort();
    void dialogClosed();

protected:
    void ensureMouseShield();
    void createMouseShield();
    // What a controller that makes items of its own besides the dialog needs.
    QQmlEngine *engine() const { return m_pEngine; }
    QQuickItem *parentItem() const { return m_pParentItem; }
    // The usual createDialog: the shield, then the item from `url` with this
    // controller as its "controller". Without an engine or parent item (a
    // controller used headless) nothing is made; a component that does not
    // load is logged and leaves the dialog without an item.
    void createDialogItem(const QUrl &url);

private:
    void detachItems();
    void giveTheDialogTheKeyboard();

    QQmlEngine *m_pEngine;
    QPointer<QQuickItem> m_pDialogItem;
    QPointer<QQuickItem> m_pParentItem;
    QPointer<QQuickItem> m_pMouseShield;
    bool m_MouseShieldVisible = false;
    bool m_Modal = true;
};

} // namespace dravo::gamewindow
