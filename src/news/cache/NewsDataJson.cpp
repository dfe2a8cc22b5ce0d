/*
 * Turns news data into JSON and back, with one set of key names for both directions. Reading is
 * lenient: a missing or mistyped value counts as 0, false or an empty text, numbers are clamped to
 * the range of their field, and long texts are cut. Only the last entries of a long list are read,
 * while writing puts out every entry it is given.
 */
#include "news/cache/NewsDataJson.h"

#include "news/storage/TNewsData.h"
#include "news/storage/TNewsEntry.h"
#include "shared/textformatting/RichText.h"
#include "shared/textformatting/ShortenedText.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace dravo::news {
namespace {

// Reading and writing share these names. If one changes, files written before read as if that
// value were absent; for the id that means the entry is skipped.
const QString MaxEditDateKey = QStringLiteral("maxeditdate");
const QString IdOfNewestReadEntryKey = QStringLiteral("idOfNewestReadEntry");
const QString IsReturnerKey = QStringLiteral("isreturner");
const QString ShowRewardNewsKey = QStringLiteral("showrewardnews");
const QString LastUpdateTimestampKey = QStringLiteral("lastupdatetimestamp");
const QString CategoryCountsKey = QStringLiteral("categorycounts");
const QString GameNewsKey = QStringLiteral("gamenews");
const QString IdKey = QStringLiteral("id");
const QString IndexKey = QStringLiteral("index");
const QString CategoryKey = QStringLiteral("category");
const QString TypeKey = QStringLiteral("type");
const QString HeadlineKey = QStringLiteral("headline");
const QString MessageKey = QStringLiteral("message");
const QString PublishDateKey = QStringLiteral("publishdate");
const QString CampaignIdKey = QStringLiteral("campaignid");

// Numbers of the file and the wire are bounded to their field's range.
template<typename T>
T boundedNumber(const QJsonValue &value)
{
    // A missing or non-numeric value gives 0 here and is then bounded like any other.
    const double number = value.toDouble(0.0);
    // The negated comparison is also true for NaN, which would otherwise reach the cast. For an
    // unsigned T the lowest value is 0, so -5 becomes 0.
    if (!(number > std::numeric_limits<T>::lowest()))
        return std::numeric_limits<T>::lowest();
    // Casting a double outside the range of T is undefined, so the limit is returned first: for
    // std::uint32_t, 5000000000 gives 4294967295. A 64-bit maximum rounds up when converted to
    // double; the test still catches that value because it includes equality.
    if (!(number < static_cast<double>(std::numeric_limits<T>::max())))
        return std::numeric_limits<T>::max();
    // The cast drops the fraction, so 12.9 becomes 12.
    return static_cast<T>(number);
}

// No more of a text is kept than the client reads of its markup.
QString boundedMarkup(const QString &markup)
{
    return markup.left(shared::shortenedLength(markup, shared::RichTextLimits::MaxReadLength));
}

std::shared_ptr<TNewsEntry> parseEntry(const QJsonObject &object)
{
    TNewsEntry::TFields fields;
    fields.campaignId = boundedNumber<std::int32_t>(object.value(CampaignIdKey));
    // The date is in seconds since 1970, UTC; a missing one becomes the start of 1970.
    fields.displayFrom =
        QDateTime::fromSecsSinceEpoch(boundedNumber<std::int32_t>(object.value(PublishDateKey)), Qt::UTC);
    fields.text = boundedMarkup(object.value(MessageKey).toString());
    fields.headline = boundedMarkup(object.value(HeadlineKey).toString());
    fields.type = newsTypeFromString(object.value(TypeKey).toString());
    fields.category = newsCategoryFromString(object.value(CategoryKey).toString());
    fields.index = boundedNumber<std::uint32_t>(object.value(IndexKey));
    fields.id = boundedNumber<TNewsEntryID>(object.value(IdKey));
    return std::make_shared<TNewsEntry>(std::move(fields));
}

// Matches the 32-bit range in which parseEntry reads the date: a time after January 2038 is
// written as 2147483647 and does not wrap to a negative number.
std::int32_t secondsAsInt32(const QDateTime &time)
{
    return static_cast<std::int32_t>(std::clamp<qint64>(time.toSecsSinceEpoch(),
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::shared_ptr<TNewsData> parseNewsData(const QJsonDocument &document)
{
    auto pData = std::make_shared<TNewsData>();
    // A document that holds no object gives an empty one, so the result is news data without
    // entries, not a failure.
    const QJsonObject object = document.object();
    pData->maxEditDate = boundedNumber<std::uint32_t>(object.value(MaxEditDateKey));
    pData->idOfNewestReadEntry = boundedNumber<std::uint32_t>(object.value(IdOfNewestReadEntryKey));
    pData->isReturner = object.value(IsReturnerKey).toBool();
    pData->showRewardNews = object.value(ShowRewardNewsKey).toBool();
    pData->lastUpdateTimestamp = boundedNumber<std::int32_t>(object.value(LastUpdateTimestampKey));

    const QJsonObject counts = object.value(CategoryCountsKey).toObject();
    // Counts below zero are stored as 0, so -3 gives 0.
    for (auto count = counts.begin(); count != counts.end(); ++count) {
        // The first key that names a category wins, also a name that is none.
        pData->categoryCounts.emplace(newsCategoryFromString(count.key()),
            std::max<std::int32_t>(0, boundedNumber<std::int32_t>(count.value())));
    }

    const QJsonArray news = object.value(GameNewsKey).toArray();
    // With 250 entries first is 50, and those at 50 to 249 are read; with 120 the difference is
    // negative and first is 0.
    const int first = std::max(0, news.size() - MaximumNewsEntriesOfADocument);
    pData->entries.reserve(static_cast<std::size_t>(news.size() - first));
    for (int index = first; index < news.size(); ++index) {
        const QJsonObject entry = news.at(index).toObject();
        // An element that is not an object turns into an empty one, has no id and is skipped too,
        // so fewer entries may result than were reserved.
        if (entry.contains(IdKey))
            pData->entries.push_back(parseEntry(entry));
    }
    return pData;
}

QJsonDocument newsDataToJson(const TNewsData &data)
{
    QJsonObject counts;
    for (const auto &[category, count] : data.categoryCounts)
        counts.insert(newsCategoryToString(category), count);

    QJsonArray news;
    // The pointers must not be null. All entries are written, even beyond the number parseNewsData
    // reads back.
    for (const auto &pEntry : data.entries) {
        news.append(QJsonObject {
            { IdKey, static_cast<qint64>(pEntry->id()) },
            { IndexKey, static_cast<qint64>(pEntry->index()) },
            { CategoryKey, newsCategoryToString(pEntry->category()) },
            { TypeKey, newsTypeToString(pEntry->type()) },
            { HeadlineKey, pEntry->headline() },
            { MessageKey, pEntry->text() },
            { PublishDateKey, secondsAsInt32(pEntry->displayFrom()) },
            { CampaignIdKey, pEntry->campaignId() },
        });
    }

    // QJsonValue has no constructor for unsigned numbers; widening to qint64 picks one without
    // ambiguity and holds every 32-bit value.
    return QJsonDocument(QJsonObject {
        { CategoryCountsKey, counts },
        { GameNewsKey, news },
        { MaxEditDateKey, static_cast<qint64>(data.maxEditDate) },
        { IdOfNewestReadEntryKey, static_cast<qint64>(data.idOfNewestReadEntry) },
        { IsReturnerKey, data.isReturner },
        { ShowRewardNewsKey, data.showRewardNews },
        { LastUpdateTimestampKey, static_cast<qint64>(data.lastUpdateTimestamp) },
    });
}

} // namespace dravo::news
