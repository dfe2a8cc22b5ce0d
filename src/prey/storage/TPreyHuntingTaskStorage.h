#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::prey {

// The hunting tasks of the character and the hunting-task tokens it holds.
class TPreyHuntingTaskStorage : public QObject {
    Q_OBJECT

public:
    TPreyHuntingTaskStorage() = default;

    void setPreyHuntingTaskTokensAmount(std::uint32_t amount)
    {
        if (amount == m_PreyHuntingTaskTokensAmount)
            return;
        m_PreyHuntingTaskTokensAmount = amount;
        emit preyHuntingTaskTokensAmountChanged();
    }
    std::uint32_t getPreyHuntingTaskTokensAmount() const { return m_PreyHuntingTaskTokensAmount; }

signals:
    void preyHuntingTaskTokensAmountChanged();

private:
    std::uint32_t m_PreyHuntingTaskTokensAmount = 0;
};

} // namespace dravo::prey
