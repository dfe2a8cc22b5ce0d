#include "client/ClientResources.h"
#include "client/application/TGameApplication.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    dravo::client::initializeClientResources();
    // The embedded web pages share the application's OpenGL contexts, which
    // must be asked for before any application object exists. Qt WebEngine
    // itself is loaded with the first page's QML import: linking it would
    // make every start wait for its libraries.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    try {
        dravo::client::TGameApplication application(argc, argv);
        dravo::qmlcomponents::registerQmlTypes();
        application.start();
        // The client closes itself by its own road; how the loop ended does not matter.
        dravo::client::TGameApplication::exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
