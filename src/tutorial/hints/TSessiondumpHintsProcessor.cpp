#include "tutorial/hints/TSessiondumpHintsProcessor.h"

#include "input/gameactions/TGameActionValue.h"
#include "tutorial/hints/TSessiondumpHints.h"

namespace dravo::tutorial {

TSessiondumpHintsProcessor::TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints)
    : m_pHints(std::move(pHints))
{
}

TSessiondumpHintsProcessor::~TSessiondumpHintsProcessor() = default;

void TSessiondumpHintsProcessor::setHints(std::shared_ptr<TSessiondumpHints> pHints)
{
    m_pHints = std::move(pHints);
    selectCurrentHint();
}

void TSessiondumpHintsProcessor::selectCurrentHint()
{
    m_pCurrentHint.reset();
    if (!m_pHints)
        return;
    for (const auto &pHint : m_pHints->getHints())
        if (!pHint->isCompleted()) {
            m_pCurrentHint = pHint;
            return;
        }
}

void TSessiondumpHintsProcessor::publishCurrentHint()
{
    // Held: publishing may complete and re-select it.
    const std::shared_ptr<TSessiondumpHintBase> pHint = m_pCurrentHint;
    if (!pHint)
        return;
    for (const auto &pGameAction : pHint->takeGameActionsToPublish())
        emit publishGameAction(pGameAction);
}

void TSessiondumpHintsProcessor::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || !m_pHints)
        return;
    if (const auto *pSkip = dynamic_cast<const input::TGameActionSessiondumpSkipTo *>(pGameAction.get())) {
        for (const auto &pHint : m_pHints->getHints())
            if (pHint->getTimestamp() < pSkip->getValue())
                pHint->setCompleted(true);
        selectCurrentHint();
        return;
    }
    // A fulfilled condition stays current until its closing action is taken.
    if (auto *pCondition = dynamic_cast<TSessiondumpHintCondition *>(m_pCurrentHint.get()))
        pCondition->handleGameAction(pGameAction);
}

} // namespace dravo::tutorial
