#include "protocol/writer/TLoginEncryptionSettings.h"

#include "shared/crypto/TRsaHelper.h"

#include <QRegularExpression>

#include <stdexcept>

namespace dravo::protocol {

namespace {
constexpr int ModulusDigits = 256;
}

QString TLoginEncryptionSettings::defaultPublicModulusHex()
{
    return QStringLiteral(DRAVO_GAMESERVER_RSA_MODULUS);
}

std::shared_ptr<dravo::shared::TRsaHelper> TLoginEncryptionSettings::makeRsaHelper() const
{
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]*$"));
    if (publicModulusHex.size() != ModulusDigits || !hexDigits.match(publicModulusHex).hasMatch())
        throw std::invalid_argument("The game server's public modulus must be 256 hexadecimal digits");
    auto pRsaHelper = std::make_shared<dravo::shared::TRsaHelper>();
    pRsaHelper->setPublicKey(QByteArray::fromHex(publicModulusHex.toLatin1()));
    return pRsaHelper;
}

} // namespace dravo::protocol
