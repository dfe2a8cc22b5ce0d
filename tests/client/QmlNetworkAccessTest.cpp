/*
 * Checks that a QML engine given the network access factory loads from the program's own resources
 * and local files, and from the network only below a picture service that has been set. Views are
 * made from small QML texts pointing at a local HTTP server, whose list of requested paths shows
 * what really went out, while captured warnings show what was refused. The address rule is also
 * tested directly, without an engine.
 */
#include "client/application/TLocalResourcesNetworkAccessFactory.h"
#include "httptestserver/THttpTestServer.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/TestText.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using dravo::client::TLocalResourcesNetworkAccessFactory;

// A view that asks for a file of the server: the QML around "%1", the file's address.
struct TFetchingView {
    // Describes the view in failure messages and supplies the test's name.
    const char *form;
    const char *qml;
};

// Different ways by which QML comes to load a file: an image element, rich text that is declared
// or detected, and a script request. Each must be stopped by the same factory.
const TFetchingView FetchingViews[] = {
    { "a picture", "Image { source: \"%1\" }" },
    { "a picture in a rich text", "Text { textFormat: Text.RichText; text: \"<img src='%1'>\" }" },
    { "a picture in an automatic text", "Text { text: \"<b>x</b><img src='%1'>\" }" },
    { "a file read by script",
        "Item { Component.onCompleted: { var request = new XMLHttpRequest(); "
        "request.open(\"GET\", \"%1\"); request.send(); } }" },
};

void PrintTo(const TFetchingView &view, std::ostream *pOut)
{
    *pOut << view.form;
}

class QmlNetworkAccessTest : public testing::TestWithParam<TFetchingView> {
protected:
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs against a
    // server that did not start.
    void SetUp() override { ASSERT_TRUE(m_Server.start()); }

    // Makes the view in an engine, with the factory or without.
    std::unique_ptr<QObject> show(QQmlEngine &engine, const QString &path)
    {
        QQmlComponent component(&engine);
        const QString qml = QStringLiteral("import QtQuick 2.15\n") +
            QString::fromLatin1(GetParam().qml).arg(m_Server.url(path).toString());
        // The text is given an address among the program's resources, so the engine treats it like
        // one of the client's own documents.
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/qml/View.qml")));
        // The caller owns the created object, which may outlive the component but not the engine;
        // the tests therefore declare the engine first.
        std::unique_ptr<QObject> pView(component.create());
        EXPECT_NE(pView, nullptr) << component.errorString().toStdString();
        return pView;
    }

    httptest::THttpTestServer m_Server;
};

TEST_P(QmlNetworkAccessTest, TheEngineFetchesNothingFromAHostAndSaysSo)
{
    // Without the factory the view reaches the server.
    QQmlEngine open;
    // The counter-check: if this view could not reach the server, the missing request further down
    // would prove nothing.
    const std::unique_ptr<QObject> pBefore = show(open, QStringLiteral("/before"));
    EXPECT_EVENTUALLY(m_Server.requestedPaths().contains(QStringLiteral("/before")));

    // The engine does not take ownership of the factory, so it is declared first and destroyed
    // last.
    TLocalResourcesNetworkAccessFactory factory;
    // Capturing starts before the guarded view exists, so its warning cannot be missed.
    TLogCapture log;
    QQmlEngine guarded;
    guarded.setNetworkAccessManagerFactory(&factory);
    const std::unique_ptr<QObject> pView = show(guarded, QStringLiteral("/refused"));
    const QString refusal = QStringLiteral("The interface does not fetch %1 from the network.")
                                .arg(m_Server.url(QStringLiteral("/refused")).toString());
    EXPECT_EVENTUALLY(log.warnings().contains(refusal));
    // A request of the view that went out would arrive before this one.
    const std::unique_ptr<QObject> pAfter = show(open, QStringLiteral("/after"));
    EXPECT_EVENTUALLY(m_Server.requestedPaths().contains(QStringLiteral("/after")));
    EXPECT_FALSE(m_Server.requestedPaths().contains(QStringLiteral("/refused")));
}

INSTANTIATE_TEST_SUITE_P(Views, QmlNetworkAccessTest, testing::ValuesIn(FetchingViews),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

// The store's featured pictures come through the engine from the service the
// store names; every other address of the network stays refused.
TEST(QmlNetworkAccessPolicyTest, PicturesBelowThePictureServiceAreFetchedAndNothingBesideThem)
{
    httptest::THttpTestServer server;
    ASSERT_TRUE(server.start());
    TLocalResourcesNetworkAccessFactory factory;
    QQmlEngine engine;
    engine.setNetworkAccessManagerFactory(&factory);
    // Makes an image of the server's file in the guarded engine. The caller must keep the result
    // for as long as the request should run.
    const auto show = [&engine, &server](const QString &path) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick 2.15\nImage { source: \"%1\" }")
                              .arg(server.url(path).toString())
                              .toUtf8(),
            QUrl(QStringLiteral("qrc:/qml/View.qml")));
        return std::unique_ptr<QObject>(component.create());
    };
    TLogCapture log;
    // A refused request never goes out: it is refused before it is sent.
    const auto refused = [&log](const QString &file) {
        return !log.warnings().filter(QStringLiteral("does not fetch")).filter(file).isEmpty();
    };

    // Set after the engine has received the factory: the service can change while the engine is in
    // use.
    factory.setPictureService(server.url(QStringLiteral("/store")));
    const std::unique_ptr<QObject> pBanner = show(QStringLiteral("/store/banner.png"));
    EXPECT_EVENTUALLY(server.requestedPaths().contains(QStringLiteral("/store/banner.png")));
    // Near misses of the service's path /store: a name that merely begins with the same letters, a
    // path that leaves the folder once its dots are resolved, and one that has /store/ further
    // down. The second value is the piece sought in the warning; the last row uses /other/ because
    // banner.png is also the name of the permitted picture.
    const std::pair<const char *, const char *> beside[] = { { "/storefront.png", "storefront.png" },
        { "/store/../admin.png", "admin.png" }, { "/other/store/banner.png", "/other/" } };
    // Keeps every view alive until the end, so that no request is dropped because its image was
    // destroyed.
    std::vector<std::unique_ptr<QObject>> views;
    for (const auto &[path, file] : beside) {
        views.push_back(show(QString::fromLatin1(path)));
        // Named here: the check runs in a lambda, which cannot capture a structured binding.
        const QString refusedFile = QString::fromLatin1(file);
        EXPECT_EVENTUALLY(refused(refusedFile)) << path;
    }

    // An empty address withdraws the permission, so a path below the former service is now refused
    // like the rest.
    factory.setPictureService(QUrl());
    const std::unique_ptr<QObject> pLater = show(QStringLiteral("/store/later.png"));
    EXPECT_EVENTUALLY(refused(QStringLiteral("later.png")));
    // Compares the whole list, so a refused request that reached the server or a second fetch of
    // the banner would show up here.
    EXPECT_EQ(server.requestedPaths(), QStringList { QStringLiteral("/store/banner.png") });
}

TEST(QmlNetworkAccessPolicyTest, OnlyTheProgramsResourcesAndLocalFilesAreServed)
{
    const std::pair<const char *, bool> urls[] = { { "qrc:/qml/clientwindow.qml", true },
        { "file:///tmp/picture.png", true }, { "data:image/png;base64,AAAA", true },
        { "http://127.0.0.1:8080/a.png", false }, { "https://www.dravo.example/a.png", false },
        { "ftp://example.org/a.png", false }, { "file://server/share/a.png", false },
        { "qrc://host/a.png", false }, { "image://spell-icons-20x20/3", false } };
    for (const auto &[url, local] : urls)
        EXPECT_EQ(TLocalResourcesNetworkAccessFactory::isLocalResource(QUrl(QString::fromLatin1(url))), local)
            << url;
}

} // namespace
