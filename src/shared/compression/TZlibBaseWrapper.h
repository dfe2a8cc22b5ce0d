#pragma once

#include <memory>
#include <string>

struct z_stream_s;

namespace dravo::shared {

// Holds one zlib stream and the text of the last failure on it.
class TZlibBaseWrapper {
public:
    TZlibBaseWrapper();
    virtual ~TZlibBaseWrapper();

    TZlibBaseWrapper(const TZlibBaseWrapper &) = delete;
    TZlibBaseWrapper &operator=(const TZlibBaseWrapper &) = delete;

    // Empty while nothing has failed.
    const std::string &lastError() const { return m_lastError; }

protected:
    // Stores "<message> (<code>)" as the last failure and returns it.
    const std::string &formatCompressionError(int code, const std::string &message);

    std::shared_ptr<z_stream_s> m_pStream;

private:
    std::string m_lastError;
};

} // namespace dravo::shared
