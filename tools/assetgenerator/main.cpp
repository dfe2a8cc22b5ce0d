#include "TAssetGenerator.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

// Writes a complete synthetic asset tree for running the client without the game's own files.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments();
    arguments.removeFirst();
    const bool damaged = arguments.removeAll(QStringLiteral("--damaged")) > 0;
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: assetgenerator [--damaged] <base directory>\n");
        return 2;
    }
    try {
        dravo::assetgenerator::TAssetGenerator(arguments.first()).writeCompleteAssets(damaged);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "assetgenerator: %s\n", e.what());
        return 1;
    }
    return 0;
}
