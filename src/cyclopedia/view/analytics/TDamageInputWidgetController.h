/*
 * Gives a QML widget its view of the damage a character takes, as properties fed from a
 * TDamageInputStorage. The three sorted models, the graph points and the chosen attacker's name
 * are kept in the controller, so reading them does not go to the storage. A notify signal covers a
 * group of properties, so a whole group has to be up to date before its signal is emitted.
 */
#pragma once

#include "cyclopedia/view/analytics/DamageListModels.h"
#include "cyclopedia/view/analytics/TAnalyticsWidgetControllerBase.h"

#include <QVariantList>

namespace dravo::cyclopedia {

class TDamageInputStorage;
struct TDamageTakenSource;

// The damage the character takes: in all, the most within a second, a graph,
// and the damage by type and by attacker, with one attacker's damage types
// on request. Shows the session or the last minutes, as the storage keeps it.
class TDamageInputWidgetController : public TAnalyticsWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showDamageGraph READ showDamageGraph NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showDamageTypeList READ showDamageTypeList NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showDamageSourceList READ showDamageSourceList NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showSessionValues READ showSessionValues NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(QString totalDamageString READ totalDamageString NOTIFY damageTakenValuesChanged)
    Q_PROPERTY(QString maxDpsTakenString READ maxDpsTakenString NOTIFY damageTakenValuesChanged)
    Q_PROPERTY(QObject *damageSourcesModel READ damageSourcesModel CONSTANT)
    Q_PROPERTY(QObject *damageTypesModel READ damageTypesModel CONSTANT)
    Q_PROPERTY(QObject *damageTypesFromSourceModel READ damageTypesFromSourceModel CONSTANT)
    Q_PROPERTY(QVariantList damageGraphModel READ damageGraphModel NOTIFY damageTakenGraphChanged)
    Q_PROPERTY(double damageTakenGraphMaxY READ damageTakenGraphMaxY NOTIFY damageTakenGraphChanged)
    Q_PROPERTY(QString detailedDamageSource READ detailedDamageSource NOTIFY detailedDamageSourceChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/DamageInputWidget.qml";

    TDamageInputWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TDamageInputWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    bool showDamageGraph() const;
    bool showDamageTypeList() const;
    bool showDamageSourceList() const;
    bool showSessionValues() const;
    QString totalDamageString() const;
    QString maxDpsTakenString() const;
    // The pointer leads to a member and is valid only as long as the controller. The property is
    // CONSTANT, so QML keeps the pointer and learns of changed rows from the model's own signals.
    QObject *damageSourcesModel() { return &m_Sources; }
    QObject *damageTypesModel() { return &m_Types; }
    QObject *damageTypesFromSourceModel() { return &m_Detail; }
    const QAbstractItemModel &sortedSources() const { return m_Sources; }
    const QAbstractItemModel &sortedTypes() const { return m_Types; }
    const QAbstractItemModel &sortedDetail() const { return m_Detail; }
    // The points and the top of the axis share damageTakenGraphChanged: both must be set before it
    // is emitted, or the graph is drawn to a stale scale.
    QVariantList damageGraphModel() const { return m_GraphData; }
    double damageTakenGraphMaxY() const { return m_GraphMaxY; }
    QString detailedDamageSource() const { return m_DetailedSource; }

    // The summary, the types and the sources as text; empty without a session.
    QString buildClipboardText() const;

    Q_INVOKABLE void onShowContextMenu();
    // The attacker is picked by name and not by row, so the choice does not depend on how the
    // sorted model orders its rows.
    Q_INVOKABLE void onDamageSourceDetailsRequested(QString DamageSourceName);

signals:
    void widgetConfigurationChanged();
    void damageTakenValuesChanged();
    void damageTakenGraphChanged();
    void detailedDamageSourceChanged();

private:
    void onDamageTakenDataChanged();
    void onDamageTakenGraphChanged();
    void updateDetailedDamageSourceModel(const std::vector<TDamageTakenSource> &sources);
    std::shared_ptr<TDamageInputStorage> storage() const;
    // Returns a reference and not a copy: keep the pointer from storage() alive while reading it.
    const std::vector<TDamageTakenSource> &currentSources(const TDamageInputStorage &storage) const;

    TSortedDamageTypedModel m_Types;
    TSortedDamageSourceModel m_Sources;
    TSortedDamageTypedModel m_Detail;
    QVariantList m_GraphData;
    // Starts at 1, so an axis from 0 to this value has a height before there is data.
    double m_GraphMaxY = 1.0;
    QString m_DetailedSource;
};

} // namespace dravo::cyclopedia
