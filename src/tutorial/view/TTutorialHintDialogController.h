#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

namespace dravo::tutorial {

// Shows one of the ten fixed tutorial hints that the server (or a replayed
// dump) asks for: a dialog with a translated caption and a picture, or, for
// the island's welcome, a popup of its own. It lives as long as the client,
// so hints of every session reach it.
class TTutorialHintDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY displayDataChanged)
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath NOTIFY displayDataChanged)

public:
    static const char *const HintDialogUrl;
    static const char *const WelcomePopupUrl;
    static constexpr int WelcomeHintID = 2;

    // The dialog centres itself on the map window's pane.
    TTutorialHintDialogController(
        QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QQuickItem *pMapWindowPane);
    ~TTutorialHintDialogController() override;

    const QString &caption() const { return m_Caption; }
    void setCaption(const QString &caption);
    const QString &imagePath() const { return m_ImagePath; }
    void setImagePath(const QString &imagePath);
    const QUrl &qmlFile() const { return m_QmlFile; }

    void createDialog() override;
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE QQuickItem *mapWindowPane() const { return m_pMapWindowPane; }

signals:
    void displayDataChanged();

private:
    QPointer<QQuickItem> m_pMapWindowPane;
    QString m_Caption;
    QString m_ImagePath;
    QUrl m_QmlFile;
};

} // namespace dravo::tutorial
