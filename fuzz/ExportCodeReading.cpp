/*
 * Reads a code, judges the wheel it gives, and sends that wheel through the writer and the reader
 * again, collecting the outcome in one result.
 */
#include "ExportCodeReading.h"

#include "skillwheel/exportcode/ExportCode.h"
#include "skillwheel/rules/PointDistributionRules.h"

TExportCodeReadingResult readExportCodeText(const std::string &code)
{
    TExportCodeReadingResult result;
    const auto wheel = skillwheel::readExportCode(code);
    // A refused code is no finding: both flags stay false and the broken invariant stays empty.
    if (!wheel)
        return result;
    result.read = true;
    result.valid = skillwheel::isSkillWheelDataValid(*wheel);
    for (const auto points : wheel->slotPoints) {
        if (points < 0 || points > 255)
            result.brokenInvariant = QStringLiteral("slot points outside one byte");
    }
    // Every wheel a code gives can be written, and reads back as itself.
    const auto again = skillwheel::readExportCode(skillwheel::writeExportCode(*wheel));
    // This check comes last, so its message replaces that of a slot out of range when both fail.
    if (!again || *again != *wheel)
        result.brokenInvariant = QStringLiteral("a read wheel does not survive writing and reading");
    return result;
}
