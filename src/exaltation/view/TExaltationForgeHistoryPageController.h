#pragma once

#include "exaltation/storage/TExaltationStorage.h"
#include "exaltation/view/IForgeDialogTabPage.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QVariant>

namespace dravo::exaltation {

// The page of the forge's history the server last sent, newest first; the
// pages are asked for by game actions, whose handler keeps to the bounds.
class TExaltationForgeHistoryPageController : public IForgeDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QVariant exaltationHistoryModel READ exaltationHistoryModel CONSTANT)
    Q_PROPERTY(ushort currentPageId READ currentPageId NOTIFY historyChanged)
    Q_PROPERTY(ushort numberOfPages READ numberOfPages NOTIFY historyChanged)

public:
    // The entries' date, action and details; the action is rich text, in
    // colour when highlighted, with everything of it escaped.
    class THistoryModel : public shared::TSimpleVectorAbstractListModel<TExaltationStorage::THistoryEntry> {
    public:
        enum ERole { DateStringRole = Qt::UserRole + 1, ActionStringRole, DetailsStringRole };
        QHash<int, QByteArray> roleNames() const override;

    protected:
        QVariant elementData(const TExaltationStorage::THistoryEntry &entry, int role) const override;
    };

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void showDialogTab() override;
    void hideDialogTab() override;

    QVariant exaltationHistoryModel() const;
    THistoryModel &historyModel() { return m_Model; }
    ushort currentPageId() const;
    ushort numberOfPages() const;

signals:
    void historyChanged();

public slots:
    void requestPreviousPage();
    void requestNextPage();
    void onHistoryChanged();

private:
    THistoryModel m_Model;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TExaltationStorage> m_pStorage;
};

} // namespace dravo::exaltation
