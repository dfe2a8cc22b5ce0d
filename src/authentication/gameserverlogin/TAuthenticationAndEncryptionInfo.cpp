/*
 * Keeps a session's login texts and draws its XTEA key. generateXteaKey must run before the key is
 * used, since the key block holds no drawn key until then; running it again replaces the key here
 * and in the helper. The Crypto++ members sit in TPrivate, so code including the header does not
 * need that library. The texts are plain stored values, empty until set, except the password,
 * which gets a copy of its own.
 */
#include "authentication/gameserverlogin/TAuthenticationAndEncryptionInfo.h"

#include "shared/crypto/TXteaHelper.h"

#include <cryptopp/osrng.h>
#include <cryptopp/secblock.h>

namespace dravo::authentication {

namespace {
// XTEA takes a 128-bit key, which is 16 bytes.
constexpr std::size_t XteaKeySize = 16;
}

struct TAuthenticationAndEncryptionInfo::TPrivate {
    // SecByteBlock zeroes its bytes when it is freed.
    CryptoPP::SecByteBlock xteaKey { XteaKeySize };
    // Seeds itself from the operating system's random source when constructed, so no seeding call
    // comes before the first draw.
    CryptoPP::AutoSeededRandomPool randomPool;
};

TAuthenticationAndEncryptionInfo::TAuthenticationAndEncryptionInfo(
    std::shared_ptr<dravo::shared::TXteaHelper> pXteaHelper)
    : m_pPrivate(std::make_unique<TPrivate>())
    , m_pXteaHelper(std::move(pXteaHelper))
{
}

// Defined here because unique_ptr needs the complete TPrivate to delete it; the key block is
// freed, and so zeroed, along with it.
TAuthenticationAndEncryptionInfo::~TAuthenticationAndEncryptionInfo()
{
    // Overwritten in place so that the password does not linger in freed
    // memory; the text is not shared, so no other copy is touched.
    m_password.fill(QChar(u'\0'));
}

void TAuthenticationAndEncryptionInfo::generateXteaKey()
{
    m_pPrivate->randomPool.GenerateBlock(m_pPrivate->xteaKey.data(), m_pPrivate->xteaKey.size());
    // The helper gets the same bytes that getXteaKey returns; without this step it would stay on
    // its earlier key.
    m_pXteaHelper->setKey(getXteaKey());
}

QByteArray TAuthenticationAndEncryptionInfo::getXteaKey() const
{
    // The size is passed because random bytes may include zero, at which a constructor given only
    // the pointer would stop. The result is a copy and does not change when a new key is drawn.
    return QByteArray(reinterpret_cast<const char *>(m_pPrivate->xteaKey.data()),
        static_cast<int>(m_pPrivate->xteaKey.size()));
}

std::shared_ptr<dravo::shared::TXteaHelper> TAuthenticationAndEncryptionInfo::getXteaHelper() const
{
    return m_pXteaHelper;
}

void TAuthenticationAndEncryptionInfo::setCharacterName(const QString &characterName)
{
    m_characterName = characterName;
}

QString TAuthenticationAndEncryptionInfo::getCharacterName() const
{
    return m_characterName;
}

void TAuthenticationAndEncryptionInfo::setSessionKey(const QString &sessionKey)
{
    m_sessionKey = sessionKey;
}

QString TAuthenticationAndEncryptionInfo::getSessionKey() const
{
    return m_sessionKey;
}

void TAuthenticationAndEncryptionInfo::setEMailAddress(const QString &eMailAddress)
{
    m_eMailAddress = eMailAddress;
}

QString TAuthenticationAndEncryptionInfo::getEMailAddress() const
{
    return m_eMailAddress;
}

void TAuthenticationAndEncryptionInfo::setPassword(const QString &password)
{
    m_password.fill(QChar(u'\0'));
    // A deep copy, so that wiping it later cannot reach the caller's text and
    // the caller's wipe leaves none of ours behind.
    m_password = QString(password.constData(), password.size());
}

QString TAuthenticationAndEncryptionInfo::getPassword() const
{
    return m_password;
}

void TAuthenticationAndEncryptionInfo::setSessionKeyDigest(const QString &sessionKeyDigest)
{
    m_sessionKeyDigest = sessionKeyDigest;
}

QString TAuthenticationAndEncryptionInfo::getSessionKeyDigest() const
{
    return m_sessionKeyDigest;
}

void TAuthenticationAndEncryptionInfo::setSecondaryLoginText(const QString &secondaryLoginText)
{
    m_secondaryLoginText = secondaryLoginText;
}

QString TAuthenticationAndEncryptionInfo::getSecondaryLoginText() const
{
    return m_secondaryLoginText;
}

void TAuthenticationAndEncryptionInfo::setAssetsHash(const QString &assetsHash)
{
    m_assetsHash = assetsHash;
}

QString TAuthenticationAndEncryptionInfo::getAssetsHash() const
{
    return m_assetsHash;
}

bool TAuthenticationAndEncryptionInfo::isSecondaryConnection() const
{
    return m_secondaryConnection;
}

void TAuthenticationAndEncryptionInfo::setSecondaryConnection()
{
    m_secondaryConnection = true;
}

} // namespace dravo::authentication
