#pragma once

#include "news/storage/NewsTypes.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <cstdint>
#include <map>
#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::news {

class TNewsEntry;
struct TNewsData;

// What the client knows of the news: the entries it holds, how many entries
// each category has on the service, which the player has read, and the two
// account flags that select which news the service returns. Lives for the
// program's life; the cache, the uploader and the dialog share it.
class TNewsStorage : public QObject {
    Q_OBJECT

public:
    using TEntryMap = std::map<TNewsEntryID, std::shared_ptr<TNewsEntry>>;

    explicit TNewsStorage(std::shared_ptr<::shared::IClockService> pClock);
    ~TNewsStorage() override;

    // Called with the login reply's flags each time the character selection is entered.
    virtual void setReturnerFlags(bool isReturner, bool showRewardNews);
    void saveToDisk();

    // A changed count means the service's list of the category moved, so its
    // stored entries are dropped; true when any was.
    bool setCategoryCount(ENewsCategory category, std::int32_t count);
    std::int32_t getMappedValueOrZero(ENewsCategory category) const;
    // The entries of the category whose index lies in [first, first + count), in ascending id.
    QList<std::shared_ptr<TNewsEntry>> getEntriesInRange(
        ENewsCategory category, std::int32_t first, std::int32_t count) const;
    std::shared_ptr<TNewsEntry> findEntryOfType(ENewsType type) const;

    std::uint32_t maxEditDate() const { return m_MaxEditDate; }
    std::int64_t lastUpdateTimestamp() const { return m_LastUpdateTimestamp; }
    bool hasData() const { return m_HasData; }
    bool isReturner() const { return m_IsReturner; }
    bool showRewardNews() const { return m_ShowRewardNews; }
    std::uint32_t idOfNewestReadEntry() const { return m_IdOfNewestReadEntry; }
    void setIdOfNewestReadEntry(std::uint32_t id) { m_IdOfNewestReadEntry = id; }
    const TEntryMap &entries() const { return m_Entries; }
    const std::map<TNewsEntryID, QDateTime> &publishDates() const { return m_PublishDates; }
    std::uint32_t loginValue() const { return m_LoginValue; }
    void setLoginValue(std::uint32_t value) { m_LoginValue = value; }

public slots:
    // The cache may be older than what the storage holds: it is taken only
    // when it agrees with it, and everything it brings counts as read.
    void mergeNewsDataFromDisk(std::shared_ptr<dravo::news::TNewsData> pNewsData);
    // A reply of the service is authoritative.
    void mergeReceivedNewsData(std::shared_ptr<dravo::news::TNewsData> pNewsData);

signals:
    void contentsChanged();
    void startSavingNewsDataToDisk(
        std::shared_ptr<dravo::news::TNewsData> pFileContent, QDateTime CurrentDateTime);

private:
    bool takeCategoryCounts(const std::map<ENewsCategory, std::int32_t> &counts);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::uint32_t m_MaxEditDate = 0;
    std::int64_t m_LastUpdateTimestamp = 0;
    bool m_HasData = false;
    bool m_IsReturner = false;
    bool m_ShowRewardNews = false;
    std::uint32_t m_IdOfNewestReadEntry = 0;
    TEntryMap m_Entries;
    std::map<ENewsCategory, std::int32_t> m_CategoryCounts;
    std::uint32_t m_LoginValue = 0;
    std::map<TNewsEntryID, QDateTime> m_PublishDates;
};

} // namespace dravo::news
