#pragma once

#include "shared/compression/TZlibBaseWrapper.h"

#include <QByteArray>

#include <memory>

namespace dravo::shared {

// Inflates the raw deflate payloads of one game session through a single
// stream, so that in continuous mode every payload can refer back into the
// ones before it.
class TZlibInflateWrapper : public TZlibBaseWrapper {
public:
    // The most one payload may inflate to.
    static constexpr int MaxOutputSize = 65535;

    TZlibInflateWrapper();
    ~TZlibInflateWrapper() override;

    bool isInitialized() const;
    // resetAfterEachMessage: every payload is a complete deflate stream;
    // otherwise all payloads are consecutive pieces of one stream, each cut
    // before the 00 00 FF FF of its sync flush. A second call records a
    // failure and changes nothing.
    void init(bool resetAfterEachMessage);
    // Throws std::runtime_error with the failure text when the payload does not
    // inflate completely within MaxOutputSize bytes; in continuous mode every
    // later payload then fails too, since the shared history is lost.
    QByteArray decompress(const QByteArray &payload);

private:
    QByteArray decompressWholeStream();
    QByteArray decompressStreamPiece();
    [[noreturn]] void fail(int code, const std::string &message);
    QByteArray takeOutput() const;

    bool m_bResetAfterEachMessage = false;
    bool m_bStreamBroken = false;
    std::unique_ptr<unsigned char[]> m_pOutput;
};

} // namespace dravo::shared
