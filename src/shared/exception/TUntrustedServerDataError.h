#pragma once

#include <stdexcept>

namespace dravo::shared {

// The server went beyond a bound that no sound server reaches, and the client
// cannot drop the excess on its own without losing track of what the server
// refers to: the session that handles such a message ends with a connection
// error instead of going on with a stream it can no longer trust.
class TUntrustedServerDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace dravo::shared
