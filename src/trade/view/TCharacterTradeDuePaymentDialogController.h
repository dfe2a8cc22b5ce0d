#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "trade/view/TDuePaymentModel.h"

#include <QAbstractItemModel>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::trade {

// Reminds the player, after a login, of character-trade payments that are
// due. The player may put the reminder off for a day.
class TCharacterTradeDuePaymentDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *duePayments READ duePayments CONSTANT)

public:
    static constexpr qint64 RemindAgainDelaySeconds = 24 * 60 * 60;

    TCharacterTradeDuePaymentDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        std::shared_ptr<config::TClientOptions> pClientOptions);

    void createDialog() override;

    QAbstractItemModel *duePayments() { return &m_DuePayments; }
    TDuePaymentModel &duePaymentModel() { return m_DuePayments; }

public slots:
    // `DoNotShowAgain` puts the reminder off for a day; otherwise it comes
    // again with the next login.
    void onClosePressed(bool DoNotShowAgain);

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TDuePaymentModel m_DuePayments;
};

} // namespace dravo::trade
