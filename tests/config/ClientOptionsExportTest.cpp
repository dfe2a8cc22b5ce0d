/*
 * Checks the compressed export of the client options by undoing it: Base64 text, then the zlib
 * stream, then the JSON. The two helpers rebuild what is needed to judge the stream independently
 * of the exporting code.
 */
#include "config/clientoptions/TClientOptions.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace dravo::config;

QByteArray inflate(const QByteArray &zlibStream, int expectedSize)
{
    // qUncompress takes the zlib stream after the uncompressed size, big-endian.
    QByteArray framed;
    // Writes the size with the highest byte first: 300 becomes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8)
        framed.append(static_cast<char>((expectedSize >> shift) & 0xff));
    return qUncompress(framed + zlibStream);
}

// The checksum that ends a zlib stream, taken over the uncompressed bytes. For the single byte 97
// both sums are 98, giving 0x00620062.
std::uint32_t adler32(const QByteArray &data)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : data) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

TEST(ClientOptionsExportTest, CompressedTextDecodesToTheCompactDocument)
{
    TClientOptions options;
    options.setStringOption(EClientOption::loginEmailAddress, QStringLiteral("player@example.org"));
    options.completeHotkeySets();
    const QByteArray json = options.toJsonDocument().toJson(QJsonDocument::Compact);

    const QByteArray text = options.toCompressedBase64();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]*=*$")).match(QString::fromLatin1(text)).hasMatch());
    EXPECT_EQ(text.size() % 4, 0);

    const QByteArray stream = QByteArray::fromBase64(text);
    // Two header bytes and four checksum bytes are read below, so a shorter stream must stop the
    // test here.
    ASSERT_GT(stream.size(), 6);
    EXPECT_EQ(static_cast<std::uint8_t>(stream.at(0)), 0x78);
    EXPECT_EQ(static_cast<std::uint8_t>(stream.at(1)), 0x9C);
    std::uint32_t trailer = 0;
    for (int index = stream.size() - 4; index < stream.size(); ++index)
        trailer = (trailer << 8) | static_cast<std::uint8_t>(stream.at(index));
    EXPECT_EQ(trailer, adler32(json));
    EXPECT_LT(stream.size(), json.size());
    EXPECT_EQ(inflate(stream, json.size()), json);

    EXPECT_EQ(options.toCompressedBase64(), text);
}

} // namespace
