#pragma once

#include "store/qml/TQmlStoreRecords.h"

#include <QList>
#include <QObject>

#include <memory>

namespace dravo::store {

class TStoreDescriptionManager;

// One offer of the store as QML shows it. Its description is put together on
// each read: one remark per quantity on sale, then the server's text (asked
// for once when missing), placeholders translated and lines broken for rich
// text. Server text is escaped first, so only the client's markup formats.
class TQmlStoreOffer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QObject *visualisation READ visualisation NOTIFY visualisationChanged)
    Q_PROPERTY(bool needsUserConfiguration READ needsUserConfiguration CONSTANT)
    Q_PROPERTY(QList<QObject *> products READ products CONSTANT)
    Q_PROPERTY(QList<QObject *> quantities READ quantities CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(bool canTryOn READ canTryOn CONSTANT)
    Q_PROPERTY(bool oneOrMoreQuantitiesDisabled READ oneOrMoreQuantitiesDisabled CONSTANT)

public:
    TQmlStoreOffer(TStoreOffer Offer, std::shared_ptr<TStoreDescriptionManager> pDescriptionManager);
    ~TQmlStoreOffer() override;

    const TStoreOffer &offer() const { return m_Offer; }
    QString name() const { return m_Offer.name; }
    QString description() const;
    QObject *visualisation() { return &m_Visualisation; }
    TQmlStoreVisualisation &storeVisualisation() { return m_Visualisation; }
    bool needsUserConfiguration() const { return m_Offer.needsUserConfiguration; }
    QList<QObject *> products() const { return m_Products; }
    QList<QObject *> quantities() const { return m_Quantities; }
    bool canBeBought() const;
    bool canTryOn() const { return m_Offer.tryOnType != EStoreTryOnType::Nothing; }
    bool oneOrMoreQuantitiesDisabled() const;

signals:
    void descriptionChanged();
    void visualisationChanged();

private slots:
    void onOfferDescriptionLoaded(dravo::store::TOfferID OfferID);

private:
    QString saleRemarks() const;

    TStoreOffer m_Offer;
    std::shared_ptr<TStoreDescriptionManager> m_pDescriptionManager;
    QList<QObject *> m_Products;
    QList<QObject *> m_Quantities;
    TQmlStoreVisualisation m_Visualisation;
};

// Replaces each {word} or {word|value} whose "store_description_placeholder_"
// translation exists by that translation (with the value as its argument);
// inserted text is not expanded again.
QString expandStoreDescriptionPlaceholders(QString Text);

} // namespace dravo::store
