#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace dravo::shared {
class TXteaHelper;
}

namespace dravo::authentication {

// The credentials of one live game session, its XTEA key and the texts its
// login messages carry. Shared by the session, the login handler and the login
// controller; a reconnect makes a new one.
class TAuthenticationAndEncryptionInfo {
public:
    explicit TAuthenticationAndEncryptionInfo(std::shared_ptr<dravo::shared::TXteaHelper> pXteaHelper);
    // Wipes the key and the password.
    virtual ~TAuthenticationAndEncryptionInfo();

    TAuthenticationAndEncryptionInfo(const TAuthenticationAndEncryptionInfo &) = delete;
    TAuthenticationAndEncryptionInfo &operator=(const TAuthenticationAndEncryptionInfo &) = delete;

    // Draws 16 new random bytes and keys the session's packets with them.
    virtual void generateXteaKey();
    virtual QByteArray getXteaKey() const;
    virtual std::shared_ptr<dravo::shared::TXteaHelper> getXteaHelper() const;

    virtual void setCharacterName(const QString &characterName);
    virtual QString getCharacterName() const;
    virtual void setSessionKey(const QString &sessionKey);
    virtual QString getSessionKey() const;
    virtual void setEMailAddress(const QString &eMailAddress);
    virtual QString getEMailAddress() const;
    virtual void setPassword(const QString &password);
    virtual QString getPassword() const;
    virtual void setSessionKeyDigest(const QString &sessionKeyDigest);
    virtual QString getSessionKeyDigest() const;
    virtual void setSecondaryLoginText(const QString &secondaryLoginText);
    virtual QString getSecondaryLoginText() const;
    virtual void setAssetsHash(const QString &assetsHash);
    virtual QString getAssetsHash() const;

    virtual bool isSecondaryConnection() const;
    // Once the server has announced the second connection, every further
    // challenge is answered with a secondary login; nothing turns it back.
    virtual void setSecondaryConnection();

private:
    struct TPrivate;
    std::unique_ptr<TPrivate> m_pPrivate;
    std::shared_ptr<dravo::shared::TXteaHelper> m_pXteaHelper;
    QString m_characterName;
    QString m_sessionKey;
    QString m_eMailAddress;
    QString m_password;
    QString m_sessionKeyDigest;
    QString m_secondaryLoginText;
    QString m_assetsHash;
    bool m_secondaryConnection = false;
};

} // namespace dravo::authentication
