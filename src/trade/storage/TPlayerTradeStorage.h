#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace dravo::appearances {
class TObjectAppearanceInstance;
}

namespace dravo::trade {

enum EPlayerTradeSide : std::int32_t {
    PLAYER_TRADE_SIDE_OWN = 0,
    PLAYER_TRADE_SIDE_COUNTER_OFFER = 1,
};

// The two sides of a trade between players: who offers and what, in the
// server's order; an object's position is its slot index.
class TPlayerTradeStorage : public QObject {
    Q_OBJECT

public:
    using TOffer = std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>>;

    TPlayerTradeStorage() = default;

    // Empties both sides without a signal.
    virtual void clear();
    virtual const QString &getOwnName() const { return m_OwnName; }
    virtual const TOffer &getOwnOffer() const { return m_OwnOffer; }
    // A new own offer starts a new trade: the counter side is emptied too.
    virtual void setOwnOffer(const QString &name, const TOffer &objects);
    virtual const QString &getCounterOfferName() const { return m_CounterOfferName; }
    virtual const TOffer &getCounterOffer() const { return m_CounterOffer; }
    virtual void setCounterOffer(const QString &name, const TOffer &objects);

signals:
    void ownOfferChanged();
    void counterOfferChanged();

private:
    QString m_OwnName;
    QString m_CounterOfferName;
    TOffer m_OwnOffer;
    TOffer m_CounterOffer;
};

} // namespace dravo::trade
