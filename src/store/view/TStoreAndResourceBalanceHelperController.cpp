/*
 * Mirrors the balances of the current game session for QML, both as single properties and as rows
 * of a list model. Each storage signal leads to a slot that pulls the current value from the
 * session, stores it and emits a change signal. Those change signals in turn rebuild the model's
 * rows, so the properties and the rows share the same members. The slots also run once directly
 * after connecting, because the storages only signal later changes. They tolerate a missing
 * session or storage, by falling back to defaults or by keeping the last value, depending on the
 * balance.
 */
#include "store/view/TStoreAndResourceBalanceHelperController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"
#include "shared/textformatting/NumberFormatting.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "store/qml/TQmlStoreRecords.h"
#include "store/storage/TStoreStorage.h"

#include <algorithm>

namespace dravo::store {

namespace {

quint64 goldAmount(std::int64_t Amount)
{
    // Negative amounts become 0 before the cast; a plain cast would turn -1 into the largest
    // unsigned number.
    return static_cast<quint64>(std::max<std::int64_t>(0, Amount));
}

QString goldText(quint64 Amount)
{
    return dravo::shared::formatNumberWithThousandSeparators(static_cast<qint64>(Amount));
}

std::shared_ptr<::skillwheel::TSkillWheelStorage> skillWheelStorage(const game::IGameSession *pSession)
{
    // Yields null when the session, its configuration manager or the storage is absent, so callers
    // need to test only the result.
    const auto pManager = pSession ? pSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->getPart<::skillwheel::TSkillWheelStorage>() : nullptr;
}

// Stores a value that differs and tells whether it did.
template<typename T>
bool takeChanged(T &stored, T value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

} // namespace

TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject *pParent)
    : QObject(pParent)
    // Until a session tells otherwise the balance is on its way.
    , m_pStoreBalance(std::make_unique<TQmlStoreBalance>(TStoreBalance(), true))
{
    using T = TStoreAndResourceBalanceHelperController;
    // The rows are rebuilt from every change signal, so a new signal for a balance has to join
    // this list or its row goes stale. Qt calls slots in the order they were connected, so the
    // rows are current before receivers connected later hear of the change.
    for (const auto changed :
        { &T::goldBalanceChanged, &T::storeBalanceChanged, &T::preyWildcardsChanged,
            &T::preyHuntingTaskTokensChanged, &T::exaltedCurrencyBalanceChanged, &T::fragmentBalanceChanged })
        connect(this, changed, this, &T::refreshBalances);
    // Fills the rows once with the starting values, so the model is not empty before the first
    // session.
    refreshBalances();
}

// Defined here because the unique_ptr needs the complete TQmlStoreBalance to delete it, and the
// header only declares that class.
TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController() = default;

void TStoreAndResourceBalanceHelperController::connectToGameSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    // This comes before the session is replaced, so signals from the old session's storages no
    // longer reach the slots.
    m_ConnectionManager.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    // Each storage is optional; one that is absent is skipped here and handled by its slot below.
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
        m_ConnectionManager.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TStoreAndResourceBalanceHelperController::onGoldBalanceChanged));
    if (const auto pStorage = m_pGameSession->getStoreStorage()) {
        m_ConnectionManager.add(connect(pStorage.get(), &TStoreStorage::balanceChanged, this,
            &TStoreAndResourceBalanceHelperController::onStoreBalanceChanged));
        m_ConnectionManager.add(connect(pStorage.get(), &TStoreStorage::balanceUpdatingChanged, this,
            &TStoreAndResourceBalanceHelperController::onStoreBalanceChanged));
    }
    if (const auto pPrey = m_pGameSession->getPreyStorage())
        m_ConnectionManager.add(connect(pPrey.get(), &prey::TPreyStorage::preyWildcardAmountChanged, this,
            &TStoreAndResourceBalanceHelperController::onPreyWildcardsChanged));
    if (const auto pHuntingTasks = m_pGameSession->getPreyHuntingTaskStorage())
        m_ConnectionManager.add(
            connect(pHuntingTasks.get(), &prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged,
                this, &TStoreAndResourceBalanceHelperController::onPreyHuntingTaskTokensChanged));
    if (const auto pExaltation = m_pGameSession->getExaltationStorage()) {
        m_ConnectionManager.add(
            connect(pExaltation.get(), &exaltation::TExaltationStorage::exaltedCurrencyBalanceChanged, this,
                &TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged));
        // The dust limit shares the slot of the currencies, since QML gets both through one
        // signal.
        m_ConnectionManager.add(
            connect(pExaltation.get(), &exaltation::TExaltationStorage::currentDustLimitChanged, this,
                &TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged));
    }
    if (const auto pSkillWheel = skillWheelStorage(m_pGameSession.get())) {
        m_ConnectionManager.add(
            connect(pSkillWheel.get(), &::skillwheel::TSkillWheelStorage::lesserFragmentsChanged, this,
                &TStoreAndResourceBalanceHelperController::onLesserFragmentsChanged));
        m_ConnectionManager.add(
            connect(pSkillWheel.get(), &::skillwheel::TSkillWheelStorage::greaterFragmentsChanged, this,
                &TStoreAndResourceBalanceHelperController::onGreaterFragmentsChanged));
    }
    // The connections exist by now, so these calls catch up on the values the storages already
    // hold and later changes arrive by signal.
    onGoldBalanceChanged();
    onStoreBalanceChanged();
    onPreyWildcardsChanged();
    onPreyHuntingTaskTokensChanged();
    onExaltedCurrencyBalanceChanged();
    onLesserFragmentsChanged();
    onGreaterFragmentsChanged();
}

QObject *TStoreAndResourceBalanceHelperController::storeBalance() const
{
    // The pointer changes with each republished balance, and the old object is deleted later, so
    // callers should read it anew after storeBalanceChanged.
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

void TStoreAndResourceBalanceHelperController::refreshBalances()
{
    std::vector<TCurrentBalance> rows;
    // Every kind gets a row whether shown or not, so the number and order of rows stay fixed and a
    // view's row does not move.
    for (const TCurrentBalanceKind &kind : currentBalanceKinds()) {
        // The last field is true for every balance but the guild bank's gold, which follows its
        // flag: BankGoldCoin gives true, GuildBankGoldCoin with the flag false gives false.
        rows.push_back({ QString::fromLatin1(kind.type), QString::fromLatin1(kind.picture),
            balanceCaption(kind), balanceAmount(kind.balance),
            kind.balance != ECurrentBalance::GuildBankGoldCoin || m_HasGuildBankGoldBalance });
    }
    m_Balances.setElements(std::move(rows));
}

QString TStoreAndResourceBalanceHelperController::balanceCaption(const TCurrentBalanceKind &kind) const
{
    // This caption contains amounts, inventory first and bank second, so it changes with the gold
    // and is built anew on each refresh.
    if (kind.balance == ECurrentBalance::GoldCoin)
        return qtTrId("gold_balance_tooltip").arg(inventoryGoldBalanceString(), bankGoldBalanceString());
    // A kind without a caption id gets an empty caption; qtTrId is not called with null.
    return kind.captionId ? qtTrId(kind.captionId) : QString();
}

QString TStoreAndResourceBalanceHelperController::balanceAmount(ECurrentBalance balance) const
{
    // The formatter takes a signed number, hence the cast for all callers.
    const auto shortened = [](quint64 amount) {
        return dravo::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
            static_cast<qint64>(amount), false);
    };
    const TQmlStoreBalance &coins = *m_pStoreBalance;
    // The switch names every enumerator and has no default, so a compiler can warn when a new
    // balance is added without its case.
    switch (balance) {
    case ECurrentBalance::GoldCoin:
        return shortened(totalGoldBalance());
    case ECurrentBalance::BankGoldCoin:
        return shortened(m_BankGoldBalance);
    case ECurrentBalance::GuildBankGoldCoin:
        return shortened(m_GuildBankGoldBalance);
    case ECurrentBalance::DravoCoin:
    case ECurrentBalance::DravoCoinTransferable:
        // Updating is tested before validity: a balance still on its way shows the waiting text
        // rather than a dash, even when it is not valid yet.
        if (coins.isUpdating())
            return qtTrId("market_coins_updating");
        if (!coins.isValid())
            return QStringLiteral("-");
        return balance == ECurrentBalance::DravoCoin ? coins.totalBalanceString()
                                                     : coins.confirmedBalanceString();
    case ECurrentBalance::DravoCoinLong:
        // The same order of tests as above, but with a text id of its own for the store's line.
        if (coins.isUpdating())
            return qtTrId("store_balance_updating");
        return coins.isValid() ? coins.totalBalanceString() : QStringLiteral("-");
    case ECurrentBalance::PreyHuntingTaskTokens:
        return shortened(m_PreyHuntingTaskTokens);
    case ECurrentBalance::PreyWildcards:
        return shortened(m_PreyWildcards);
    case ECurrentBalance::Dust:
        // Shown as stock and limit without shortening, for example 40/100.
        return QStringLiteral("%1/%2").arg(m_ExaltedDustBalance).arg(m_ExaltedDustMaximum);
    case ECurrentBalance::Slivers:
        return shortened(m_ExaltedSliversCount);
    case ECurrentBalance::ExaltedCore:
        return shortened(m_ExaltedCoreCount);
    case ECurrentBalance::LesserFragments:
        // Fragment counts are signed, so a negative one is raised to 0 before the cast; -1 would
        // otherwise show as a huge amount.
        return shortened(static_cast<quint64>(std::max(m_LesserFragmentCount, 0)));
    case ECurrentBalance::GreaterFragments:
        return shortened(static_cast<quint64>(std::max(m_GreaterFragmentCount, 0)));
    }
    return QString();
}

bool TStoreAndResourceBalanceHelperController::canAffordWithTotalGoldBalance(int Price) const
{
    // The price is raised to at least 0 before the cast, otherwise -1 would become a price no
    // balance can meet. With 300 in the bank and 200 in the inventory, 500 is affordable and 501
    // is not.
    return totalGoldBalance() >= static_cast<quint64>(std::max(Price, 0));
}

void TStoreAndResourceBalanceHelperController::onStoreBalanceChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getStoreStorage() : nullptr;
    // Without a store storage the last balance stays published, and no signal is emitted.
    if (!pStorage)
        return;
    const TStoreBalance balance = pStorage->getBalance();
    // The updating flag alone is no news either: it reaches QML with the
    // next balance that differs.
    if (balance == m_LastStoreBalance)
        return;
    m_LastStoreBalance = balance;
    // The new object is in place before the signal, as receivers, refreshBalances among them, read
    // it at once. pOld keeps the replaced object alive throughout the emit.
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
        // Without player data the amounts fall to 0, and the signal goes out even if they were 0
        // before.
        m_BankGoldBalance = m_InventoryGoldBalance = m_GuildBankGoldBalance = 0;
        emit goldBalanceChanged();
        return;
    }
    const quint64 bank = goldAmount(pPlayerData->getBankGoldBalance());
    const quint64 inventory = goldAmount(pPlayerData->getInventoryGoldBalance());
    const quint64 guildBank = goldAmount(pPlayerData->getGuildBankGoldBalance());
    const bool hasGuildBank = pPlayerData->hasGuildBankGoldBalance();
    // All four values are compared before any is stored, so a playerDataChanged that concerns
    // something else ends here.
    if (bank == m_BankGoldBalance && inventory == m_InventoryGoldBalance &&
        guildBank == m_GuildBankGoldBalance && hasGuildBank == m_HasGuildBankGoldBalance)
        return;
    m_BankGoldBalance = bank;
    m_InventoryGoldBalance = inventory;
    m_GuildBankGoldBalance = guildBank;
    m_HasGuildBankGoldBalance = hasGuildBank;
    emit goldBalanceChanged();
}

// Without a session the count falls back to 0 and is announced.
void TStoreAndResourceBalanceHelperController::onPreyWildcardsChanged()
{
    const auto pPrey = m_pGameSession ? m_pGameSession->getPreyStorage() : nullptr;
    // takeChanged stands first so that the value is stored in either case; with the operands
    // swapped, a missing storage would skip the reset to 0.
    if (takeChanged(m_PreyWildcards, pPrey ? pPrey->getPreyWildcardAmount() : 0U) || !pPrey)
        emit preyWildcardsChanged();
}

void TStoreAndResourceBalanceHelperController::onPreyHuntingTaskTokensChanged()
{
    const auto pHuntingTasks = m_pGameSession ? m_pGameSession->getPreyHuntingTaskStorage() : nullptr;
    // Works like the wildcards: the value is stored first, and a missing storage is announced even
    // when the count was 0 already.
    if (takeChanged(
            m_PreyHuntingTaskTokens, pHuntingTasks ? pHuntingTasks->getPreyHuntingTaskTokensAmount() : 0U) ||
        !pHuntingTasks)
        emit preyHuntingTaskTokensChanged();
}

void TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged()
{
    const auto pExaltation = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
    if (!pExaltation) {
        // The row then reads 0/100, as the limit returns to its default rather than to 0.
        m_ExaltedDustBalance = m_ExaltedSliversCount = m_ExaltedCoreCount = 0;
        m_ExaltedDustMaximum = DefaultDustLimit;
        emit exaltedCurrencyBalanceChanged();
        return;
    }
    // Every value is taken, then one signal tells of all that changed.
    bool changed = takeChanged(m_ExaltedDustBalance, pExaltation->getDustBalance());
    // The call has to stand left of the ||: were changed tested first, a new dust balance would
    // short-circuit the expression and the new limit would not be stored.
    changed = takeChanged(m_ExaltedDustMaximum, pExaltation->getCurrentDustLimit()) || changed;
    changed = takeChanged(m_ExaltedSliversCount, pExaltation->getSliverBalance()) || changed;
    changed = takeChanged(m_ExaltedCoreCount, pExaltation->getExaltedCoreBalance()) || changed;
    if (changed)
        emit exaltedCurrencyBalanceChanged();
}

void TStoreAndResourceBalanceHelperController::onLesserFragmentsChanged()
{
    // Without the storage the last count stays and nothing is announced, unlike the prey counts,
    // which fall to 0.
    if (const auto pSkillWheel = skillWheelStorage(m_pGameSession.get());
        pSkillWheel && takeChanged(m_LesserFragmentCount, pSkillWheel->getLesserFragments()))
        emit fragmentBalanceChanged();
}

void TStoreAndResourceBalanceHelperController::onGreaterFragmentsChanged()
{
    // Shares its signal with the lesser fragments, so if both counts change on connecting, the
    // signal goes out twice.
    if (const auto pSkillWheel = skillWheelStorage(m_pGameSession.get());
        pSkillWheel && takeChanged(m_GreaterFragmentCount, pSkillWheel->getGreaterFragments()))
        emit fragmentBalanceChanged();
}

} // namespace dravo::store
