#pragma once

#include <QByteArray>
#include <QtGlobal>

// Builds packed-stream containers and their payloads for tests and benchmarks,
// compressing with the same libraries the client decodes with.
namespace packedstreamsamples {

// Deterministic bytes that compress but not trivially (text with noise).
QByteArray sampleData(int size);

QByteArray encodeSize(quint64 value);
QByteArray container(quint8 algorithm, quint64 unpackedSize, quint64 packedSize, const QByteArray &payload,
    int leadingZeros = 0);
// A container whose packed size is the payload's size.
QByteArray container(quint8 algorithm, quint64 unpackedSize, const QByteArray &payload);

QByteArray rawDeflate(const QByteArray &data);
QByteArray lzipMember(const QByteArray &data);
// LZMA-alone (13-byte header, stream with end marker).
QByteArray lzmaAlone(const QByteArray &data, quint32 dictionarySize = 1u << 20);

} // namespace packedstreamsamples
