#include "store/view/TStoreAndResourceBalanceHelperController.h"

#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "shared/textformatting/NumberFormatting.h"
#include "store/qml/TQmlStoreRecords.h"
#include "store/storage/TStoreStorage.h"

#include <algorithm>

namespace dravo::store {

namespace {

quint64 goldAmount(std::int64_t Amount)
{
    return static_cast<quint64>(std::max<std::int64_t>(0, Amount));
}

QString goldText(quint64 Amount)
{
    return dravo::shared::formatNumberWithThousandSeparators(static_cast<qint64>(Amount));
}

} // namespace

TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject *pParent)
    : QObject(pParent)
    // Until a session tells otherwise the balance is on its way.
    , m_pStoreBalance(std::make_unique<TQmlStoreBalance>(TStoreBalance(), true))
{
}

TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController() = default;

void TStoreAndResourceBalanceHelperController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    m_ConnectionManager.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
        m_ConnectionManager.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TStoreAndResourceBalanceHelperController::onGoldBalanceChanged));
    if (const auto pStorage = m_pGameSession->getStoreStorage()) {
        m_ConnectionManager.add(connect(pStorage.get(), &TStoreStorage::balanceChanged, this,
            &TStoreAndResourceBalanceHelperController::onStoreBalanceChanged));
        m_ConnectionManager.add(connect(pStorage.get(), &TStoreStorage::balanceUpdatingChanged, this,
            &TStoreAndResourceBalanceHelperController::onStoreBalanceChanged));
    }
    onGoldBalanceChanged();
    onStoreBalanceChanged();
}

QObject *TStoreAndResourceBalanceHelperController::storeBalance() const
{
    return m_pStoreBalance.get();
}

QString TStoreAndResourceBalanceHelperController::totalGoldBalanceString() const
{
    return goldText(totalGoldBalance());
}

QString TStoreAndResourceBalanceHelperController::bankGoldBalanceString() const
{
    return goldText(m_BankGoldBalance);
}

QString TStoreAndResourceBalanceHelperController::inventoryGoldBalanceString() const
{
    return goldText(m_InventoryGoldBalance);
}

bool TStoreAndResourceBalanceHelperController::canAffordWithTotalGoldBalance(int Price) const
{
    return totalGoldBalance() >= static_cast<quint64>(std::max(Price, 0));
}

void TStoreAndResourceBalanceHelperController::onStoreBalanceChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getStoreStorage() : nullptr;
    if (!pStorage)
        return;
    const TStoreBalance balance = pStorage->getBalance();
    // The updating flag alone is no news either: it reaches QML with the
    // next balance that differs.
    if (balance == m_LastStoreBalance)
        return;
    m_LastStoreBalance = balance;
    auto pOld = std::exchange(
        m_pStoreBalance, std::make_unique<TQmlStoreBalance>(balance, pStorage->isBalanceUpdating()));
    emit storeBalanceChanged();
    // Bindings may still read the old object in this turn of the event loop.
    pOld.release()->deleteLater();
}

void TStoreAndResourceBalanceHelperController::onGoldBalanceChanged()
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData) {
        m_BankGoldBalance = m_InventoryGoldBalance = m_GuildBankGoldBalance = 0;
        emit goldBalanceChanged();
        return;
    }
    const quint64 bank = goldAmount(pPlayerData->getBankGoldBalance());
    const quint64 inventory = goldAmount(pPlayerData->getInventoryGoldBalance());
    const quint64 guildBank = goldAmount(pPlayerData->getGuildBankGoldBalance());
    const bool hasGuildBank = pPlayerData->hasGuildBankGoldBalance();
    if (bank == m_BankGoldBalance && inventory == m_InventoryGoldBalance &&
        guildBank == m_GuildBankGoldBalance && hasGuildBank == m_HasGuildBankGoldBalance)
        return;
    m_BankGoldBalance = bank;
    m_InventoryGoldBalance = inventory;
    m_GuildBankGoldBalance = guildBank;
    m_HasGuildBankGoldBalance = hasGuildBank;
    emit goldBalanceChanged();
}

} // namespace dravo::store
