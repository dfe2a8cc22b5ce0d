#pragma once

#include "game/spells/SpellInfo.h"
#include "game/spells/TInfoTableIterator.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dravo::game {

// The server's changes to single spells, by spell id: pairs of kind and value,
// applied in order. Kind 0 adds to the mana cost, 1 to the cooldown, 2 to the
// cooldown of the secondary group; other kinds change nothing.
using TSpellModifications =
    std::unordered_map<std::uint16_t, std::vector<std::pair<std::int32_t, std::int32_t>>>;

void applySpellModifications(const TSpellModifications &modifications, TSpellInfo &info);

// The one place the client reads spells from: the static table with the
// modifications of the running session applied to copies of its records.
class TSpellInfoStorage : public QObject {
    Q_OBJECT

public:
    struct TModificationsApplier {
        const TSpellModifications *pModifications;
        void operator()(TSpellInfo &info) const { applySpellModifications(*pModifications, info); }
    };
    using TSpellIterator = TInfoTableIterator<std::uint16_t, TSpellInfo, TModificationsApplier>;

    using QObject::QObject;

    // Throws std::out_of_range for an id the table lacks.
    virtual TSpellInfo spellInfo(std::uint16_t spellId) const;
    virtual std::optional<TSpellInfo> findSpellInfo(std::uint16_t spellId) const;
    // The spell's cooldown with the modifications, without copying its
    // record: the action bars read it every frame. Throws std::out_of_range
    // for an id the table lacks.
    virtual std::int64_t spellCooldown(std::uint16_t spellId) const;
    virtual std::size_t spellCount() const;
    virtual TSpellIterator begin() const;
    virtual TSpellIterator end() const;
    // Replaces all modifications, so an empty map removes them.
    virtual void setSpellModifications(TSpellModifications &&modifications);
    // Silent: a new session starts from the table.
    virtual void clearSpellModifications();
    // The words that cast the spell, with the trimmed parameter when the spell
    // takes one; empty for an unknown spell.
    virtual QString composeSpellText(std::uint16_t spellId, const QString &parameter) const;
    // The spell whose words the text starts with (the longest such words win,
    // then the lowest id) and the rest as its parameter; spell 0 with the
    // whole trimmed text when no spell fits. A spell without parameter fits
    // only when nothing follows its words.
    virtual std::pair<std::uint16_t, QString> parseSpellText(QString text) const;

signals:
    void spellModificationsApplied();

private:
    TSpellModifications m_Modifications;
};

} // namespace dravo::game
