/*
 * Drives two action handlers through handleGameAction and checks what comes out of them: texts put
 * into a recording clipboard, actions published by signal, and addresses handed to the desktop.
 * The clipboard tests set linkCopyWarningEnabled first, then expect either a copy or a published
 * confirmation request. The website tests write a small ini file, build a handler from it and
 * collect the opened addresses in a QObject that is registered for five URL schemes. That
 * registration is global to the process, so the fixture makes it before a test and removes it
 * afterwards.
 */
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/WebsiteGameActions.h"
#include "inputhandling/clipboard/TClipboardGameActionHandler.h"
#include "inputhandling/website/TOpenWebsiteGameActionHandler.h"
#include "shared/clipboardhelper/TClipboardHelper.h"
#include "shared/clipboardhelper/TDravoClipboardHelper.h"
#include "shared/urltools/TDravoUrlTools.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace inputhandling {
namespace {

using namespace dravo::input;
using dravo::config::EClientOption;

// Takes the place of the system clipboard beneath TDravoClipboardHelper, so the helper's own code
// still runs. The texts stay in the order of the calls, duplicates included, which lets a test
// compare the whole list.
class RecordingClipboard : public ::shared::TClipboardHelper {
public:
    void setTextInClipboard(const QString &text) override { texts << text; }

    QStringList texts;
};

class ClipboardGameActionHandlerTest : public ::testing::Test {
protected:
    ClipboardGameActionHandlerTest()
    {
        // Runs after the members are built, since member initialisers come before the constructor
        // body, but before a test can hand over its first action.
        dravo::shared::initializeUrlToolsConstants();
        QObject::connect(&m_handler, &TClipboardGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction> &pAction) { m_published.push_back(pAction); });
    }

    // The clipboard, the URL tools and the options must be declared above m_handler: members are
    // initialised in declaration order and the handler's initialiser uses all three.
    std::shared_ptr<RecordingClipboard> m_pClipboard = std::make_shared<RecordingClipboard>();
    std::shared_ptr<dravo::shared::TDravoUrlTools> m_pUrlTools =
        std::make_shared<dravo::shared::TDravoUrlTools>();
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // The handler shares m_pOptions with the test. The tests set the warning option after this
    // construction, so the handler has to look at it when an action arrives.
    TClipboardGameActionHandler m_handler { std::make_shared<dravo::shared::TDravoClipboardHelper>(
                                                m_pClipboard, m_pUrlTools),
        m_pOptions, m_pUrlTools };
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

TEST_F(ClipboardGameActionHandlerTest, ALinkIsConfirmedBeforeItIsCopied)
{
    m_pOptions->setBoolOption(EClientOption::linkCopyWarningEnabled, true);
    // A text counts as a link as soon as it contains one: here the address is only the second
    // word.
    m_handler.handleGameAction(
        std::make_shared<TGameActionCopyChatEntryToClipboard>(QStringLiteral("see www.example.org")));
    EXPECT_TRUE(m_pClipboard->texts.isEmpty());
    ASSERT_EQ(m_published.size(), 1u);
    // The cast gives null for an action of another class, and the ASSERT below then ends the test
    // before getText() is called on it.
    const auto pRequest =
        std::dynamic_pointer_cast<TGameActionRequestConformationForCopyingTextToClipboard>(m_published[0]);
    ASSERT_TRUE(pRequest);
    // The request carries the full text with the leading "see", so a confirmed copy can deliver
    // what was asked for and not just the address.
    EXPECT_EQ(pRequest->getText(), QStringLiteral("see www.example.org"));
}

TEST_F(ClipboardGameActionHandlerTest, AWeightIsNoLinkAndTrustedTextIsNeverAsked)
{
    m_pOptions->setBoolOption(EClientOption::linkCopyWarningEnabled, true);
    // The warning is on, yet "12.50 oz" is copied directly: a dot between digits does not make a
    // link.
    m_handler.handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(
        dravo::input::EGameActionType::CopyTextToClipboard, QStringLiteral("12.50 oz")));
    m_handler.handleGameAction(
        std::make_shared<TGameActionCopyTrustedTextToClipboard>(QStringLiteral("a.b")));
    // The skill wheel's export copy comes as the plain class with the trusted type.
    m_handler.handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(
        dravo::input::EGameActionType::CopyTrustedTextToClipboard, QStringLiteral("c.d")));
    m_handler.handleGameAction(
        std::make_shared<TGameActionCopyCreatureNameToClipboard>(QStringLiteral("e.f")));
    // Comparing the whole list shows that each of the four texts was copied once, in the order of
    // the calls, and the empty m_published that no confirmation was asked for.
    EXPECT_EQ(m_pClipboard->texts, (QStringList { "12.50 oz", "a.b", "c.d", "e.f" }));
    EXPECT_TRUE(m_published.empty());
}

TEST_F(ClipboardGameActionHandlerTest, WithoutTheWarningEveryTextIsCopiedAtOnce)
{
    m_pOptions->setBoolOption(EClientOption::linkCopyWarningEnabled, false);
    // The same kind of address that needs a confirmation with the option on now goes straight to
    // the clipboard.
    m_handler.handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(
        dravo::input::EGameActionType::CopyTextToClipboard, QStringLiteral("www.example.org")));
    EXPECT_EQ(m_pClipboard->texts, QStringList { "www.example.org" });
    EXPECT_TRUE(m_published.empty());
}

// Receives what the desktop would open.
class UrlSink : public QObject {
    Q_OBJECT

public slots:
    // QDesktopServices calls this by its name, "open", so it has to be a slot of a Q_OBJECT class.
    // As the class is defined in a .cpp, the moc output is included at the end.
    void open(const QUrl &url) { urls << url.toString(); }

public:
    QStringList urls;
};

class OpenWebsiteGameActionHandlerTest : public ::testing::Test {
protected:
    OpenWebsiteGameActionHandlerTest()
    {
        // Schemes that should not be opened are registered as well. An address that got past the
        // handler would then show up in m_sink and fail the test, instead of starting a program on
        // the desktop.
        for (const char *scheme : { "http", "https", "file", "javascript", "mailto" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_sink, "open");
    }

    ~OpenWebsiteGameActionHandlerTest() override
    {
        // QDesktopServices refers to m_sink, which is still alive in the destructor body, so the
        // schemes are unset here. Unsetting https a second time, after the last test has done so
        // itself, does nothing.
        for (const char *scheme : { "http", "https", "file", "javascript", "mailto" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // Writes the given lines under the [URLS] group and returns a configuration that reads them.
    // Each line is key=value, ended by a newline. A further call within one test would overwrite
    // the same file.
    std::shared_ptr<dravo::config::TDravoConfig> configWith(const QString &urls)
    {
        const QString path = m_directory.filePath(QStringLiteral("config.ini"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("[URLS]\n%1").arg(urls).toUtf8());
        // Closing flushes the text to disk. QSettings opens the file by its path and could
        // otherwise find it empty.
        file.close();
        return std::make_shared<dravo::config::TDravoConfig>(
            std::make_shared<QSettings>(path, QSettings::IniFormat));
    }

    // The desktop opens addresses on the next turn of the event loop.
    QStringList opened(TOpenWebsiteGameActionHandler &handler, const std::shared_ptr<IGameAction> &pAction)
    {
        // Drops what an earlier call collected, so the returned list belongs to this action alone.
        m_sink.urls.clear();
        handler.handleGameAction(pAction);
        // Nothing may be opened inside handleGameAction itself; the address must arrive only with
        // processEvents below. EXPECT is used because ASSERT cannot return from a function that
        // has a result.
        EXPECT_TRUE(m_sink.urls.isEmpty());
        QCoreApplication::processEvents();
        return m_sink.urls;
    }

    QTemporaryDir m_directory;
    UrlSink m_sink;
};

TEST_F(OpenWebsiteGameActionHandlerTest, ConfiguredPagesOpenWithTheActionsValuesAppended)
{
    TOpenWebsiteGameActionHandler handler(
        configWith(QStringLiteral("getPremiumUrl=https://shop.example/premium/\nlimesurveyUrl=https://"
                                  "survey.example/\nfaqUrl=https://help.example/faq\n")));
    EXPECT_EQ(opened(handler, std::make_shared<TGameActionOpenGetPremiumUrl>(3)),
        QStringList { "https://shop.example/premium/3" });
    EXPECT_EQ(opened(handler, std::make_shared<TGameActionOpenSurveyUrl>(12u, QStringLiteral("abc"))),
        QStringList { "https://survey.example/12/lang-en?token=abc" });
    // The token is percent-encoded: & becomes %26, = becomes %3D and # becomes %23. Left as they
    // are, & would start a new query parameter and # would cut off the rest as a fragment.
    EXPECT_EQ(opened(handler, std::make_shared<TGameActionOpenSurveyUrl>(12u, QStringLiteral("a&b=c#d"))),
        QStringList { "https://survey.example/12/lang-en?token=a%26b%3Dc%23d" });
    EXPECT_EQ(
        opened(handler,
            std::make_shared<gameactions::TGameActionSimple>(dravo::input::EGameActionType::OpenFaqPage)),
        QStringList { "https://help.example/faq" });
    // A missing key leads to the home page, except for the maker's page.
    EXPECT_EQ(
        opened(handler,
            std::make_shared<gameactions::TGameActionSimple>(dravo::input::EGameActionType::OpenManualPage)),
        QStringList { "https://www.dravo.example/" });
    EXPECT_TRUE(opened(handler,
        std::make_shared<gameactions::TGameActionSimple>(dravo::input::EGameActionType::OpenMakerPage))
                    .isEmpty());
}

TEST_F(OpenWebsiteGameActionHandlerTest, OnlyWebAddressesAreOpened)
{
    // The scheme check also covers addresses that come from the configuration, not just those
    // carried by an action.
    TOpenWebsiteGameActionHandler handler(configWith(QStringLiteral("faqUrl=file:///etc/passwd\n")));
    EXPECT_TRUE(opened(
        handler, std::make_shared<gameactions::TGameActionSimple>(dravo::input::EGameActionType::OpenFaqPage))
                    .isEmpty());
    // The last two entries have no scheme at all and are refused like the ones with a foreign
    // scheme.
    for (const char *address : { "file:///home/user/.ssh/id_rsa", "javascript:alert(1)",
             "mailto:someone@example.org", "/etc/passwd", "" })
        EXPECT_TRUE(
            opened(handler, std::make_shared<TGameActionOpenUrl>(QString::fromLatin1(address))).isEmpty())
            << address;
    EXPECT_EQ(opened(handler,
                  std::make_shared<TGameActionOpenUrl>(QStringLiteral("http://news.example/item?id=4"))),
        QStringList { "http://news.example/item?id=4" });
}

// Without a browser (the tests' offscreen screen has none, once no handler
// stands in for it) the page is reported with its address, so that the
// player can be told where it is; a page the desktop opens is not.
TEST_F(OpenWebsiteGameActionHandlerTest, APageNoBrowserOpensIsReportedWithItsAddress)
{
    TOpenWebsiteGameActionHandler handler(
        configWith(QStringLiteral("limesurveyUrl=https://survey.example/\n")));
    // Created before the first page is opened, so it would also catch a report made for the page
    // that does open.
    QSignalSpy notOpened(&handler, &TOpenWebsiteGameActionHandler::pageNotOpened);
    const auto survey = std::make_shared<TGameActionOpenSurveyUrl>(12u, QStringLiteral("abc"));
    EXPECT_EQ(opened(handler, survey), QStringList { "https://survey.example/12/lang-en?token=abc" });
    EXPECT_EQ(notOpened.count(), 0);

    // Only https loses its handler. The same survey action now finds nobody to open it, while
    // m_sink stays empty because it is no longer called.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_TRUE(opened(handler, survey).isEmpty());
    // opened() has already run the event loop, so a report sent on the later turn is counted here.
    // The ASSERT guards the at(0) that follows.
    ASSERT_EQ(notOpened.count(), 1);
    EXPECT_EQ(
        notOpened.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://survey.example/12/lang-en?token=abc")));
}

} // namespace
} // namespace inputhandling

#include "ClipboardAndWebsiteHandlerTest.moc"
#include "input/gameactions/GameActionType.h"
