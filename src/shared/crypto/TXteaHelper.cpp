/*
 * Enciphers and deciphers byte arrays as independent 8-byte blocks, converting the word order
 * before and after the cipher where the helper's order is not big-endian. setKey() has to come
 * first, as it keys both directions. encrypt() pads a copy and processes it in place; decrypt()
 * does the reverse but cannot tell the fill from the data, so the caller must know the real
 * length.
 */
#include "shared/crypto/TXteaHelper.h"

#include <QtEndian>

#include <cryptopp/modes.h>
#include <cryptopp/osrng.h>
#include <cryptopp/secblock.h>
#include <cryptopp/tea.h>
#include <stdexcept>

namespace dravo::shared {

namespace {

constexpr int KeySize = 16;
constexpr int BlockSize = 8;

// Reverses each word whatever the host's order: 01 02 03 04 becomes 04 03 02 01. One to three
// bytes after the last whole word stay as they are.
void swapWordsInPlace(char *pData, int size)
{
    for (int offset = 0; offset + 4 <= size; offset += 4) {
        char *pWord = pData + offset;
        qToBigEndian(qFromLittleEndian<quint32>(pWord), pWord);
    }
}

} // namespace

QByteArray convertWordByteOrder(
    const QByteArray &data, QDataStream::ByteOrder from, QDataStream::ByteOrder to)
{
    if (from == to)
        return data;
    // The non-const data() call detaches the copy, so the caller's array keeps its bytes.
    QByteArray converted(data);
    swapWordsInPlace(converted.data(), converted.size());
    return converted;
}

struct TXteaHelper::TPrivate {
    explicit TPrivate(QDataStream::ByteOrder order)
        : byteOrder(order)
    {
    }

    // Crypto++ reads keys and blocks as big-endian words. The rewriting is its
    // own inverse, so it also turns the cipher's words back.
    void reorderWords(QByteArray &data) const
    {
        if (byteOrder != QDataStream::BigEndian)
            swapWordsInPlace(data.data(), data.size());
    }

    void ensureKey() const
    {
        // An empty key block doubles as the mark that setKey() has not succeeded yet.
        if (key.empty())
            throw std::logic_error("XTEA key was not set yet");
    }

    QDataStream::ByteOrder byteOrder;
    CryptoPP::AutoSeededRandomPool randomPool;
    CryptoPP::SecByteBlock key;
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Encryption encryptor;
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption decryptor;
};

TXteaHelper::TXteaHelper(QDataStream::ByteOrder byteOrder)
    : m_pPrivate(std::make_unique<TPrivate>(byteOrder))
{
}

TXteaHelper::~TXteaHelper() = default;

void TXteaHelper::setKey(const QByteArray &key)
{
    if (key.size() != KeySize)
        throw std::invalid_argument("XTEA Keylength is invalid");
    CryptoPP::SecByteBlock converted(reinterpret_cast<const CryptoPP::byte *>(key.constData()), KeySize);
    if (m_pPrivate->byteOrder != QDataStream::BigEndian)
        swapWordsInPlace(reinterpret_cast<char *>(converted.data()), KeySize);
    m_pPrivate->encryptor.SetKey(converted, converted.size());
    m_pPrivate->decryptor.SetKey(converted, converted.size());
    // The former key ends up in `converted`, whose memory is wiped when it goes out of scope.
    m_pPrivate->key.swap(converted);
}

QByteArray TXteaHelper::getKey() const
{
    return QByteArray(
        reinterpret_cast<const char *>(m_pPrivate->key.data()), static_cast<int>(m_pPrivate->key.size()));
}

QByteArray TXteaHelper::encrypt(const QByteArray &data)
{
    m_pPrivate->ensureKey();
    // 13 bytes leave 5 over and get 3 fill bytes; for 16 the outer modulo turns 8 into 0, so no
    // extra block is added.
    const int fill = (BlockSize - data.size() % BlockSize) % BlockSize;
    QByteArray cipher(data.size() + fill, Qt::Uninitialized);
    std::copy(data.constBegin(), data.constEnd(), cipher.begin());
    m_pPrivate->randomPool.GenerateBlock(
        reinterpret_cast<CryptoPP::byte *>(cipher.data()) + data.size(), static_cast<std::size_t>(fill));
    // Must follow the filling: with 13 bytes, the last data byte shares its word with the 3 fill
    // bytes and moves within it.
    m_pPrivate->reorderWords(cipher);
    auto *pBytes = reinterpret_cast<CryptoPP::byte *>(cipher.data());
    m_pPrivate->encryptor.ProcessData(pBytes, pBytes, static_cast<std::size_t>(cipher.size()));
    m_pPrivate->reorderWords(cipher);
    return cipher;
}

QByteArray TXteaHelper::decrypt(const QByteArray &data)
{
    // Empty data passes this check and, once a key is set, gives an empty result.
    if (data.size() % BlockSize != 0)
        throw std::invalid_argument("Wrong size of data to decrypt");
    m_pPrivate->ensureKey();
    QByteArray plain(data);
    m_pPrivate->reorderWords(plain);
    auto *pBytes = reinterpret_cast<CryptoPP::byte *>(plain.data());
    m_pPrivate->decryptor.ProcessData(pBytes, pBytes, static_cast<std::size_t>(plain.size()));
    m_pPrivate->reorderWords(plain);
    return plain;
}

} // namespace dravo::shared
