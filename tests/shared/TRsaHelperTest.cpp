/*
 * Checks the public-key encryption of TRsaHelper against fixed ciphertexts and by deciphering its
 * output with the matching private exponent. The helper is given only a modulus; blocks shorter
 * than it are filled with random bytes, so those tests compare just the part the caller supplied.
 * Other tables hold blocks and moduli that must be refused, with the kind of exception and its
 * exact text. The fixture sets the test modulus before each of its tests, while the tests for
 * refused keys start from a helper without a key.
 */
#include "shared/crypto/TRsaHelper.h"

#include <QStringBuilder>

#include <cryptopp/integer.h>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::shared::TRsaHelper;

// A 1,024-bit test key made once with OpenSSL for these tests only; the
// known ciphertexts were computed with Python's pow.
const QByteArray Modulus = QByteArray::fromHex("a94e0fd433efa44f12ea10084d5ec83563cc1109b65bebad8770a2c49b407"
                                               "93e6d299c15f0485dd27ecaac24cb128c9ba2883fe0ceb1790c"
                                               "58b609134f1911b6d4b8f1e8d7caee4f450b07dbb7dad884d797e2c939912"
                                               "c57d2c20c3a1f36fa8ee3971e281350cd3b23ecc86e75a02ab0"
                                               "1a2eb81f41d2436312f038fc5a6b487b");
// Used only by decipher to undo the helper's encryption; the helper itself never gets it.
const QByteArray PrivateExponent =
    QByteArray::fromHex("7e56b3372dfe710554def751cab2a5023a53888f4fd6ae3b12ebb97aaf43e075f62debbcef4e813cd7c2"
                        "d3ccad014d8dc22e9c445cd950b4"
                        "26eac840f1708aa746892f0f5080245a69c96a66784b3ee1c2c16bb5bf1709f7bfb36a77a07831bbe216"
                        "da1c3ccbdaf5795c32ce0817c769"
                        "2ee8c9ff4b56829d18759ac5f8326929");

// Reads the bytes as an unsigned number with the highest byte first, so leading zero bytes do not
// change the value.
CryptoPP::Integer toInteger(const QByteArray &bytes)
{
    return CryptoPP::Integer(
        reinterpret_cast<const CryptoPP::byte *>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

// Computes cipher^d mod n directly, without any padding scheme, so the result is the complete
// block that was enciphered, random fill included.
QByteArray decipher(const QByteArray &cipher)
{
    // a_exp_b_mod_c is a friend of Integer, found through argument-dependent lookup.
    const CryptoPP::Integer m =
        a_exp_b_mod_c(toInteger(cipher), toInteger(PrivateExponent), toInteger(Modulus));
    // The block has the full length of the modulus because the number alone loses its leading
    // zeros. Encode puts them back, which keeps the caller's bytes at their offsets: a block
    // starting with 00 would otherwise come out shifted.
    QByteArray block(Modulus.size(), Qt::Uninitialized);
    m.Encode(reinterpret_cast<CryptoPP::byte *>(block.data()), static_cast<std::size_t>(block.size()));
    return block;
}

// Gives 00, 01, 02 and so on. With 128 bytes the first is 00 and the last 7f, so the number is
// below the test modulus, which starts with a9.
QByteArray countingBytes(int size)
{
    QByteArray block(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        block[i] = static_cast<char>(i);
    return block;
}

// (n - 1)^e = (-1)^e = n - 1 for the odd exponent. The modulus is odd, so its
// last byte drops by one without a borrow.
QByteArray modulusMinusOne()
{
    QByteArray block = Modulus;
    block[block.size() - 1] = static_cast<char>(block.at(block.size() - 1) - 1);
    return block;
}

class TRsaHelperTest : public ::testing::Test {
protected:
    // Each test gets a new fixture object, so a key changed in one test does not reach the next.
    void SetUp() override { m_rsa.setPublicKey(Modulus); }

    TRsaHelper m_rsa;
};

// Block and cipher both have the length of the modulus here, 128 bytes.
struct KnownCase {
    const char *name;
    QByteArray block;
    QByteArray cipher;
};

class RsaKnownAnswerTest : public TRsaHelperTest, public ::testing::WithParamInterface<KnownCase> { };

// Full blocks get no random fill, so their ciphertext is fixed; small values
// show the leading zeros of the output.
TEST_P(RsaKnownAnswerTest, FullBlockGivesKnownCiphertext)
{
    EXPECT_EQ(m_rsa.encrypt(GetParam().block).toHex(), GetParam().cipher.toHex());
}

// Zero raised to any positive power stays zero, so its cipher is 128 zero bytes rather than an
// empty array. The block "two" is the number 2 behind 127 zeros, and modulusMinusOne is the
// largest block that is accepted.
INSTANTIATE_TEST_SUITE_P(Blocks, RsaKnownAnswerTest,
    ::testing::Values(
        KnownCase { "counting", countingBytes(128),
            QByteArray::fromHex("8ca224677c93ba95bea23c368e2932773fe652bd616bde4a82ce55331b1ad655316d1f453409"
                                "c5bf185ede72250de678"
                                "c29b1fbc2c81cdcd836074c7875e8bdacef3a77cb17e9c21aadf26367356f45a7393a21c82f1"
                                "18fab4fc7463ce30637a"
                                "8bbc0f42c18baffceddd91c5a65f1c15613fd083128f90838b504023e008486f") },
        KnownCase { "two", QByteArray(127, '\0') + QByteArray(1, '\2'),
            QByteArray::fromHex("044c6f081db0f1b93d14250d57db026ccfc7c84040c61928a8c9dc785bfbe4b2c0622b9aa1eb"
                                "5e2072176238eaf87ac9"
                                "f7f7ad7868699f1b4b1eae72a8360d1ed4a627032b2fd3c858562efbfefc1e39ccdea9117d56"
                                "5b0b1a0871fdbea69f9a"
                                "c6e6ff76b2f49f913b9c4d0eb4b23f3bd9826258265dc2663a3ec32904ea324e") },
        KnownCase { "zero", QByteArray(128, '\0'), QByteArray(128, '\0') },
        KnownCase { "modulusMinusOne", modulusMinusOne(), modulusMinusOne() }),
    [](const ::testing::TestParamInfo<KnownCase> &info) { return std::string(info.param.name); });

TEST_F(TRsaHelperTest, ShortBlockIsFilledWithRandomBytesAtItsEnd)
{
    // The leading zero keeps the number below the modulus whatever the fill is. The block is 1 +
    // 99 = 100 bytes long, which leaves 28 bytes to fill.
    const QByteArray block = QByteArray(1, '\0') + countingBytes(99);
    const QByteArray first = m_rsa.encrypt(block);
    const QByteArray second = m_rsa.encrypt(block);
    ASSERT_EQ(first.size(), 128);
    EXPECT_EQ(decipher(first).left(100), block);
    EXPECT_EQ(decipher(second).left(100), block);
    // Only the last 28 bytes are the fill. Two independent fills of that length are equal with a
    // chance of 1 in 2^224, so this does not fail by accident.
    EXPECT_NE(decipher(first).mid(100), decipher(second).mid(100));
}

TEST_F(TRsaHelperTest, EmptyBlockIsAllRandomAndAlwaysBelowModulus)
{
    // Half of all random 128-byte values lie above this modulus: the fill must
    // be drawn again rather than fail or encipher a value the server cannot read.
    for (int round = 0; round < 200; ++round) {
        // With no bytes from the caller, all 128 come from the fill. Over 200 rounds it is
        // practically certain that some first draws are too large, and an exception from encrypt
        // would end the test as failed.
        const QByteArray cipher = m_rsa.encrypt(QByteArray());
        ASSERT_EQ(cipher.size(), 128);
        EXPECT_LT(toInteger(decipher(cipher)), toInteger(Modulus));
    }
}

struct RejectedBlockCase {
    const char *name;
    QByteArray block;
    std::string error;
};

class RsaRejectsBlockTest : public TRsaHelperTest,
                            public ::testing::WithParamInterface<RejectedBlockCase> { };

TEST_P(RsaRejectsBlockTest, ThrowsInvalidArgument)
{
    try {
        m_rsa.encrypt(GetParam().block);
        FAIL() << "no error";
    } catch (const std::invalid_argument &error) {
        EXPECT_EQ(std::string(error.what()), GetParam().error);
    }
}

// The 129 zero bytes are the number 0 and are still refused, so the length counts apart from the
// value. A block equal to the modulus is refused as well. The single byte ff lies above the
// modulus' first byte a9 whatever follows it, so no new fill could ever help and the helper has to
// give up with an error.
INSTANTIATE_TEST_SUITE_P(Blocks, RsaRejectsBlockTest,
    ::testing::Values(RejectedBlockCase { "longerThanModulus", QByteArray(129, '\0'),
                          "Rsa block is longer than the modulus" },
        RejectedBlockCase { "equalToModulus", Modulus, "Rsa block is not below the modulus" },
        RejectedBlockCase { "allOnes", QByteArray(128, '\xff'), "Rsa block is not below the modulus" },
        RejectedBlockCase {
            "shortButHighFirstByte", QByteArray(1, '\xff'), "Rsa block is not below the modulus" }),
    [](const ::testing::TestParamInfo<RejectedBlockCase> &info) { return std::string(info.param.name); });

struct RejectedKeyCase {
    const char *name;
    QByteArray modulus;
};

class RsaRejectsKeyTest : public ::testing::TestWithParam<RejectedKeyCase> { };

// A rejected key leaves the helper as it was: here without any key.
TEST_P(RsaRejectsKeyTest, ThrowsAndSetsNoKey)
{
    // A helper of its own, not the fixture's, so that no earlier key can hide a modulus that was
    // stored by mistake.
    TRsaHelper rsa;
    try {
        rsa.setPublicKey(GetParam().modulus);
        FAIL() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Rsa public key validation failed");
    }
    try {
        // One zero byte is a valid block, which leaves the absent key as the reason to throw. The
        // text is compared because std::invalid_argument, used for bad blocks, is a
        // std::logic_error too.
        rsa.encrypt(QByteArray(1, '\0'));
        FAIL() << "no error";
    } catch (const std::logic_error &error) {
        EXPECT_STREQ(error.what(), "Rsa public key was not set yet");
    }
}

// 0100000000 is 2^32, large enough but even. 010001 is 65537, the exponent itself, and 00fffd is
// 65533, odd but below it; a modulus has to be odd and greater than the exponent.
INSTANTIATE_TEST_SUITE_P(Moduli, RsaRejectsKeyTest,
    ::testing::Values(RejectedKeyCase { "empty", QByteArray() },
        RejectedKeyCase { "one", QByteArray::fromHex("01") },
        RejectedKeyCase { "even", QByteArray::fromHex("0100000000") },
        RejectedKeyCase { "equalToExponent", QByteArray::fromHex("010001") },
        RejectedKeyCase { "belowExponent", QByteArray::fromHex("00fffd") }),
    [](const ::testing::TestParamInfo<RejectedKeyCase> &info) { return std::string(info.param.name); });

TEST_F(TRsaHelperTest, RejectedKeyKeepsThePreviousOne)
{
    EXPECT_THROW(m_rsa.setPublicKey(QByteArray::fromHex("0100000000")), std::runtime_error);
    // A full block has no random fill, so all 128 bytes must come back, and they do so only under
    // the modulus that SetUp stored.
    EXPECT_EQ(decipher(m_rsa.encrypt(countingBytes(128))), countingBytes(128));
}

} // namespace
