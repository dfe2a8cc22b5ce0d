#pragma once

#include <QByteArray>

namespace dravo::shared {

// SHA digests as raw bytes (not hexadecimal text).
class THashHelper {
public:
    virtual ~THashHelper();

    virtual QByteArray calculateSha256(const QByteArray &data) const;
    virtual QByteArray calculateSha1(const QByteArray &data) const;
    // True exactly when the expected digest has the length and the bytes of the
    // data's SHA-256 digest.
    virtual bool verifySha256(const QByteArray &expectedDigest, const QByteArray &data) const;
};

} // namespace dravo::shared
