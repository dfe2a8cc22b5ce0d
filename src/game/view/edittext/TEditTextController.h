#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace dravo::appearances {
class TObjectAppearanceInstance;
}

namespace dravo::game {

class TEditTextUIData;

// The dialog that shows the text of a letter, book or sign, lets the player
// edit it, and offers to leave without sending or to report the text.
class TEditTextController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject *modelData READ modelData CONSTANT)

public:
    using TEditIdentifier = std::uint32_t;

    TEditTextController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem);
    ~TEditTextController() override;

    void createDialog() override;

    // The text the dialog edits now: the server's identifier, the text, its
    // author (empty when none) and the object it belongs to.
    void setEditedText(TEditIdentifier editIdentifier, const QString &text, const QString &textAuthor,
        std::shared_ptr<appearances::TObjectAppearanceInstance> pAppearanceInstance);

    QObject *modelData() const;
    TEditTextUIData &data() const { return *m_pModelData; }

    // Leaves without sending and lets go of the shown object.
    Q_INVOKABLE void abortEditing();
    // Hands the shown text to the report feature; the dialog stays open.
    Q_INVOKABLE void reportText();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    TEditIdentifier m_EditIdentifier = 0;
    QString m_TextAuthor;
    std::unique_ptr<TEditTextUIData> m_pModelData;
};

} // namespace dravo::game
