#include "TAssetGenerator.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

// Writes a complete synthetic asset tree for running the client without the
// game's own files: colour-coded sprites for the tests, or with --readable
// pictures a person can read.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments();
    arguments.removeFirst();
    const bool damaged = arguments.removeAll(QStringLiteral("--damaged")) > 0;
    const bool readable = arguments.removeAll(QStringLiteral("--readable")) > 0;
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: assetgenerator [--damaged] [--readable] <base directory>\n");
        return 2;
    }
    using dravo::assetgenerator::ESpriteStyle;
    try {
        dravo::assetgenerator::TAssetGenerator(arguments.first())
            .writeCompleteAssets(damaged, readable ? ESpriteStyle::Readable : ESpriteStyle::ColourCoded);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "assetgenerator: %s\n", e.what());
        return 1;
    }
    return 0;
}
