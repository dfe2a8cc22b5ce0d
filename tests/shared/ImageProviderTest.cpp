/*
 * Checks the image providers pixel by pixel against small images made in the test, so no artwork
 * is needed. The flag test compares addresses only. The border tests pack their sources into a
 * resource file with the rcc tool, mount it and compare each answer with a separate calculation of
 * the tiling. The strip tests cut coloured bands into frames, given first as an image and then as
 * a file that is read late and possibly by several threads. Where no source or frame can be
 * served, the tests expect red.
 */
#include "shared/imageprovider/PlayerStateFlagImage.h"
#include "shared/imageprovider/TImagestripImageProvider.h"
#include "shared/imageprovider/TOptimized1PixelBorderImageProvider.h"

#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include <climits>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using dravo::shared::TImagestripImageProvider;
using dravo::shared::TOptimized1PixelBorderImageProvider;

struct FlagUrlCase {
    int flag;
    const char *url;
};

class PlayerStateFlagUrlTest : public ::testing::TestWithParam<FlagUrlCase> { };

TEST_P(PlayerStateFlagUrlTest, AddressesTheFrameOfTheFlag)
{
    EXPECT_EQ(dravo::shared::getPlayerStateFlagImageUrl(GetParam().flag), GetParam().url);
}

// Up to 99 the flag is its own frame number; above that 71 is subtracted, so 100 gives 29. INT_MIN
// read as unsigned is 2147483648 and so above 99, and -2147483648 - 71 = -2147483719. That result
// is below the range of a 32-bit int, so the subtraction needs a wider type.
INSTANTIATE_TEST_SUITE_P(Flags, PlayerStateFlagUrlTest,
    ::testing::Values(FlagUrlCase { 5, "image://playerstate-flags/5" },
        FlagUrlCase { 99, "image://playerstate-flags/99" },
        FlagUrlCase { 100, "image://playerstate-flags/29" },
        // Negative flags count as large unsigned ones, without overflow.
        FlagUrlCase { INT_MIN, "image://playerstate-flags/-2147483719" }));

// Every pixel of a generated source differs, so a wrong source pixel shows.
QImage coordinateImage(int width, int height)
{
    // A colour channel holds 0 to 255, so the factor 20 fits up to coordinate 12. The largest
    // image used here is 10 by 10 and reaches 9 * 20 = 180.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 20, y * 20, 100, 255));
    }
    return image;
}

QImage paletteImage(int width, int height)
{
    // Each pixel gets a palette entry of its own, so width times height must not exceed the 256
    // entries this format can address; 5 by 4 needs 20.
    QImage image(width, height, QImage::Format_Indexed8);
    QVector<QRgb> colors;
    for (int i = 0; i < width * height; ++i)
        colors << qRgb(i, 255 - i, i / 2);
    // The table must be set before the pixels: in an indexed image setPixel takes a table index
    // and rejects one that the table does not have.
    image.setColorTable(colors);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, static_cast<uint>(y * width + x));
    }
    return image;
}

// The source pixel that a nine-slice tiling with one-pixel borders puts at
// target coordinate `t` along one axis.
int nineSliceSource(int t, int targetLength, int sourceLength)
{
    // With a source of 10 and a target of 25, the centre is 8 long: target 8 gives 1 + 7 % 8 = 8,
    // target 9 starts over with 1 + 8 % 8 = 1, and target 24 is the far border, 9. The source must
    // be at least 3 long, as a length of 2 would divide by zero for a target pixel between the
    // borders.
    if (t == 0)
        return 0;
    if (t == targetLength - 1)
        return sourceLength - 1;
    return 1 + (t - 1) % (sourceLength - 2);
}

// Packs generated images into a resource file and mounts it, as the
// application's compiled-in graphics resources are.
class BorderImageProviderTest : public ::testing::Test {
protected:
    // GoogleTest runs this once for each suite, so the suite derived from this fixture further
    // down packs and mounts its own copy. An ASSERT that fails leaves the function at once, so the
    // later steps never work on a file that was not written.
    static void SetUpTestSuite()
    {
        // Held by pointer because the directory must outlive this function: it is removed from
        // disk when the object is destroyed.
        s_pDirectory = new QTemporaryDir;
        const QString root = s_pDirectory->path();
        ASSERT_TRUE(coordinateImage(10, 10).save(root + "/slot.png"));
        ASSERT_TRUE(paletteImage(5, 4).save(root + "/palette.png"));
        ASSERT_TRUE(coordinateImage(2, 2).save(root + "/tiny.png"));
        QFile qrc(root + "/images.qrc");
        ASSERT_TRUE(qrc.open(QIODevice::WriteOnly));
        qrc.write("<RCC><qresource prefix=\"/borderimagetest\">"
                  "<file>slot.png</file><file>palette.png</file><file>tiny.png</file>"
                  "</qresource></RCC>");
        // Closing writes out what is still buffered; otherwise rcc could read an incomplete list.
        qrc.close();
        QProcess rcc;
        // The arguments and the names in the list are relative, so rcc has to run in the directory
        // of the images.
        rcc.setWorkingDirectory(root);
        rcc.start(QStringLiteral(DRAVO_RCC_EXECUTABLE), { "-binary", "images.qrc", "-o", "images.rcc" });
        ASSERT_TRUE(rcc.waitForFinished());
        ASSERT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().toStdString();
        ASSERT_TRUE(QResource::registerResource(root + "/images.rcc"));
    }

    static void TearDownTestSuite()
    {
        // Unmounted before the directory goes, since Qt may still have the file open or mapped
        // while it is registered.
        QResource::unregisterResource(s_pDirectory->path() + "/images.rcc");
        delete s_pDirectory;
        s_pDirectory = nullptr;
    }

    // Takes the path without the colon that Qt's resource paths start with. The size is reset
    // first, so a provider that leaves it unset cannot pass with the value of an earlier request.
    QImage request(const QString &id, const QSize &requestedSize)
    {
        m_size = QSize();
        return m_provider.requestImage(id, &m_size, requestedSize);
    }

    // The ASSERT ends this helper at the first wrong pixel and prints its position, which keeps
    // one shifted tile from filling the log. It does not end the calling test.
    static void expectNineSlice(const QImage &result, const QImage &source)
    {
        for (int y = 0; y < result.height(); ++y) {
            for (int x = 0; x < result.width(); ++x) {
                const int sx = nineSliceSource(x, result.width(), source.width());
                const int sy = nineSliceSource(y, result.height(), source.height());
                ASSERT_EQ(result.pixel(x, y), source.pixel(sx, sy)) << x << "," << y;
            }
        }
    }

    static QTemporaryDir *s_pDirectory;
    TOptimized1PixelBorderImageProvider m_provider;
    QSize m_size;
};

QTemporaryDir *BorderImageProviderTest::s_pDirectory = nullptr;

TEST_F(BorderImageProviderTest, TilesEdgesAndCentreToRequestedSize)
{
    // Width and height are tiled independently. In a height of 4 the rows come from source rows 0,
    // 1, 2 and 9, so the centre is cut short there, while across the width it repeats almost three
    // times.
    const QImage result = request("/borderimagetest/slot.png", QSize(25, 4));

    ASSERT_EQ(result.size(), QSize(25, 4));
    EXPECT_EQ(m_size, QSize(25, 4));
    expectNineSlice(result, coordinateImage(10, 10));
    // The centre repeats every eight pixels from x 1.
    EXPECT_EQ(result.pixel(1, 1), result.pixel(9, 1));
    EXPECT_EQ(result.pixel(2, 2), result.pixel(18, 2));
}

TEST_F(BorderImageProviderTest, KeepsPaletteFormatAndPixels)
{
    // Makes sure that the palette survived saving and packing. Without this check a wrong result
    // format could stem from the source instead of the provider.
    const QImage source(":/borderimagetest/palette.png");
    ASSERT_EQ(source.format(), QImage::Format_Indexed8);

    const QImage result = request("/borderimagetest/palette.png", QSize(12, 9));

    EXPECT_EQ(result.format(), QImage::Format_Indexed8);
    // The centre of this source is 3 by 2, so unlike the square one it shows a mix-up of the two
    // axes.
    expectNineSlice(result, paletteImage(5, 4));
}

// The last field tells whether the answer must be the red substitute instead of pixels of the
// source.
struct SizeCase {
    const char *name;
    const char *id;
    QSize requested;
    QSize expected;
    bool red;
};

// GoogleTest finds this function by its argument type and prints the name; otherwise it would show
// the struct as raw bytes.
void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << c.name;
}

// The fixture is already a GoogleTest test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class BorderImageSizeTest : public BorderImageProviderTest,
                            public ::testing::WithParamInterface<SizeCase> { };

TEST_P(BorderImageSizeTest, ChoosesResultSize)
{
    const QImage result = request(GetParam().id, GetParam().requested);

    EXPECT_EQ(result.size(), GetParam().expected);
    EXPECT_EQ(m_size, GetParam().expected);
    // Pixel (1, 1) exists in every expected size, the smallest being 2 by 2, and in the generated
    // sources it is (20, 20, 100), never red.
    EXPECT_EQ(result.pixel(1, 1) == qRgb(255, 0, 0), GetParam().red);
}

// A request with an empty side gets the source's own size. One with a side below 3 gets 3 by 3,
// the least that holds two borders and a centre, even if the other side is 40. A source without a
// centre comes back as it is, whatever was asked. A missing source follows the same minimum, but
// in red.
INSTANTIATE_TEST_SUITE_P(Requests, BorderImageSizeTest,
    ::testing::Values(
        SizeCase { "OneSideTooSmall", "/borderimagetest/slot.png", QSize(2, 40), QSize(3, 3), false },
        SizeCase { "NoRequestedSize", "/borderimagetest/slot.png", QSize(), QSize(10, 10), false },
        SizeCase { "ZeroWidth", "/borderimagetest/slot.png", QSize(0, 40), QSize(10, 10), false },
        SizeCase { "SourceSize", "/borderimagetest/slot.png", QSize(10, 10), QSize(10, 10), false },
        SizeCase { "MissingSource", "/borderimagetest/missing.png", QSize(20, 30), QSize(20, 30), true },
        SizeCase { "MissingSourceTooSmall", "/borderimagetest/missing.png", QSize(1, 30), QSize(3, 3), true },
        SizeCase { "SourceWithoutCentre", "/borderimagetest/tiny.png", QSize(20, 30), QSize(2, 2), false }),
    [](const ::testing::TestParamInfo<SizeCase> &info) { return std::string(info.param.name); });

QImage stripOf(const QVector<QRgb> &frameColors, int frameWidth, int height)
{
    QImage strip(frameColors.size() * frameWidth, height, QImage::Format_ARGB32_Premultiplied);
    // Integer division maps columns to bands: with a band width of 32, columns 64 to 95 all give 2
    // and take the third colour.
    for (int x = 0; x < strip.width(); ++x) {
        for (int y = 0; y < height; ++y)
            strip.setPixel(x, y, frameColors.at(x / frameWidth));
    }
    return strip;
}

// The two colours are those of the top left and bottom right pixel, so a frame that covers two
// bands shows both its start and its end.
struct FrameCase {
    const char *name;
    int frameWidth; // 0 for square frames
    const char *id;
    QSize expectedSize;
    QRgb expectedFirstColor;
    QRgb expectedLastColor;
};

void PrintTo(const FrameCase &c, std::ostream *os)
{
    *os << c.name;
}

class ImagestripProviderTest : public ::testing::TestWithParam<FrameCase> { };

// The bands differ in blue alone and have no red in them, so no band can be taken for the red
// substitute.
const QVector<QRgb> frameColors { qRgb(0, 0, 10), qRgb(0, 0, 20), qRgb(0, 0, 30), qRgb(0, 0, 40),
    qRgb(0, 0, 50) };
const QRgb red = qRgb(255, 0, 0);

TEST_P(ImagestripProviderTest, ServesFrameOrRed)
{
    const FrameCase &c = GetParam();
    // 160 x 32 in five bands of 32: square frames, or frames of two bands each with width 64.
    const QImage strip = stripOf(frameColors, 32, 32);
    TImagestripImageProvider provider =
        c.frameWidth > 0 ? TImagestripImageProvider(strip, c.frameWidth) : TImagestripImageProvider(strip);
    QSize size;

    // The requested size of 100 by 100 must have no effect: the expected sizes below are those of
    // the frame.
    const QImage frame = provider.requestImage(c.id, &size, QSize(100, 100));

    EXPECT_EQ(frame.size(), c.expectedSize);
    EXPECT_EQ(size, c.expectedSize);
    EXPECT_EQ(frame.pixel(0, 0), c.expectedFirstColor);
    EXPECT_EQ(frame.pixel(frame.width() - 1, frame.height() - 1), c.expectedLastColor);
}

// With width 64, frame 1 covers columns 64 to 127, which are bands 2 and 3. Frame 2 would need
// columns 128 to 191, but the strip ends at 159, so it is refused as a whole and not cut.
// 4294967295 would turn into -1 if it were squeezed into 32 bits. Refused frames keep the size of
// a regular one.
INSTANTIATE_TEST_SUITE_P(Frames, ImagestripProviderTest,
    ::testing::Values(
        FrameCase { "FirstSquare", 0, "0", QSize(32, 32), frameColors.at(0), frameColors.at(0) },
        FrameCase { "LastSquare", 0, "4", QSize(32, 32), frameColors.at(4), frameColors.at(4) },
        FrameCase { "PastEnd", 0, "5", QSize(32, 32), red, red },
        FrameCase { "Negative", 0, "-1", QSize(32, 32), red, red },
        FrameCase { "NotANumber", 0, "abc", QSize(32, 32), red, red },
        FrameCase { "Empty", 0, "", QSize(32, 32), red, red },
        FrameCase { "HugeIndex", 0, "4294967295", QSize(32, 32), red, red },
        FrameCase { "GivenWidth", 64, "1", QSize(64, 32), frameColors.at(2), frameColors.at(3) },
        FrameCase { "GivenWidthPartlyOutside", 64, "2", QSize(64, 32), red, red }),
    [](const ::testing::TestParamInfo<FrameCase> &info) { return std::string(info.param.name); });

// A strip read from its file on the first request serves what the same strip
// given as an image serves, whichever thread asks first.
class ImagestripFileTest : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
    // returns one.
    QString writeStrip(const QImage &strip)
    {
        const QString path = m_directory.filePath(QStringLiteral("strip.png"));
        EXPECT_TRUE(strip.save(path));
        return path;
    }

    QTemporaryDir m_directory;
};

TEST_F(ImagestripFileTest, FramesAndTheirCountAreThoseOfTheImage)
{
    const QImage strip = stripOf(frameColors, 32, 32);
    const QString path = writeStrip(strip);
    // For a file, width 0 asks for square frames. The image's constructor is given 32 instead, the
    // height of this strip, so both sides cut alike.
    for (const int frameWidth : { 0, 32, 64 }) {
        const auto pFromFile = TImagestripImageProvider::fromFile(path, frameWidth);
        TImagestripImageProvider fromImage(strip, frameWidth == 0 ? 32 : frameWidth);
        EXPECT_EQ(pFromFile->frameCount(), fromImage.frameCount()) << frameWidth;
        // Which of these exist depends on the width: "2" and "4" are frames at width 32 but lie
        // outside at 64, while "5" and "x" fail at both.
        for (const char *id : { "0", "1", "2", "4", "5", "x" }) {
            QSize fileSize;
            QSize imageSize;
            // The file keeps the pixels, not the image's format.
            EXPECT_EQ(pFromFile->requestImage(id, &fileSize, QSize()).convertToFormat(QImage::Format_ARGB32),
                fromImage.requestImage(id, &imageSize, QSize()).convertToFormat(QImage::Format_ARGB32))
                << frameWidth << " " << id;
            EXPECT_EQ(fileSize, imageSize);
        }
    }
    // Fixed numbers, since the comparison above would also pass if both providers counted wrongly
    // in the same way. 160 / 64 leaves 32 columns over, and they are no frame.
    EXPECT_EQ(TImagestripImageProvider::fromFile(path, 0)->frameCount(), 5);
    EXPECT_EQ(TImagestripImageProvider::fromFile(path, 64)->frameCount(), 2);
}

TEST_F(ImagestripFileTest, AMissingFileHasNoFramesAndServesRed)
{
    const auto pProvider = TImagestripImageProvider::fromFile(m_directory.filePath("missing.png"), 0);
    EXPECT_EQ(pProvider->frameCount(), 0);
    QSize size;
    const QImage frame = pProvider->requestImage("0", &size, QSize());
    // Without a file there is no height to take a frame size from, so the substitute is a single
    // pixel.
    ASSERT_EQ(size, QSize(1, 1));
    EXPECT_EQ(frame.pixel(0, 0), red);
}

// Registering reads nothing: the file is read when its frames are first
// counted or asked for, and sizes them then.
TEST_F(ImagestripFileTest, TheFileIsReadOnFirstUseNotWhenRegistered)
{
    // Both providers are made before the file exists. Had either read it here, it would have found
    // nothing and would have no frames below.
    const auto pCounted =
        TImagestripImageProvider::fromFile(m_directory.filePath(QStringLiteral("strip.png")), 0);
    const auto pRequested =
        TImagestripImageProvider::fromFile(m_directory.filePath(QStringLiteral("strip.png")), 64);
    writeStrip(stripOf(frameColors, 32, 32));

    // One provider is first used by counting and the other by a request, so each way must trigger
    // the reading by itself.
    EXPECT_EQ(pCounted->frameCount(), 5);
    QSize size;
    const QImage frame = pRequested->requestImage("1", &size, QSize());
    EXPECT_EQ(size, QSize(64, 32));
    // Column 63 of frame 1 is column 64 + 63 = 127 of the strip, and 127 / 32 = 3.
    EXPECT_EQ(frame.pixel(63, 31), frameColors.at(3));
    EXPECT_EQ(pRequested->frameCount(), 2);
}

TEST_F(ImagestripFileTest, FirstRequestsFromSeveralThreadsAllGetTheFrame)
{
    const auto pProvider = TImagestripImageProvider::fromFile(writeStrip(stripOf(frameColors, 32, 32)), 0);
    // Sized before the threads start, because each thread holds a reference to its own element,
    // which a growing vector would invalidate. As no two threads write the same element, no lock
    // is needed.
    std::vector<QImage> frames(8);
    std::vector<std::thread> threads;
    for (QImage &frame : frames)
        threads.emplace_back(
            [&frame, &pProvider] { frame = pProvider->requestImage("3", nullptr, QSize()); });
    // The images may be read only after all threads have ended, and a thread that is still
    // joinable when destroyed would terminate the program.
    for (std::thread &thread : threads)
        thread.join();
    for (const QImage &frame : frames) {
        ASSERT_EQ(frame.size(), QSize(32, 32));
        EXPECT_EQ(frame.pixel(31, 31), frameColors.at(3));
    }
}

TEST(ImagestripProviderEmptyTest, StripThatFailedToLoadGivesRedPixel)
{
    // The braces matter: with parentheses this line would declare a function instead of an object.
    TImagestripImageProvider provider { QImage() };
    QSize size;
    const QImage frame = provider.requestImage("0", &size, QSize());
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.pixel(0, 0), red);
}

} // namespace
