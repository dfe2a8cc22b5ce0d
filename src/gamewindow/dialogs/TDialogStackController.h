#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace dravo::gamewindow {

class IEventFilterModes;
class TDialogControllerBase;

// Keeps the shown dialogs in showing order and makes only the topmost one
// visible, with the dialogs below it that a message over them is about.
// While any dialog is stacked the game's key input is off and the chat input
// gives up the focus. It owns neither the dialogs nor their items.
class TDialogStackController : public QObject {
    Q_OBJECT

public:
    explicit TDialogStackController(std::shared_ptr<IEventFilterModes> pEventFilterModes);
    ~TDialogStackController() override;

    // The process-wide stack; null while there is none.
    static TDialogStackController *instance();

    const std::vector<TDialogControllerBase *> &dialogs() const { return m_Stack; }
    bool contains(const TDialogControllerBase *pDialog) const;
    // Removes every occurrence and appends the dialog as the topmost.
    void push(TDialogControllerBase *pDialog);
    void remove(const TDialogControllerBase *pDialog);
    void updateDialogVisibility();

signals:
    void dialogVisible(bool Visible);

private:
    std::vector<TDialogControllerBase *> m_Stack;
    std::shared_ptr<IEventFilterModes> m_pEventFilterModes;
};

} // namespace dravo::gamewindow
