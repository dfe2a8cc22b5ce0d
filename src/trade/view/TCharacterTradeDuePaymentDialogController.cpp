/*
 * Opens the reminder of due payments and, when it is closed, stores in the client options when it
 * may appear again.
 */
#include "trade/view/TCharacterTradeDuePaymentDialogController.h"

#include "config/clientoptions/TClientOptions.h"

#include <QDateTime>
#include <QUrl>

#include <limits>
#include <stdexcept>
#include <utility>

namespace dravo::trade {

TCharacterTradeDuePaymentDialogController::TCharacterTradeDuePaymentDialogController(QQmlEngine *pEngine,
    QQuickItem *pDialogParentItem, std::shared_ptr<config::TClientOptions> pClientOptions)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
    , m_pClientOptions(std::move(pClientOptions))
{
    // Tests the member, since the parameter is empty after the move. Throwing here lets
    // onClosePressed use the pointer without a check.
    if (!m_pClientOptions)
        throw std::invalid_argument("the due-payment reminder needs the client options");
}

void TCharacterTradeDuePaymentDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/CharacterTradeDuePaymentDialog.qml")));
}

void TCharacterTradeDuePaymentDialogController::onClosePressed(bool DoNotShowAgain)
{
    // The option is compared as an unsigned 32-bit Unix time; 0 reminds at every login.
    const qint64 remindAt = DoNotShowAgain ? QDateTime::currentSecsSinceEpoch() + RemindAgainDelaySeconds : 0;
    // Times beyond 2147483647 do not fit a signed int: 2147483648 is stored as -2147483648 and
    // gets its value back when read as unsigned.
    m_pClientOptions->setIntOption(config::EClientOption::charTradePaymentRemindAgain,
        static_cast<int>(static_cast<std::uint32_t>(remindAt)));
    closeDialog();
}

} // namespace dravo::trade
