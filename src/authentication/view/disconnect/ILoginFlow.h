#pragma once

namespace dravo::authentication {

// What the reactions to a lost session need of the login flow: whether the
// account is still logged in, the way back to the character list, and the
// way back to the login.
class ILoginFlow {
public:
    virtual ~ILoginFlow() = default;

    virtual bool isAuthenticated() const = 0;
    virtual void goToCharacterSelection() = 0;
    virtual void resetAuthenticationData() = 0;
};

} // namespace dravo::authentication
