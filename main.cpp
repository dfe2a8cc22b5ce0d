#include <QCoreApplication>
#include <QDebug>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("client"));
    qInfo().noquote() << QStringLiteral("client %1: the game window is not part of this build yet.")
                             .arg(QStringLiteral(DRAVO_CLIENT_VERSION));
    return 0;
}
