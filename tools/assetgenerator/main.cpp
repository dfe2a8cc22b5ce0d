#include "TAssetGenerator.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

// Writes a complete synthetic asset tree for running the client without the
// game's own files: the tests' colour-coded set, with --worlds the world
// object table's appearances beside it, with --readable all of them as
// pictures a person can read.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments();
    arguments.removeFirst();
    const bool damaged = arguments.removeAll(QStringLiteral("--damaged")) > 0;
    using dravo::assetgenerator::EAssetSet;
    EAssetSet set = EAssetSet::Tests;
    if (arguments.removeAll(QStringLiteral("--worlds")) > 0)
        set = EAssetSet::TestsWithWorlds;
    if (arguments.removeAll(QStringLiteral("--readable")) > 0)
        set = EAssetSet::Readable;
    // Anything else that looks like an option is refused rather than taken for
    // the base directory: "--help" would otherwise become a directory of assets.
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: assetgenerator [--damaged] [--worlds | --readable] <base directory>\n");
        return 2;
    }
    try {
        dravo::assetgenerator::TAssetGenerator(arguments.first()).writeCompleteAssets(damaged, set);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "assetgenerator: %s\n", e.what());
        return 1;
    }
    return 0;
}
