#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {

// What the lens-help popup shows and where: its caption, its text and the
// rectangle of the thing it explains, in scene coordinates.
class TLenshelpController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool lenshelpVisible READ lenshelpVisible NOTIFY lenshelpVisibleChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY contentChanged)
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)

public:
    TLenshelpController(QQmlEngine *pEngine, QQuickItem *pPopupParent);
    ~TLenshelpController() override;

    bool lenshelpVisible() const { return m_LenshelpVisible; }
    QString caption() const { return m_Caption; }
    QString content() const { return m_Content; }
    QRectF triggerRect() const { return m_TriggerRect; }

    // Makes the popup once, under the popup parent; false when it cannot be made.
    bool ensurePopup();
    // Hidden, emptied and its item deleted later; made again when next needed.
    void releasePopup();
    QQuickItem *popup() const { return m_pPopup; }

    void show(const QString &caption, const QString &content, const QRectF &triggerRect);
    void hide();
    // Beside the trigger where it fits, inside the popup parent.
    void positionPopup();

signals:
    void lenshelpVisibleChanged();
    void contentChanged();

private:
    void setVisible(bool visible);

    QQmlEngine *m_pEngine;
    QPointer<QQuickItem> m_pPopup;
    QPointer<QQuickItem> m_pPopupParent;
    bool m_LenshelpVisible = false;
    QString m_Caption;
    QString m_Content;
    QRectF m_TriggerRect;
};

} // namespace dravo::gamewindow

namespace dravo::qmlcomponents {

// Where a popup of the size goes beside the trigger, inside the area: right,
// left, above or below it, the first place where it fits whole.
QPointF lenshelpPopupPosition(const QRectF &area, const QSizeF &popupSize, QRectF trigger);
bool rectLiesInside(const QRectF &area, const QRectF &rect);

} // namespace dravo::qmlcomponents
