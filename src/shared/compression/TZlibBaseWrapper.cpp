#include "shared/compression/TZlibBaseWrapper.h"

#include <zlib.h>

namespace dravo::shared {

TZlibBaseWrapper::TZlibBaseWrapper() = default;

TZlibBaseWrapper::~TZlibBaseWrapper() = default;

const std::string &TZlibBaseWrapper::formatCompressionError(int code, const std::string &message)
{
    m_lastError = message + " (" + std::to_string(code) + ")";
    return m_lastError;
}

} // namespace dravo::shared
