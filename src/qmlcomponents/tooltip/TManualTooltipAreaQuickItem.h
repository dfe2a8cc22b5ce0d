#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace dravo::qmlcomponents {

// Shows a tooltip made from its delegate over the whole window, near the
// pointer or where positionCallback says, only when told to ("ManualTooltipArea").
class TManualTooltipAreaQuickItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool tooltipVisible READ tooltipVisible NOTIFY tooltipVisibleChanged)
    Q_PROPERTY(QQmlComponent *delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(QJSValue positionCallback READ positionCallback WRITE setPositionCallback NOTIFY
            positionCallbackChanged)
    Q_PROPERTY(bool showAbovePosition READ showAbovePosition WRITE setShowAbovePosition NOTIFY
            showAbovePositionChanged)

public:
    explicit TManualTooltipAreaQuickItem(QQuickItem *pParent = nullptr);
    ~TManualTooltipAreaQuickItem() override;

    bool tooltipVisible() const { return m_pTooltipItem != nullptr; }
    QQmlComponent *delegate() const { return m_pDelegate; }
    void setDelegate(QQmlComponent *pDelegate);
    QJSValue positionCallback() const { return m_PositionCallback; }
    void setPositionCallback(const QJSValue &callback);
    bool showAbovePosition() const { return m_ShowAbovePosition; }
    void setShowAbovePosition(bool value);
    QQuickItem *tooltipItem() const { return m_pTooltipItem; }

    Q_INVOKABLE virtual void showTooltip();
    Q_INVOKABLE virtual void hideTooltip();
    Q_INVOKABLE virtual void recalculateTooltipPosition();

signals:
    void tooltipVisibleChanged();
    void delegateChanged();
    void positionCallbackChanged();
    void showAbovePositionChanged();
    // The tooltip object exists but is not completed yet: the moment to fill it.
    void beforeTooltipShow();

protected slots:
    // Places the tooltip; true when it now covers the anchor point.
    bool calculateTooltipPositionAndReturnsIfItContainsCursor();

private slots:
    void internalHideTooltip();
    void onTooltipComponentResized();

protected:
    // Drops the tooltip item and the pointer grab; false when none was shown.
    bool removeTooltipItem();
    bool m_isMouseGrabbed = false;

private:
    QPoint anchorPoint() const;

    QQuickItem *m_pTooltipItem = nullptr;
    ::shared::TQtConnectionManager m_TooltipConnections;
    bool m_ShowAbovePosition = true;
    QPointer<QQmlComponent> m_pDelegate;
    QJSValue m_PositionCallback;
};

} // namespace dravo::qmlcomponents
