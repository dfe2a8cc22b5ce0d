#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <QString>

namespace dravo::authentication {

// Welcomes a player who comes back after a long break to the reward waiting
// for them.
class TReturnerRewardDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)

public:
    TReturnerRewardDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem);

    void createDialog() override;
    QString dialogText() const;

public slots:
    void onContinueClicked();
};

} // namespace dravo::authentication
