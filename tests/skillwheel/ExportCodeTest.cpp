/*
 * Checks export codes in both directions, with wheels written and read back and with codes
 * assembled by hand. A version-1 code is a vocation letter, the digit 0 and base64 of a raw
 * deflate stream; the stream holds 48 bytes, 36 for slot points and then three per gem socket. A
 * version-0 code has two letters and the 36 point bytes in base64, uncompressed. The helpers
 * payload, deflated and base64 build contents that writeExportCode would not give, so the reader
 * can be tested apart from the writer.
 */
#include "skillwheel/exportcode/ExportCode.h"

#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"

#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <zlib.h>

namespace skillwheel {
namespace {

std::optional<TSkillWheelData> read(const std::string &code)
{
    return readExportCode(code);
}

// A valid wheel drawn at random: points added slot by slot where the rules
// allow, and in each vessel a gem of that domain whose mods a code can hold.
// Gems carry their socket's number as id, as a read code gives them.
TSkillWheelData randomValidWheel(std::mt19937 &random)
{
    TSkillWheelData wheel;
    wheel.vocation = std::uniform_int_distribution<int>(0, 3)(random);
    std::uniform_int_distribution<int> slotList(0, SlotCount - 1);
    // Negative deltas ask for points to be taken back. Nothing is checked in this loop, so the
    // wheel's validity rests on addPointsToSlot applying the rules.
    std::uniform_int_distribution<int> deltas(-60, 220);
    for (int step = 0; step < 400; ++step)
        addPointsToSlot(wheel, slotList(random), deltas(random));
    std::uniform_int_distribution<int> basicMods(0, BasicModCount - 1);
    std::uniform_int_distribution<int> supremeMods(0, SupremeModCount - 1);
    for (int domain = 0; domain < DomainCount; ++domain) {
        // Size 0 leaves the socket empty, 1 gives one basic mod, 2 adds the second and 3 the
        // supreme mod. A supreme mod without a second basic mod is never drawn, because such a gem
        // does not survive reading.
        const int size = std::uniform_int_distribution<int>(0, 3)(random);
        if (size == 0)
            continue;
        gems::TInventoryGem gem;
        gem.gemId = static_cast<std::uint16_t>(domain);
        gem.domainAffinity = domain;
        gem.basicMod1 = basicMods(random);
        gem.hasBasicMod2 = size >= 2;
        // An absent mod gets the fixed value 0, and its flag tells it apart from the real mod 0.
        gem.basicMod2 = gem.hasBasicMod2 ? basicMods(random) : 0;
        gem.hasSupremeMod = size == 3;
        gem.supremeMod = gem.hasSupremeMod ? supremeMods(random) : 0;
        wheel.socketedGems[static_cast<std::size_t>(domain)] = gem;
    }
    return wheel;
}

// Raw deflate of any bytes, to build payloads of the wrong size.
std::string deflated(const std::string &bytes)
{
    z_stream stream {};
    // Negative window bits select raw deflate, without zlib header or checksum.
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(256, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // A single call has to finish the stream, so the 256-byte buffer must hold the whole result;
    // the inputs here are about 48 bytes long.
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Writes the alphabet with "-" and "_" and no padding, so a result can be appended straight to a
// code's prefix.
std::string base64(const std::string &bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Going through std::uint8_t keeps bytes from 0x80 up from being sign-extended over the
        // rest of the group.
        std::uint32_t group = std::uint32_t { static_cast<std::uint8_t>(bytes[i]) } << 16;
        if (i + 1 < bytes.size())
            group |= std::uint32_t { static_cast<std::uint8_t>(bytes[i + 1]) } << 8;
        if (i + 2 < bytes.size())
            group |= static_cast<std::uint8_t>(bytes[i + 2]);
        // A group of n bytes yields n + 1 characters: one remaining byte gives two, three or more
        // give four.
        for (std::size_t c = 0; c <= std::min<std::size_t>(3, bytes.size() - i); ++c)
            text += alphabet[(group >> (18 - 6 * c)) & 0x3F];
    }
    return text;
}

// Gives the point bytes alone; a caller that wants a full version-1 payload appends the twelve
// socket bytes.
std::string payload(const TSkillWheelData &wheel)
{
    std::string bytes;
    for (const auto points : wheel.slotPoints)
        bytes += static_cast<char>(points);
    return bytes;
}

TEST(ExportCode, RandomValidWheelsReadBackAsWritten)
{
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 random(87);
    for (int round = 0; round < 300; ++round) {
        const TSkillWheelData wheel = randomValidWheel(random);
        ASSERT_TRUE(isSkillWheelDataValid(wheel));
        const std::string code = writeExportCode(wheel);
        // The vocation number indexes the letters, so 0 is K and 3 is D.
        ASSERT_EQ(code[0], "KPSD"[wheel.vocation]);
        ASSERT_EQ(code[1], '0');
        ASSERT_EQ(code.find_first_of("+/=."), std::string::npos) << code;
        const auto back = read(code);
        ASSERT_TRUE(back) << code;
        EXPECT_EQ(*back, wheel) << code;
        EXPECT_TRUE(isSkillWheelDataValid(*back));
    }
}

TEST(ExportCode, GemsComeBackWithTheirSocketAsIdAndUnlocked)
{
    TSkillWheelData wheel;
    EXPECT_EQ(writeExportCode(wheel).substr(0, 2), "K0");
    EXPECT_EQ(read(writeExportCode(wheel)), wheel);

    gems::TInventoryGem gem;
    // Neither this id nor the lock is part of a code, so reading must give the socket number 2 and
    // an unlocked gem.
    gem.gemId = 4711;
    gem.isLocked = true;
    gem.domainAffinity = 2;
    gem.basicMod1 = 48;
    // Mod 0 with its flag set is a real mod, so a writer that took 0 for "none" would fail here.
    gem.basicMod2 = 0;
    gem.hasBasicMod2 = true;
    wheel.socketedGems[2] = gem;
    const auto back = read(writeExportCode(wheel));
    ASSERT_TRUE(back && back->socketedGems[2]);
    EXPECT_EQ(back->socketedGems[2]->gemId, 2);
    EXPECT_FALSE(back->socketedGems[2]->isLocked);
    EXPECT_TRUE(back->socketedGems[2]->hasSameModsAs(gem));

    // One past the last vocation has no letter. The writer throws, whereas the reader reports a
    // bad code by an empty optional.
    wheel.vocation = WheelDruid + 1;
    EXPECT_THROW(writeExportCode(wheel), std::runtime_error);
}

TEST(ExportCode, SocketBytesThatDescribeNoGemLeaveTheSocketEmpty)
{
    struct Case {
        std::uint8_t m1, m2, s;
        int mods; // 0 for an empty socket
    };
    // 255 marks an absent mod. Basic mods end at 48 and supreme mods at 75, and one bad byte
    // empties the whole socket: { 5, 6, 76 } does not keep its two good basic mods.
    const Case cases[] { { 5, 255, 255, 1 }, { 5, 255, 7, 0 }, { 49, 255, 255, 0 }, { 255, 255, 255, 0 },
        { 5, 48, 255, 2 }, { 5, 49, 255, 0 }, { 5, 6, 75, 3 }, { 5, 6, 76, 0 } };
    for (const auto &c : cases) {
        // Twelve bytes of 0xFF mean four empty sockets; bytes 36 to 38 then describe the first
        // one.
        std::string bytes = payload(TSkillWheelData {}) + std::string(12, '\xFF');
        bytes[36] = static_cast<char>(c.m1);
        bytes[37] = static_cast<char>(c.m2);
        bytes[38] = static_cast<char>(c.s);
        const auto wheel = read("D0" + base64(deflated(bytes)));
        ASSERT_TRUE(wheel);
        EXPECT_EQ(wheel->vocation, WheelDruid);
        const auto &socket = wheel->socketedGems[0];
        // The flags count as 0 or 1, so { 5, 48, 255 } gives 1 + 1 + 0 = 2.
        EXPECT_EQ(socket ? 1 + socket->hasBasicMod2 + socket->hasSupremeMod : 0, c.mods)
            << int { c.m1 } << " " << int { c.m2 } << " " << int { c.s };
    }
}

TEST(ExportCode, RejectedCodes)
{
    const std::string valid = writeExportCode(TSkillWheelData {});
    const std::string body = valid.substr(2);
    // One byte less and one byte more than the 48 a payload must have.
    const std::string wrongSizes[] { std::string(47, '\0'), std::string(49, '\0') };
    for (const auto &bytes : wrongSizes)
        EXPECT_FALSE(read("K0" + base64(deflated(bytes)))) << bytes.size() << " bytes";
    // Besides wrong prefixes, this covers a foreign character, a stream cut short, extra
    // characters after the stream's end and padding in the middle.
    const std::string rejected[] { "", "K", "K0", "K1" + body, "X0" + body, "k0" + body, "K0" + body + "!",
        "K0" + body.substr(0, body.size() - 3), "K0" + body + "A", "K0" + body + "AAAA", "K0A.B=" };
    for (const auto &code : rejected)
        EXPECT_FALSE(read(code)) << "\"" << code << "\"";
}

TEST(ExportCode, PaddingMayBeLeftOutOrWritten)
{
    std::mt19937 random(3);
    int padded = 0;
    for (int round = 0; round < 40; ++round) {
        const std::string code = writeExportCode(randomValidWheel(random));
        // Characters in the last, incomplete group: with 3 of them one fill character is added,
        // with 2 two.
        const std::size_t rest = (code.size() - 2) % 4;
        if (rest == 0)
            continue;
        ++padded;
        for (const char fill : { '.', '=' }) {
            const std::string filled = code + std::string(4 - rest, fill);
            EXPECT_EQ(read(filled), read(code)) << filled;
        }
    }
    // Guards against every round having been skipped, which would leave padding untested.
    EXPECT_GT(padded, 0);
}

TEST(ExportCode, VersionZeroCodesCarryThePointsOnly)
{
    // The last slot gets 35 * 7 = 245, so points above 127 must come back as unsigned bytes.
    std::string points;
    for (int slot = 0; slot < SlotCount; ++slot)
        points += static_cast<char>(slot * 7);
    const std::string standard = "EK" + base64(points);
    ASSERT_EQ(standard.size(), 50U);
    const auto wheel = read(standard);
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->vocation, WheelKnight);
    for (int slot = 0; slot < SlotCount; ++slot)
        EXPECT_EQ(wheel->slotPoints[static_cast<std::size_t>(slot)], slot * 7);
    // Reading checks the format and leaves the point rules to isSkillWheelDataValid.
    EXPECT_FALSE(isSkillWheelDataValid(*wheel)) << "the caller still validates";
    EXPECT_EQ(read("ED" + base64(std::string(36, '\0')))->vocation, WheelDruid);

    EXPECT_EQ(detectExportCodeVersion(standard.data(), standard.size()), 0);
    EXPECT_FALSE(read(standard.substr(0, 49)));
    EXPECT_FALSE(read(standard + "A"));
    EXPECT_FALSE(read("EX" + base64(points))) << "no vocation, and E is no version-1 letter";
    EXPECT_FALSE(read("EK" + std::string(48, '*')));
    // Both alphabets are read.
    std::string standardAlphabet = standard;
    // The last three points, 231, 238 and 245, encode to a group with a "-" in it, so this swap
    // really changes the code.
    for (char &c : standardAlphabet) {
        c = c == '-' ? '+' : c == '_' ? '/' : c;
    }
    EXPECT_EQ(read(standardAlphabet), wheel);
}

// Detection goes by the leading letters alone: "Sxyz" counts as version 1 although its second
// character is not the 0 that reading requires. For version 0 the second letter is needed too, so
// "E" alone gives nothing.
TEST(ExportCode, VersionDetection)
{
    const auto version = [](const std::string &code) {
        return detectExportCodeVersion(code.data(), code.size());
    };
    EXPECT_EQ(version(""), std::nullopt);
    EXPECT_EQ(version("E"), std::nullopt);
    EXPECT_EQ(version("RP"), 0);
    EXPECT_EQ(version("MS..."), 0);
    EXPECT_EQ(version("D"), 1);
    EXPECT_EQ(version("Sxyz"), 1);
    EXPECT_EQ(version("Q0"), std::nullopt);
}

TEST(ExportCode, Base64DecodingFailsOnForeignCharactersAndLoneLastCharacters)
{
    EXPECT_EQ(decodeBase64(""), "");
    EXPECT_EQ(decodeBase64("TWFu"), "Man");
    EXPECT_EQ(decodeBase64("TWE="), "Ma");
    EXPECT_EQ(decodeBase64("TQ.."), "M");
    EXPECT_EQ(decodeBase64("TQ"), "M");
    // A fifth character brings just six bits, too few for a byte, whereas the two in "TQ" bring
    // twelve, enough for one.
    EXPECT_THROW(decodeBase64("TWFuT"), std::runtime_error);
    EXPECT_THROW(decodeBase64("TW!u"), std::runtime_error);
    EXPECT_THROW(decodeBase64("T=Fu"), std::runtime_error);
}

} // namespace
} // namespace skillwheel
