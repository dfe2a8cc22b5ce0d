#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::exaltation {

// The exaltation forge: its resources, history and results.
class TExaltationStorage : public QObject {
    Q_OBJECT

public:
    TExaltationStorage() = default;

    void setCurrentDustLimit(std::uint16_t limit)
    {
        if (limit == m_CurrentDustLimit)
            return;
        m_CurrentDustLimit = limit;
        emit currentDustLimitChanged();
    }
    std::uint16_t getCurrentDustLimit() const { return m_CurrentDustLimit; }

    void setDustBalance(std::uint16_t balance) { setCurrencyBalance(m_DustBalance, balance); }
    std::uint16_t getDustBalance() const { return m_DustBalance; }
    void setSliverBalance(std::uint16_t balance) { setCurrencyBalance(m_SliverBalance, balance); }
    std::uint16_t getSliverBalance() const { return m_SliverBalance; }
    void setExaltedCoreBalance(std::uint16_t balance) { setCurrencyBalance(m_ExaltedCoreBalance, balance); }
    std::uint16_t getExaltedCoreBalance() const { return m_ExaltedCoreBalance; }

signals:
    void currentDustLimitChanged();
    void exaltedCurrencyBalanceChanged();

private:
    void setCurrencyBalance(std::uint16_t &stored, std::uint16_t balance)
    {
        if (balance == stored)
            return;
        stored = balance;
        emit exaltedCurrencyBalanceChanged();
    }

    // The most dust a character may hold until the server tells otherwise.
    std::uint16_t m_CurrentDustLimit = 100;
    std::uint16_t m_DustBalance = 0;
    std::uint16_t m_SliverBalance = 0;
    std::uint16_t m_ExaltedCoreBalance = 0;
};

} // namespace dravo::exaltation
