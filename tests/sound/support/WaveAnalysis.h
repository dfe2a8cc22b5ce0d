#pragma once

#include <QString>

#include <cstddef>
#include <vector>

namespace soundtest {

// A recording of the audio mix, as the wave driver writes it.
class TWaveRecording {
public:
    // Reads 16-bit PCM; several channels are mixed down. Throws
    // std::runtime_error for anything else.
    explicit TWaveRecording(const QString &path);

    int sampleRate() const { return m_SampleRate; }
    double seconds() const { return static_cast<double>(m_Samples.size()) / m_SampleRate; }
    // Seconds from the start of the file to the first sound louder than the noise floor.
    double onset() const;
    // The amplitude of one frequency in the window [start, start + length), in
    // seconds: a Goertzel filter, so tones of other frequencies do not count.
    double amplitude(double frequency, double start, double length) const;
    // The root mean square of the window.
    double rms(double start, double length) const;

private:
    std::pair<std::size_t, std::size_t> window(double start, double length) const;

    std::vector<double> m_Samples;
    int m_SampleRate = 0;
};

} // namespace soundtest
