#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"

namespace dravo::input {
class TEventFilterManager;
}

namespace dravo::gamewindow {

class TClickedOutsideEventFilter;

// A sidebar widget with text input: it takes the keyboard ("dialog") focus
// through the event-filter manager and gives it up when the player clicks
// elsewhere, when another widget or dialog takes it, or when it is hidden.
class TSidebarWidgetControllerWithFocusHandling : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY focusChanged FINAL)

public:
    TSidebarWidgetControllerWithFocusHandling(const QUrl &qmlUrl, QQuickItem *pGameWindowQuickItem,
        QQmlEngine *pEngine, std::shared_ptr<input::TEventFilterManager> pEventFilterManager);
    ~TSidebarWidgetControllerWithFocusHandling() override;

    void hideWidget() override;
    void showWidget() override;
    bool hasFocus() const { return m_HasFocus; }

signals:
    void focusChanged();
    void requestWidgetControlToTakeFocus();

public slots:
    void takeFocus();
    void releaseFocus();

private slots:
    void onClickedOutsideOfWidget();
    void onFocusTakenByEventFilterManager();

private:
    // Every release, whoever starts it, ends in onFocusTakenByEventFilterManager
    // of the widget that held the focus.
    void releaseStep();

    TClickedOutsideEventFilter *m_pClickedOutsideFilter;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    bool m_HasFocus = false;
    ::shared::TQtConnectionManager m_FocusConnections;
};

} // namespace dravo::gamewindow
