#pragma once

#include "qmlcomponents/items/TLenshelpController.h"

#include <QObject>
#include <QQuickItem>

#include <memory>

namespace dravo::input {
class IGameAction;
}

namespace dravo::qmlcomponents {

// Ends the lens-help mode on the first click, wheel turn, key press or close.
// Clicks and wheel turns are swallowed so that the click that ends the mode
// does nothing else; keys and closes go on.
class TNotMouseMoveEventFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

signals:
    void notMouseMoveEventHappend();
};

// Switches the lens-help mode on and off and fills its popup, from the
// "Lenshelp" items under the mouse and from game actions on map objects.
// One per client; the game window follows lenshelpModeChanged with its cursor.
class TLenshelpManager : public QObject {
    Q_OBJECT

public:
    // The popup is placed in the game window's "mainFrame" item.
    TLenshelpManager(QQmlEngine *pEngine, QQuickItem *pMainFrame);
    ~TLenshelpManager() override;

    static TLenshelpManager *current();
    static bool isLenshelpModeActive();

    gamewindow::TLenshelpController &controller() { return m_Controller; }

public slots:
    void enableLenshelp();
    void disableLenshelp();
    // 191 switches the mode on, 192 explains a map object, 193 hides the popup.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

signals:
    void lenshelpModeChanged(bool active);

private:
    void showTopic(int topic, const QRectF &rect);

    TNotMouseMoveEventFilter *m_pEventFilter;
    gamewindow::TLenshelpController m_Controller;
};

// A part of the interface the lens help explains: enabled and visible only
// while the mode is on; hovering it shows its caption and content.
class TLenshelpQuickItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QRectF triggerRect READ triggerRect WRITE setTriggerRect NOTIFY triggerRectChanged)

public:
    explicit TLenshelpQuickItem(QQuickItem *pParent = nullptr);
    ~TLenshelpQuickItem() override;

    QString caption() const { return m_Caption; }
    void setCaption(const QString &caption);
    QString content() const { return m_Content; }
    void setContent(const QString &content);
    QRectF triggerRect() const { return m_TriggerRect; }
    void setTriggerRect(const QRectF &rect);

signals:
    void captionChanged();
    void contentChanged();
    void triggerRectChanged();

protected:
    void hoverEnterEvent(QHoverEvent *pEvent) override;
    void hoverLeaveEvent(QHoverEvent *pEvent) override;

private:
    QString m_Caption;
    QString m_Content;
    QRectF m_TriggerRect;
};

} // namespace dravo::qmlcomponents
