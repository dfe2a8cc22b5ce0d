#include "shared/crypto/TRsaHelper.h"

#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>
#include <cryptopp/secblock.h>
#include <stdexcept>

namespace dravo::shared {

namespace {

const CryptoPP::Integer PublicExponent(65537L);

} // namespace

struct TRsaHelper::TPrivate {
    CryptoPP::RSAFunction publicKey;
    CryptoPP::AutoSeededRandomPool randomPool;
    bool hasKey = false;
};

TRsaHelper::TRsaHelper()
    : m_pPrivate(std::make_unique<TPrivate>())
{
}

TRsaHelper::~TRsaHelper() = default;

void TRsaHelper::setPublicKey(const QByteArray &modulus)
{
    const CryptoPP::Integer n(reinterpret_cast<const CryptoPP::byte *>(modulus.constData()),
        static_cast<std::size_t>(modulus.size()));
    const CryptoPP::Integer &e = PublicExponent;
    const bool valid =
        n > CryptoPP::Integer::One() && n.IsOdd() && e > CryptoPP::Integer::One() && e.IsOdd() && e < n;
    if (!valid)
        throw std::runtime_error("Rsa public key validation failed");
    m_pPrivate->publicKey.Initialize(n, e);
    m_pPrivate->hasKey = true;
}

QByteArray TRsaHelper::encrypt(const QByteArray &block)
{
    if (!m_pPrivate->hasKey)
        throw std::logic_error("Rsa public key was not set yet");

    const CryptoPP::Integer &n = m_pPrivate->publicKey.GetModulus();
    const std::size_t k = (n - CryptoPP::Integer::One()).ByteCount();
    const auto blockSize = static_cast<std::size_t>(block.size());
    // A longer block or a value not below the modulus would come out of the
    // server's private-key operation as a different block.
    if (blockSize > k)
        throw std::invalid_argument("Rsa block is longer than the modulus");

    // The block holds the password and the session key: keep it in memory
    // that is wiped when released.
    CryptoPP::SecByteBlock message(k);
    std::copy(block.constBegin(), block.constEnd(), message.begin());
    // When the random fill reaches the leading bytes (a short or empty block),
    // a fill that lifts the value above the modulus is drawn again; a block
    // whose own leading bytes are too large never gets below it.
    constexpr int MaximumFillAttempts = 64;
    CryptoPP::Integer m;
    for (int attempt = 0; attempt < MaximumFillAttempts; ++attempt) {
        m_pPrivate->randomPool.GenerateBlock(message.begin() + blockSize, k - blockSize);
        m.Decode(message.begin(), message.size());
        if (m < n || blockSize == k)
            break;
    }
    if (m >= n)
        throw std::invalid_argument("Rsa block is not below the modulus");

    QByteArray cipher(static_cast<int>(k), Qt::Uninitialized);
    m_pPrivate->publicKey.ApplyFunction(m).Encode(reinterpret_cast<CryptoPP::byte *>(cipher.data()), k);
    return cipher;
}

} // namespace dravo::shared
