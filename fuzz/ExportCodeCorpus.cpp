/*
 * Builds the seeds of the export-code target, each a text with the result expected of reading it:
 * whether a wheel comes out, and whether that wheel is valid. Wheels filled in here go through the
 * real writer, so their codes follow its format, while the others are put together by hand or cut
 * from a written code. The hand-made seeds are appended to the written ones and returned in one
 * list.
 */
#include "ExportCodeCorpus.h"

#include "skillwheel/exportcode/ExportCode.h"

namespace {

using skillwheel::TSkillWheelData;

QByteArray written(const TSkillWheelData &wheel)
{
    return QByteArray::fromStdString(skillwheel::writeExportCode(wheel));
}

// A wheel of each vocation with a chain from the centre and gems of growing
// size, and a paladin's wheel with one gem only.
std::vector<TExportCodeSeed> writtenSeeds()
{
    std::vector<TExportCodeSeed> seeds;
    for (int vocation = 0; vocation < 4; ++vocation) {
        TSkillWheelData wheel;
        wheel.vocation = vocation;
        wheel.slotPoints[14] = 50;
        wheel.slotPoints[13] = 75;
        wheel.slotPoints[12] = 40 + vocation;
        wheel.slotPoints[21] = 25;
        // The vocation doubles as the number of gems: vocation 0 gets none, while vocation 3 gets
        // the domains 0, 1 and 2, with one basic mod, two basic mods, and two basic mods plus a
        // supreme one.
        for (int domain = 0; domain < vocation; ++domain) {
            skillwheel::gems::TInventoryGem gem;
            gem.gemId = static_cast<std::uint16_t>(domain);
            gem.domainAffinity = domain;
            gem.basicMod1 = 3 + domain;
            gem.hasBasicMod2 = domain >= 1;
            gem.basicMod2 = 40 + domain;
            gem.hasSupremeMod = domain >= 2;
            gem.supremeMod = 70 + domain;
            wheel.socketedGems[static_cast<std::size_t>(domain)] = gem;
        }
        seeds.push_back({ QStringLiteral("written-%1").arg(vocation), written(wheel), true, true });
    }
    TSkillWheelData foreign;
    foreign.vocation = 1;
    skillwheel::gems::TInventoryGem gem;
    gem.domainAffinity = 1;
    foreign.socketedGems[1] = gem;
    QByteArray code = written(foreign);
    seeds.push_back({ QStringLiteral("written-gem"), code, true, true });
    // Padding counts only what follows the two-character prefix: 50 characters there leave 2 over
    // and get two '='. The outer remainder turns 4 into 0, so a body of whole groups gets none.
    seeds.push_back({ QStringLiteral("written-padded"),
        code + QByteArray((4 - (code.size() - 2) % 4) % 4, '='), true, true });
    return seeds;
}

} // namespace

std::vector<TExportCodeSeed> exportCodeSeeds()
{
    std::vector<TExportCodeSeed> seeds = writtenSeeds();
    // 36 bytes encode to exactly 48 characters without padding, so the 47 kept for the short seed
    // end in an incomplete group.
    const QByteArray points = QByteArray(36, '\0').toBase64(QByteArray::Base64UrlEncoding);
    QByteArray centre(36, '\0');
    centre[14] = 50;
    centre[15] = 20;
    seeds.push_back({ QStringLiteral("version0-empty"), "EK" + points, true, true });
    seeds.push_back({ QStringLiteral("version0-centre"),
        "MS" + centre.toBase64(QByteArray::Base64UrlEncoding), true, true });
    QByteArray lonely(36, '\0');
    // Points in this slot with all others at zero are expected to decode but to break the wheel's
    // rules, hence read without valid.
    lonely[0] = 5;
    seeds.push_back({ QStringLiteral("version0-invalid"), "RP" + lonely.toBase64(QByteArray::Base64Encoding),
        true, false });
    seeds.push_back({ QStringLiteral("version0-short"), "ED" + points.left(47), false, false });
    seeds.push_back(
        { QStringLiteral("version1-digit"), "K1" + written(TSkillWheelData {}).mid(2), false, false });
    seeds.push_back({ QStringLiteral("version1-cut"), written(TSkillWheelData {}).left(10), false, false });
    seeds.push_back({ QStringLiteral("version1-foreign"), "S0AB!x", false, false });
    seeds.push_back({ QStringLiteral("empty"), QByteArray(), false, false });
    return seeds;
}
