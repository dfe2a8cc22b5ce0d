/*
 * Runs the dialog that assigns a spell and its parameter text to an action button. The dialog
 * opens through setActionButton, and spellSelected and the list filter then change what the view
 * shows. The getters look the selected spell up in the storage on each read, so
 * selectedSpellChanged is enough to refresh them. Only onApplyClicked, directly or by way of OK,
 * emits requestAssignSpell, and it does so only for a spell other than 0.
 */
#include "inputhandling/view/actionbars/TAssignSpellActionDialogController.h"

#include "appearances/imageaddresses/InterfaceImageAddresses.h"
#include "game/spells/TSpellInfoStorage.h"

#include <QUrl>

#include <utility>

namespace dravo::input {

// Both members share one storage, so the parameter is copied twice; moving it into the first would
// leave the list without one.
TAssignSpellActionDialogController::TAssignSpellActionDialogController(QQmlEngine *pEngine,
    QQuickItem *pParentItem, std::uint8_t actionBarId,
    std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage)
    : TAssignActionDialogControllerBase(pEngine, pParentItem, actionBarId)
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_spellList(pSpellInfoStorage)
{
}

void TAssignSpellActionDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/AssignSpellActionDialog.qml")));
}

void TAssignSpellActionDialogController::showForActionButton(TActionButtonID buttonId)
{
    // Starts on the first row the filter lets through, with no parameter text.
    setActionButton(buttonId, static_cast<std::uint16_t>(m_spellList.enumIdAtRow(0)), QString());
}

void TAssignSpellActionDialogController::setActionButton(
    TActionButtonID buttonId, std::uint16_t spell, const QString &parameters)
{
    reopenFor(buttonId);
    // Spell and text are set before the dialog appears, so that bindings evaluated on creation
    // find the pair that belongs to this button.
    m_selectedSpell = spell;
    m_parameters = parameters;
    createDialog();
    showDialog();
}

uint TAssignSpellActionDialogController::getSpellListIndex() const
{
    // Counts rows of the filtered list, so the result holds only for the current filter and has to
    // be read again when that changes.
    for (int row = 0; row < m_spellList.rowCount(); ++row) {
        if (m_spellList.enumIdAtRow(row) == m_selectedSpell)
            return static_cast<uint>(row);
    }
    return static_cast<uint>(-1);
}

std::optional<game::TSpellInfo> TAssignSpellActionDialogController::selectedSpellInfo() const
{
    // Spell 0 means none selected and is never looked up; the getters turn the empty result into
    // empty strings.
    if (m_selectedSpell == 0 || m_pSpellInfoStorage == nullptr)
        return std::nullopt;
    return m_pSpellInfoStorage->findSpellInfo(m_selectedSpell);
}

QString TAssignSpellActionDialogController::getSpellName() const
{
    const auto pSpell = selectedSpellInfo();
    return pSpell ? pSpell->name : QString();
}

QString TAssignSpellActionDialogController::getSpellFormula() const
{
    const auto pSpell = selectedSpellInfo();
    return pSpell ? pSpell->formulaRaw : QString();
}

QString TAssignSpellActionDialogController::getSpellIconUrl() const
{
    const auto pSpell = selectedSpellInfo();
    return pSpell ? appearances::getSpellIconUrl(pSpell->iconIndex) : QString();
}

QString TAssignSpellActionDialogController::getSpellParameterHints() const
{
    const auto pSpell = selectedSpellInfo();
    return pSpell ? pSpell->parameterHints : QString();
}

bool TAssignSpellActionDialogController::getSpellNeedsParameters() const
{
    // A spell needs parameters exactly when it has hint text, so the answer is also false with no
    // spell selected.
    return !getSpellParameterHints().isEmpty();
}

QVariant TAssignSpellActionDialogController::getSpellListModel() const
{
    return QVariant::fromValue<QObject *>(const_cast<TSpellListDataModelSortFilterProxy *>(&m_spellList));
}

void TAssignSpellActionDialogController::setShowOnlyKnownSpells(bool value)
{
    if (m_showOnlyKnownSpells == value)
        return;
    m_showOnlyKnownSpells = value;
    // The list is told the opposite, as its switch is about showing unknown spells. It has to be
    // updated before the signals, whose receivers read the row again: with three unknown spells
    // sorted ahead of it, a known spell in row 2 moves to row 5 when this filter is turned off.
    m_spellList.setShowUnknownSpells(!value);
    // The selected spell can have moved in the list or left it.
    emit selectedSpellChanged();
    emit spellFilterChanged();
}

void TAssignSpellActionDialogController::spellSelected(uint SpellEnumId)
{
    const auto spell = static_cast<std::uint16_t>(SpellEnumId);
    if (spell == m_selectedSpell)
        return;
    m_selectedSpell = spell;
    // The text was meant for the previous spell. Picking the same spell again returns above and so
    // keeps it.
    m_parameters.clear();
    emit selectedSpellChanged();
}

void TAssignSpellActionDialogController::onApplyClicked(QString Parameters)
{
    if (m_selectedSpell == 0)
        return;
    m_parameters = Parameters;
    emit selectedSpellChanged();
    emit requestAssignSpell(m_buttonId, m_selectedSpell, m_parameters);
}

void TAssignSpellActionDialogController::onOkClicked(QString Parameters)
{
    // Applies first, because closing clears both the spell and the text that the signal carries.
    onApplyClicked(std::move(Parameters));
    onCloseClicked();
}

void TAssignSpellActionDialogController::onCloseClicked()
{
    m_selectedSpell = 0;
    m_parameters.clear();
    closeDialog();
}

} // namespace dravo::input
