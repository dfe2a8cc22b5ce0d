#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "store/values/StoreServiceTypes.h"

#include <QList>
#include <QString>

#include <vector>

namespace dravo::store {

// A character that may become the account's main character.
class TQmlPossibleMainChar : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(QString worldName READ worldName CONSTANT)
    Q_PROPERTY(QString vocation READ vocation CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)

public:
    explicit TQmlPossibleMainChar(store::TPossibleMainCharacterInformation information)
        : m_information(std::move(information))
    {
    }

    const QString &characterName() const { return m_information.characterName; }
    const QString &worldName() const { return m_information.worldName; }
    const QString &vocation() const { return m_information.vocation; }
    int level() const { return m_information.level; }

private:
    store::TPossibleMainCharacterInformation m_information;
};

// The choice of a new main character, bought in the store. The store goes on
// with the purchase once a character is confirmed; nothing is sent from here.
class TMainCharacterChangeDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> mainCharInfos READ mainCharInfos CONSTANT)

public:
    TMainCharacterChangeDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TMainCharacterChangeDialogController() override;

    void createDialog() override;
    // The frame's own show operation stays reachable beside the slot that fills the dialog.
    using gamewindow::TDialogControllerBase::showDialog;

    const QList<QObject *> &mainCharInfos() const { return m_MainCharInfos; }

signals:
    void mainCharChangeConfirmed(dravo::store::TOfferID OfferIDForMainCharChange, QString ChosenMainChar);

public slots:
    void showDialog(dravo::store::TOfferID OfferIDForMainCharChange,
        std::vector<dravo::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void closeDialog() override;
    void requestClose();
    void requestMainCharChange(QString ChosenCharacter);

private:
    void deleteMainCharInfos();

    store::TOfferID m_OfferID = 0;
    std::vector<store::TPossibleMainCharacterInformation> m_PossibleMainCharacters;
    QList<QObject *> m_MainCharInfos;
};

} // namespace dravo::store
