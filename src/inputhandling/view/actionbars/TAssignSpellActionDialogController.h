/*
 * Offers QML a spell picker whose state is a spell ID, a parameter text and a filter flag.
 * Everything shown about the spell is derived from the ID on read and announced by
 * selectedSpellChanged, while spellFilterChanged covers only the filter flag. Changing the filter
 * can shift rows, so setShowOnlyKnownSpells emits both signals.
 */
#pragma once

#include "game/spells/SpellInfo.h"
#include "inputhandling/spelllists/TSpellListDataModel.h"
#include "inputhandling/view/actionbars/TAssignActionDialogControllerBase.h"

#include <QVariant>

#include <optional>

namespace dravo::game {
class TSpellInfoStorage;
}

namespace dravo::input {

// Picks a spell from the name-sorted spell list and the free parameter text
// that follows its words.
class TAssignSpellActionDialogController : public TAssignActionDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(uint spellListIndex READ getSpellListIndex NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellName READ getSpellName NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellFormula READ getSpellFormula NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellIconUrl READ getSpellIconUrl NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellParameterHints READ getSpellParameterHints NOTIFY selectedSpellChanged)
    Q_PROPERTY(QString spellParameters READ getSpellParameters NOTIFY selectedSpellChanged)
    Q_PROPERTY(bool spellNeedsParameters READ getSpellNeedsParameters NOTIFY selectedSpellChanged)
    Q_PROPERTY(QVariant spellListModel READ getSpellListModel CONSTANT)
    Q_PROPERTY(bool showOnlyKnownSpells READ getShowOnlyKnownSpells WRITE setShowOnlyKnownSpells NOTIFY
            spellFilterChanged)

public:
    TAssignSpellActionDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem, std::uint8_t actionBarId,
        std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage);

    void createDialog() override;
    void showForActionButton(TActionButtonID buttonId) override;
    virtual void setActionButton(TActionButtonID buttonId, std::uint16_t spell, const QString &parameters);

    // Not in the list (filtered out or none selected): all bits set.
    virtual uint getSpellListIndex() const;
    // This and the other texts taken from the spell's entry are empty when no spell is found.
    virtual QString getSpellName() const;
    virtual QString getSpellFormula() const;
    virtual QString getSpellIconUrl() const;
    virtual QString getSpellParameterHints() const;
    // The text last stored by opening or applying; what the player is typing reaches the
    // controller only as the argument of onApplyClicked or onOkClicked.
    virtual QString getSpellParameters() const { return m_parameters; }
    virtual bool getSpellNeedsParameters() const;
    virtual QVariant getSpellListModel() const;
    virtual bool getShowOnlyKnownSpells() const { return m_showOnlyKnownSpells; }
    // Does nothing if the value is unchanged; otherwise the selection stays even when the filter
    // hides its row.
    virtual void setShowOnlyKnownSpells(bool value);

    std::uint16_t getSelectedSpell() const { return m_selectedSpell; }
    // Filter changes made directly on this reference bypass m_showOnlyKnownSpells and the signals
    // that make the view read the row again.
    TSpellListDataModelSortFilterProxy &spellList() { return m_spellList; }

public slots:
    void onOkClicked(QString Parameters);
    void onApplyClicked(QString Parameters);
    void spellSelected(uint SpellEnumId);
    void onCloseClicked() override;

signals:
    void selectedSpellChanged();
    void spellFilterChanged();
    // Goes out before OK closes the dialog, with the parameter text passed on unchecked.
    void requestAssignSpell(dravo::input::TActionButtonID ButtonId, std::uint16_t Spell, QString Parameters);

private:
    std::optional<game::TSpellInfo> selectedSpellInfo() const;

    std::shared_ptr<const game::TSpellInfoStorage> m_pSpellInfoStorage;
    TSpellListDataModelSortFilterProxy m_spellList;
    // 0 means no spell is selected, which turns Apply into a no-op.
    std::uint16_t m_selectedSpell = 0;
    QString m_parameters;
    // The list's own starting filter has to agree with this value: the constructor does not pass
    // it on, and setShowOnlyKnownSpells(true) returns early while it is already true.
    bool m_showOnlyKnownSpells = true;
};

} // namespace dravo::input
