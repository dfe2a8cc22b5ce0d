#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::prey {

// The prey slots of the character and the prey wildcards it holds.
class TPreyStorage : public QObject {
    Q_OBJECT

public:
    TPreyStorage() = default;

    void setPreyWildcardAmount(std::uint32_t amount)
    {
        if (amount == m_PreyWildcardAmount)
            return;
        m_PreyWildcardAmount = amount;
        emit preyWildcardAmountChanged();
    }
    std::uint32_t getPreyWildcardAmount() const { return m_PreyWildcardAmount; }

signals:
    void preyWildcardAmountChanged();

private:
    std::uint32_t m_PreyWildcardAmount = 0;
};

} // namespace dravo::prey
