/*
 * Steers the replay through its hints one at a time. Publishing emits the current hint's actions
 * as signals, while actions arriving at the slot either move the selection past a skip or feed a
 * condition. Publishing does not itself select the next hint; that takes a call to
 * updateCurrentHint.
 */
#include "tutorial/hints/TSessiondumpHintsProcessor.h"

#include "input/gameactions/TGameActionValue.h"
#include "tutorial/hints/TSessiondumpHints.h"

namespace dravo::tutorial {

// Selects nothing yet: the current hint stays null until updateCurrentHint, setHints or a skip
// picks one.
TSessiondumpHintsProcessor::TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints)
    : m_pHints(std::move(pHints))
{
}

TSessiondumpHintsProcessor::~TSessiondumpHintsProcessor() = default;

void TSessiondumpHintsProcessor::setHints(std::shared_ptr<TSessiondumpHints> pHints)
{
    m_pHints = std::move(pHints);
    updateCurrentHint();
}

void TSessiondumpHintsProcessor::updateCurrentHint()
{
    m_pCurrentHint = m_pHints ? m_pHints->findNextOpenHint() : nullptr;
}

void TSessiondumpHintsProcessor::publishCurrentHint()
{
    // Held: publishing may complete and re-select it.
    const std::shared_ptr<TSessiondumpHintBase> pHint = m_pCurrentHint;
    if (!pHint)
        return;
    // The list is taken whole before the first emit, so a listener that changes the current hint
    // does not disturb the loop.
    for (const auto &pGameAction : pHint->takeGameActionsToPublish())
        emit publishGameAction(pGameAction);
}

void TSessiondumpHintsProcessor::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || !m_pHints)
        return;
    if (const auto *pSkip = dynamic_cast<const input::TGameActionSessiondumpSkipTo *>(pGameAction.get())) {
        // The hints a skip jumps over publish nothing.
        m_pHints->completeOpenHintsBefore(pSkip->getValue());
        updateCurrentHint();
        return;
    }
    // A fulfilled condition stays current until its closing action is taken.
    if (m_pCurrentHint && m_pCurrentHint->getType() == ESessiondumpHintType::CONDITION)
        static_cast<TSessiondumpHintCondition &>(*m_pCurrentHint).handleGameAction(pGameAction);
}

} // namespace dravo::tutorial
