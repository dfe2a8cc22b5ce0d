/*
 * Generates an RSA key from a seeded sequence of bytes in the constructor, then gives out its
 * modulus and applies its private function to single blocks. The key is not changed after
 * construction, so both methods only read it.
 */
#include "gameservertestserver/TTestServerKey.h"

#include <cryptopp/cryptlib.h>
#include <cryptopp/integer.h>
#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>
#include <random>

namespace dravo::testserver {

namespace {
// Deterministic bytes for the key generation: the same key on every run.
class TSeededRandom : public CryptoPP::RandomNumberGenerator {
public:
    void GenerateBlock(CryptoPP::byte *output, size_t size) override
    {
        // One draw of the engine gives one byte, its low eight bits. Drawing in any other way
        // would change the key.
        for (size_t i = 0; i < size; ++i)
            output[i] = static_cast<CryptoPP::byte>(m_engine() & 0xFF);
    }

private:
    // The standard fixes this engine's sequence for a given seed.
    std::mt19937 m_engine { 20261216u };
};
} // namespace

struct TTestServerKey::TPrivate {
    CryptoPP::InvertibleRSAFunction key;
};

TTestServerKey::TTestServerKey()
    : m_pPrivate(std::make_unique<TPrivate>())
{
    TSeededRandom random;
    m_pPrivate->key.Initialize(random, 1024, 65537);
}

TTestServerKey::~TTestServerKey() = default;

QByteArray TTestServerKey::modulus() const
{
    const CryptoPP::Integer &n = m_pPrivate->key.GetModulus();
    QByteArray bytes(static_cast<int>(n.MinEncodedSize()), '\0');
    n.Encode(reinterpret_cast<CryptoPP::byte *>(bytes.data()), bytes.size());
    return bytes;
}

QByteArray TTestServerKey::decrypt(const QByteArray &block) const
{
    // Only blinds the calculation; the result does not depend on it.
    CryptoPP::AutoSeededRandomPool random;
    const CryptoPP::Integer value(reinterpret_cast<const CryptoPP::byte *>(block.constData()), block.size());
    const CryptoPP::Integer plain = m_pPrivate->key.CalculateInverse(random, value);
    // Encoding to the block's full length keeps leading zero bytes, so each byte of the plain text
    // stays at its offset.
    QByteArray bytes(block.size(), '\0');
    plain.Encode(reinterpret_cast<CryptoPP::byte *>(bytes.data()), bytes.size());
    return bytes;
}

} // namespace dravo::testserver
