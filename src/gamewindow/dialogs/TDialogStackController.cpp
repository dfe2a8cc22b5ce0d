#include "gamewindow/dialogs/TDialogStackController.h"

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "gamewindow/frame/IEventFilterModes.h"

#include <QPointer>

#include <algorithm>

namespace dravo::gamewindow {

namespace {

QPointer<TDialogStackController> g_pDialogStack;

} // namespace

TDialogStackController::TDialogStackController(std::shared_ptr<IEventFilterModes> pEventFilterModes)
    : m_pEventFilterModes(std::move(pEventFilterModes))
{
    g_pDialogStack = this;
}

TDialogStackController::~TDialogStackController() = default;

TDialogStackController *TDialogStackController::instance()
{
    return g_pDialogStack;
}

bool TDialogStackController::contains(const TDialogControllerBase *pDialog) const
{
    return std::find(m_Stack.cbegin(), m_Stack.cend(), pDialog) != m_Stack.cend();
}

void TDialogStackController::push(TDialogControllerBase *pDialog)
{
    remove(pDialog);
    m_Stack.push_back(pDialog);
}

void TDialogStackController::remove(const TDialogControllerBase *pDialog)
{
    m_Stack.erase(std::remove(m_Stack.begin(), m_Stack.end(), pDialog), m_Stack.end());
}

void TDialogStackController::updateDialogVisibility()
{
    const bool anyDialog = !m_Stack.empty();
    if (m_pEventFilterModes)
        m_pEventFilterModes->setDialogFocus(anyDialog);
    // A dialog's topmost hook may show, hide or even delete dialogs; walk a
    // snapshot that notices deletions.
    std::vector<QPointer<TDialogControllerBase>> stack(m_Stack.cbegin(), m_Stack.cend());
    // From the top down, a dialog is in sight while each one over it is a
    // message standing over the one below: the market stays behind its
    // "Your offer has been created."
    std::vector<bool> inSight(stack.size());
    bool uncovered = true;
    for (std::size_t i = stack.size(); i-- > 0;) {
        inSight[i] = uncovered;
        uncovered = uncovered && stack[i] && stack[i]->standsOverDialogBelow();
    }
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (stack[i])
            stack[i]->applyStackVisibility(inSight[i], i + 1 == stack.size(), static_cast<int>(i));
    }
    emit dialogVisible(anyDialog);
}

} // namespace dravo::gamewindow
