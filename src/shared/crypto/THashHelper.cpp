/*
 * Hashes whole byte arrays with Crypto++ through one template for both digests; each call uses a
 * fresh hash object, so calls share no state.
 */
#include "shared/crypto/THashHelper.h"

#include <cryptopp/sha.h>

namespace dravo::shared {

namespace {

template<typename THash>
QByteArray digestOf(const QByteArray &data)
{
    // Needs no initial value: CalculateDigest() writes all DIGESTSIZE bytes, 32 for SHA-256 and 20
    // for SHA-1.
    QByteArray digest(THash::DIGESTSIZE, Qt::Uninitialized);
    THash().CalculateDigest(reinterpret_cast<CryptoPP::byte *>(digest.data()),
        reinterpret_cast<const CryptoPP::byte *>(data.constData()), static_cast<std::size_t>(data.size()));
    return digest;
}

} // namespace

THashHelper::~THashHelper() = default;

QByteArray THashHelper::calculateSha256(const QByteArray &data) const
{
    return digestOf<CryptoPP::SHA256>(data);
}

QByteArray THashHelper::calculateSha1(const QByteArray &data) const
{
    return digestOf<CryptoPP::SHA1>(data);
}

bool THashHelper::verifySha256(const QByteArray &expectedDigest, const QByteArray &data) const
{
    return calculateSha256(data) == expectedDigest;
}

} // namespace dravo::shared
