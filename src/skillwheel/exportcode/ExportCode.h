#pragma once

#include "skillwheel/values/SkillWheelRecords.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace skillwheel {

// A wheel as a short text for presets, the clipboard and planner links.
// Version 1: a vocation letter (K, P, S, D), "0", then the 36 slot points and
// three mod bytes per socket, raw-deflated and in URL-safe Base64 without
// padding. Version 0, only read: two vocation initials and 48 Base64
// characters of the 36 slot points, no gems.
//
// The readers take any text: what they cannot read gives no wheel. The
// caller still checks a wheel read with isSkillWheelDataValid.

// A vocation outside 0 to 3 throws std::runtime_error "unhandled vocation".
std::string writeExportCode(const TSkillWheelData &wheel);
std::optional<std::int32_t> detectExportCodeVersion(const char *code, std::size_t length);
std::optional<TSkillWheelData> readExportCodeVersion0(const char *code, std::size_t length);
std::optional<TSkillWheelData> readExportCodeVersion1(const char *code, std::size_t length);
// Detects the version and reads the code with its reader.
std::optional<TSkillWheelData> readExportCode(const std::string &code);
// Groups of four characters of either Base64 alphabet; "=" and "." end a
// group early. Throws std::runtime_error for any other character and for a
// last group of one character.
std::string decodeBase64(const std::string &text);

} // namespace skillwheel
