#include "TDemonstration.h"
#include "TLoginServiceTestServer.h"
#include "httptestserver/TClientWebService.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

// Serves the demonstration account on 127.0.0.1 for manual runs and the
// screenshot script, and the client web service's news and events beside
// it: prints the login service's address, on a second line the client web
// service's and on a third its hints document's, then answers until killed.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption survey(
        QStringLiteral("survey"), QStringLiteral("Invite to a survey after the password is accepted."));
    parser.addOption(survey);
    parser.addPositionalArgument(QStringLiteral("code"),
        QStringLiteral("The e-mail code to ask for at the login."), QStringLiteral("[code]"));
    parser.process(application);

    using logintest::TLoginServiceTestServer;
    TLoginServiceTestServer service;
    TLoginServiceTestServer::TAccount account = logintest::demonstration::account(7172);
    if (parser.isSet(survey))
        account.survey = logintest::demonstration::survey();
    if (!parser.positionalArguments().isEmpty())
        account.eMailCode = parser.positionalArguments().constFirst();
    service.setAccount(account);
    httptest::TClientWebService web;
    // No world runs beside it to count its players: no one is online.
    logintest::demonstration::serveNewsAndEvents(web, [] { return 0; });
    if (!service.start() || !web.start()) {
        std::fprintf(stderr, "loginservicetestserver: cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::printf("%s\n%s\n%s\n", qPrintable(service.url().toString()), qPrintable(web.url().toString()),
        qPrintable(web.hintsUrl().toString()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
