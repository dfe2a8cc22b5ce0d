#pragma once

#include <QException>

#include <string>

namespace dravo::sprites {

// Carries a decoding failure from a pool thread to the main thread through the
// future; it keeps the original text so that the log names the cause.
class TSpritesheetDecompressorConcurrentException : public QException {
public:
    explicit TSpritesheetDecompressorConcurrentException(std::string reason);

    const char *what() const noexcept override;
    void raise() const override;
    TSpritesheetDecompressorConcurrentException *clone() const override;

private:
    std::string m_Reason;
};

} // namespace dravo::sprites
