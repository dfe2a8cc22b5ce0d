/*
 * Shows both sides of a player trade to QML as lists of slot objects and takes the player's
 * answers back through invokable methods. The controller owns the slots of each side in a vector
 * of smart pointers, while ownOffer() and counterOffer() hand out raw pointers to them. Each side
 * has its own change signal, which also covers the name shown with it, so one side can refresh
 * without the other. Looking and the context menu come as a pair of invokables for the two sides,
 * with one private method behind each that takes the side as an argument.
 */
#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "trade/storage/TPlayerTradeStorage.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::trade {

// One object slot of a side of a player trade, as QML shows it.
class TPlayerTradeObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint slotID READ slotID NOTIFY itemChanged)
    Q_PROPERTY(uint appearanceID READ appearanceID NOTIFY itemChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY itemChanged)
    Q_PROPERTY(uint objectUpgradeTier READ objectUpgradeTier NOTIFY itemChanged)
    Q_PROPERTY(uint liquidType READ liquidType NOTIFY itemChanged)
    Q_PROPERTY(uint hookDirection READ hookDirection NOTIFY itemChanged)

public:
    // Plain values, so QML can read a slot without going back to the trade storage.
    struct TSlot {
        std::int32_t slotID = 0;
        std::uint16_t appearanceID = 0;
        std::uint8_t objectCount = 1;
        std::uint8_t objectUpgradeTier = 0;
        std::uint32_t liquidType = 0;
        std::uint32_t hookDirection = 0;
    };

    explicit TPlayerTradeObject(const TSlot &slot);

    // The stored ID is signed but QML reads a uint, so a negative ID such as -1 would arrive as
    // 4294967295.
    uint slotID() const { return static_cast<uint>(m_Slot.slotID); }
    uint appearanceID() const { return m_Slot.appearanceID; }
    uint objectCount() const { return m_Slot.objectCount; }
    uint objectUpgradeTier() const { return m_Slot.objectUpgradeTier; }
    uint liquidType() const { return m_Slot.liquidType; }
    uint hookDirection() const { return m_Slot.hookDirection; }

signals:
    void itemChanged();

private:
    // There is no setter: another object in the same slot needs a new TPlayerTradeObject.
    TSlot m_Slot;
};

// The player trade sidebar widget: the player's own offer and the partner's
// counter-offer with both names; accepts, rejects and looks at or inspects
// an offered object.
class TPlayerTradeController : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString ownName READ ownName NOTIFY ownOfferChanged)
    Q_PROPERTY(QString tradePartnerName READ tradePartnerName NOTIFY counterOfferChanged)
    Q_PROPERTY(QList<QObject *> ownOffer READ ownOffer NOTIFY ownOfferChanged)
    Q_PROPERTY(QList<QObject *> counterOffer READ counterOffer NOTIFY counterOfferChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/playertrade.qml";

    TPlayerTradeController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TPlayerTradeController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    QString ownName() const;
    QString tradePartnerName() const;
    QList<QObject *> ownOffer() const { return listOf(m_OwnOffer); }
    QList<QObject *> counterOffer() const { return listOf(m_CounterOffer); }

    Q_INVOKABLE void rejectTrade();
    Q_INVOKABLE void acceptTrade();
    Q_INVOKABLE void lookOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void lookCounterOfferTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuCounterOfferTradeSide(int SlotIndex);

signals:
    void ownOfferChanged();
    void counterOfferChanged();

public slots:
    // Empty, like onWidgetOptionsChanged below, as this widget has no options to keep.
    void saveWidgetOptions() override { }
    void onOwnOfferChanged();
    void onCounterOfferChanged();
    void onCloseClicked() override;
    void onRequestClose() override;

protected slots:
    void onWidgetOptionsChanged() override { }

private:
    // QML may still read a slot while its side is being rebuilt.
    struct TDeleteLater {
        // deleteLater() leaves the deletion to the event loop, so a pointer that QML got from
        // listOf outlives the call that drops it from the vector.
        void operator()(TPlayerTradeObject *pObject) const { pObject->deleteLater(); }
    };
    using TSide = std::vector<std::unique_ptr<TPlayerTradeObject, TDeleteLater>>;

    // The returned list owns nothing. Its pointers belong to the side, so it must be fetched again
    // after the side was rebuilt.
    static QList<QObject *> listOf(const TSide &side);
    static void rebuild(TSide &side, const TPlayerTradeStorage::TOffer &objects);
    std::size_t objectCount(EPlayerTradeSide side) const;
    void look(int slotIndex, EPlayerTradeSide side);
    void showContextMenu(int slotIndex, EPlayerTradeSide side);

    TSide m_OwnOffer;
    TSide m_CounterOffer;
};

} // namespace dravo::trade
