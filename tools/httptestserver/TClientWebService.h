#pragma once

#include "httptestserver/THttpTestServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <utility>

namespace httptest {

// The stand-in of the client web service's news and event schedule: it
// answers news queries with the entries at the asked positions of every
// category and the counts, records the reported views, serves the event
// list, the live numbers, the boosted races and the start screen's hints
// document, and can be told to fail the next requests.
class TClientWebService {
public:
    struct TNewsItem {
        std::uint32_t id = 0;
        std::uint32_t index = 0;
        QString category;
        QString type = QStringLiteral("REGULAR");
        QString headline;
        QString message;
        std::int64_t publishDate = 0;
        std::int32_t campaignId = 0;
    };

    TClientWebService();

    bool start() { return m_Server.start(); }
    QUrl url() const { return m_Server.url(QStringLiteral("/clientservices")); }
    THttpTestServer &server() { return m_Server; }

    void setNews(std::uint32_t maxEditDate, const QList<TNewsItem> &news);
    void setEvents(const QJsonArray &events) { m_Events = events; }
    // The players online and the streams; zero until set.
    void setLiveInformation(
        int playersOnline, int twitchStreams, int twitchViewers, int youTubeStreams, int youTubeViewers);
    // Asked at each answer, the players online replace the number given above.
    void setPlayersOnlineSource(std::function<int()> source) { m_PlayersOnlineSource = std::move(source); }
    // The boosted creature's and boss's races; none until set.
    void setBoostedRaces(int creatureRace, int bossRace);
    // The hints document served at hintsUrl(); an empty array until set.
    void setHints(const QJsonArray &hints) { m_Hints = hints; }
    QUrl hintsUrl() const { return m_Server.url(QStringLiteral("/hints")); }
    // Every headline, message, event name and description the service
    // answers with ends in the tag; empty, the default: none.
    void setTextTag(const QString &tag) { m_TextTag = tag; }
    // The next requests get these answers, one each, before the service answers again.
    void failNextRequests(const QList<TScriptedReply> &replies);
    static TScriptedReply badJson();
    static TScriptedReply serviceError(int errorCode, const QString &message);

    // The request bodies of the given "type", in arrival order.
    QList<QJsonObject> requestsOfType(const QString &type) const;

private:
    TScriptedReply answer(const TRecordedRequest &request) const;
    QJsonObject newsReply(int offset, int count) const;
    QJsonArray taggedEvents() const;

    THttpTestServer m_Server;
    std::uint32_t m_MaxEditDate = 0;
    QList<TNewsItem> m_News;
    QJsonArray m_Events;
    QJsonObject m_LiveInformation;
    std::function<int()> m_PlayersOnlineSource;
    QJsonObject m_BoostedRaces;
    QJsonArray m_Hints;
    QString m_TextTag;
};

} // namespace httptest
