// The scripted world's gem atelier: the player's unrevealed gems turn into
// gems of the next free id, gems are dismantled for fragments, moved to the
// next domain and locked, and mods are raised a grade for gold and
// fragments. Every request that changes something is answered with the
// whole wheel, as the server does, and the balances it touched.
#include "gameservertestserver/TClientMessageReader.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <algorithm>

namespace dravo::testserver {

namespace {

// The action byte leads every request and decides what follows it: a quality byte for Reveal, a
// kind byte and a mod byte for EnhanceMod, and a 16-bit gem id for the rest.
enum EGemAtelierAction : quint8 {
    Dismantle = 0,
    Reveal = 1,
    SwitchDomain = 2,
    ToggleLock = 3,
    EnhanceMod = 4,
};

constexpr quint8 BankGoldResource = 0;
constexpr quint8 InventoryGoldResource = 1;
// The unrevealed counts take consecutive resource numbers from here, one for each quality: quality
// 2 is sent as 83, just below the lesser fragments.
constexpr quint8 FirstUnrevealedGemsResource = 81;
constexpr quint8 LesserFragmentsResource = 84;
constexpr quint8 GreaterFragmentsResource = 85;
// A mod at this grade is refused before the cost tables are read; they have entries for grades 0
// to 2 only.
constexpr quint8 HighestModGrade = 3;
// Raising a mod from grade 0, 1 and 2.
constexpr qint64 FragmentCosts[] { 5, 15, 30 };
constexpr qint64 BasicModGoldCosts[] { 2000000, 5000000, 30000000 };
constexpr qint64 SupremeModGoldCosts[] { 5000000, 12500000, 75000000 };
// What a dismantled lesser, regular and greater gem gives.
constexpr qint64 DismantledFragments[] { 2, 4, 6 };

using TGem = TServerMessageWriter::TSkillWheelGem;

// The quality is worked out from the mods that are set, so this must agree with revealedGem. The
// result, 0 to 2, also indexes DismantledFragments.
int gemQuality(const TGem &gem)
{
    if (!gem.basicMod2)
        return 0;
    return gem.supremeMod ? 2 : 1;
}

// A revealed gem: a knight's mods of the quality, in the domain its id gives.
TGem revealedGem(quint16 id, int quality)
{
    TGem gem;
    gem.id = id;
    // Id 4 falls in domain 0, id 5 in domain 1, id 7 in domain 3.
    gem.domain = static_cast<quint8>(id % 4);
    gem.basicMod1 = 0;
    if (quality >= 1)
        gem.basicMod2 = 27;
    if (quality >= 2)
        gem.supremeMod = 6;
    return gem;
}

} // namespace

void TScriptedWorld::setBankGold(quint64 gold)
{
    m_BankGold = gold;
}

// Sends all the balances, whichever of them the request changed.
void TScriptedWorld::writeGemAtelierBalances(TWriter &writer) const
{
    writer.resourceBalance(BankGoldResource, static_cast<qint64>(m_BankGold));
    writer.resourceBalance(InventoryGoldResource, static_cast<qint64>(carriedGold()));
    for (std::size_t quality = 0; quality < m_Character.unrevealedGems.size(); ++quality)
        writer.resourceBalance(
            static_cast<quint8>(FirstUnrevealedGemsResource + quality), m_Character.unrevealedGems[quality]);
    writer.resourceBalance(LesserFragmentsResource, m_Character.lesserFragments);
    writer.resourceBalance(GreaterFragmentsResource, m_Character.greaterFragments);
}

void TScriptedWorld::gemAtelierAction(TClientMessageReader &reader, TWriter &writer)
{
    TServerMessageWriter::TSkillWheel &wheel = playerSkillWheel();
    std::vector<TGem> &gems = wheel.gems;
    const quint8 action = reader.u8();
    if (action == Reveal) {
        const std::size_t quality = reader.u8();
        // A quality out of range or with no gem left ends the request without an answer; the check
        // also keeps the count from dropping below zero.
        if (quality >= m_Character.unrevealedGems.size() || m_Character.unrevealedGems[quality] == 0)
            return;
        --m_Character.unrevealedGems[quality];
        // One above the highest id held, or 1 without gems: ids 1, 2 and 5 give 6, and the gaps
        // stay unused.
        quint16 id = 1;
        for (const TGem &gem : gems)
            id = std::max<quint16>(id, gem.id + 1);
        gems.push_back(revealedGem(id, static_cast<int>(quality)));
        writer.skillWheel(wheel);
        writeGemAtelierBalances(writer);
        // Sent after the wheel, which by then contains the gem with this id.
        writer.gemRevealed(id);
        return;
    }
    if (action == EnhanceMod) {
        const bool isBasicMod = reader.u8() != 0;
        const quint8 mod = reader.u8();
        auto &grades = isBasicMod ? wheel.basicModGrades : wheel.supremeModGrades;
        auto found = std::find_if(
            grades.begin(), grades.end(), [mod](const auto &entry) { return entry.first == mod; });
        // Only mods that were raised have an entry; one without is at grade 0.
        const quint8 grade = found != grades.end() ? found->second : 0;
        if (grade >= HighestModGrade)
            return;
        qint64 &fragments = isBasicMod ? m_Character.lesserFragments : m_Character.greaterFragments;
        const qint64 gold = isBasicMod ? BasicModGoldCosts[grade] : SupremeModGoldCosts[grade];
        // Both prices are checked before either is taken, and the gold comes from the bank alone.
        // A basic mod at grade 1 needs 15 lesser fragments and 5000000 gold.
        if (fragments < FragmentCosts[grade] || m_BankGold < quint64(gold))
            return;
        fragments -= FragmentCosts[grade];
        m_BankGold -= quint64(gold);
        if (found != grades.end())
            ++found->second;
        else
            grades.emplace_back(mod, 1);
        writer.skillWheel(wheel);
        writeGemAtelierBalances(writer);
        holdSkillWheelStats(writer);
        return;
    }
    const quint16 gemID = reader.u16();
    const auto gem =
        std::find_if(gems.begin(), gems.end(), [gemID](const TGem &each) { return each.id == gemID; });
    if (gem == gems.end())
        return;
    // A gem in a socket can be neither dismantled nor moved, but its lock can still be switched.
    const bool socketed =
        std::find(wheel.socketedGems.begin(), wheel.socketedGems.end(), gemID) != wheel.socketedGems.end();
    switch (action) {
    case Dismantle:
        if (socketed || gem->locked)
            return;
        // Lesser fragments are given for every quality. The gem is graded before the erase, which
        // invalidates the iterator.
        m_Character.lesserFragments += DismantledFragments[gemQuality(*gem)];
        gems.erase(gem);
        break;
    case SwitchDomain:
        if (socketed || gem->locked)
            return;
        // Domains go round: 3 is followed by 0.
        gem->domain = static_cast<quint8>((gem->domain + 1) % 4);
        break;
    case ToggleLock:
        gem->locked = !gem->locked;
        break;
    // An unknown action changes nothing and gets no answer.
    default:
        return;
    }
    writer.skillWheel(wheel);
    writeGemAtelierBalances(writer);
}

} // namespace dravo::testserver
