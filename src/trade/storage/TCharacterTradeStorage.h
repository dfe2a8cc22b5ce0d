#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>

namespace dravo::trade {

// The kinds of data the server sends for a character's auction; each fills
// its own part of the storage.
enum class ECharacterTradeDataType : std::int32_t {
    BaseData = 0,
    HighlightItems = 1,
    StoreItems = 2,
    TextualHighlights = 3,
    Summary = 4,
};

struct TCharacterTradeSellConditionEntry {
    QString text;
    bool fulfilled = false;
};

struct TCharacterTradeCharacterData {
    QString characterName;
    // Display names, already translated.
    QString vocation;
    std::uint16_t outfitTypeId = 0;
    std::uint8_t headColor = 0;
    std::uint8_t torsoColor = 0;
    std::uint8_t legsColor = 0;
    std::uint8_t detailColor = 0;
    bool firstAddOn = false;
    bool secondAddOn = false;
    QString worldType;
    std::uint16_t level = 0;
    // Seconds since the epoch.
    std::uint32_t earliestAuctionEnd = 0;
    std::uint32_t latestAuctionEnd = 0;
    // In transferable coins.
    std::uint32_t minimumBidFloor = 0;
    QList<TCharacterTradeSellConditionEntry> sellConditions;
};

struct TCharacterTradeItem {
    std::uint16_t objectTypeId = 0;
    std::uint8_t upgradeTier = 0;
    std::int32_t amount = 0;
};

struct TCharacterTradeHighlightEntry {
    std::uint16_t highlightId = 0;
    QString text;
};

struct TCharacterTradeHighlightCategory {
    // 0 to 14; picks the category's icon.
    int category = 0;
    QString name;
    QList<TCharacterTradeHighlightEntry> entries;
};

// The latest data of each kind for the auction of the own character. Every
// setter replaces its part as a whole and then announces its kind.
class TCharacterTradeStorage : public QObject {
    Q_OBJECT

public:
    TCharacterTradeStorage() = default;

    const TCharacterTradeCharacterData &characterData() const { return m_CharacterData; }
    const QList<TCharacterTradeItem> &highlightItems() const { return m_HighlightItems; }
    const QList<TCharacterTradeItem> &storeItems() const { return m_StoreItems; }
    const QList<TCharacterTradeHighlightCategory> &textualHighlights() const { return m_TextualHighlights; }
    const QList<QString> &summaryLines() const { return m_SummaryLines; }
    std::uint16_t auctionFee() const { return m_AuctionFee; }

    void setCharacterData(const TCharacterTradeCharacterData &data);
    void setHighlightItems(const QList<TCharacterTradeItem> &items);
    void setStoreItems(const QList<TCharacterTradeItem> &items);
    void setTextualHighlights(const QList<TCharacterTradeHighlightCategory> &categories);
    void setSummary(const QList<QString> &lines, std::uint16_t fee);

signals:
    void infoUpdated(dravo::trade::ECharacterTradeDataType DataType);

private:
    TCharacterTradeCharacterData m_CharacterData;
    QList<TCharacterTradeItem> m_HighlightItems;
    QList<TCharacterTradeItem> m_StoreItems;
    QList<TCharacterTradeHighlightCategory> m_TextualHighlights;
    QList<QString> m_SummaryLines;
    std::uint16_t m_AuctionFee = 0;
};

} // namespace dravo::trade

Q_DECLARE_METATYPE(dravo::trade::ECharacterTradeDataType)
