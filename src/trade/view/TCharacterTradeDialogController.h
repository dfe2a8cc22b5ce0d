/*
 * Declares a QML-facing dialog controller, the two QObject data holders it exposes and the plain
 * record its requests carry. Server data is read from a shared storage and reaches QML through
 * models and holders that are members of the controller, so their addresses stay fixed while their
 * contents change. The player's choices collect in TCharacterAuctionConfiguration;
 * createConfigurationRequestData copies them into the record, which sendRequest can take along.
 * Two flags tell QML whether conditions or confirmation errors still stand in the way of the
 * auction.
 */
#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "trade/storage/TCharacterTradeStorage.h"
#include "trade/view/CharacterTradeModels.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::protobuf::protocol {
// Forward declarations are enough here because these types appear only as references, shared
// pointers or a QPointer.
class GameclientMessageCharacterTradeConfigurationAction;
}

namespace dravo::input {
class IGameAction;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::qmlcomponents {
class TOutfitQMLInformation;
}

namespace dravo::trade {

// The own character as the auction shows it.
class TQMLCharacterData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterVocation READ characterVocation NOTIFY characterDataChanged)
    Q_PROPERTY(int characterLevel READ characterLevel NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterWorldType READ characterWorldType NOTIFY characterDataChanged)
    Q_PROPERTY(QObject *outfitConfiguration READ outfitConfiguration NOTIFY characterDataChanged)

public:
    using QObject::QObject;

    // The getters read straight from the stored copy, so before the first setData they return that
    // struct's initial values.
    QString characterName() const { return m_Data.characterName; }
    QString characterVocation() const { return m_Data.vocation; }
    int characterLevel() const { return m_Data.level; }
    QString characterWorldType() const { return m_Data.worldType; }
    // Not defined inline, because the conversion to QObject * needs the complete outfit type,
    // which is only forward declared here.
    QObject *outfitConfiguration() const;
    // Refers into this object; a later setData changes what the caller sees, so copy the data if
    // the old values matter.
    const TCharacterTradeCharacterData &data() const { return m_Data; }
    // Copies the data, then makes a new outfit object for QML.
    void setData(const TCharacterTradeCharacterData &data);

signals:
    // One signal serves all five properties, so QML reads each of them again after a change.
    void characterDataChanged();

private:
    TCharacterTradeCharacterData m_Data;
    // A QPointer does not own its target and turns null by itself when the outfit object is
    // destroyed.
    QPointer<qmlcomponents::TOutfitQMLInformation> m_pOutfit;
};

// What the player configures for the auction. The fields check the values;
// the setters only store them.
class TCharacterAuctionConfiguration : public QObject {
    Q_OBJECT
    Q_PROPERTY(int minimumBid READ minimumBid WRITE setMinimumBid NOTIFY configurationChanged)
    Q_PROPERTY(int minimumMinimumBid READ minimumMinimumBid NOTIFY configurationChanged)
    Q_PROPERTY(int auctionEndTimestamp READ auctionEndTimestamp WRITE setAuctionEndTimestamp NOTIFY
            configurationChanged)
    Q_PROPERTY(int minimumAuctionEndTimestamp READ minimumAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int maximumAuctionEndTimestamp READ maximumAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int selectedHighlightCount READ selectedHighlightCount NOTIFY selectedHighlightsChanged)
    Q_PROPERTY(int selectedItemCount READ selectedItemCount NOTIFY selectedItemsChanged)

public:
    using QObject::QObject;

    int minimumBid() const { return m_MinimumBid; }
    void setMinimumBid(int minimumBid);
    int minimumMinimumBid() const { return m_MinimumMinimumBid; }
    int auctionEndTimestamp() const { return m_AuctionEnd; }
    void setAuctionEndTimestamp(int auctionEnd);
    int minimumAuctionEndTimestamp() const { return m_EarliestAuctionEnd; }
    int maximumAuctionEndTimestamp() const { return m_LatestAuctionEnd; }
    // The set is dereferenced without a test, so the pointer must stay non-null for the whole life
    // of the object.
    int selectedHighlightCount() const { return static_cast<int>(m_pSelectedHighlights->size()); }
    int selectedItemCount() const { return static_cast<int>(m_pSelectedItems->size()); }

    // The const covers the pointer only: a caller can still change the set through it, and such an
    // edit does not by itself emit a signal of this class. A kept pointer shares the live set and
    // is no snapshot.
    const std::shared_ptr<THighlightIdSet> &selectedHighlights() const { return m_pSelectedHighlights; }
    const std::shared_ptr<THighlightedObjectSet> &selectedItems() const { return m_pSelectedItems; }

    // Everything back to nothing, without announcing it.
    void reset();
    // Takes the server's limits, moving the bid and the end into them.
    void applyLimits(const TCharacterTradeCharacterData &data);

signals:
    // Covers the bid, the auction end and their limits. The selections have signals of their own,
    // so picking an item does not make QML read the limits again.
    void configurationChanged();
    void selectedHighlightsChanged();
    void selectedItemsChanged();

private:
    int m_MinimumBid = 0;
    int m_MinimumMinimumBid = 0;
    int m_AuctionEnd = 0;
    int m_EarliestAuctionEnd = 0;
    int m_LatestAuctionEnd = 0;
    // Created together with the object, so that the counts and accessors have an empty set to work
    // with from the start.
    std::shared_ptr<THighlightIdSet> m_pSelectedHighlights = std::make_shared<THighlightIdSet>();
    std::shared_ptr<THighlightedObjectSet> m_pSelectedItems = std::make_shared<THighlightedObjectSet>();
};

// What leaves for the server when the player checks or confirms the auction.
struct TCharacterTradeConfigurationRequestData {
    // Unsigned, unlike the int properties of the configuration, so the values are converted on
    // their way into this record.
    std::uint32_t minimumBid = 0;
    std::uint32_t auctionEnd = 0;
    std::vector<THighlightedObject> items;
    // Store items travel in a list of their own instead of being marked within the other one.
    std::vector<THighlightedObject> storeItems;
    // Sixteen bits wide, while addHighlight and removeHighlight take an int from QML.
    std::vector<std::uint16_t> textualHighlightIds;
};

// The dialog in which the player puts the own character up for auction:
// the conditions of a sale, the auction's configuration, and its costs and
// warnings before the player confirms it. The server sends all data; the
// dialog asks again on every opening so that nothing of an earlier session
// or opening is shown.
class TCharacterTradeDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject *characterData READ characterData CONSTANT)
    Q_PROPERTY(QObject *auctionConfiguration READ auctionConfiguration CONSTANT)
    Q_PROPERTY(QObject *conditionsModel READ conditionsModel CONSTANT)
    Q_PROPERTY(QObject *highlightsModel READ highlightsModel CONSTANT)
    Q_PROPERTY(QObject *itemsModel READ itemsModel CONSTANT)
    Q_PROPERTY(QObject *confirmationsModel READ confirmationsModel CONSTANT)
    Q_PROPERTY(
        bool hasUnfulfilledConditions READ hasUnfulfilledConditions NOTIFY hasUnfulfilledConditionsChanged)
    Q_PROPERTY(bool hasConfirmationError READ hasConfirmationError NOTIFY hasConfirmationErrorChanged)
    Q_PROPERTY(QObject *characterOverviewHighlightsModel READ characterOverviewHighlightsModel CONSTANT)
    Q_PROPERTY(QObject *characterOverviewItemsModel READ characterOverviewItemsModel CONSTANT)

public:
    static constexpr const char *QmlFile = "qrc:/qml/CharacterTradeDialog.qml";

    TCharacterTradeDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TCharacterTradeDialogController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void createDialog() override;

    // These references lead to the same objects that QML holds, so changes made through them show
    // in the dialog once the matching signal is emitted.
    TCharacterAuctionConfiguration &configuration() { return m_AuctionConfiguration; }
    TQMLCharacterData &qmlCharacterData() { return m_CharacterData; }
    TCharacterTradeConfigurationRequestData createConfigurationRequestData() const;
    // Static, so the message depends on the data passed in and not on the state of a dialog.
    static void fillCharacterTradeConfigurationRequest(const TCharacterTradeConfigurationRequestData &data,
        protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction &message);

signals:
    // The type is spelled with its full namespace because Qt matches parameter types by their
    // written name in string-based connections.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void hasUnfulfilledConditionsChanged();
    void hasConfirmationErrorChanged();

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void showDialog() override;
    void closeDialog() override;
    void closeButtonClicked();
    void requestClose();
    void addHighlight(int HighlightID);
    void removeHighlight(int HighlightID);
    // An item is named by type and tier together, so removeItem needs the same pair that was given
    // to addItem.
    void addItem(int ItemID, int UpgradeTier);
    void removeItem(int ItemID, int UpgradeTier);
    void requestConditions();
    void requestCheckConfiguration();
    void requestConfirmConfiguration();
    // Returns the address of a member, which does not change; that is why the property can be
    // CONSTANT while the object announces its own changes.
    QObject *characterData() { return &m_CharacterData; }
    QObject *auctionConfiguration() { return &m_AuctionConfiguration; }
    QObject *conditionsModel() { return &m_Conditions; }
    QObject *highlightsModel() { return &m_HighlightPicker; }
    QObject *itemsModel() { return &m_ItemPicker; }
    QObject *characterOverviewHighlightsModel() { return &m_SelectedHighlights; }
    QObject *characterOverviewItemsModel() { return &m_SelectedItems; }
    QObject *confirmationsModel() { return &m_Confirmations; }
    bool hasUnfulfilledConditions() const { return m_HasUnfulfilledConditions; }
    bool hasConfirmationError() const { return m_HasConfirmationError; }

private slots:
    void onInfoUpdated(dravo::trade::ECharacterTradeDataType DataType);

private:
    // The request types the server knows.
    enum ERequest {
        // The numbers are written out because the server knows them; a new entry must not shift
        // the existing ones.
        RequestConditions = 0,
        RequestHighlights = 1,
        CheckConfiguration = 2,
        ConfirmConfiguration = 3
    };

    // pData is borrowed for the call and may be null, its default, for a request that carries no
    // configuration.
    void sendRequest(ERequest request, const TCharacterTradeConfigurationRequestData *pData = nullptr);
    void showConditions(const TCharacterTradeCharacterData &data);
    void showHighlightItems(const TCharacterTradeStorage &storage);
    void showTextualHighlights(const TCharacterTradeStorage &storage);
    void showSummary(const TCharacterTradeStorage &storage);
    void refreshHighlightProxies();
    void refreshItemProxies();

    // Held by value, so the objects live exactly as long as the controller and the pointers given
    // to QML must not be used after it.
    TQMLCharacterData m_CharacterData;
    TCharacterAuctionConfiguration m_AuctionConfiguration;
    TCharacterTradeNotificationsAbstractListModel m_Conditions;
    // The pickers and the overview use the same proxy types but separate instances, so each keeps
    // its own rows and filter.
    TTextualHighlightsSortProxyModel m_HighlightPicker;
    TItemHighlightsSortProxyModel m_ItemPicker;
    TTextualHighlightsSortProxyModel m_SelectedHighlights;
    TItemHighlightsSortProxyModel m_SelectedItems;
    TCharacterTradeNotificationsAbstractListModel m_Confirmations;
    // Both flags start out true, so until they are cleared the dialog counts as blocked and not as
    // ready.
    bool m_HasUnfulfilledConditions = true;
    bool m_HasConfirmationError = true;
    ::shared::TQtConnectionManager m_SessionConnections;
    // Declared after the models and therefore released before them: first the storage, then the
    // session, then the connection manager.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TCharacterTradeStorage> m_pStorage;
};

} // namespace dravo::trade
