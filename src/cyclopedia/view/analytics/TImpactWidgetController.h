/*
 * Declares the controller whose properties the impact widget's QML item binds to. Each property
 * names the signal after which it is read again, and several share one signal, so a slot that
 * changes a value must emit the signal listed with it. The values come from a shared storage that
 * may be missing, while graph points, axis maxima and damage type rows are held as members. Slots
 * called from the item or from menu entries change the storage, and the display follows through
 * the storage's own signals.
 */
#pragma once

#include "cyclopedia/view/analytics/DamageListModels.h"
#include "cyclopedia/view/analytics/TAnalyticsWidgetControllerBase.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QTimer>
#include <QVariantList>

namespace dravo::cyclopedia {

// A forward declaration is enough here, since the shared pointer below and the member pointers in
// the private methods don't need the complete type.
class TImpactStorage;

// What the character deals out: damage and healing, in all, per second, at
// their highest and by damage type, with premium gauges and graphs. Shows
// the session values or those of the last seconds, as the storage keeps it.
class TImpactWidgetController : public TAnalyticsWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString damageSumString READ damageSumString NOTIFY damageValuesChanged)
    Q_PROPERTY(QString maxDpsString READ maxDpsString NOTIFY damageValuesChanged)
    Q_PROPERTY(double damagePerSecond READ damagePerSecond NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString dpsString READ dpsString NOTIFY sessionLengthChanged)
    Q_PROPERTY(bool isDpsGaugeVisible READ isDpsGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(double dpsTargetValue READ dpsTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString dpsTargetValueString READ dpsTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool isDpsGraphVisible READ isDpsGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double dpsGraphMaxY READ dpsGraphMaxY NOTIFY graphValuesChanged)
    Q_PROPERTY(QVariantList dpsGraphData READ dpsGraphData NOTIFY graphValuesChanged)
    Q_PROPERTY(QString damageAllTimeMaxString READ damageAllTimeMaxString NOTIFY allTimeValuesChanged)
    Q_PROPERTY(bool isDamageTypesVisible READ isDamageTypesVisible NOTIFY optionsChanged)
    Q_PROPERTY(QString healingSumString READ healingSumString NOTIFY healingValuesChanged)
    Q_PROPERTY(QString maxHpsString READ maxHpsString NOTIFY healingValuesChanged)
    Q_PROPERTY(double healingPerSecond READ healingPerSecond NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString hpsString READ hpsString NOTIFY sessionLengthChanged)
    Q_PROPERTY(bool isHpsGaugeVisible READ isHpsGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(double hpsTargetValue READ hpsTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString hpsTargetValueString READ hpsTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool isHpsGraphVisible READ isHpsGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double hpsGraphMaxY READ hpsGraphMaxY NOTIFY graphValuesChanged)
    Q_PROPERTY(QVariantList hpsGraphData READ hpsGraphData NOTIFY graphValuesChanged)
    Q_PROPERTY(QString healingAllTimeMaxString READ healingAllTimeMaxString NOTIFY allTimeValuesChanged)
    Q_PROPERTY(QObject *typedDamageModel READ typedDamageModel CONSTANT)
    Q_PROPERTY(bool showSessionValues READ showSessionValues NOTIFY optionsChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/ImpactWidget.qml";

    TImpactWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TImpactWidgetController() override;

    // Accepts a null session, after which the getters return zero, false or empty lists.
    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    QString damageSumString() const;
    QString maxDpsString() const;
    double damagePerSecond() const;
    QString dpsString() const;
    bool isDpsGaugeVisible() const;
    double dpsTargetValue() const;
    QString dpsTargetValueString() const;
    bool isDpsGraphVisible() const;
    // Returns the kept maximum, which is brought up to date together with the points, so curve and
    // axis always belong to the same update.
    double dpsGraphMaxY() const { return m_DpsGraphMaxY; }
    QVariantList dpsGraphData() const { return m_DpsGraphData; }
    QString damageAllTimeMaxString() const;
    bool isDamageTypesVisible() const;
    QString healingSumString() const;
    QString maxHpsString() const;
    double healingPerSecond() const;
    QString hpsString() const;
    bool isHpsGaugeVisible() const;
    double hpsTargetValue() const;
    QString hpsTargetValueString() const;
    bool isHpsGraphVisible() const;
    double hpsGraphMaxY() const { return m_HpsGraphMaxY; }
    QVariantList hpsGraphData() const { return m_HpsGraphData; }
    QString healingAllTimeMaxString() const;
    // The address never changes, hence CONSTANT in the property. New rows reach the view through
    // the model's own signals, not through a signal of this class.
    QObject *typedDamageModel() { return &m_TypedDamage; }
    // Read access for C++ callers to the same sorted rows the item shows.
    const QAbstractItemModel &sortedTypedDamage() const { return m_TypedDamage; }
    bool showSessionValues() const;

signals:
    // While damage comes in, this follows the timer and is sent once for a burst of changes, after
    // the damage type rows are rebuilt.
    void damageValuesChanged();
    void healingValuesChanged();
    void allTimeValuesChanged();
    // Covers points and maxima of both graphs, so one signal refreshes the damage and the healing
    // curve.
    void graphValuesChanged();
    // Also announces the per second rates, since they depend on the time passed and not only on
    // new hits or heals.
    void sessionLengthChanged();
    // Covers visibility, targets and the choice between session and recent values. It is sent for
    // changed settings, a loaded character configuration and a changed premium status.
    void optionsChanged();

public slots:
    void onShowContextMenu();
    void onShowDpsGaugeContextMenu();
    void setDesiredIsDpsGaugeVisible(bool Visible);
    // Receives the raw text of the dialog; text that isn't a number is ignored.
    void onDpsTargetValueSelected(QString DpsTargetString);
    void showDpsTargetSelectionDialog();
    void onShowHpsGaugeContextMenu();
    void setDesiredIsHpsGaugeVisible(bool Visible);
    void onHpsTargetValueSelected(QString HpsTargetString);
    void showHpsTargetSelectionDialog();
    void onShowDpsGraphContextMenu();
    void setDesiredIsDpsGraphVisible(bool Visible);
    void onShowHpsGraphContextMenu();
    void setDesiredIsHpsGraphVisible(bool Visible);

private slots:
    void onGraphValuesChanged();
    // Runs from the timer and not directly from the storage's signal.
    void onDamageValuesChanged();

private:
    void premiumStatusChanged() override;
    // Stores a premium wish, or opens the store without premium.
    void storeWish(void (TImpactStorage::*setter)(bool), bool visible);
    // Parses the text, raises negative numbers to 0 and hands the result to the given setter.
    void storeTarget(void (TImpactStorage::*setter)(double), const QString &text);
    void addGaugeEntries(bool dps, bool premium);
    void addGraphEntry(bool dps, bool premium);
    void reset();

    // Gathers damage changes; the storage's signal merely starts it.
    QTimer m_UpdateTimer;
    ::shared::TQtConnectionManager m_OwnConnections;
    gamewindow::TGenericEnterTextDialogController m_DpsTargetDialog;
    gamewindow::TGenericEnterTextDialogController m_HpsTargetDialog;
    // Null before a session is attached and whenever the session offers no such storage, so each
    // use has to check it. The shared ownership keeps the storage alive while this controller
    // reads from it.
    std::shared_ptr<TImpactStorage> m_pImpactStorage;
    // Starts at 1.0 and not at 0, so the axis has a height before the first values arrive.
    double m_DpsGraphMaxY = 1.0;
    // A ready made copy of the points. Reading the property does not touch the storage, so the
    // list is only as new as the last onGraphValuesChanged().
    QVariantList m_DpsGraphData;
    double m_HpsGraphMaxY = 1.0;
    QVariantList m_HpsGraphData;
    TSortedTypedDamageModel m_TypedDamage;
};

} // namespace dravo::cyclopedia
