#pragma once

#include "shared/compression/TZlibInflateWrapper.h"

#include <QByteArray>

#include <string>

namespace dravo::shared {

// Inflates the compressed payloads of one game session. The packet processor
// initialises it with the mode of the first compressed packet.
class TCompressionHelper {
public:
    TCompressionHelper();
    virtual ~TCompressionHelper();

    // Throws std::runtime_error when the payload does not inflate completely.
    virtual QByteArray decompress(const QByteArray &payload);
    virtual void init(bool resetAfterEachMessage);
    virtual bool isInitialized() const;

    const std::string &lastError() const;

private:
    TZlibInflateWrapper m_inflater;
};

} // namespace dravo::shared
