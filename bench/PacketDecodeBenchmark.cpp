// Cost of turning a received packet payload back into message bytes: XTEA
// decipher, then raw inflate, through the client's helpers and through
// Crypto++ and zlib called directly on the same bytes.

#include "network/packet/TGameserverNetworkPacketRawDataProcessor.h"
#include "shared/compression/TCompressionHelper.h"
#include "shared/crypto/TXteaHelper.h"

#include <QtEndian>

#include <array>
#include <benchmark/benchmark.h>
#include <cryptopp/modes.h>
#include <cryptopp/tea.h>
#include <random>
#include <vector>
#include <zlib.h>

namespace {

using dravo::shared::TCompressionHelper;
using dravo::shared::TXteaHelper;

// The 32 hex digits give 16 bytes, the key length of XTEA. The helper and the direct decoder both
// take this key, so they can decipher the same payload.
const QByteArray Key = QByteArray::fromHex("0123456789abcdeffedcba9876543210");

// Message bytes shaped like game traffic: short texts, ids and coordinates,
// so that they compress about as well as real payloads.
QByteArray messageBytes(int size)
{
    static const std::array<const char *, 8> words = { "orc", "attacks", "you", "gold coin", "health", "mana",
        "loot", "You see a wooden chest." };
    // Seeded with the size, so a given size yields the same message in every benchmark and every
    // run, and the decoders work on equal input.
    std::mt19937 random(static_cast<std::mt19937::result_type>(size));
    QByteArray bytes;
    while (bytes.size() < size) {
        bytes.append(words[random() % words.size()]);
        // Values below 64 leave the two top bits of each byte zero, which gives deflate something
        // to gain even on the random part.
        for (int i = 0; i < 6; ++i)
            bytes.append(static_cast<char>(random() % 64));
    }
    // The last piece may run past the requested size; the surplus is cut off here.
    bytes.resize(size);
    return bytes;
}

// Compresses in a single call. The negative window bits select raw deflate, without zlib header or
// checksum, and the inflating side has to use the same setting.
QByteArray deflateWhole(const QByteArray &bytes)
{
    z_stream stream {};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() gives an upper limit for the output, so one deflate() with Z_FINISH has room
    // to complete. The array is cut to the real length afterwards.
    QByteArray output(static_cast<int>(deflateBound(&stream, static_cast<uLong>(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    output.resize(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    return output;
}

// One received payload: the deflated message, enciphered with the session key.
struct TPayload {
    explicit TPayload(int messageSize)
        : message(messageBytes(messageSize))
        , compressed(deflateWhole(message))
    {
        TXteaHelper xtea(QDataStream::LittleEndian);
        xtea.setKey(Key);
        cipher = xtea.encrypt(compressed);
    }

    // Members are initialised in the order declared here, and compressed is made from message, so
    // message has to stay first.
    QByteArray message;
    QByteArray compressed;
    QByteArray cipher;
};

// Reverses the bytes of every 32-bit word: 01 02 03 04 becomes 04 03 02 01. The size must be a
// multiple of four, since each step reads and writes a full word.
void swapWords(std::uint8_t *pData, std::size_t size)
{
    for (std::size_t offset = 0; offset < size; offset += 4)
        qToBigEndian(qFromLittleEndian<quint32>(pData + offset), pData + offset);
}

// Crypto++ and zlib as a hand-written packet path would call them.
class TDirectDecoder {
public:
    // The output buffer is allocated once and bounds the message size; the largest message
    // measured here has 16384 bytes.
    TDirectDecoder()
        : m_output(65535)
    {
        std::vector<std::uint8_t> key(Key.begin(), Key.end());
        // Crypto++ reads XTEA words as big-endian, so the key words are turned round just as the
        // data words are in decrypt().
        swapWords(key.data(), key.size());
        m_decryptor.SetKey(key.data(), key.size());
        // Initialised once for the decoder's lifetime; inflate() resets the stream after each
        // payload, which spares a new allocation of its state.
        inflateInit2(&m_stream, -15);
    }

    ~TDirectDecoder() { inflateEnd(&m_stream); }

    // Deciphers into the decoder's own buffer, with the little-endian word
    // order of the packets.
    const std::vector<std::uint8_t> &decrypt(const QByteArray &cipher, bool reorderWords)
    {
        // Reuses the buffer's capacity from the second call on. The returned reference therefore
        // shows the new content after the next call.
        m_plain.assign(cipher.begin(), cipher.end());
        if (reorderWords)
            swapWords(m_plain.data(), m_plain.size());
        // Works in place on whole 8-byte blocks, so the cipher length has to be a multiple of
        // eight.
        m_decryptor.ProcessData(m_plain.data(), m_plain.data(), m_plain.size());
        if (reorderWords)
            swapWords(m_plain.data(), m_plain.size());
        return m_plain;
    }

    // Inflates one complete raw stream in a single Z_FINISH call and returns the number of bytes
    // produced. The bytes stay in m_output until the next call.
    std::size_t inflate(const std::uint8_t *pData, std::size_t size)
    {
        m_stream.next_in = const_cast<Bytef *>(pData);
        m_stream.avail_in = static_cast<uInt>(size);
        m_stream.next_out = m_output.data();
        m_stream.avail_out = static_cast<uInt>(m_output.size());
        m_stream.total_out = 0;
        ::inflate(&m_stream, Z_FINISH);
        // Read before inflateReset(), which sets total_out back to zero.
        const std::size_t produced = m_stream.total_out;
        inflateReset(&m_stream);
        return produced;
    }

private:
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption m_decryptor;
    z_stream m_stream {};
    std::vector<std::uint8_t> m_plain;
    std::vector<std::uint8_t> m_output;
};

// The rate counts message bytes, not cipher or deflated ones, so the decipher, inflate and
// whole-packet runs refer to the same amount of data.
void setBytes(benchmark::State &state, const TPayload &payload)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * payload.message.size());
    state.counters["compressed"] = payload.compressed.size();
}

void BM_XteaDecrypt_Helper(benchmark::State &state)
{
    const TPayload payload(static_cast<int>(state.range(0)));
    TXteaHelper xtea(QDataStream::LittleEndian);
    xtea.setKey(Key);
    for (auto _ : state)
        benchmark::DoNotOptimize(xtea.decrypt(payload.cipher));
    setBytes(state, payload);
}

// Passes false for reorderWords, which leaves out both byte swaps and times the cipher alone. The
// output is then not the deflated message, which does not matter here because nothing inflates it.
void BM_XteaDecrypt_CryptoPP(benchmark::State &state)
{
    const TPayload payload(static_cast<int>(state.range(0)));
    TDirectDecoder direct;
    for (auto _ : state)
        benchmark::DoNotOptimize(direct.decrypt(payload.cipher, false).data());
    setBytes(state, payload);
}

void BM_Inflate_Helper(benchmark::State &state)
{
    const TPayload payload(static_cast<int>(state.range(0)));
    TCompressionHelper inflater;
    inflater.init(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(inflater.decompress(payload.compressed));
    setBytes(state, payload);
}

void BM_Inflate_Zlib(benchmark::State &state)
{
    const TPayload payload(static_cast<int>(state.range(0)));
    TDirectDecoder direct;
    const auto *pData = reinterpret_cast<const std::uint8_t *>(payload.compressed.constData());
    for (auto _ : state)
        benchmark::DoNotOptimize(direct.inflate(pData, static_cast<std::size_t>(payload.compressed.size())));
    setBytes(state, payload);
}

void BM_Packet_Helpers(benchmark::State &state)
{
    const TPayload payload(static_cast<int>(state.range(0)));
    TXteaHelper xtea(QDataStream::LittleEndian);
    xtea.setKey(Key);
    TCompressionHelper inflater;
    inflater.init(true);
    for (auto _ : state) {
        // Keeps the deciphered bytes alive while fromRawData() below refers to them without a
        // copy. The length given there is that of the deflated message: XTEA works in 8-byte
        // blocks, so 1001 deflated bytes need 1008 bytes of cipher.
        const QByteArray plain = xtea.decrypt(payload.cipher);
        benchmark::DoNotOptimize(
            inflater.decompress(QByteArray::fromRawData(plain.constData(), payload.compressed.size())));
    }
    // Compared once after the loop, so the check costs no measured time and a wrong result is
    // reported as an error.
    if (inflater.decompress(payload.compressed) != payload.message)
        state.SkipWithError("helpers decoded wrong bytes");
    setBytes(state, payload);
}

void BM_Packet_CryptoPPAndZlib(benchmark::State &state)
{
    const TPayload payload(static_cast<int>(state.range(0)));
    TDirectDecoder direct;
    const auto compressedSize = static_cast<std::size_t>(payload.compressed.size());
    for (auto _ : state) {
        // Needs the word swaps, unlike the cipher-only run, because inflate has to receive the
        // real deflated bytes.
        const std::vector<std::uint8_t> &plain = direct.decrypt(payload.cipher, true);
        benchmark::DoNotOptimize(direct.inflate(plain.data(), compressedSize));
    }
    setBytes(state, payload);
}

// The whole received-packet path of a session: inner length, XTEA and
// per-packet inflate through the raw-data processor.
void BM_Packet_RawDataProcessor(benchmark::State &state)
{
    using dravo::network::TGameserverNetworkPacket;
    const TPayload payload(static_cast<int>(state.range(0)));
    auto pXtea = std::make_shared<TXteaHelper>(QDataStream::LittleEndian);
    pXtea->setKey(Key);
    dravo::network::TGameserverNetworkPacketRawDataProcessor processor(
        pXtea, std::make_shared<TCompressionHelper>());
    TGameserverNetworkPacket received;
    received.kind = TGameserverNetworkPacket::Enciphered;
    received.compression = TGameserverNetworkPacket::PacketCompression;
    // Built in the reverse order of reception: the length goes in front of the deflated bytes,
    // then both are enciphered together.
    received.data = pXtea->encrypt(processor.prependLength(payload.compressed));
    TGameserverNetworkPacket packet;
    for (auto _ : state) {
        // processIncomingPacket() changes the packet in place, so every iteration starts from a
        // fresh copy of the received one. Afterwards the last copy still holds the decoded message
        // for the check below.
        packet = received;
        processor.processIncomingPacket(packet);
        benchmark::DoNotOptimize(packet.data.constData());
    }
    if (packet.data != payload.message)
        state.SkipWithError("the processor decoded wrong bytes");
    setBytes(state, payload);
}

constexpr int OneKiB = 1024;
constexpr int SixteenKiB = 16 * 1024;

// Doubling from 1024 to 16384 gives five message sizes. The runs share this range so that helper
// and direct results can be compared size by size.
BENCHMARK(BM_XteaDecrypt_Helper)->RangeMultiplier(2)->Range(OneKiB, SixteenKiB);
BENCHMARK(BM_XteaDecrypt_CryptoPP)->RangeMultiplier(2)->Range(OneKiB, SixteenKiB);
BENCHMARK(BM_Inflate_Helper)->RangeMultiplier(2)->Range(OneKiB, SixteenKiB);
BENCHMARK(BM_Inflate_Zlib)->RangeMultiplier(2)->Range(OneKiB, SixteenKiB);
BENCHMARK(BM_Packet_Helpers)->RangeMultiplier(2)->Range(OneKiB, SixteenKiB);
BENCHMARK(BM_Packet_RawDataProcessor)->RangeMultiplier(2)->Range(OneKiB, SixteenKiB);
BENCHMARK(BM_Packet_CryptoPPAndZlib)->RangeMultiplier(2)->Range(OneKiB, SixteenKiB);

} // namespace

BENCHMARK_MAIN();
