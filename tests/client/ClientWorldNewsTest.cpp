// The real client's news with the stand-in client web service: the news
// button opens the dialog on the newest news, pages through them and marks
// them read when it closes; the cache file keeps them for the next start,
// which shows them although the service then fails. The server's pointer to
// news lights the news button, or opens the news of its type at once. A
// link in the news reads as one and opens its page.
#include "ClientWorldFixture.h"
#include "httptestserver/TClientWebService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using httptest::TClientWebService;

class ClientWorldNewsTest : public clienttest::ClientWorldFixture {
protected:
    void SetUp() override
    {
        ClientWorldFixture::SetUp();
        QList<TClientWebService::TNewsItem> news;
        for (std::uint32_t i = 0; i < 12; ++i) {
            news.append({ 100 + i, i, QStringLiteral("GAME CONTENTS"), QStringLiteral("REGULAR"),
                QStringLiteral("Headline %1").arg(100 + i), QStringLiteral("<p>Body %1</p>").arg(100 + i),
                1700000000 - i * 3600, 0 });
        }
        m_web.setNews(7, news);
    }

    void openTheNews()
    {
        if (property(QStringLiteral("buttonBarButton13 visible")) != QLatin1String("true")) {
            ASSERT_EQ(
                runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
        }
        ASSERT_TRUE(
            waitUntil([this] { return property(QStringLiteral("buttonBarButton13 visible")) == "true"; }));
        ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton13 5 5")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("newsEntryList visible")) == "true"; }))
            << m_output.toStdString();
    }

    QJsonObject cache() const
    {
        QFile file(baseDirectory() + QStringLiteral("/cache/compendium.json"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }
};

TEST_F(ClientWorldNewsTest, TheDialogPagesThroughTheNewsAndTheCacheKeepsThemForTheNextStart)
{
    enterTheGameScreenInRun(true);
    ASSERT_FALSE(HasFatalFailure());
    openTheNews();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("newsPageText text")) == "1 / 2"; }))
        << property(QStringLiteral("newsPageText text")).toStdString();
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("newsHeadline100 visible")) == "true"; }))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("newsUnfoldButton100 highlighted")), QStringLiteral("true"));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click newsNextPage 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("newsPageText text")) == "2 / 2"; }));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("newsHeadline111 visible")) == "true"; }));
    EXPECT_EQ(property(QStringLiteral("newsNextPage enabled")), QStringLiteral("false"));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click newsCloseButton 5 5")), QStringLiteral("ok"));
    // Every entry that was fetched is kept, and the newest read id.
    endTheRun([this] {
        return cache().value("gamenews").toArray().size() == 12 &&
            cache().value("idOfNewestReadEntry").toInt() == 111;
    });
    ASSERT_FALSE(HasFatalFailure());
    const int sent = m_web.requestsOfType("news").size();

    // The next start takes the news from the cache; the failing service changes nothing.
    QList<httptest::TScriptedReply> failures;
    for (int i = 0; i < 20; ++i)
        failures.append(TClientWebService::serviceError(1, QStringLiteral("maintenance")));
    m_web.failNextRequests(failures);
    enterTheGameScreenInRun(false);
    ASSERT_FALSE(HasFatalFailure());
    openTheNews();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("newsHeadline100 visible")) == "true"; }))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("newsPageText text")), QStringLiteral("1 / 2"));
    EXPECT_EQ(property(QStringLiteral("newsUnfoldButton100 highlighted")), QStringLiteral("false"));
    // The counts came from the cache, fresh until the next server save.
    EXPECT_EQ(m_web.requestsOfType("news").size(), sent);
}

TEST_F(ClientWorldNewsTest, TheStartScreensCalendarShowsTheMonthsEventsFromTheService)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const qint64 noon = QDateTime(now.date(), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    m_web.setEvents(
        { QJsonObject { { "startdate", noon }, { "enddate", noon + 86400 }, { "name", "<b>Fair</b>" },
            { "description", "<i>Stalls</i> in the square" }, { "colorlight", "#40a040" },
            { "colordark", "#204020" }, { "displaypriority", 1 }, { "isseasonal", false } } });
    startClient({}, {},
        { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
            { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() } });
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("startScreenCalendarButton visible")) == "true";
    })) << m_output.toStdString();
    ASSERT_TRUE(waitUntil([this] { return m_web.requestsOfType("eventschedule").size() >= 1; }));
    // The calendar lays out the schedule it holds when it opens: the reply has
    // to be in first, which its cache file shows (written as the schedule is taken).
    ASSERT_TRUE(waitUntil([this] {
        QFile file(baseDirectory() + QStringLiteral("/cache/eventschedule.json"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("Fair");
    }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click startScreenCalendarButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("calendarGrid visible")) == "true"; }))
        << m_output.toStdString();
    const QString day = clienttest::calendarTodaysCell();
    // The title is escaped, the description is the service's markup.
    EXPECT_TRUE(waitUntil([&] {
        return property(day + QStringLiteral(" tooltip")).startsWith("<u>&lt;b&gt;Fair");
    })) << property(day + QStringLiteral(" tooltip")).toStdString();
    EXPECT_EQ(property(day + QStringLiteral(" visible")), QStringLiteral("true"));
}

TEST_F(ClientWorldNewsTest, TheServersPointerLightsTheNewsButtonOrOpensTheNewsOfItsType)
{
    QList<TClientWebService::TNewsItem> news;
    for (std::uint32_t i = 0; i < 3; ++i) {
        news.append({ 100 + i, i, QStringLiteral("GAME CONTENTS"), QStringLiteral("REGULAR"),
            QStringLiteral("Headline %1").arg(100 + i), QStringLiteral("<p>Body</p>"), 1700000000 - i * 3600,
            0 });
    }
    // Older than the rest, so only its type opens it.
    news.append({ 200, 0, QStringLiteral("USEFUL INFO"), QStringLiteral("TUTORIAL"),
        QStringLiteral("First steps"), QStringLiteral("<p>Walk with the arrow keys.</p>"), 1600000000, 0 });
    m_web.setNews(7, news);
    enterTheGameScreenInRun(true);
    ASSERT_FALSE(HasFatalFailure());

    // Regular news, only to be noticed: the folded bar lights its drop-down.
    m_world.announceGameNews(0, true);
    if (property(QStringLiteral("buttonBarButton13 visible")) != QLatin1String("true")) {
        ASSERT_TRUE(waitUntil(
            [this] { return property(QStringLiteral("buttonBarDropdownHighlight visible")) == "true"; }));
        ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
    }
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("newsButtonHighlight visible")) == "true";
    })) << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("buttonBarButton13 highlighted")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("buttonBarDropdownHighlight visible")), QStringLiteral("false"));
    const QRectF button = itemRect(QStringLiteral("newsButtonHighlight"));
    ASSERT_FALSE(button.isEmpty());
    const QImage window = grabWindow();
    ASSERT_FALSE(window.isNull());
    const QPoint border = button.topLeft().toPoint() + QPoint(0, int(button.height() / 2));
    EXPECT_EQ(QColor(window.pixel(border)), QColor(0xf0, 0xc0, 0x40));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton13 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("newsHeadline100 visible")) == "true"; }))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("newsTab3 checked")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("newsButtonHighlight visible")), QStringLiteral("false"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click newsCloseButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("newsEntryList visible")) != "true"; }));

    // The tutorial's news, to be read now: the dialog opens on its entry, the button stays dark.
    m_world.announceGameNews(1, false);
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("newsHeadline200 visible")) == "true"; }))
        << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("newsTab2 checked")), QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("newsButtonHighlight visible")), QStringLiteral("false"));
}

// A link in a news text stands out from the text in the colour links have,
// with no line through its letters, and a click on it opens its page:
// without a browser, the client tells the page's address.
TEST_F(ClientWorldNewsTest, ALinkInTheNewsReadsAsALinkAndOpensItsPage)
{
    m_web.setNews(7,
        { { 300, 0, QStringLiteral("GAME CONTENTS"), QStringLiteral("REGULAR"), QStringLiteral("Fair"),
            QStringLiteral("<p>The stalls are on the <a href=\"https://www.dravo.example/fair\">fair's "
                           "page</a>.</p>"),
            1700000000, 0 } });
    enterTheGameScreenInRun(true);
    ASSERT_FALSE(HasFatalFailure());
    openTheNews();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("newsHeadline300 visible")) == "true"; }));
    const QString body = QStringLiteral("newsBody300");
    // The player unfolds the entry, again should the page come in anew.
    QRect link;
    ASSERT_TRUE(waitUntil([&] {
        if (property(QStringLiteral("newsUnfoldButton300 text")) == QLatin1String("+"))
            runDriverCommand(QStringLiteral("click newsUnfoldButton300 5 5"));
        link = linkColouredArea(body);
        return link.width() > 20 &&
            property(body + QStringLiteral(" height")) == property(body + QStringLiteral(" implicitHeight"));
    })) << "no text of the news in the link colour";

    EXPECT_TRUE(clickOnLinkOpens(body, link, QStringLiteral("https://www.dravo.example/fair")))
        << texts(QStringLiteral("dialogPlaceholder")).toStdString();
}

} // namespace
