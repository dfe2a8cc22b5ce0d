#include "TLoginServiceTestServer.h"

#include <QCoreApplication>

#include <cstdio>

// Serves a demonstration account on 127.0.0.1 for manual runs and the
// screenshot script: prints the service's address, then answers until killed.
// An e-mail code is asked for when one is given as the only argument.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    using logintest::TLoginServiceTestServer;
    TLoginServiceTestServer service;
    TLoginServiceTestServer::TAccount account;
    account.worlds = { TLoginServiceTestServer::world(
                           1, QStringLiteral("Aurelia"), QStringLiteral("127.0.0.1"), 7172),
        TLoginServiceTestServer::world(2, QStringLiteral("Borvik"), QStringLiteral("127.0.0.1"), 7173) };
    // Mira Stonehand is the scripted village's player, at the level the village gives her.
    account.characters = { TLoginServiceTestServer::character(
                               QStringLiteral("Mira Stonehand"), 1, 8, QStringLiteral("Knight")),
        TLoginServiceTestServer::character(QStringLiteral("Tobin Ashwell"), 1, 9, QStringLiteral("Druid")),
        TLoginServiceTestServer::character(
            QStringLiteral("Quill Varesse"), 2, 112, QStringLiteral("Sorcerer")) };
    // A free account, so that the character list shows its premium advertisements.
    account.session = TLoginServiceTestServer::session(QStringLiteral("demonstration-session"), false);
    if (application.arguments().size() == 2)
        account.eMailCode = application.arguments().at(1);
    service.setAccount(account);
    if (!service.start()) {
        std::fprintf(stderr, "loginservicetestserver: cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::printf("%s\n", qPrintable(service.url().toString()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
