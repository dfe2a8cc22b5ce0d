#include "authentication/login/TLoginCredentials.h"

namespace dravo::authentication {

TLoginCredentials::~TLoginCredentials()
{
    wipePassword();
}

void TLoginCredentials::setPassword(const QString &password)
{
    wipePassword();
    m_Password = password;
}

void TLoginCredentials::wipePassword()
{
    // fill() detaches first, so a shared copy elsewhere is never written to;
    // the buffer that is ours is zeroed.
    if (!m_Password.isEmpty())
        m_Password.fill(QChar(0));
    m_Password.clear();
}

} // namespace dravo::authentication
