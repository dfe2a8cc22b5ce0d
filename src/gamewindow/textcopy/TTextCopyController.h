#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

namespace dravo::gamewindow {

// Turns the cut and copy shortcuts of QML text inputs into copy actions for
// the clipboard handler, which checks the text for links first.
class TTextCopyController : public QObject {
    Q_OBJECT

public:
    explicit TTextCopyController(QObject *pParent = nullptr);
    ~TTextCopyController() override;

    // The process-wide controller; null while there is none.
    static TTextCopyController *instance();

    Q_INVOKABLE void cutFromTextInputQmlItemIfPossible(QObject *pTextInput);
    Q_INVOKABLE void copyFromTextInputQmlItemIfPossible(QObject *pTextInput);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void publishCopy(const QString &text);
};

} // namespace dravo::gamewindow
