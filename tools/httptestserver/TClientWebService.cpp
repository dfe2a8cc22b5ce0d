/*
 * Answers requests as a scripted client web service, building JSON replies from data held in
 * members. The service path and the hints path each get a responder on m_Server. For the service
 * path, the "type" string in the request's JSON body picks the reply. Stored data is read when a
 * request is answered, so a setter call shows up in later replies without registering again.
 */
#include "httptestserver/TClientWebService.h"

#include <QJsonDocument>

namespace httptest {

namespace {

const QString ServicePath = QStringLiteral("/clientservices");

} // namespace

TClientWebService::TClientWebService()
{
    // Both lambdas capture this, so the object must stay at the same address for as long as
    // m_Server may call them.
    m_Server.setResponder(ServicePath, [this](const TRecordedRequest &request) { return answer(request); });
    m_Server.setResponder(QStringLiteral("/hints"),
        [this](const TRecordedRequest &) { return TScriptedReply::json(QJsonDocument(m_Hints)); });
}

void TClientWebService::setLiveInformation(
    int playersOnline, int twitchStreams, int twitchViewers, int youTubeStreams, int youTubeViewers)
{
    m_LiveInformation = { { "playersonline", playersOnline }, { "twitchstreams", twitchStreams },
        { "twitchviewer", twitchViewers }, { "gamingyoutubestreams", youTubeStreams },
        { "gamingyoutubeviewer", youTubeViewers } };
}

void TClientWebService::setBoostedRaces(int creatureRace, int bossRace)
{
    m_BoostedRaces = { { "creatureraceid", creatureRace }, { "bossraceid", bossRace } };
}

void TClientWebService::setNews(std::uint32_t maxEditDate, const QList<TNewsItem> &news)
{
    m_MaxEditDate = maxEditDate;
    m_News = news;
}

void TClientWebService::failNextRequests(const QList<TScriptedReply> &replies)
{
    // Scripted replies come before the responder, each used once.
    m_Server.setReplies(ServicePath, replies);
}

TScriptedReply TClientWebService::badJson()
{
    // The text stops inside the open gamenews array, so parsing fails even though the content type
    // says JSON.
    return TScriptedReply::bytes("{\"maxeditdate\": 3, \"gamenews\": [", "application/json");
}

TScriptedReply TClientWebService::serviceError(int errorCode, const QString &message)
{
    return TScriptedReply::json(
        QJsonDocument(QJsonObject { { "errorCode", errorCode }, { "errorMessage", message } }));
}

QList<QJsonObject> TClientWebService::requestsOfType(const QString &type) const
{
    QList<QJsonObject> bodies;
    for (const TRecordedRequest &request : m_Server.requests()) {
        // A body that isn't a JSON object parses to an empty one, so it has no type and raises no
        // error here.
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (body.value("type").toString() == type)
            bodies.append(body);
    }
    return bodies;
}

TScriptedReply TClientWebService::answer(const TRecordedRequest &request) const
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString type = body.value("type").toString();
    if (type == "news")
        return TScriptedReply::json(
            QJsonDocument(newsReply(body.value("offset").toInt(), body.value("count").toInt())));
    if (type == "eventschedule")
        return TScriptedReply::json(
            QJsonDocument(QJsonObject { { "eventlist", taggedEvents() }, { "errorCode", 0 } }));
    if (type == "cacheinfo" || type == "boostedcreature") {
        QJsonObject reply = type == "cacheinfo" ? m_LiveInformation : m_BoostedRaces;
        // If a source is set, its value replaces the stored player count for this reply only,
        // since reply is a copy.
        if (type == "cacheinfo" && m_PlayersOnlineSource)
            reply.insert("playersonline", m_PlayersOnlineSource());
        reply.insert("errorCode", 0);
        return TScriptedReply::json(QJsonDocument(reply));
    }
    // An unrecognised type still gets a success reply, with errorCode 0 and no data.
    return TScriptedReply::json(QJsonDocument(QJsonObject { { "errorCode", 0 } }));
}

QJsonObject TClientWebService::newsReply(int offset, int count) const
{
    QJsonObject counts;
    QJsonArray news;
    for (const TNewsItem &item : m_News) {
        // Counting comes before the window check, so categorycounts covers the whole news list,
        // not just the items returned.
        counts.insert(item.category, counts.value(item.category).toInt() + 1);
        // The window goes by the item's own index, not its list position, and excludes the end:
        // offset 10 and count 5 return indexes 10 to 14. A request without a count reads as 0 and
        // gets no items.
        if (static_cast<std::int64_t>(item.index) < offset ||
            static_cast<std::int64_t>(item.index) >= offset + count)
            continue;
        news.append(QJsonObject { { "id", static_cast<qint64>(item.id) },
            { "index", static_cast<qint64>(item.index) }, { "category", item.category },
            { "type", item.type }, { "headline", QString(item.headline + m_TextTag) },
            { "message", QString(item.message + m_TextTag) },
            { "publishdate", static_cast<qint64>(item.publishDate) }, { "campaignid", item.campaignId } });
    }
    return QJsonObject { { "maxeditdate", static_cast<qint64>(m_MaxEditDate) }, { "idOfNewestReadEntry", 0 },
        { "isreturner", false }, { "showrewardnews", false }, { "categorycounts", counts },
        { "gamenews", news }, { "errorCode", 0 } };
}

QJsonArray TClientWebService::taggedEvents() const
{
    QJsonArray events;
    for (const QJsonValue &value : m_Events) {
        // The tag goes onto a copy, so repeated requests don't pile up tags in m_Events. An event
        // lacking a name or description gains one holding just the tag.
        QJsonObject event = value.toObject();
        for (const char *text : { "name", "description" })
            event.insert(
                QLatin1String(text), QString(event.value(QLatin1String(text)).toString() + m_TextTag));
        events.append(event);
    }
    return events;
}

} // namespace httptest
