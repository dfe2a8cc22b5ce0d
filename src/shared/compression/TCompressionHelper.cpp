#include "shared/compression/TCompressionHelper.h"

namespace dravo::shared {

TCompressionHelper::TCompressionHelper() = default;

TCompressionHelper::~TCompressionHelper() = default;

QByteArray TCompressionHelper::decompress(const QByteArray &payload)
{
    return m_inflater.decompress(payload);
}

void TCompressionHelper::init(bool resetAfterEachMessage)
{
    m_inflater.init(resetAfterEachMessage);
}

bool TCompressionHelper::isInitialized() const
{
    return m_inflater.isInitialized();
}

const std::string &TCompressionHelper::lastError() const
{
    return m_inflater.lastError();
}

} // namespace dravo::shared
