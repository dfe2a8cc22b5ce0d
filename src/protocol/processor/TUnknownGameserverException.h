#pragma once

#include <exception>
#include <string>

namespace dravo::protocol {

// A live session met an opcode that the translator has no typed message for.
class TUnknownGameserverException : public std::exception {
public:
    explicit TUnknownGameserverException(int opcode);

    int opcode() const { return m_opcode; }
    const char *what() const noexcept override;

private:
    int m_opcode;
    std::string m_message;
};

} // namespace dravo::protocol
