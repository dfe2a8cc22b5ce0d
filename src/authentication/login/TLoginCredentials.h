#pragma once

#include <QString>

namespace dravo::authentication {

// What the player typed to log in. The password lives here and nowhere else:
// the object cannot be copied, and the owner wipes the password once the
// login service has answered.
class TLoginCredentials {
public:
    TLoginCredentials() = default;
    ~TLoginCredentials();

    TLoginCredentials(const TLoginCredentials &) = delete;
    TLoginCredentials &operator=(const TLoginCredentials &) = delete;

    QString m_EMailAddress;
    QString m_TwoFactorToken;
    QString m_EMailCode;
    bool m_StayLoggedIn = false;

    const QString &password() const { return m_Password; }
    void setPassword(const QString &password);
    // Overwrites the characters in place before releasing them, so the text
    // does not linger in freed memory.
    void wipePassword();

private:
    QString m_Password;
};

} // namespace dravo::authentication
