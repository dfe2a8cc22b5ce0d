/*
 * Declares one object that holds the balances for QML and copies them from the game session, so
 * that QML needs no access to the storages themselves. connectToGameSession sets the source, the
 * private slots pull values into the members, and the change signals make both QML and the row
 * model catch up. Properties that change together share a signal. The getters read only these
 * members, so they also work before the first session and return the defaults given here.
 */
#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"
#include "store/values/StoreRecords.h"
#include "store/view/TCurrentBalancesModel.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace dravo::game {
// A declaration is enough, because the header only holds the session through a shared_ptr.
class IGameSession;
} // namespace dravo::game

namespace dravo::store {

class TQmlStoreBalance;

// The player's coins, gold, prey wildcards and hunting-task tokens, forge
// currencies and skill-wheel fragments for every dialog's QML, kept across
// sessions until the next one refreshes them. QML is told only of real changes, and
// the store balance is republished as a new object, never changed in place.
class TStoreAndResourceBalanceHelperController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *storeBalance READ storeBalance NOTIFY storeBalanceChanged)
    Q_PROPERTY(quint64 totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(quint64 bankGoldBalance READ bankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(quint64 inventoryGoldBalance READ inventoryGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(quint64 guildBankGoldBalance READ guildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ totalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ bankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ inventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(bool hasGuildBankGoldBalance READ hasGuildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(int preyWildcards READ preyWildcards NOTIFY preyWildcardsChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ preyHuntingTaskTokens NOTIFY preyHuntingTaskTokensChanged)
    Q_PROPERTY(int exaltedDustBalance READ exaltedDustBalance NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedDustMaximum READ exaltedDustMaximum NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedSliversCount READ exaltedSliversCount NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedCoreCount READ exaltedCoreCount NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int lesserFragmentCount READ lesserFragmentCount NOTIFY fragmentBalanceChanged)
    Q_PROPERTY(int greaterFragmentCount READ greaterFragmentCount NOTIFY fragmentBalanceChanged)
    // Every balance as a balance view shows it, one row each.
    Q_PROPERTY(QObject *balances READ balances CONSTANT)

public:
    explicit TStoreAndResourceBalanceHelperController(QObject *pParent = nullptr);
    // Must stay out of line, since TQmlStoreBalance is incomplete in this header and the
    // unique_ptr member could not delete it here.
    ~TStoreAndResourceBalanceHelperController() override;

    // Drops the previous session's connections; a null session keeps the
    // last values.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    // Never null: the constructor creates a first object, and each later one replaces it directly.
    QObject *storeBalance() const;
    // Bank and inventory only; the guild bank's gold is left out, so 300 in the bank, 200 in the
    // inventory and 1000 in the guild bank give 500.
    quint64 totalGoldBalance() const { return m_BankGoldBalance + m_InventoryGoldBalance; }
    quint64 bankGoldBalance() const { return m_BankGoldBalance; }
    quint64 inventoryGoldBalance() const { return m_InventoryGoldBalance; }
    quint64 guildBankGoldBalance() const { return m_GuildBankGoldBalance; }
    QString totalGoldBalanceString() const;
    QString bankGoldBalanceString() const;
    QString inventoryGoldBalanceString() const;
    bool hasGuildBankGoldBalance() const { return m_HasGuildBankGoldBalance; }
    int preyWildcards() const { return static_cast<int>(m_PreyWildcards); }
    int preyHuntingTaskTokens() const { return static_cast<int>(m_PreyHuntingTaskTokens); }
    // The 16-bit forge values widen to int without loss.
    int exaltedDustBalance() const { return m_ExaltedDustBalance; }
    int exaltedDustMaximum() const { return m_ExaltedDustMaximum; }
    int exaltedSliversCount() const { return m_ExaltedSliversCount; }
    int exaltedCoreCount() const { return m_ExaltedCoreCount; }
    int lesserFragmentCount() const { return m_LesserFragmentCount; }
    int greaterFragmentCount() const { return m_GreaterFragmentCount; }

    // Points to a member, so the address stays the same for the controller's lifetime, which is
    // why the property can be CONSTANT while the rows change. The caller must not delete it.
    TCurrentBalancesModel *balances() { return &m_Balances; }
    // The guild bank pays for nothing; a negative price costs nothing.
    Q_INVOKABLE bool canAffordWithTotalGoldBalance(int Price) const;

signals:
    // Covers all gold amounts, their texts and the guild bank flag. Like the other change signals,
    // it also triggers refreshBalances.
    void goldBalanceChanged();
    void storeBalanceChanged();
    void preyWildcardsChanged();
    void preyHuntingTaskTokensChanged();
    void exaltedCurrencyBalanceChanged();
    void fragmentBalanceChanged();

private slots:
    // The slots take no arguments and read from the session, so the same slot serves a storage
    // signal and the first pull after connecting.
    void onStoreBalanceChanged();
    void onGoldBalanceChanged();
    void onPreyWildcardsChanged();
    void onPreyHuntingTaskTokensChanged();
    void onExaltedCurrencyBalanceChanged();
    void onLesserFragmentsChanged();
    void onGreaterFragmentsChanged();

private:
    // Applies before the first session and whenever the exaltation storage is absent.
    static constexpr std::uint16_t DefaultDustLimit = 100;

    // The rows of the balances anew; the model announces those that differ.
    void refreshBalances();
    // Reads members only, so a slot has to store its values before it emits the signal that
    // rebuilds the rows.
    QString balanceAmount(ECurrentBalance balance) const;
    QString balanceCaption(const TCurrentBalanceKind &kind) const;

    // Shared ownership: the session stays alive at least until the next connectToGameSession
    // replaces it.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_ConnectionManager;
    std::unique_ptr<TQmlStoreBalance> m_pStoreBalance;
    // Kept beside the published object to recognise a balance that has not changed; both have to
    // be updated together.
    TStoreBalance m_LastStoreBalance;
    // The gold members are unsigned because negative amounts are raised to 0 before they are
    // stored.
    quint64 m_BankGoldBalance = 0;
    quint64 m_InventoryGoldBalance = 0;
    quint64 m_GuildBankGoldBalance = 0;
    bool m_HasGuildBankGoldBalance = false;
    std::uint32_t m_PreyWildcards = 0;
    std::uint32_t m_PreyHuntingTaskTokens = 0;
    std::uint16_t m_ExaltedDustBalance = 0;
    std::uint16_t m_ExaltedDustMaximum = DefaultDustLimit;
    std::uint16_t m_ExaltedSliversCount = 0;
    std::uint16_t m_ExaltedCoreCount = 0;
    // Signed, unlike the other counts, so the row texts limit them to 0 while the properties pass
    // them on as they are.
    std::int32_t m_LesserFragmentCount = 0;
    std::int32_t m_GreaterFragmentCount = 0;
    // Held by value and filled only through refreshBalances, which replaces all rows at once.
    TCurrentBalancesModel m_Balances;
};

} // namespace dravo::store
