/*
 * Checks THashHelper's SHA-256 and SHA-1 results as raw bytes, not hex text, and then its digest
 * comparison. One table feeds known inputs through both hash methods; the other keeps the data
 * "abc" fixed and varies the digest given to verifySha256().
 */
#include "shared/crypto/THashHelper.h"

#include <QByteArray>
#include <QStringBuilder>

#include <gtest/gtest.h>

namespace {

using dravo::shared::THashHelper;

// The cast wraps after 255, so the bytes 0 to 255 come four times and fill 16 hash blocks of 64
// bytes.
QByteArray countingKiB()
{
    QByteArray data(1024, Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i);
    return data;
}

// Published digests of "", "abc" and the 448-bit message, and one binary input
// spanning many blocks (computed once with Python's hashlib).
struct DigestCase {
    const char *name;
    QByteArray data;
    const char *sha256;
    const char *sha1;
};

class DigestTest : public ::testing::TestWithParam<DigestCase> { };

TEST_P(DigestTest, MatchesKnownDigestAsRawBytes)
{
    const DigestCase &c = GetParam();
    const THashHelper hash;
    EXPECT_EQ(hash.calculateSha256(c.data), QByteArray::fromHex(c.sha256));
    EXPECT_EQ(hash.calculateSha1(c.data), QByteArray::fromHex(c.sha1));
}

// twoBlocks has 56 bytes: with the padding byte and the 8-byte length it needs 65, one more than a
// block holds, so a second block is hashed.
INSTANTIATE_TEST_SUITE_P(Vectors, DigestTest,
    ::testing::Values(DigestCase { "empty", QByteArray(),
                          "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
                          "da39a3ee5e6b4b0d3255bfef95601890afd80709" },
        DigestCase { "abc", QByteArray("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
            "a9993e364706816aba3e25717850c26c9cd0d89d" },
        DigestCase { "twoBlocks", QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1" },
        DigestCase { "binaryKiB", countingKiB(),
            "785b0751fc2c53dc14a4ce3d800e69ef9ce1009eb327ccf458afe09c242c26c9",
            "5b00669c480d5cffbdfa8bdba99561160f2d1b77" }),
    [](const ::testing::TestParamInfo<DigestCase> &info) { return std::string(info.param.name); });

struct VerifyCase {
    const char *name;
    // The digest handed to verifySha256(), not the outcome; matches holds that.
    QByteArray expected;
    bool matches;
};

class VerifySha256Test : public ::testing::TestWithParam<VerifyCase> { };

const QByteArray AbcDigest =
    QByteArray::fromHex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

TEST_P(VerifySha256Test, MatchesOnlyWholeDigest)
{
    EXPECT_EQ(THashHelper().verifySha256(GetParam().expected, QByteArray("abc")), GetParam().matches);
}

// Wrong lengths of 31, 33, 0 and 64 bytes must fail as well as a changed last byte, so comparing
// just the shared prefix would not pass. The hex text spells the right digest but is not its raw
// form.
INSTANTIATE_TEST_SUITE_P(Digests, VerifySha256Test,
    ::testing::Values(VerifyCase { "same", AbcDigest, true },
        VerifyCase { "prefixOf31Bytes", AbcDigest.left(31), false },
        VerifyCase { "extraByte", AbcDigest + QByteArray(1, '\0'), false },
        VerifyCase { "lastByteDiffers", AbcDigest.left(31) + QByteArray(1, '\xae'), false },
        VerifyCase { "empty", QByteArray(), false }, VerifyCase { "hexText", AbcDigest.toHex(), false }),
    [](const ::testing::TestParamInfo<VerifyCase> &info) { return std::string(info.param.name); });

} // namespace
