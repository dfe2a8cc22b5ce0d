/*
 * Reads a wave file into memory as one channel of samples between -1 and 1 and measures parts of
 * it. The constructor walks the chunks of the file until it has the data, and needs the format
 * chunk before that. The measuring methods take times in seconds, which window turns into sample
 * positions. Unusable files, windows past the end and silent recordings raise std::runtime_error,
 * so a test cannot pass on missing sound.
 */
#include "support/WaveAnalysis.h"

#include <QDataStream>
#include <QFile>

#include <cmath>
#include <stdexcept>

namespace soundtest {

TWaveRecording::TWaveRecording(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the recording cannot be read");
    const QByteArray bytes = file.readAll();
    QDataStream in(bytes);
    // Wave files are little-endian, while QDataStream reads big-endian unless told otherwise.
    in.setByteOrder(QDataStream::LittleEndian);
    char tag[4];
    quint32 size = 0;
    if (in.readRawData(tag, 4) != 4 || QByteArray(tag, 4) != "RIFF")
        throw std::runtime_error("the recording is no wave file");
    in >> size;
    in.skipRawData(4);
    int channels = 0;
    int bits = 0;
    while (!in.atEnd()) {
        if (in.readRawData(tag, 4) != 4)
            break;
        in >> size;
        const QByteArray chunk(tag, 4);
        if (chunk == "fmt ") {
            quint16 format = 0;
            quint16 channelCount = 0;
            quint32 rate = 0;
            quint32 byteRate = 0;
            quint16 blockAlign = 0;
            quint16 bitsPerSample = 0;
            in >> format >> channelCount >> rate >> byteRate >> blockAlign >> bitsPerSample;
            // The fields read so far take 16 bytes. A chunk of 40 bytes leaves 24, of which the
            // extensible part below reads 10 and the skip passes over the other 14. Reading the
            // sample format into the same variable lets one check cover both forms.
            int rest = static_cast<int>(size) - 16;
            // The extensible format names its sample format in its first subformat bytes.
            if (format == 0xFFFE && rest >= 10) {
                quint16 extension = 0;
                quint16 validBits = 0;
                quint32 channelMask = 0;
                in >> extension >> validBits >> channelMask >> format;
                rest -= 10;
            }
            in.skipRawData(rest);
            if (format != 1 || bitsPerSample != 16)
                throw std::runtime_error("the recording is no 16-bit PCM: format " + std::to_string(format) +
                    ", " + std::to_string(bitsPerSample) + " bits");
            channels = channelCount;
            bits = bitsPerSample;
            m_SampleRate = static_cast<int>(rate);
        } else if (chunk == "data") {
            // A recording whose device was not closed has no size written yet.
            const qint64 available = bytes.size() - in.device()->pos();
            // A size larger than what is left is cut to it, so a recording that ends early can
            // still be measured.
            const qint64 length = size == 0 || size > available ? available : size;
            if (channels == 0 || bits == 0)
                throw std::runtime_error("the recording has no format");
            // A frame is one 16-bit sample per channel, and an incomplete last frame is dropped:
            // 1001 bytes in stereo give 250 frames.
            const qint64 frames = length / (2 * channels);
            m_Samples.reserve(static_cast<std::size_t>(frames));
            for (qint64 frame = 0; frame < frames; ++frame) {
                double sum = 0.0;
                for (int channel = 0; channel < channels; ++channel) {
                    qint16 sample = 0;
                    in >> sample;
                    // Maps -32768 to -1.0 and 16384 to 0.5. The sum is then divided by the channel
                    // count, so the same tone on two channels keeps its level.
                    sum += sample / 32768.0;
                }
                m_Samples.push_back(sum / channels);
            }
            return;
        } else {
            in.skipRawData(static_cast<int>(size));
        }
    }
    throw std::runtime_error("the recording has no data");
}

std::pair<std::size_t, std::size_t> TWaveRecording::window(double start, double length) const
{
    // A negative start is moved to the beginning, and fractions of a sample are cut off. At 44100
    // Hz, a start of 0.5 and a length of 0.25 give sample 22050 and a count of 11025. A window
    // that reaches too far throws instead of being shortened, because a shorter one would measure
    // something other than what was asked.
    const auto first = static_cast<std::size_t>(std::max(0.0, start) * m_SampleRate);
    const auto count = static_cast<std::size_t>(length * m_SampleRate);
    if (first + count > m_Samples.size())
        throw std::runtime_error("the window lies beyond the recording");
    return { first, count };
}

double TWaveRecording::onset() const
{
    for (std::size_t i = 0; i < m_Samples.size(); ++i) {
        // The limit is one hundredth of full scale, in either direction. If sample 4410 is the
        // first above it at 44100 Hz, the onset is 0.1 s.
        if (std::abs(m_Samples[i]) > 0.01)
            return static_cast<double>(i) / m_SampleRate;
    }
    throw std::runtime_error("the recording is silent");
}

double TWaveRecording::amplitude(double frequency, double start, double length) const
{
    const auto [first, count] = window(start, length);
    const double pi = std::acos(-1.0);
    // The filter keeps just its last two values, and this one factor tunes it to the frequency, so
    // no full spectrum is needed.
    const double coefficient = 2.0 * std::cos(2.0 * pi * frequency / m_SampleRate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (std::size_t i = first; i < first + count; ++i) {
        const double current = m_Samples[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    // A tone of amplitude A builds up a magnitude of A x count / 2, so this scaling gives A back
    // whatever the window's length. Rounding can push a power near zero slightly below it, which
    // would make the root NaN without the max.
    return 2.0 * std::sqrt(std::max(0.0, power)) / static_cast<double>(count);
}

double TWaveRecording::rms(double start, double length) const
{
    const auto [first, count] = window(start, length);
    double sum = 0.0;
    for (std::size_t i = first; i < first + count; ++i)
        sum += m_Samples[i] * m_Samples[i];
    // For a pure tone this is its amplitude divided by the root of two, about 0.354 for 0.5, so
    // the value is not comparable with that of amplitude.
    return std::sqrt(sum / static_cast<double>(count));
}

} // namespace soundtest
