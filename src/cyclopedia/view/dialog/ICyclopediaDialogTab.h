#pragma once

#include "cyclopedia/view/dialog/TCyclopediaDialogContext.h"
#include "gamewindow/dialogs/IDialogTabPage.h"
#include "input/gameactions/IGameAction.h"

#include <memory>

namespace dravo::cyclopedia {

// A tab of the cyclopedia: besides being shown and hidden, it hands out what
// it shows as its own alternative of the context and returns to such a view.
class ICyclopediaDialogTab : public gamewindow::IDialogTabPage {
    Q_OBJECT

public:
    using IDialogTabPage::IDialogTabPage;

    virtual TCyclopediaDialogContext captureContext() const = 0;
    // Every game action the dialog receives, for the tabs that answer some;
    // most tabs answer none.
    virtual void handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
    {
        Q_UNUSED(pGameAction)
    }

public slots:
    // Another tab's alternative throws std::invalid_argument ("Invalid cyclopedia context type.").
    virtual void restoreContext(const dravo::cyclopedia::TCyclopediaDialogContext &CyclopediaContext) = 0;
};

} // namespace dravo::cyclopedia
