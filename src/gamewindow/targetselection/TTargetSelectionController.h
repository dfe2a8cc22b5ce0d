#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace dravo::gamewindow {

class TTargetSelectionEventFilter;

// Lets the player point at the target of an action chosen before (use with,
// a loot container, an object for an action button). When the selection
// ends, with or without a target, a type-80 action tells the dialogs that
// waited for it.
class TTargetSelectionController : public QObject {
    Q_OBJECT

public:
    // targetClassName: the class of the items a release can select.
    explicit TTargetSelectionController(QQuickItem *pGameWindowItem,
        const QString &targetClassName = QStringLiteral("dravo::qmlcomponents::TTargetSelectionQuickItem"));
    ~TTargetSelectionController() override;

    void startTargetSelection();
    bool isSelecting() const { return m_Selecting; }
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
    bool m_Selecting = false;
};

} // namespace dravo::gamewindow
