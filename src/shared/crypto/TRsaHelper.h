#pragma once

#include <QByteArray>

#include <memory>

namespace dravo::shared {

// The bare RSA public-key function (no PKCS#1 or OAEP encoding) with the game
// server's key, for the login block. Not for sharing between threads: it draws
// fill bytes from its own random pool.
class TRsaHelper {
public:
    TRsaHelper();
    virtual ~TRsaHelper();

    TRsaHelper(const TRsaHelper &) = delete;
    TRsaHelper &operator=(const TRsaHelper &) = delete;

    // The modulus as unsigned big-endian bytes; the exponent is 65537. Throws
    // std::runtime_error for a key that fails validation and keeps the key
    // set before.
    virtual void setPublicKey(const QByteArray &modulus);
    // Fills a block shorter than the modulus with random bytes at its end and
    // returns the enciphered block, as long as the modulus. Throws
    // std::invalid_argument when the block is longer than the modulus or its
    // value is not below it, and std::logic_error before a key is set.
    virtual QByteArray encrypt(const QByteArray &block);

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> m_pPrivate;
};

} // namespace dravo::shared
