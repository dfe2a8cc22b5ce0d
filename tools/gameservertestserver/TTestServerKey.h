#pragma once

#include <QByteArray>

#include <memory>

namespace dravo::testserver {

// A 1,024-bit RSA key pair made for the tests only, drawn from a fixed seed so
// that every run uses the same key.
class TTestServerKey {
public:
    TTestServerKey();
    ~TTestServerKey();

    // Big-endian modulus bytes, as the client's setting holds them.
    QByteArray modulus() const;
    // The bare RSA private function on one block as long as the modulus.
    QByteArray decrypt(const QByteArray &block) const;

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> m_pPrivate;
};

} // namespace dravo::testserver
