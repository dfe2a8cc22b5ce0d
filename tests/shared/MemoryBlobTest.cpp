/*
 * Checks the blobs that hand out the bytes of a file, either as they are or unpacked from an LZMA
 * container, and the helper that chooses between the two by file name. Each fixture test writes
 * its files into its own temporary directory and compares errors as complete messages. A missing
 * file is reported at construction, but the content is read only in getData(), so damage or a
 * later deletion shows up there.
 */
#include "PackedStreamSamples.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/memoryblob/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"
#include "support/TestText.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace packedstreamsamples;
using shared::TLZMACompressedReadOnlyMemoryBlob;
using shared::TReadOnlyMemoryBlob;

using dravo::test::errorOf;
using dravo::test::text;

std::string ioError(const QString &path, const QString &reason)
{
    // The two-argument form of arg() fills both places in one pass, so a percent sign followed by
    // a digit in the path is not taken for a placeholder.
    return text(QStringLiteral("I/O error on file '%1': %2").arg(path, reason));
}

class MemoryBlobTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_directory.filePath(name); }

    // Opening with WriteOnly empties an existing file, so a second call replaces the content. The
    // file is closed on return, which puts the bytes on disk before a blob reads them. A failed
    // ASSERT leaves only this function; the calling test is marked as failed but runs on.
    void put(const QString &name, const QByteArray &content) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    QTemporaryDir m_directory;
};

TEST_F(MemoryBlobTest, FileBlobReadsTheFileAfreshOnEveryCall)
{
    put("sheet.bin", "first");
    const TReadOnlyMemoryBlob blob(path("sheet.bin"));
    EXPECT_EQ(blob.getData(), QByteArray("first"));
    EXPECT_EQ(text(blob.getFilePath()), text(path("sheet.bin")));

    put("sheet.bin", "second");
    EXPECT_EQ(blob.getData(), QByteArray("second"));

    // The blob exists already and has passed the check at construction, so the error now comes
    // from opening the file and has a different text.
    QFile::remove(path("sheet.bin"));
    EXPECT_EQ(errorOf([&] { blob.getData(); }), ioError(path("sheet.bin"), "Could not open file."));
}

TEST_F(MemoryBlobTest, MissingFileFailsAtConstruction)
{
    EXPECT_EQ(errorOf([&] { TReadOnlyMemoryBlob blob(path("missing.bin")); }),
        ioError(path("missing.bin"), "File does not exist"));
    EXPECT_EQ(errorOf([&] { TLZMACompressedReadOnlyMemoryBlob blob(path("missing.lzma")); }),
        ioError(path("missing.lzma"), "File does not exist"));
}

TEST(MemoryBlobFromBytesTest, HandsOutItsBytesAndAnEmptyOneFailsLikeAFileWithoutName)
{
    // The byte 0x89 on its own is not valid UTF-8, so a detour through text would change the data.
    const TReadOnlyMemoryBlob blob(QByteArray("\x89PNG", 4));
    EXPECT_EQ(blob.getData(), QByteArray("\x89PNG", 4));
    EXPECT_TRUE(blob.getFilePath().isEmpty());

    // The braces are needed: with round brackets this line would declare a function. Construction
    // succeeds here, and only getData() fails.
    const TReadOnlyMemoryBlob empty { QByteArray() };
    EXPECT_EQ(errorOf([&] { empty.getData(); }), ioError(QString(), "Could not open file."));
}

TEST_F(MemoryBlobTest, CompressedBlobUnpacksItsFile)
{
    const QByteArray content = sampleData(5000);
    // The container takes the number of the algorithm, the unpacked size and the packed bytes.
    put("sheet.bmp.lzma", container(5, 5000, lzmaAlone(content)));
    put("plain.bmp.lzma", "not packed");

    EXPECT_TRUE(TLZMACompressedReadOnlyMemoryBlob(path("sheet.bmp.lzma")).getData() == content);
    // Content that is no container comes back unchanged, even though the name ends in .lzma.
    EXPECT_EQ(TLZMACompressedReadOnlyMemoryBlob(path("plain.bmp.lzma")).getData(), QByteArray("not packed"));
}

TEST_F(MemoryBlobTest, DamagedContainerIsAnErrorNamingTheFile)
{
    QByteArray payload = lzmaAlone(sampleData(5000));
    // The header states the full packed size while only half of those bytes follow, and the
    // expected message names both numbers.
    put("cut.bmp.lzma", container(5, 5000, payload.size(), payload.left(payload.size() / 2)));
    put("zpaq.bmp.lzma", container(6, 10, QByteArray("zpaq data")));

    EXPECT_EQ(errorOf([&] { TLZMACompressedReadOnlyMemoryBlob(path("cut.bmp.lzma")).getData(); }),
        ioError(path("cut.bmp.lzma"),
            QStringLiteral("Packed size %1 exceeds the %2 bytes after the header.")
                .arg(payload.size())
                .arg(payload.size() / 2)));
    EXPECT_EQ(errorOf([&] { TLZMACompressedReadOnlyMemoryBlob(path("zpaq.bmp.lzma")).getData(); }),
        ioError(path("zpaq.bmp.lzma"), "Unsupported compression algorithm 6."));
}

// Sprite sheets are unpacked on the global thread pool, often the same blob twice.
TEST_F(MemoryBlobTest, OneBlobUnpacksOnSeveralThreadsAtOnce)
{
    const QByteArray content = sampleData(200000);
    put("shared.lzma", container(5, static_cast<quint64>(content.size()), lzmaAlone(content)));
    // Each task copies this shared pointer, so the blob lives as long as any task uses it.
    const auto blob = std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(path("shared.lzma"));

    std::vector<QFuture<QByteArray>> runs;
    for (int run = 0; run < 16; ++run)
        runs.push_back(QtConcurrent::run([blob] { return blob->getData(); }));
    // result() blocks until its task is done, so all 16 have finished reading before the fixture
    // removes the directory.
    for (QFuture<QByteArray> &result : runs)
        EXPECT_TRUE(result.result() == content);
}

struct BlobChoiceCase {
    const char *label;
    std::vector<QString> files;
    QString requested;
    QString expectedPath; // empty: the constructor fails on the requested path
    bool expectCompressed;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// the struct. Failure messages then show the label instead of raw bytes.
void PrintTo(const BlobChoiceCase &c, std::ostream *os)
{
    *os << c.label;
}

// The parameter interface is added on its own because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class ReadFileAsMemoryBlobTest : public MemoryBlobTest,
                                 public ::testing::WithParamInterface<BlobChoiceCase> { };

TEST_P(ReadFileAsMemoryBlobTest, ChoosesTheBlobByExtension)
{
    const BlobChoiceCase &c = GetParam();
    for (const QString &name : c.files)
        put(name, "content");
    const shared::TFileSystemHelper helper;

    if (c.expectedPath.isEmpty()) {
        EXPECT_EQ(errorOf([&] { helper.readFileAsMemoryBlob(path(c.requested)); }),
            ioError(path(c.requested), "File does not exist"));
        return;
    }
    const std::shared_ptr<TReadOnlyMemoryBlob> blob = helper.readFileAsMemoryBlob(path(c.requested));
    EXPECT_EQ(text(blob->getFilePath()), text(path(c.expectedPath)));
    // The helper returns a pointer to the base class, so only the dynamic cast reveals which kind
    // of blob was made.
    EXPECT_EQ(dynamic_cast<TLZMACompressedReadOnlyMemoryBlob *>(blob.get()) != nullptr, c.expectCompressed);
}

// A request for x.bin falls back to x.bin.lzma only if the plain file is absent; with both present
// the plain one wins. The extension is compared with its case, so x.LZMA is served as a plain
// file.
INSTANTIATE_TEST_SUITE_P(Files, ReadFileAsMemoryBlobTest,
    ::testing::Values(BlobChoiceCase { "plain", { "x.bin" }, "x.bin", "x.bin", false },
        BlobChoiceCase { "compressedByName", { "x.bin.lzma" }, "x.bin.lzma", "x.bin.lzma", true },
        BlobChoiceCase { "onlyCompressedBeside", { "x.bin.lzma" }, "x.bin", "x.bin.lzma", true },
        BlobChoiceCase { "plainWinsOverBeside", { "x.bin", "x.bin.lzma" }, "x.bin", "x.bin", false },
        BlobChoiceCase { "upperCaseExtensionIsPlain", { "x.LZMA" }, "x.LZMA", "x.LZMA", false },
        BlobChoiceCase { "neither", {}, "x.bin", "", false }),
    [](const auto &info) { return std::string(info.param.label); });

} // namespace
