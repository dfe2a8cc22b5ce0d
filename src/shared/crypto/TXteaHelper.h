#pragma once

#include <QByteArray>
#include <QDataStream>

#include <memory>

namespace dravo::shared {

// Rewrites consecutive 32-bit words from one byte order into the other; the
// length must be a multiple of 4.
QByteArray convertWordByteOrder(
    const QByteArray &data, QDataStream::ByteOrder from, QDataStream::ByteOrder to);

// XTEA (32 cycles) in ECB mode for the game packets. Keys and data are read as
// 32-bit words in the helper's byte order. Not for sharing between threads: it
// draws fill bytes from its own random pool.
class TXteaHelper {
public:
    explicit TXteaHelper(QDataStream::ByteOrder byteOrder);
    virtual ~TXteaHelper();

    TXteaHelper(const TXteaHelper &) = delete;
    TXteaHelper &operator=(const TXteaHelper &) = delete;

    // Throws std::invalid_argument for anything but 16 bytes and keeps the
    // key in force before.
    virtual void setKey(const QByteArray &key);
    // A copy of the key as the cipher reads it (big-endian words); empty before
    // a key is set.
    virtual QByteArray getKey() const;
    // Fills the data with random bytes up to a multiple of 8, then enciphers
    // it. Throws std::logic_error before a key is set.
    virtual QByteArray encrypt(const QByteArray &data);
    // Throws std::invalid_argument when the length is not a multiple of 8 and
    // std::logic_error before a key is set.
    virtual QByteArray decrypt(const QByteArray &data);

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> m_pPrivate;
};

} // namespace dravo::shared
