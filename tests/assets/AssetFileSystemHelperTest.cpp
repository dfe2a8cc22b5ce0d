/*
 * Checks the asset file helper against real files: which directory a type maps to, how a packed
 * file stands in for a missing plain one, what the errors say, and which files are touched by
 * writing, removing and the retaining walk. The fixture roots the helper in the temporary
 * directory that its own write and path functions use. A test can therefore lay down files without
 * the helper and compare its answers with paths built separately.
 */
#include "LzmaContainer.h"
#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/memoryblob/TLZMACompressedReadOnlyMemoryBlob.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace dravo::assets;

class AssetFileSystemHelperTest : public ::testing::Test {
protected:
    AssetFileSystemHelperTest()
        : m_Helper(std::make_shared<dravo::shared::TDravoFileSystemHelper>(
              QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>()))
    {
    }

    // A failed ASSERT returns from this function only, so the calling test carries on without the
    // file. The file is flushed and closed when it goes out of scope, before the helper looks at
    // it.
    void write(const QString &directory, const QString &name, const QByteArray &bytes)
    {
        QDir(m_Base.path()).mkpath(directory);
        QFile file(QDir(m_Base.path()).filePath(directory + QLatin1Char('/') + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString path(const QString &directory, const QString &name) const
    {
        return QDir(QDir(m_Base.path()).filePath(directory)).filePath(name);
    }

    // Must stay declared before m_Helper, which is built from its path.
    QTemporaryDir m_Base;
    TAssetFileSystemHelper m_Helper;
};

TEST_F(AssetFileSystemHelperTest, SoundTypesResolveInTheSoundDirectory)
{
    for (const EAssetType type : { SOUND_CATALOG, SOUNDS, SOUND })
        EXPECT_EQ(m_Helper.getAssetFilePath(type, "rain.ogg"), path("sounds", "rain.ogg")) << type;
    // INVALID resolves like any content type. No file has been written at this point, so a missing
    // file still gets its plain path.
    for (const EAssetType type : { INVALID, SPRITESHEET, APPEARANCES, CONTENT_CATALOG, STATIC_DATA,
             STATIC_MAP_DATA, MAP, MAP_RESOURCE })
        EXPECT_EQ(m_Helper.getAssetFilePath(type, "rain.ogg"), path("assets", "rain.ogg")) << type;
}

TEST_F(AssetFileSystemHelperTest, PackedFileIsFoundWhenThePlainOneIsMissing)
{
    write("assets", "data.bin.lzma", dravo::assetgenerator::packLzmaContainer("packed content"));
    const TAsset asset(STATIC_DATA, "data.bin");
    EXPECT_EQ(m_Helper.getAssetFilePath(asset), path("assets", "data.bin.lzma"));
    const auto pBlob = m_Helper.loadAsset(asset);
    // The blob type shows that the packed route was taken, while getData already yields the
    // unpacked bytes.
    EXPECT_NE(dynamic_cast<::shared::TLZMACompressedReadOnlyMemoryBlob *>(pBlob.get()), nullptr);
    EXPECT_EQ(pBlob->getData(), QByteArray("packed content"));

    // With both files on disk the plain one wins; the differing contents show which of them was
    // read.
    write("assets", "data.bin", "plain content");
    EXPECT_EQ(m_Helper.getAssetFilePath(asset), path("assets", "data.bin"));
    EXPECT_EQ(m_Helper.loadAsset(asset)->getData(), QByteArray("plain content"));
}

TEST_F(AssetFileSystemHelperTest, FailuresNameThePlainPath)
{
    struct Row {
        const char *name;
        std::function<void()> call;
        QString message;
    };
    const Row rows[] = {
        { "load missing", [&] { m_Helper.loadAsset(TAsset(STATIC_DATA, "data.bin")); },
            "I/O error on file '" + path("assets", "data.bin") + "': File does not exist" },
        { "remove missing", [&] { m_Helper.removeAssetFile(TAsset(SOUND, "rain.ogg")); },
            "Failed to delete file " + path("assets", "rain.ogg") },
        { "name leaving the directory", [&] { m_Helper.loadAsset(TAsset(MAP, "../conf/config.ini")); },
            "Asset file name '../conf/config.ini' is not a plain file name" },
        { "absolute name", [&] { m_Helper.readAssetFile(TAsset(MAP, "/etc/passwd")); },
            "Asset file name '/etc/passwd' is not a plain file name" },
        { "remove outside", [&] { m_Helper.removeAssetFile(QStringLiteral("..")); },
            "Asset file name '..' is not a plain file name" },
    };
    // ADD_FAILURE neither throws nor returns, so a row that raises nothing is noted and the
    // remaining rows still run.
    for (const Row &row : rows) {
        try {
            row.call();
            ADD_FAILURE() << row.name;
        } catch (const std::runtime_error &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), row.message) << row.name;
        }
    }
}

TEST_F(AssetFileSystemHelperTest, WriteReadAndRemoveStayInTheContentDirectory)
{
    write("sounds", "rain.ogg", "sound");
    const TAsset asset(MAP, "map.bin");
    m_Helper.writeAssetFile(asset, "map bytes");
    EXPECT_EQ(m_Helper.readAssetFile(asset), QByteArray("map bytes"));
    // The same name now lies in both directories. A SOUND asset resolves to the sound directory
    // for lookups, yet removing it deletes the copy under assets and leaves the sound file alone.
    write("assets", "rain.ogg", "content copy");
    m_Helper.removeAssetFile(TAsset(SOUND, "rain.ogg"));
    EXPECT_FALSE(QFile::exists(path("assets", "rain.ogg")));
    EXPECT_TRUE(QFile::exists(path("sounds", "rain.ogg")));
}

TEST_F(AssetFileSystemHelperTest, RetainingWalkDeletesWhatThePredicateDrops)
{
    write("assets", "keep.lzma", "1");
    write("assets", "drop.json", "2");
    write("assets", "drop.bin", "3");
    write("sounds", "untouched.ogg", "4");
    QStringList seen;
    m_Helper.forEachLocalFileDecideWhetherItShouldBeRetained([&](const QString &name) {
        seen << name;
        return name.endsWith(QLatin1String(".lzma"));
    });
    // Sorted because the order in which the walk visits the files is not part of what is checked.
    seen.sort();
    EXPECT_EQ(seen, QStringList({ "drop.bin", "drop.json", "keep.lzma" }));
    EXPECT_EQ(QDir(path("assets", "")).entryList(QDir::Files), QStringList({ "keep.lzma" }));
    EXPECT_TRUE(QFile::exists(path("sounds", "untouched.ogg")));

    // Calling an empty std::function throws. The walk has to meet a file to call it, and keep.lzma
    // is still there.
    EXPECT_THROW(m_Helper.forEachLocalFileDecideWhetherItShouldBeRetained({}), std::bad_function_call);
}

} // namespace
