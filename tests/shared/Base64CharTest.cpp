/*
 * Checks the decoding of single base64 characters: the standard alphabet, its URL-safe variants
 * and the bytes that must be refused.
 */
#include "shared/compression/Base64Char.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::shared::decodeBase64Char;

TEST(Base64CharTest, StandardAlphabetDecodesInOrder)
{
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // A character's place in the alphabet is its value, from 'A' as 0 to '/' as 63.
    for (std::size_t value = 0; value < alphabet.size(); ++value)
        EXPECT_EQ(decodeBase64Char(alphabet[value]), value) << alphabet[value];
}

TEST(Base64CharTest, UrlSafeCharactersDecodeLikeStandardOnes)
{
    EXPECT_EQ(decodeBase64Char('-'), decodeBase64Char('+'));
    EXPECT_EQ(decodeBase64Char('_'), decodeBase64Char('/'));
}

class Base64CharRejectsTest : public ::testing::TestWithParam<char> { };

TEST_P(Base64CharRejectsTest, Throws)
{
    // Catches by hand because the text of the error is checked too, not just its type.
    try {
        decodeBase64Char(GetParam());
        // Going through unsigned char prints '\xff' as 255 and not as a negative number.
        FAIL() << "no error for byte " << static_cast<int>(static_cast<unsigned char>(GetParam()));
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Input is not valid base64-encoded data.");
    }
}

// Fill characters, neighbours of every alphabet range and bytes above 127.
INSTANTIATE_TEST_SUITE_P(Bytes, Base64CharRejectsTest,
    ::testing::Values('=', '.', '\0', ' ', '@', '[', '`', '{', ',', ':', '\x80', '\xff'));

} // namespace
