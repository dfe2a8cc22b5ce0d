/*
 * Turns a wheel into a short text and back. Writing lays out 36 point bytes and 12 mod bytes,
 * deflates them and spells the result in Base64 behind a vocation letter and "0"; the version 1
 * reader undoes these steps in reverse. The older version 0 holds bare point bytes and skips the
 * inflating. readExportCode chooses the reader from the first characters, and both readers decode
 * through decodeBase64 and turn its errors into an empty result. payloadOf and the version 1
 * reader must agree on the byte layout and on 255 for an absent mod.
 */
#include "skillwheel/exportcode/ExportCode.h"

#include "shared/compression/Base64Char.h"
#include "shared/compression/RawDeflate.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace skillwheel {

namespace {

constexpr char UrlSafeAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Indexed by vocation in the same order as VocationInitials: K and EK both stand for 0. Reordering
// one table alone would make the two versions disagree.
constexpr char VocationLetters[] = { 'K', 'P', 'S', 'D' };
constexpr std::string_view VocationInitials[] = { "EK", "RP", "MS", "ED" };
constexpr std::uint8_t NoMod = 255;
// The mod bytes follow the slot bytes, three per domain: domain 2 has its own at 36 + 3 * 2 = 42
// to 44.
constexpr std::size_t SocketsOffset = SlotCount;
// Two initials and 48 characters, which decode to 48 / 4 * 3 = 36 bytes, one per slot.
constexpr std::size_t Version0Length = 50;

std::string encodeBase64WithoutPadding(const std::vector<std::uint8_t> &bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        // The bytes fill the 24 bits from the top, so a short last group has zeros below its data.
        std::uint32_t group = std::uint32_t { bytes[i] } << 16;
        if (count > 1)
            group |= std::uint32_t { bytes[i + 1] } << 8;
        if (count > 2)
            group |= bytes[i + 2];
        // A group of n bytes takes n + 1 characters. The single byte 255 gives the sextets 63 and
        // 48, written as "_w".
        for (std::size_t character = 0; character <= count; ++character)
            text += UrlSafeAlphabet[(group >> (18 - 6 * character)) & 0x3F];
    }
    return text;
}

dravo::shared::TRawDeflateBlock payloadOf(const TSkillWheelData &wheel)
{
    dravo::shared::TRawDeflateBlock payload {};
    // One byte per slot is enough for a wheel within its limits, as the largest slot maximum is
    // 200.
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        payload[slot] = static_cast<std::uint8_t>(wheel.slotPoints[slot]);
    for (std::size_t domain = 0; domain < DomainCount; ++domain) {
        std::uint8_t *mods = &payload[SocketsOffset + 3 * domain];
        // All three start as absent, so an empty vessel is written as 255, 255, 255 and a gem
        // overwrites just the mods it has.
        mods[0] = mods[1] = mods[2] = NoMod;
        if (const auto &gem = wheel.socketedGems[domain]) {
            mods[0] = static_cast<std::uint8_t>(gem->basicMod1);
            if (gem->hasBasicMod2)
                mods[1] = static_cast<std::uint8_t>(gem->basicMod2);
            if (gem->hasSupremeMod)
                mods[2] = static_cast<std::uint8_t>(gem->supremeMod);
        }
    }
    return payload;
}

// The gem of three mod bytes; none where they describe no gem the client knows.
std::optional<gems::TInventoryGem> gemOf(const std::uint8_t *mods, int domain)
{
    const std::uint8_t basicMod1 = mods[0];
    const std::uint8_t basicMod2 = mods[1];
    const std::uint8_t supremeMod = mods[2];
    // Also the way out for an empty vessel: its 255 is no basic mod as long as BasicModCount stays
    // at 255 or below.
    if (basicMod1 >= BasicModCount)
        return std::nullopt;
    gems::TInventoryGem gem;
    // The code keeps no gem ids: the socket's number stands in for one.
    gem.gemId = static_cast<std::uint16_t>(domain);
    gem.domainAffinity = domain;
    gem.basicMod1 = basicMod1;
    // Mods are filled in order, so a supreme mod without a second basic mod is refused: 3, 255, 10
    // gives no gem, while 3, 255, 255 gives one with a single mod.
    if (basicMod2 == NoMod)
        return supremeMod == NoMod ? std::optional(gem) : std::nullopt;
    if (basicMod2 >= BasicModCount)
        return std::nullopt;
    gem.basicMod2 = basicMod2;
    gem.hasBasicMod2 = true;
    if (supremeMod == NoMod)
        return gem;
    if (supremeMod >= SupremeModCount)
        return std::nullopt;
    gem.supremeMod = supremeMod;
    gem.hasSupremeMod = true;
    return gem;
}

std::optional<std::int32_t> vocationOfLetter(char letter)
{
    for (std::size_t vocation = 0; vocation < std::size(VocationLetters); ++vocation) {
        if (VocationLetters[vocation] == letter)
            return static_cast<std::int32_t>(vocation);
    }
    return std::nullopt;
}

std::optional<std::int32_t> vocationOfInitials(std::string_view initials)
{
    for (std::size_t vocation = 0; vocation < std::size(VocationInitials); ++vocation) {
        if (VocationInitials[vocation] == initials)
            return static_cast<std::int32_t>(vocation);
    }
    return std::nullopt;
}

bool isFill(char character)
{
    return character == '=' || character == '.';
}

// Lets the readers answer bad text with an empty result, since decodeBase64 reports it by
// throwing.
std::optional<std::string> decodedOrNothing(const std::string &text)
{
    try {
        return decodeBase64(text);
    } catch (const std::runtime_error &) {
        return std::nullopt;
    }
}

} // namespace

std::string writeExportCode(const TSkillWheelData &wheel)
{
    // Must come before the lookup below, which would otherwise read outside VocationLetters.
    if (wheel.vocation < 0 || wheel.vocation >= VocationCount)
        throw std::runtime_error("unhandled vocation");
    std::string code { VocationLetters[wheel.vocation], '0' };
    return code + encodeBase64WithoutPadding(dravo::shared::deflateRaw(payloadOf(wheel)));
}

std::optional<std::int32_t> detectExportCodeVersion(const char *code, std::size_t length)
{
    if (length == 0)
        return std::nullopt;
    // The initials begin with E, R or M, none of which is a version 1 letter, so no code fits both
    // versions. Only the start is looked at here; the readers check the rest.
    if (length >= 2 && vocationOfInitials(std::string_view(code, 2)))
        return 0;
    if (vocationOfLetter(code[0]))
        return 1;
    return std::nullopt;
}

std::optional<TSkillWheelData> readExportCodeVersion0(const char *code, std::size_t length)
{
    if (length != Version0Length)
        return std::nullopt;
    const auto vocation = vocationOfInitials(std::string_view(code, 2));
    if (!vocation)
        return std::nullopt;
    std::string points;
    // Line breaks count towards the 50 characters but are dropped before decoding.
    for (std::size_t i = 2; i < length; ++i) {
        if (code[i] != '\n')
            points += code[i];
    }
    const auto bytes = decodedOrNothing(points);
    if (!bytes)
        return std::nullopt;
    TSkillWheelData wheel;
    wheel.vocation = *vocation;
    // Fewer than 36 bytes leave the remaining slots as a new wheel has them. The cast to an
    // unsigned byte keeps 200 from turning into -56 where char is signed.
    for (std::size_t slot = 0; slot < bytes->size() && slot < SlotCount; ++slot)
        wheel.slotPoints[slot] = static_cast<std::uint8_t>((*bytes)[slot]);
    return wheel;
}

std::optional<TSkillWheelData> readExportCodeVersion1(const char *code, std::size_t length)
{
    if (length < 2)
        return std::nullopt;
    const auto vocation = vocationOfLetter(code[0]);
    if (!vocation || code[1] != '0')
        return std::nullopt;
    std::string text(code + 2, length - 2);
    // The writer leaves out the padding, so the last group is filled up here: 10 characters get
    // two dots.
    while (text.size() % 4 != 0)
        text += '.';
    const auto compressed = decodedOrNothing(text);
    if (!compressed)
        return std::nullopt;
    const auto payload = dravo::shared::inflateRaw(
        reinterpret_cast<const std::uint8_t *>(compressed->data()), compressed->size());
    if (!payload)
        return std::nullopt;
    TSkillWheelData wheel;
    wheel.vocation = *vocation;
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        wheel.slotPoints[slot] = (*payload)[slot];
    for (int domain = 0; domain < DomainCount; ++domain) {
        // A vessel whose mod bytes make no gem stays empty; the rest of the wheel is still read.
        wheel.socketedGems[static_cast<std::size_t>(domain)] =
            gemOf(&(*payload)[SocketsOffset + 3 * static_cast<std::size_t>(domain)], domain);
    }
    return wheel;
}

std::optional<TSkillWheelData> readExportCode(const std::string &code)
{
    const auto version = detectExportCodeVersion(code.data(), code.size());
    if (!version)
        return std::nullopt;
    return *version == 0 ? readExportCodeVersion0(code.data(), code.size())
                         : readExportCodeVersion1(code.data(), code.size());
}

std::string decodeBase64(const std::string &text)
{
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    for (std::size_t group = 0; group < text.size(); group += 4) {
        const std::size_t count = std::min<std::size_t>(4, text.size() - group);
        // One character carries 6 bits, too few for a byte.
        if (count == 1)
            throw std::runtime_error("Input is not valid base64-encoded data.");
        const char *characters = text.data() + group;
        const std::uint32_t first = dravo::shared::decodeBase64Char(characters[0]);
        const std::uint32_t second = dravo::shared::decodeBase64Char(characters[1]);
        // Six bits of the first character and the top two of the second: "_w" is 63 and 48, so 252
        // | 3 = 255.
        bytes += static_cast<char>((first << 2) | (second >> 4));
        const bool hasSecondByte = count >= 3 && !isFill(characters[2]);
        const bool hasThirdByte = count == 4 && !isFill(characters[3]);
        // The group ends after one byte, and the loop goes on with the next group.
        if (!hasSecondByte && !hasThirdByte)
            continue;
        // A fill character before a last one that is not fails here.
        const std::uint32_t third = dravo::shared::decodeBase64Char(characters[2]);
        if (hasSecondByte)
            bytes += static_cast<char>(((second & 0x0F) << 4) | (third >> 2));
        if (hasThirdByte)
            bytes +=
                static_cast<char>(((third & 0x03) << 6) | dravo::shared::decodeBase64Char(characters[3]));
    }
    return bytes;
}

} // namespace skillwheel
