#include "gameservertestserver/TGameserverTestServer.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "gameworldserver/StorePictureService.h"
#include "httptestserver/TClientWebService.h"
#include "httptestserver/TStoreImageService.h"
#include "loginservicetestserver/TDemonstration.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <memory>

// Hosts a scripted world on 127.0.0.1 for manual runs and the screenshot
// script, so that the client can enter a world without an account on a real
// one: the village by default, the tests' meadow or a world file of one's
// own. Prints the RSA modulus that the client's configuration must name
// (NETWORK/gameserverPublicKeyModulus), with --login-service the addresses
// of the login service, the client web service and its hints document on
// the next three lines, then serves until killed.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption protectedPort(QStringLiteral("port"),
        QStringLiteral("The world's protected port (default 7172)."), QStringLiteral("port"),
        QStringLiteral("7172"));
    const QCommandLineOption unprotectedPort(QStringLiteral("unprotected-port"),
        QStringLiteral("The world's unprotected port (default: any free one)."), QStringLiteral("port"),
        QStringLiteral("0"));
    const QCommandLineOption enterAtLogin(QStringLiteral("enter-at-login"),
        QStringLiteral("Send the world at the login, without waiting for the client to ask for it."));
    const QCommandLineOption worldFile(QStringLiteral("world"),
        QStringLiteral("The world: \"village\" (the default), \"meadow\" or the path of a world file."),
        QStringLiteral("world"), QStringLiteral("village"));
    const QCommandLineOption loginService(QStringLiteral("login-service"),
        QStringLiteral("Serve the demonstration account's login service, with its survey, and the client "
                       "web service beside the world; their addresses and the hints' follow the modulus."));
    parser.addOptions({ protectedPort, unprotectedPort, enterAtLogin, worldFile, loginService });
    parser.process(application);

    using dravo::testserver::TGameserverTestServer;
    using dravo::testserver::TScriptedWorld;
    TGameserverTestServer server;
    // Login challenge: timestamp 0x0d0c0b0a, random number 0x2a.
    server.setChallenge(QByteArray::fromHex("1f0a0b0c0d2a"));
    const QString chosen = parser.value(worldFile);
    const QString path = chosen == QLatin1String("village") ? TScriptedWorld::villageFile()
        : chosen == QLatin1String("meadow")                 ? TScriptedWorld::meadowFile()
                                                            : chosen;
    std::unique_ptr<TScriptedWorld> pWorld;
    try {
        pWorld = std::make_unique<TScriptedWorld>(path);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "gameworldserver: %s\n", error.what());
        return 1;
    }
    TScriptedWorld &world = *pWorld;
    world.setEnterWorldAtLogin(parser.isSet(enterAtLogin));
    // The README's account plays Mira Stonehand with premium time, and
    // Tobin Ashwell; its character on Borvik is told why he cannot enter.
    // Mira leads a party with Tomas.
    world.setPlayerPremium(true, static_cast<quint32>(logintest::demonstration::premiumUntil()));
    world.setPlayerLevel(logintest::demonstration::Level);
    world.refuseCharacter(QLatin1String(logintest::demonstration::ClosedWorldCharacter),
        logintest::demonstration::closedWorldRefusal());
    world.formParty();
    // A second of food and regeneration every second, as a world keeps time.
    world.setRegenerationInterval(1000);
    // A fight keeps the character from logging out for a minute after its last blow.
    world.setFightLock(60 * 1000);
    using logintest::TLoginServiceTestServer;
    const TLoginServiceTestServer::TAccount account =
        logintest::demonstration::account(static_cast<int>(parser.value(protectedPort).toUInt()));
    world.setAccountCharacters(account.characters, account.worlds);
    world.attach(server);
    httptest::TStoreImageService storeImages;
    if (storeImages.start()) {
        dravo::gameworld::serveStorePictures(storeImages);
        world.setStoreImageBaseUrl(storeImages.baseUrl().toString());
    }
    if (!server.start(static_cast<quint16>(parser.value(protectedPort).toUInt()),
            static_cast<quint16>(parser.value(unprotectedPort).toUInt()))) {
        std::fprintf(stderr,
            "gameworldserver: cannot listen on 127.0.0.1, port %u: another program holds it\n",
            parser.value(protectedPort).toUInt());
        return 1;
    }
    // The login service lists the characters as the world has them at each
    // login, so that the list shows the outfit and level they played with.
    logintest::TLoginServiceTestServer service;
    httptest::TClientWebService web;
    if (parser.isSet(loginService)) {
        TLoginServiceTestServer::TAccount serviceAccount = account;
        serviceAccount.survey = logintest::demonstration::survey();
        service.setAccount(serviceAccount);
        service.setCharacterSource([&world] { return world.accountCharacters(); });
        logintest::demonstration::serveNewsAndEvents(web, [&world] { return world.playersOnline(); });
        if (!service.start() || !web.start()) {
            std::fprintf(stderr, "gameworldserver: cannot listen on 127.0.0.1 for the login service\n");
            return 1;
        }
    }
    std::printf("%s\n", server.publicModulus().toHex().constData());
    if (parser.isSet(loginService)) {
        std::printf("%s\n%s\n%s\n", qPrintable(service.url().toString()), qPrintable(web.url().toString()),
            qPrintable(web.hintsUrl().toString()));
    }
    std::fflush(stdout);
    return QCoreApplication::exec();
}
