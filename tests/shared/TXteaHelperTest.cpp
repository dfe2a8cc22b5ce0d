/*
 * Checks the XTEA cipher of TXteaHelper and the function convertWordByteOrder, which turns the
 * bytes of 32-bit words around. The byte order given to the constructor decides how key and data
 * bytes form words, so the known vectors exist for both orders. A key must be set before encrypt
 * or decrypt; the tests check that skipping this throws and that a key of wrong length leaves the
 * former one in use. Encryption fills the last block with random bytes, which is why round trips
 * compare only the original length.
 */
#include "shared/crypto/TXteaHelper.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::shared::convertWordByteOrder;
using dravo::shared::TXteaHelper;

constexpr auto LittleEndian = QDataStream::LittleEndian;
constexpr auto BigEndian = QDataStream::BigEndian;

// All sixteen bytes differ, so swapped words or swapped bytes within a word change the result.
const QByteArray CountingKey = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

// Big-endian rows are published XTEA test vectors; little-endian rows were
// computed once with a reference XTEA (32 cycles) in Python on little-endian
// words.
struct VectorCase {
    const char *name;
    QDataStream::ByteOrder byteOrder;
    QByteArray key;
    QByteArray plain;
    QByteArray cipher;
};

class XteaVectorTest : public ::testing::TestWithParam<VectorCase> { };

TEST_P(XteaVectorTest, EnciphersAndDeciphersKnownBlocks)
{
    const VectorCase &c = GetParam();
    TXteaHelper xtea(c.byteOrder);
    xtea.setKey(c.key);
    // Both directions are checked against fixed values, because a round trip alone would also pass
    // for a cipher that is wrong in the same way both ways.
    EXPECT_EQ(xtea.encrypt(c.plain).toHex(), c.cipher.toHex());
    EXPECT_EQ(xtea.decrypt(c.cipher).toHex(), c.plain.toHex());
}

// The same key and text give 497df3d0... in big-endian and cae7697e... in little-endian order. The
// row of sixteen bytes shows that data longer than one block is enciphered to its end.
INSTANTIATE_TEST_SUITE_P(Vectors, XteaVectorTest,
    ::testing::Values(VectorCase { "bigEndianCountingKey", BigEndian, CountingKey, QByteArray("ABCDEFGH"),
                          QByteArray::fromHex("497df3d072612cb5") },
        VectorCase { "bigEndianZeroKey", BigEndian, QByteArray(16, '\0'), QByteArray("ABCDEFGH"),
            QByteArray::fromHex("a0390589f8b8efa5") },
        VectorCase { "littleEndianCountingKey", LittleEndian, CountingKey, QByteArray("ABCDEFGH"),
            QByteArray::fromHex("cae7697e006ee921") },
        VectorCase { "littleEndianTwoBlocks", LittleEndian,
            QByteArray::fromHex("0123456789abcdeffedcba9876543210"),
            QByteArray::fromHex("202122232425262728292a2b2c2d2e2f"),
            QByteArray::fromHex("2342ae07b38f311f632f722b9bb7f7e8") }),
    [](const ::testing::TestParamInfo<VectorCase> &info) { return std::string(info.param.name); });

// Sizes are in bytes; cipherSize is plainSize rounded up to a multiple of 8.
struct XteaSizeCase {
    int plainSize;
    int cipherSize;
};

class XteaSizeTest : public ::testing::TestWithParam<XteaSizeCase> { };

// Data is filled up to whole blocks; deciphering keeps the fill, which the
// caller cuts off by the message's own length.
TEST_P(XteaSizeTest, FillsToWholeBlocksAndRoundTrips)
{
    const XteaSizeCase &c = GetParam();
    TXteaHelper xtea(LittleEndian);
    xtea.setKey(CountingKey);
    const QByteArray plain(c.plainSize, 'p');
    const QByteArray cipher = xtea.encrypt(plain);
    ASSERT_EQ(cipher.size(), c.cipherSize);
    // The deciphered data is as long as the cipher, so it is cut to the original size before
    // comparing.
    EXPECT_EQ(xtea.decrypt(cipher).left(c.plainSize), plain);
}

// 9 bytes need two blocks and get 7 bytes of fill; 1021 grow by 3 to 1024. Sizes of 0, 8 and 16
// stay as they are: no extra block is added to data that already ends on a block.
INSTANTIATE_TEST_SUITE_P(Sizes, XteaSizeTest,
    ::testing::Values(XteaSizeCase { 0, 0 }, XteaSizeCase { 1, 8 }, XteaSizeCase { 8, 8 },
        XteaSizeCase { 9, 16 }, XteaSizeCase { 15, 16 }, XteaSizeCase { 16, 16 },
        XteaSizeCase { 1021, 1024 }));

TEST(TXteaHelperTest, FillBytesAreRandom)
{
    TXteaHelper xtea(LittleEndian);
    xtea.setKey(CountingKey);
    const QByteArray plain(9, 'p');
    // Both sides encipher the same nine bytes anew, and mid(9) leaves the 7 fill bytes. Two random
    // fills of that length agree with a chance of only 1 in 2^56.
    EXPECT_NE(xtea.decrypt(xtea.encrypt(plain)).mid(9), xtea.decrypt(xtea.encrypt(plain)).mid(9));
}

TEST(TXteaHelperTest, DecryptRefusesPartialBlocks)
{
    TXteaHelper xtea(LittleEndian);
    xtea.setKey(CountingKey);
    // Sizes just beside the multiples of 8, where a wrong rounding would let a partial block
    // through.
    for (const int size : { 1, 7, 9, 15 }) {
        try {
            xtea.decrypt(QByteArray(size, '\0'));
            FAIL() << "no error for " << size << " bytes";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "Wrong size of data to decrypt");
        }
    }
}

// A wrong key length never replaces the key in force.
TEST(TXteaHelperTest, InvalidKeyLengthKeepsPreviousKey)
{
    TXteaHelper xtea(BigEndian);
    xtea.setKey(CountingKey);
    for (const int size : { 0, 15, 17 }) {
        try {
            // The bytes 55 do not occur in CountingKey, so even a partly copied key would show in
            // the checks after the loop.
            xtea.setKey(QByteArray(size, '\x55'));
            FAIL() << "no error for " << size << " bytes";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "XTEA Keylength is invalid");
        }
    }
    EXPECT_EQ(xtea.getKey(), CountingKey);
    // Besides the stored key, the cipher must still work with it: this is the ciphertext of the
    // big-endian counting vector.
    EXPECT_EQ(xtea.encrypt("ABCDEFGH").toHex(), QByteArray("497df3d072612cb5"));
}

TEST(TXteaHelperTest, UseBeforeKeyIsLogicError)
{
    TXteaHelper xtea(LittleEndian);
    // Asking for the key is allowed before one is set and gives an empty array; only the cipher
    // operations throw.
    EXPECT_TRUE(xtea.getKey().isEmpty());
    // Both methods have the same signature, so one loop can call them through member pointers. The
    // eight bytes passed are a whole block, so their size gives no reason to throw.
    for (const auto &operation : { &TXteaHelper::encrypt, &TXteaHelper::decrypt }) {
        try {
            (xtea.*operation)(QByteArray(8, '\0'));
            FAIL() << "no error";
        } catch (const std::logic_error &error) {
            EXPECT_STREQ(error.what(), "XTEA key was not set yet");
        }
    }
}

struct KeyOrderCase {
    QDataStream::ByteOrder byteOrder;
    QByteArray storedKey;
};

class XteaKeyOrderTest : public ::testing::TestWithParam<KeyOrderCase> { };

// The stored key is a copy: replacing the key later does not change a key
// handed out before.
TEST_P(XteaKeyOrderTest, GetKeyReturnsCopyInCipherOrder)
{
    TXteaHelper xtea(GetParam().byteOrder);
    xtea.setKey(CountingKey);
    // Taken before the second setKey, so a view into the helper's own storage would show the bytes
    // 77 below.
    const QByteArray key = xtea.getKey();
    xtea.setKey(QByteArray(16, '\x77'));
    EXPECT_EQ(key.toHex(), GetParam().storedKey.toHex());
}

// In little-endian order each group of four key bytes is turned around, 00 01 02 03 into 03 02 01
// 00, while the order of the groups stays. Big-endian order returns the key as it was given.
INSTANTIATE_TEST_SUITE_P(Orders, XteaKeyOrderTest,
    ::testing::Values(KeyOrderCase { LittleEndian, QByteArray::fromHex("03020100070605040b0a09080f0e0d0c") },
        KeyOrderCase { BigEndian, CountingKey }));

// Turning around works the same in both directions, so converting twice restores the input. Equal
// orders leave the bytes alone, and empty input stays empty.
TEST(ConvertWordByteOrderTest, ReversesEachWordOnlyBetweenDifferentOrders)
{
    const QByteArray words = QByteArray::fromHex("0102030405060708");
    EXPECT_EQ(convertWordByteOrder(words, LittleEndian, BigEndian).toHex(), QByteArray("0403020108070605"));
    EXPECT_EQ(convertWordByteOrder(words, BigEndian, LittleEndian).toHex(), QByteArray("0403020108070605"));
    EXPECT_EQ(convertWordByteOrder(words, LittleEndian, LittleEndian), words);
    EXPECT_EQ(convertWordByteOrder(QByteArray(), LittleEndian, BigEndian), QByteArray());
}

} // namespace
