#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QQuickItem;

namespace dravo::gamewindow {

class IEventFilterModes;
class TTargetSelectionEventFilter;

// Lets the player point at the target of an action chosen before (use with,
// a loot container, an object for an action button). When the selection
// ends, with or without a target, a type-80 action tells the dialogs that
// waited for it.
class TTargetSelectionController : public QObject {
    Q_OBJECT

public:
    // targetClassName: the class of the items a release can select.
    // Without input modes the filter goes straight on the application.
    explicit TTargetSelectionController(QQuickItem *pGameWindowItem,
        std::shared_ptr<IEventFilterModes> pEventFilterModes = nullptr,
        const QString &targetClassName = QStringLiteral("dravo::qmlcomponents::TTargetSelectionQuickItem"));
    ~TTargetSelectionController() override;

    void startTargetSelection();
    bool isSelecting() const { return m_Selecting; }
    // The filter object; QObject's own filter function stays reachable.
    using QObject::eventFilter;
    TTargetSelectionEventFilter *eventFilter() const { return m_pFilter; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private slots:
    void onTargetSelectionFinished();

private:
    TTargetSelectionEventFilter *m_pFilter;
    QPointer<QQuickItem> m_pGameWindowItem;
    std::shared_ptr<IEventFilterModes> m_pEventFilterModes;
    bool m_Selecting = false;
};

} // namespace dravo::gamewindow
