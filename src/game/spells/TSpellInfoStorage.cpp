#include "game/spells/TSpellInfoStorage.h"

namespace dravo::game {

namespace {

enum ESpellModificationKind : std::int32_t {
    ModifyManaCost = 0,
    ModifyCooldown = 1,
    ModifySecondaryGroupCooldown = 2,
};

} // namespace

void applySpellModifications(const TSpellModifications &modifications, TSpellInfo &info)
{
    const auto found = modifications.find(info.enumId);
    if (found == modifications.end())
        return;
    for (const auto &[kind, value] : found->second) {
        switch (kind) {
        case ModifyManaCost:
            info.manaCost += static_cast<std::uint32_t>(value);
            break;
        case ModifyCooldown:
            info.cooldown += value;
            break;
        case ModifySecondaryGroupCooldown:
            info.cooldownSecondaryGroup += value;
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
    for (const auto &[kind, value] : found->second) {
        if (kind == ModifyCooldown)
            cooldown += value;
    }
    return cooldown;
}

std::size_t TSpellInfoStorage::spellCount() const
{
    return getSpellInfoTable().size();
}

TSpellInfoStorage::TSpellIterator TSpellInfoStorage::begin() const
{
    return TSpellIterator(getSpellInfoTable().begin(), TModificationsApplier { &m_Modifications });
}

TSpellInfoStorage::TSpellIterator TSpellInfoStorage::end() const
{
    return TSpellIterator(getSpellInfoTable().end(), TModificationsApplier { &m_Modifications });
}

void TSpellInfoStorage::setSpellModifications(TSpellModifications &&modifications)
{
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
        const QString &formula = spell->formulaRaw;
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
