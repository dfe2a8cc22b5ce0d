#pragma once

#include <stdexcept>
#include <string>

// The program's own exception for broken internal invariants (the path-finding
// grids raise it). It derives from std::logic_error so that the boundaries which
// catch standard exceptions (packet processing, user input) also stop it.
class TMyException : public std::logic_error {
public:
    TMyException(const std::string &file, int line, const std::string &what,
        const std::string &firstName = {}, int firstValue = 0, const std::string &secondName = {},
        int secondValue = 0, const std::string &reason = {});

    // The whole text: location, ": ", what, the named values and the reason.
    const std::string &message() const { return m_message; }
    // The source file's base name, a blank and the line.
    const std::string &location() const { return m_location; }

private:
    struct TTexts {
        std::string message;
        std::string location;
    };

    explicit TMyException(TTexts texts);
    static TTexts compose(const std::string &file, int line, const std::string &what,
        const std::string &firstName, int firstValue, const std::string &secondName, int secondValue,
        const std::string &reason);

    std::string m_message;
    std::string m_location;
};
