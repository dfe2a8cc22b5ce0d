#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/FullDisk.h"
#include "support/TestText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace {

using shared::TFileSystemHelper;
using shared::TLocalFileInfo;

using dravo::test::errorOf;
using dravo::test::text;

class FileSystemHelperTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_directory.filePath(name); }

    void put(const QString &name, const QByteArray &content) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    QByteArray contentOf(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_directory;
    TFileSystemHelper m_helper;
};

// --- joining and confining paths ------------------------------------------------

struct JoinCase {
    const char *label;
    std::vector<QString> parts;
    QString expected;
};

void PrintTo(const JoinCase &c, std::ostream *os)
{
    *os << c.label;
}

class JoinPathsTest : public ::testing::TestWithParam<JoinCase> { };

TEST_P(JoinPathsTest, ConcatenatesWithoutCleaning)
{
    EXPECT_EQ(text(TFileSystemHelper().joinPaths(GetParam().parts)), text(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Parts, JoinPathsTest,
    ::testing::Values(JoinCase { "relative", { "a", "b" }, "a/b" },
        JoinCase { "absoluteFirst", { "/x", "y" }, "/x/y" }, JoinCase { "emptyFirst", { "", "y" }, "/y" },
        JoinCase { "trailingSlashKept", { "a/", "b" }, "a//b" }, JoinCase { "single", { "a" }, "a" },
        JoinCase { "none", {}, "" }),
    [](const auto &info) { return std::string(info.param.label); });

struct InsideCase {
    const char *label;
    QString directory;
    QString name;
    std::optional<QString> expected; // empty: refused
};

void PrintTo(const InsideCase &c, std::ostream *os)
{
    *os << c.label;
}

class FilePathInsideDirectoryTest : public ::testing::TestWithParam<InsideCase> { };

TEST_P(FilePathInsideDirectoryTest, ResolvesInsideOrRefuses)
{
    const InsideCase &c = GetParam();
    const TFileSystemHelper helper;
    if (c.expected) {
        EXPECT_EQ(text(helper.getFilePathInsideDirectory(QDir(c.directory), c.name)), text(*c.expected));
    } else {
        EXPECT_EQ(errorOf([&] { helper.getFilePathInsideDirectory(QDir(c.directory), c.name); }),
            text(QStringLiteral("Name '%1' leads outside of directory '%2'.").arg(c.name, c.directory)));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, FilePathInsideDirectoryTest,
    ::testing::Values(InsideCase { "plain", "/d", "file.txt", QStringLiteral("/d/file.txt") },
        InsideCase { "nested", "/d", "sub/file.txt", QStringLiteral("/d/sub/file.txt") },
        InsideCase { "climbsBackIn", "/d", "a/../b", QStringLiteral("/d/b") },
        InsideCase { "emptyIsDirectory", "/d", "", QStringLiteral("/d") },
        InsideCase { "underRoot", "/", "x", QStringLiteral("/x") },
        InsideCase { "parent", "/d", "../x", std::nullopt },
        InsideCase { "siblingWithSamePrefix", "/d", "../dx/y", std::nullopt },
        InsideCase { "climbsOutLater", "/d", "a/../../x", std::nullopt },
        InsideCase { "dotDot", "/d", "..", std::nullopt },
        InsideCase { "absolute", "/d", "/etc/passwd", std::nullopt },
        InsideCase { "absoluteInside", "/d", "/d/x", std::nullopt }),
    [](const auto &info) { return std::string(info.param.label); });

// --- reading and writing -----------------------------------------------------------

TEST_F(FileSystemHelperTest, MissingFileIsEmptyForReadIfExistsAndAnErrorForRead)
{
    const QString missing = path("missing.bin");
    QFile probe(missing);
    probe.open(QIODevice::ReadOnly);

    const QByteArray data = m_helper.readFileIfExists(missing);
    EXPECT_TRUE(data.isNull());
    EXPECT_EQ(errorOf([&] { m_helper.readFile(missing); }),
        text(QStringLiteral("I/O error on file '%1': %2").arg(missing, probe.errorString())));
}

TEST_F(FileSystemHelperTest, WrittenBytesReadBackUnchanged)
{
    const QByteArray rows[] = { QByteArray("first content, longer than what follows"),
        QByteArray("\0\x01\xff\r\n", 5), QByteArray() };
    for (const QByteArray &bytes : rows) {
        m_helper.writeFile(path("data.bin"), bytes);
        EXPECT_EQ(m_helper.readFile(path("data.bin")), bytes);
        EXPECT_EQ(QFileInfo(path("data.bin")).size(), bytes.size());
    }
}

TEST_F(FileSystemHelperTest, WriteIntoMissingDirectoryCannotOpen)
{
    put("plainfile", "x");
    const QString target = path("plainfile/child.bin");
    EXPECT_EQ(errorOf([&] { m_helper.writeFile(target, "data"); }),
        text(QStringLiteral("I/O error on file '%1': Could not open file.").arg(target)));
}

// What stands where the file is written: a folder is left as it is and the
// write refused in the same words as a file that cannot be opened; a file is
// replaced, keeping who may read and write it.
TEST_F(FileSystemHelperTest, AFolderInTheFilesPlaceIsLeftAndAFileKeepsItsPermissions)
{
    ASSERT_TRUE(QDir(m_directory.path()).mkdir(QStringLiteral("clientoptions.json")));
    const QString folder = path("clientoptions.json");
    EXPECT_EQ(errorOf([&] { m_helper.writeFile(folder, "data"); }),
        text(QStringLiteral("I/O error on file '%1': Could not open file.").arg(folder)));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(m_directory.path()).entryList(QDir::Files), QStringList());

    put("private.json", "old");
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path("private.json"), ownerOnly));
    m_helper.writeFile(path("private.json"), "new");
    EXPECT_EQ(contentOf("private.json"), QByteArray("new"));
    // The owner's, the group's and the others' bits; Qt adds those of the user who asks.
    constexpr int OwnerGroupOthers = 0x7077;
    EXPECT_EQ(QFile::permissions(path("private.json")) & OwnerGroupOthers, ownerOnly & OwnerGroupOthers);
}

// A player may keep a file elsewhere and leave a link in its place, even a
// link to a link: the links stay, and the file they lead to takes the new
// content, with nothing left beside it or beside the links.
TEST_F(FileSystemHelperTest, ALinkInTheFilesPlaceStaysAndWhatItLeadsToIsReplaced)
{
    ASSERT_TRUE(QDir(m_directory.path()).mkdir(QStringLiteral("elsewhere")));
    put("elsewhere/clientoptions.json", "old");
    ASSERT_TRUE(QFile::link(path("elsewhere/clientoptions.json"), path("elsewhere/link")));
    ASSERT_TRUE(QFile::link(QStringLiteral("elsewhere/link"), path("clientoptions.json")));

    m_helper.writeFile(path("clientoptions.json"), "new");
    EXPECT_TRUE(QFileInfo(path("clientoptions.json")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("elsewhere/link")).isSymLink());
    EXPECT_EQ(contentOf("elsewhere/clientoptions.json"), QByteArray("new"));
    EXPECT_EQ(QDir(m_directory.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        (QStringList { "clientoptions.json", "elsewhere" }));
    EXPECT_EQ(QDir(path("elsewhere")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        (QStringList { "clientoptions.json", "link" }));
}

// A full disk refuses the new content: of a file smaller than the write
// buffer, which reaches the disk only when the buffer is flushed, as of a
// larger one. The old file stays byte for byte, no temporary file is left
// beside it, and the error names the file.
struct TFullDiskWrite {
    dravo::test::EFullDisk disk;
    int size;
};

void PrintTo(const TFullDiskWrite &row, std::ostream *pStream)
{
    *pStream << dravo::test::fullDiskName(row.disk) << " " << row.size;
}

class FullDiskWriteTest : public FileSystemHelperTest, public testing::WithParamInterface<TFullDiskWrite> { };

TEST_P(FullDiskWriteTest, KeepsTheOldFileAndNamesIt)
{
    const TFullDiskWrite &row = GetParam();
    const QString folder = path(QStringLiteral("disk"));
    const dravo::test::TFullDisk disk(row.disk, folder);
    if (!disk.whyNotAvailable().isEmpty())
        GTEST_SKIP() << disk.whyNotAvailable().toStdString();
    const QString file = folder + QStringLiteral("/clientoptions.json");
    const QByteArray old("{\"options\": {\"soundMasterVolume\": 7}}");
    m_helper.writeFile(file, old);

    std::string error;
    {
        const auto full = disk.fill(0);
        error = errorOf([&] { m_helper.writeFile(file, QByteArray(row.size, 'n')); });
    }

    const std::string expectedStart = text(QStringLiteral("I/O error on file '%1': ").arg(file));
    EXPECT_EQ(error.rfind(expectedStart, 0), 0u) << error;
    EXPECT_EQ(m_helper.readFile(file), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList { "clientoptions.json" });
}

INSTANTIATE_TEST_SUITE_P(Sizes, FullDiskWriteTest,
    testing::Values(TFullDiskWrite { dravo::test::EFullDisk::FileSizeLimit, 36 },
        TFullDiskWrite { dravo::test::EFullDisk::FileSizeLimit, 64 * 1024 },
        TFullDiskWrite { dravo::test::EFullDisk::SmallTmpfs, 36 },
        TFullDiskWrite { dravo::test::EFullDisk::SmallTmpfs, 64 * 1024 }),
    [](const testing::TestParamInfo<TFullDiskWrite> &info) {
        return std::string(dravo::test::fullDiskName(info.param.disk)) + "_" +
            std::to_string(info.param.size);
    });

TEST_F(FileSystemHelperTest, TextFileIsReplacedThenAppended)
{
    put("log.txt", "previous text that is replaced");
    m_helper.writeTextFile(path("log.txt"), QStringLiteral("first\n"));
    m_helper.appendTextFile(path("log.txt"), QStringLiteral("second\n"));
    m_helper.appendTextFile(path("new.txt"), QStringLiteral("created"));
    EXPECT_EQ(contentOf("log.txt"), QByteArray("first\nsecond\n"));
    EXPECT_EQ(contentOf("new.txt"), QByteArray("created"));
}

// A folder in the way of the file: the text cannot be appended, and the
// caller hears of it instead of taking the text for saved.
TEST_F(FileSystemHelperTest, AppendingWhereNoFileCanBeOpenedThrows)
{
    ASSERT_TRUE(QDir(m_directory.path()).mkdir(QStringLiteral("folder.txt")));
    const std::string error =
        errorOf([&] { m_helper.appendTextFile(path("folder.txt"), QStringLiteral("x")); });
    EXPECT_EQ(error.rfind("Failed to open file " + path("folder.txt").toStdString(), 0), 0u) << error;
}

TEST_F(FileSystemHelperTest, RemoveFileDeletesAndThrowsWhenMissing)
{
    put("gone.bin", "x");
    m_helper.removeFile(path("gone.bin"));
    EXPECT_FALSE(QFile::exists(path("gone.bin")));
    EXPECT_EQ(errorOf([&] { m_helper.removeFile(path("gone.bin")); }),
        "Failed to delete file " + text(path("gone.bin")));
}

// --- directories -------------------------------------------------------------------

TEST_F(FileSystemHelperTest, GetOrCreateDirectoryMakesMissingParents)
{
    const QDir created = m_helper.getOrCreateDirectory(path("a/b/c"));
    EXPECT_TRUE(created.exists());
    EXPECT_EQ(text(created.absolutePath()), text(path("a/b/c")));
    EXPECT_EQ(text(m_helper.getOrCreateDirectory(path("a/b")).absolutePath()), text(path("a/b")));
}

TEST_F(FileSystemHelperTest, GetOrCreateDirectoryBelowAFileFails)
{
    put("plainfile", "x");
    EXPECT_EQ(errorOf([&] { m_helper.getOrCreateDirectory(path("plainfile/sub")); }),
        text(QStringLiteral("Failed to create folder: '%1'.").arg(path("plainfile/sub"))));
}

TEST_F(FileSystemHelperTest, GetOrCreateSubdirectory)
{
    QDir(m_directory.path()).mkpath("same/same");
    EXPECT_EQ(text(m_helper.getOrCreateSubdirectory(m_directory.path(), "same").absolutePath()),
        text(path("same")));
    EXPECT_EQ(text(m_helper.getOrCreateSubdirectory(m_directory.path(), "fresh").absolutePath()),
        text(path("fresh")));
    EXPECT_TRUE(QDir(path("fresh")).exists());
}

TEST_F(FileSystemHelperTest, GetOrCreateSubdirectoryFailures)
{
    put("plainfile", "x");
    EXPECT_EQ(errorOf([&] { m_helper.getOrCreateSubdirectory(path("missing"), "sub"); }),
        "Directory doesn't exist");
    EXPECT_EQ(errorOf([&] { m_helper.getOrCreateSubdirectory(m_directory.path(), "plainfile"); }),
        "Failed to create subdirectory.");
    QDir(m_directory.path()).mkdir("inner");
    EXPECT_EQ(errorOf([&] { m_helper.getOrCreateSubdirectory(path("inner"), ".."); }),
        text(QStringLiteral("Name '..' leads outside of directory '%1'.").arg(path("inner"))));
}

TEST_F(FileSystemHelperTest, ListsOnlyFilesDirectlyInDirectory)
{
    put("one.bin", "12345");
    QDir(m_directory.path()).mkpath("sub");
    put("sub/nested.bin", "x");

    const std::vector<TLocalFileInfo> files = m_helper.getLocalFiles(m_directory.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(text(files.front().m_filePath), text(path("one.bin")));
    EXPECT_EQ(files.front().m_size, 5);
    EXPECT_TRUE(m_helper.getLocalFiles(path("missing")).empty());

    std::vector<QString> visited;
    m_helper.forEachLocalFile(
        m_directory.path(), [&](const TLocalFileInfo &info) { visited.push_back(info.m_filePath); });
    EXPECT_EQ(visited, std::vector<QString> { path("one.bin") });
}

TEST_F(FileSystemHelperTest, EmptyFunctionFailsOnlyWhenThereIsAFile)
{
    const std::function<void(const TLocalFileInfo &)> empty;
    EXPECT_NO_THROW(m_helper.forEachLocalFile(m_directory.path(), empty));
    put("one.bin", "1");
    EXPECT_THROW(m_helper.forEachLocalFile(m_directory.path(), empty), std::bad_function_call);
}

TEST_F(FileSystemHelperTest, ExistenceOfFilesAndDirectories)
{
    put("file.bin", "1");
    EXPECT_TRUE(m_helper.fileExists(path("file.bin")));
    EXPECT_TRUE(m_helper.fileExists(m_directory.path()));
    EXPECT_FALSE(m_helper.fileExists(path("missing")));
    EXPECT_TRUE(m_helper.directoryExists(m_directory.path()));
    EXPECT_FALSE(m_helper.directoryExists(path("file.bin")));
    EXPECT_FALSE(m_helper.directoryExists(path("missing")));
}

// --- JSON and images ---------------------------------------------------------------

QStringList g_warnings;

void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
}

struct JsonCase {
    const char *label;
    std::optional<QByteArray> content; // empty: no file
    bool expectNull;
    bool expectParseError;
};

void PrintTo(const JsonCase &c, std::ostream *os)
{
    *os << c.label;
}

class ReadJsonFileTest : public FileSystemHelperTest, public ::testing::WithParamInterface<JsonCase> { };

TEST_P(ReadJsonFileTest, ParsesOrFlags)
{
    const JsonCase &c = GetParam();
    if (c.content)
        put("doc.json", *c.content);

    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    bool parseError = !c.expectParseError;
    const QJsonDocument document = m_helper.readJsonFileAsQJsonDocument(path("doc.json"), parseError);
    qInstallMessageHandler(previous);

    EXPECT_EQ(document.isNull(), c.expectNull);
    EXPECT_EQ(parseError, c.expectParseError);
    if (c.expectParseError) {
        ASSERT_EQ(g_warnings.size(), 1);
        EXPECT_TRUE(g_warnings.front().startsWith("Json parse error in file")) << text(g_warnings.front());
        EXPECT_TRUE(g_warnings.front().contains(path("doc.json")));
        EXPECT_TRUE(g_warnings.front().contains("at offset"));
    } else {
        EXPECT_TRUE(g_warnings.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadJsonFileTest,
    ::testing::Values(JsonCase { "missing", std::nullopt, true, false },
        JsonCase { "empty", QByteArray(), true, false },
        JsonCase { "loneBrace", QByteArray("{"), true, true },
        JsonCase { "object", QByteArray(R"({"a": 1})"), false, false }),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(FileSystemHelperTest, ImageWrittenIsReadBack)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 255));
    image.setPixelColor(1, 1, QColor(200, 100, 50, 255));
    m_helper.writeImageFile(image, path("image.png"), "PNG");

    const std::shared_ptr<QImage> read = m_helper.readImageFile(path("image.png"), "PNG");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->convertToFormat(QImage::Format_ARGB32), image);
}

TEST_F(FileSystemHelperTest, UnreadableImagesGiveNoImage)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    m_helper.writeImageFile(image, path("image.png"), "PNG");
    put("garbage.png", "not an image at all");
    put("empty.png", QByteArray());

    EXPECT_FALSE(m_helper.readImageFile(path("image.png"), "BMP"));
    EXPECT_FALSE(m_helper.readImageFile(path("garbage.png"), "PNG"));
    EXPECT_FALSE(m_helper.readImageFile(path("empty.png"), "PNG"));
    EXPECT_FALSE(m_helper.readImageFile(path("missing.png"), "PNG"));
}

// A GIF of 64 x 64 pixels in one colour, its screen one pixel: decodable,
// but no PNG.
QByteArray smallGif()
{
    return QByteArray::fromHex("474946383961"
                               "01000100800000"
                               "000000ffffff"
                               "2c00000000400040000000"
                               "02024401003b");
}

// Qt decodes what the content is unless told the format: a file named as a
// tile whose frames decode at another size than its header declares came to
// a gigabyte.
TEST_F(FileSystemHelperTest, AFileIsReadAsTheFormatItsNameSays)
{
    ASSERT_FALSE(QImage::fromData(smallGif()).isNull()) << "the GIF decodes";
    put("tile.png", smallGif());
    EXPECT_FALSE(m_helper.readImageFile(path("tile.png"), "PNG"));
}

// A file larger than any image the client keeps is not read, whatever it begins with.
TEST_F(FileSystemHelperTest, AFileLargerThanAnyImageGivesNoImage)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    m_helper.writeImageFile(image, path("large.png"), "PNG");
    ASSERT_TRUE(m_helper.readImageFile(path("large.png"), "PNG"));
    QFile file(path("large.png"));
    ASSERT_TRUE(file.resize(TFileSystemHelper::MaximumImageFileSize + 1));
    EXPECT_FALSE(m_helper.readImageFile(path("large.png"), "PNG"));
}

// The limit is read from the header, before the image is allocated: a
// damaged file may declare any size.
TEST_F(FileSystemHelperTest, ImageLongerThanTheLimitGivesNoImage)
{
    QImage longest(TFileSystemHelper::MaximumImageSideLength, 1, QImage::Format_RGB32);
    longest.fill(Qt::red);
    m_helper.writeImageFile(longest, path("longest.png"), "PNG");
    QImage tooLong(1, TFileSystemHelper::MaximumImageSideLength + 1, QImage::Format_RGB32);
    tooLong.fill(Qt::red);
    m_helper.writeImageFile(tooLong, path("toolong.png"), "PNG");

    EXPECT_TRUE(m_helper.readImageFile(path("longest.png"), "PNG"));
    EXPECT_FALSE(m_helper.readImageFile(path("toolong.png"), "PNG"));
}

} // namespace
