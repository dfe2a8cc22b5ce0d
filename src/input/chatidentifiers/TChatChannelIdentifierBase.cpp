#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

namespace dravo::chat {

TChatChannelIdentifierBase::TChatChannelIdentifierBase(const QString &name)
    : m_name(name)
{
}

QString TChatChannelIdentifierBase::getDisplayText() const
{
    return m_name;
}

} // namespace dravo::chat
