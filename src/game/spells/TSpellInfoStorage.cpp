/*
 * Combines the static spell table with the session's modifications each time a spell is read, so
 * the table itself stays untouched. Single lookups and the iterators both go through
 * applySpellModifications on a copy; spellCooldown repeats its cooldown step without the copy.
 * Composing and parsing spell texts build on these reads.
 */
#include "game/spells/TSpellInfoStorage.h"

#include <algorithm>
#include <limits>

namespace dravo::game {

namespace {

// A reduction larger than the cost or the cooldown leaves nothing, not a
// wrapped or negative amount that readers would divide by or show.
std::int64_t reduced(std::int64_t amount, std::int64_t change, std::int64_t maximum)
{
    // Bounding the change first keeps the sum from overflowing for an amount between 0 and the
    // maximum. With amount 50 and change -80 the sum is -30, which the second clamp turns into 0.
    const std::int64_t limited = std::clamp(change, -maximum, maximum);
    return std::clamp(amount + limited, std::int64_t { 0 }, maximum);
}

// A quarter of the 64-bit range leaves headroom: an amount and a change at this limit add up to
// half the range.
constexpr std::int64_t MaximumCooldown = std::numeric_limits<std::int64_t>::max() / 4;

enum ESpellModificationKind : std::int32_t {
    ModifyManaCost = 0,
    ModifyCooldown = 1,
    ModifySecondaryGroupCooldown = 2,
};

} // namespace

void applySpellModifications(const TSpellModifications &modifications, TSpellInfo &info)
{
    // The key is the record's own enumId, while spellCooldown searches by the id it was asked for;
    // the two agree as long as each record is stored under its enumId.
    const auto found = modifications.find(info.enumId);
    if (found == modifications.end())
        return;
    // Each step is clamped before the next, so the order counts: a mana cost of 50 changed by -80
    // and then +30 ends at 30, but by +30 and then -80 at 0.
    for (const auto &[kind, value] : found->second) {
        switch (kind) {
        case ModifyManaCost:
            info.manaCost = static_cast<std::uint32_t>(
                reduced(info.manaCost, value, std::numeric_limits<std::uint32_t>::max()));
            break;
        case ModifyCooldown:
            info.cooldown = reduced(info.cooldown, value, MaximumCooldown);
            break;
        case ModifySecondaryGroupCooldown:
            info.cooldownSecondaryGroup = reduced(info.cooldownSecondaryGroup, value, MaximumCooldown);
            break;
        default:
            break;
        }
    }
}

TSpellInfo TSpellInfoStorage::spellInfo(std::uint16_t spellId) const
{
    TSpellInfo info = getSpellInfoTable().at(spellId);
    applySpellModifications(m_Modifications, info);
    return info;
}

std::optional<TSpellInfo> TSpellInfoStorage::findSpellInfo(std::uint16_t spellId) const
{
    std::optional<TSpellInfo> info = getSpellInfo(spellId);
    if (info)
        applySpellModifications(m_Modifications, *info);
    return info;
}

std::int64_t TSpellInfoStorage::spellCooldown(std::uint16_t spellId) const
{
    std::int64_t cooldown = getSpellInfoTable().at(spellId).cooldown;
    const auto found = m_Modifications.find(spellId);
    if (found == m_Modifications.end())
        return cooldown;
    // Must stay in step with the ModifyCooldown case above, with the same order and limits, or
    // this value differs from spellInfo().cooldown.
    for (const auto &[kind, value] : found->second) {
        if (kind == ModifyCooldown)
            cooldown = reduced(cooldown, value, MaximumCooldown);
    }
    return cooldown;
}

std::size_t TSpellInfoStorage::spellCount() const
{
    return getSpellInfoTable().size();
}

TSpellInfoStorage::TSpellIterator TSpellInfoStorage::begin() const
{
    // The applier points at the member map, so an iterator must not outlive this storage.
    // Modifications replaced during a walk show up in records not yet read.
    return TSpellIterator(getSpellInfoTable().begin(), TModificationsApplier { &m_Modifications });
}

TSpellInfoStorage::TSpellIterator TSpellInfoStorage::end() const
{
    return TSpellIterator(getSpellInfoTable().end(), TModificationsApplier { &m_Modifications });
}

void TSpellInfoStorage::setSpellModifications(TSpellModifications &&modifications)
{
    // Guards against being handed its own map, where a move onto itself could lose the entries.
    // The signal follows the assignment, so its receivers read the new values.
    if (&modifications != &m_Modifications)
        m_Modifications = std::move(modifications);
    emit spellModificationsApplied();
}

void TSpellInfoStorage::clearSpellModifications()
{
    m_Modifications.clear();
}

QString TSpellInfoStorage::composeSpellText(std::uint16_t spellId, const QString &parameter) const
{
    const std::optional<TSpellInfo> info = findSpellInfo(spellId);
    if (!info)
        return QString();
    if (info->parameterHints.isEmpty())
        return info->formulaRaw;
    return info->formulaRaw + QLatin1Char(' ') + parameter.trimmed();
}

std::pair<std::uint16_t, QString> TSpellInfoStorage::parseSpellText(QString text) const
{
    text = text.trimmed();
    std::pair<std::uint16_t, QString> result { 0, text };
    int bestLength = 0;
    for (auto spell = begin(); spell != end(); ++spell) {
        // This refers to the copy cached in the iterator and is valid until the iterator advances.
        const QString &formula = spell->formulaRaw;
        // Equal lengths are skipped too, so the first match stays, which is the lowest id in the
        // ordered table. Starting from 0, this also passes over spells with empty words.
        if (formula.size() <= bestLength || !text.startsWith(formula, Qt::CaseInsensitive))
            continue;
        const QString rest = text.mid(formula.size()).trimmed();
        if (spell->parameterHints.isEmpty() && !rest.isEmpty())
            continue;
        result = { spell->enumId, rest };
        bestLength = formula.size();
    }
    return result;
}

} // namespace dravo::game
