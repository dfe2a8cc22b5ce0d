/*
 * Builds the text once in the constructor, so what() needs no allocation and its pointer stays
 * valid while the exception lives.
 */
#include "protocol/processor/TUnknownGameserverException.h"

#include <QString>

namespace dravo::protocol {

TUnknownGameserverException::TUnknownGameserverException(int opcode)
    : m_opcode(opcode)
    , m_message(QStringLiteral("Unknown Gameserver Message: %1").arg(opcode).toStdString())
{
}

const char *TUnknownGameserverException::what() const noexcept
{
    return m_message.c_str();
}

} // namespace dravo::protocol
