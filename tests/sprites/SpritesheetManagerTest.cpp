/*
 * Runs generated spritesheets, intact and damaged, through the real decompressors, cache and
 * manager. A test adds compressed blobs to the manager, asks for a sheet by id, waits for the
 * decompressor's finished signal when the sheet is not ready, and asks again. Decoded pixels
 * encode sprite ids, so they can be compared with the metadata built from the same generated list.
 * The generated assets are shared by the tests, while makeManager builds a new decompressor, cache
 * and manager on each call.
 */
#include "SpritesheetImage.h"
#include "TAssetGenerator.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"
#include "sprites/spritesheet/TSpritesheetCache.h"
#include "sprites/spritesheet/TSpritesheetDecompressorSynchronous.h"
#include "sprites/spritesheet/TSpritesheetDecompressorThreadpool.h"
#include "sprites/spritesheet/TSpritesheetManager.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace dravo::sprites;
using dravo::assetgenerator::TAssetGenerator;
using dravo::assetgenerator::TGeneratedSpritesheet;

const QSize SheetSize(SpritesheetSize, SpritesheetSize);

// Critical log lines written while the object lives.
class TCriticalLog {
public:
    // Qt takes a plain function pointer as message handler, so the lambda cannot capture this
    // object and the lines go to a static list. That allows one live object at a time, since a
    // second would clear the first one's lines.
    TCriticalLog()
    {
        s_Lines.clear();
        // Until the destructor puts the previous handler back, messages below critical are dropped
        // and none reach the normal output.
        m_Previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type == QtCriticalMsg)
                    s_Lines << text;
            });
    }
    ~TCriticalLog() { qInstallMessageHandler(m_Previous); }
    const QStringList &lines() const { return s_Lines; }

private:
    static inline QStringList s_Lines;
    QtMessageHandler m_Previous;
};

// Generated assets, one blob per listed sheet, and the metadata of their ranges.
class GeneratedSpritesheets {
public:
    GeneratedSpritesheets()
        : m_Generator(m_Directory.path())
    {
        // Damaged sheets are in the generator's list as well, so their id ranges are registered
        // along with the intact ones.
        m_Generator.writeCompleteAssets(true);
        for (const TGeneratedSpritesheet &sheet : m_Generator.getSpritesheets())
            m_Metadata.addSpritesheet(
                sheet.m_CatalogName, sheet.m_FirstSpriteID, sheet.m_LastSpriteID, sheet.m_SpriteType);
    }

    QString path(const TGeneratedSpritesheet &sheet) const
    {
        return m_Generator.getContentDirectory().filePath(sheet.m_CatalogName);
    }

    TCompressedSpritesheetPointer blob(const TGeneratedSpritesheet &sheet) const
    {
        return ::shared::TFileSystemHelper().readFileAsMemoryBlob(path(sheet));
    }

    std::vector<TGeneratedSpritesheet> sheets(bool damaged) const
    {
        std::vector<TGeneratedSpritesheet> result;
        for (const TGeneratedSpritesheet &sheet : m_Generator.getSpritesheets()) {
            // An intact sheet has an empty fault. With damaged false the test is true != false,
            // which keeps it; with damaged true it is true != true, which skips it.
            if (sheet.m_Fault.isEmpty() != damaged)
                result.push_back(sheet);
        }
        return result;
    }

    const TGeneratedSpritesheet &damaged(const QString &fault) const
    {
        for (const TGeneratedSpritesheet &sheet : m_Generator.getSpritesheets()) {
            if (sheet.m_Fault == fault)
                return sheet;
        }
        // A reference has no empty value to return, so a fault name that matches no sheet ends the
        // test with an exception.
        throw std::logic_error("no such damaged sheet");
    }

    TSpritesheetsMetadataManager &metadata() { return m_Metadata; }

private:
    // Members are built in the order declared and destroyed in reverse. The directory has to come
    // first because the generator's constructor takes its path, and its files are removed only
    // after the generator is gone.
    QTemporaryDir m_Directory;
    TAssetGenerator m_Generator;
    TSpritesheetsMetadataManager m_Metadata;
};

class SpritesheetManagerTest : public ::testing::Test {
protected:
    // The fixture keeps its own pointer to the decompressor so that tests can listen to its
    // finished signal. A second call in the same test starts over with an empty cache and no
    // compressed sheets.
    void makeManager(unsigned cacheCapacity, bool synchronous = false)
    {
        if (synchronous)
            m_pDecompressor = std::make_shared<TSpritesheetDecompressorSynchronous>(SheetSize);
        else
            m_pDecompressor = std::make_shared<TSpritesheetDecompressorThreadpool>(SheetSize);
        m_pManager = std::make_shared<TSpritesheetManager>(
            m_pDecompressor, std::make_shared<TSpritesheetCache>(cacheCapacity));
    }

    // Asks for a sheet once and, when it is not ready, asks again after its decode finished.
    TSpritesheetPointer decode(const TSpritesheetID &id)
    {
        // The spy has to exist before the request, or a decode that finishes inside getSpritesheet
        // would go unnoticed.
        QSignalSpy finished(
            m_pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished);
        if (auto pImage = m_pManager->getSpritesheet(id))
            return pImage;
        // wait() returns only for a new signal. If the decode has already been reported, waiting
        // would run into the ten second timeout, so the recorded signals are looked at first.
        if (finished.isEmpty() && !finished.wait(10000))
            return {};
        return m_pManager->getSpritesheet(id);
    }

    // The spy sees only signals sent from here on, so this fits a request whose decode is still to
    // be reported. decode() also covers one that has already finished.
    void waitForDecode()
    {
        QSignalSpy finished(
            m_pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished);
        // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
        ASSERT_TRUE(finished.wait(10000));
    }

    static GeneratedSpritesheets &assets()
    {
        // Generated on first use and then shared by every test of the process, so a test must not
        // change the metadata or the files.
        static GeneratedSpritesheets generated;
        return generated;
    }

    std::shared_ptr<TSpritesheetDecompressor> m_pDecompressor;
    std::shared_ptr<TSpritesheetManager> m_pManager;
};

TEST_F(SpritesheetManagerTest, DecodedPixelsNameTheirSprites)
{
    makeManager(16);
    for (const TGeneratedSpritesheet &sheet : assets().sheets(false))
        m_pManager->addCompressedSpritesheet(sheet.m_CatalogName, assets().blob(sheet));

    for (const TGeneratedSpritesheet &sheet : assets().sheets(false)) {
        const TSpritesheetPointer pImage = decode(sheet.m_CatalogName);
        ASSERT_TRUE(pImage) << sheet.m_CatalogName.toStdString();
        EXPECT_EQ(pImage->size(), SheetSize);
        EXPECT_EQ(pImage->format(), QImage::Format_ARGB32_Premultiplied);
        // Both ends of the range belong to the sheet, hence the <= in the loop.
        for (std::uint32_t id = sheet.m_FirstSpriteID; id <= sheet.m_LastSpriteID; ++id) {
            const TSpritesheetMetadata metadata = assets().metadata().getSpritesheetMetadata(id);
            ASSERT_EQ(metadata.m_SpritesheetID, sheet.m_CatalogName);
            const QRect cell = metadata.getSpriteRect(id);
            // QRect's corners are pixels inside the cell. Checking two opposite corners and the
            // centre reveals a cell that is off by even one pixel, because the neighbouring cell
            // carries another id.
            for (const QPoint corner : { cell.topLeft(), cell.bottomRight(), cell.center() })
                ASSERT_EQ(dravo::assetgenerator::spriteIDForColor(pImage->pixel(corner)), id)
                    << sheet.m_CatalogName.toStdString() << " sprite " << id;
        }
    }
}

TEST_F(SpritesheetManagerTest, OneDecodeForTwoRequestsInOneTurn)
{
    makeManager(4);
    const TGeneratedSpritesheet sheet = assets().sheets(false).front();
    m_pManager->addCompressedSpritesheet(sheet.m_CatalogName, assets().blob(sheet));
    QSignalSpy missing(m_pManager.get(), &TSpritesheetManager::spritesheetMissing);

    EXPECT_FALSE(m_pManager->getSpritesheet(sheet.m_CatalogName));
    // No event loop runs between the two requests, so a pool result cannot be delivered in
    // between. Together they give one missing signal, whereas the single request in
    // EvictedSheetIsDecodedAgain gives none.
    EXPECT_FALSE(m_pManager->getSpritesheet(sheet.m_CatalogName));
    ASSERT_EQ(missing.count(), 1);
    EXPECT_EQ(missing.front().front().toString(), sheet.m_CatalogName);
    waitForDecode();
    EXPECT_TRUE(m_pManager->getSpritesheet(sheet.m_CatalogName));
    EXPECT_EQ(missing.count(), 1);
}

// No blob was added under this id, so there is nothing to decode or wait for, and both requests
// are reported.
TEST_F(SpritesheetManagerTest, UnknownSheetIsMissingOnEveryRequest)
{
    makeManager(4);
    QSignalSpy missing(m_pManager.get(), &TSpritesheetManager::spritesheetMissing);
    EXPECT_FALSE(m_pManager->getSpritesheet("nowhere.png.lzma"));
    EXPECT_FALSE(m_pManager->getSpritesheet("nowhere.png.lzma"));
    EXPECT_EQ(missing.count(), 2);
}

// The compressed sheet stays in memory, so a sheet the cache dropped decodes again.
TEST_F(SpritesheetManagerTest, EvictedSheetIsDecodedAgain)
{
    // With room for two sheets, decoding the third drops sheets[0], the one used longest ago.
    makeManager(2);
    const auto sheets = assets().sheets(false);
    ASSERT_GE(sheets.size(), 3U);
    for (const TGeneratedSpritesheet &sheet : sheets)
        m_pManager->addCompressedSpritesheet(sheet.m_CatalogName, assets().blob(sheet));

    // Holding this pointer keeps the first image alive after its eviction, so its address cannot
    // be reused and the later comparison of pointers proves that a new image was made.
    const TSpritesheetPointer first = decode(sheets[0].m_CatalogName);
    decode(sheets[1].m_CatalogName);
    decode(sheets[2].m_CatalogName);
    QSignalSpy missing(m_pManager.get(), &TSpritesheetManager::spritesheetMissing);
    EXPECT_FALSE(m_pManager->getSpritesheet(sheets[0].m_CatalogName));
    waitForDecode();
    const TSpritesheetPointer again = m_pManager->getSpritesheet(sheets[0].m_CatalogName);
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    // QImage's operator compares the pictures: a different object with equal content.
    EXPECT_EQ(*again, *first);
    EXPECT_EQ(missing.count(), 0);
}

TEST_F(SpritesheetManagerTest, SynchronousDecompressorAnswersAtOnce)
{
    makeManager(4, true);
    const TGeneratedSpritesheet sheet = assets().sheets(false).back();
    m_pManager->addCompressedSpritesheet(sheet.m_CatalogName, assets().blob(sheet));
    const TSpritesheetPointer pImage = m_pManager->getSpritesheet(sheet.m_CatalogName);
    ASSERT_TRUE(pImage);
    // Pixel (0, 0) lies in the first cell, so its colour has to give the sheet's first sprite id.
    EXPECT_EQ(dravo::assetgenerator::spriteIDForColor(pImage->pixel(0, 0)), sheet.m_FirstSpriteID);
}

struct DamageCase {
    const char *fault;
    // True when the log line begins with the I/O error prefix and the file's path, false when it
    // begins with the reason itself.
    bool isReadError;
    // The start of the reason in the critical log line; empty when the failure is silent (bytes that are no
    // picture).
    const char *reason;
};

class DamagedSpritesheetTest : public SpritesheetManagerTest,
                               public ::testing::WithParamInterface<DamageCase> { };

TEST_P(DamagedSpritesheetTest, BecomesMagentaAndIsReportedOnce)
{
    const DamageCase &c = GetParam();
    // Both decompressors have to behave alike. Each round makes a new manager, so the magenta
    // sheet cached in the first round cannot answer in the second.
    for (const bool synchronous : { false, true }) {
        SCOPED_TRACE(synchronous ? "synchronous" : "thread pool");
        makeManager(4, synchronous);
        const TGeneratedSpritesheet &sheet = assets().damaged(QString::fromLatin1(c.fault));
        m_pManager->addCompressedSpritesheet(sheet.m_CatalogName, assets().blob(sheet));
        QSignalSpy failed(m_pManager.get(), &TSpritesheetManager::spritesheetUncompressFailed);
        // Lives for one round and is created after the blob has been read, so it holds only what
        // is logged from the request on.
        TCriticalLog log;

        const TSpritesheetPointer pImage = decode(sheet.m_CatalogName);
        ASSERT_TRUE(pImage);
        EXPECT_EQ(pImage->size(), SheetSize);
        EXPECT_EQ(pImage->pixel(0, 0), QColor(Qt::magenta).rgba());
        // The opposite corner of the 384 pixel sheet, which shows that the fill reaches beyond the
        // first cell.
        EXPECT_EQ(pImage->pixel(383, 383), QColor(Qt::magenta).rgba());
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.front().front().toString(), sheet.m_CatalogName);

        if (*c.reason == '\0') {
            EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
        } else {
            ASSERT_EQ(log.lines().size(), 1);
            const QString line = log.lines().front();
            const QString start = c.isReadError ? QStringLiteral("I/O error on file '") +
                    assets().path(sheet) + QStringLiteral("': ") + QString::fromUtf8(c.reason)
                                                : QString::fromUtf8(c.reason);
            EXPECT_TRUE(line.startsWith(start)) << line.toStdString();
            EXPECT_TRUE(line.endsWith(
                QStringLiteral(
                    "Try to delete this file and restart the client to get an uncorrupted version. \"") +
                sheet.m_CatalogName + QStringLiteral("\"")))
                << line.toStdString();
        }
        // Asking again serves the cached magenta sheet without another report.
        EXPECT_EQ(m_pManager->getSpritesheet(sheet.m_CatalogName), pImage);
        EXPECT_EQ(failed.count(), 1);
    }
}

// Reasons are compared as prefixes. "Packed size " and "Short LZMA payload: " stop before the part
// that depends on the generated file, while the dimension cases spell out their numbers.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSpritesheetTest,
    ::testing::Values(DamageCase { "bad-properties", true, "Corrupt LZMA payload." },
        DamageCase { "truncated-stream", true, "Short LZMA payload: " },
        DamageCase { "size-past-end", true, "Packed size " },
        DamageCase { "huge-declared-size", true,
            "Unpacked size 1125899906842624 is above the limit of 268435456 bytes." },
        DamageCase { "wrong-dimensions", false, "Image of 100 x 60 pixels where 384 x 384 were expected" },
        DamageCase {
            "huge-dimensions", false, "Image of 50000 x 50000 pixels where 384 x 384 were expected" },
        DamageCase { "not-an-image", false, "" }, DamageCase { "no-container", false, "" }),
    [](const ::testing::TestParamInfo<DamageCase> &info) {
        std::string name = info.param.fault;
        // GoogleTest accepts only letters, digits and underscores in these names, so
        // "bad-properties" becomes "bad_properties".
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
