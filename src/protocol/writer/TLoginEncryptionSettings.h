#pragma once

#include <QString>

#include <memory>

namespace dravo::shared {
class TRsaHelper;
}

namespace dravo::protocol {

// The game servers' RSA public key that enciphers the login blocks. Its
// modulus is a build setting (DRAVO_GAMESERVER_RSA_MODULUS); a caller may
// name another one, as the tests do for their own server.
struct TLoginEncryptionSettings {
    static QString defaultPublicModulusHex();

    // 256 hexadecimal digits: the 1,024-bit modulus, big-endian.
    QString publicModulusHex = defaultPublicModulusHex();

    // Throws std::invalid_argument for a modulus that is not 256 hexadecimal
    // digits, and std::runtime_error when the key fails validation.
    std::shared_ptr<dravo::shared::TRsaHelper> makeRsaHelper() const;
};

} // namespace dravo::protocol
