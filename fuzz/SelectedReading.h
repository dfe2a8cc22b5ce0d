#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <utility>

// The targets that read several kinds of file or reply take the kind from the
// first byte of an input and the file's bytes from the rest.

// What reading one input gave.
struct TSelectedReadingResult {
    // The reader took the input rather than refusing it (or falling back to its defaults).
    bool taken = false;
    // Empty unless what was read broke what every input read so holds.
    QString brokenInvariant;
};

inline TSelectedReadingResult selectedResult(bool taken, QString brokenInvariant = QString())
{
    return { taken, std::move(brokenInvariant) };
}

// One seed of such a target and whether the client takes it.
struct TSelectedSeed {
    QString name;
    QByteArray bytes;
    bool taken;
};

using TSelectedReader = TSelectedReadingResult (*)(const QByteArray &input);

template<typename TKind>
QByteArray selectedInput(TKind kind, const QByteArray &bytes)
{
    return QByteArray(1, static_cast<char>(kind)) + bytes;
}

// The kind the first byte of a non-empty input selects among the `count` kinds.
template<typename TKind>
TKind selectedKind(const QByteArray &input, int count)
{
    return static_cast<TKind>(static_cast<std::uint8_t>(input.at(0)) % count);
}
