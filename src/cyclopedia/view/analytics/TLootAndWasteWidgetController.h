/*
 * Declares a controller that serves two analyser widgets, told apart by the mode given to the
 * constructor. QML reads the figures through properties, and two signals split the work: one
 * announces the total, the hourly rate, the history and the graph scale together, the other the
 * gauge and graph options. The item list goes out as a constant pointer to a model, so changes to
 * the rows must be announced by the model itself.
 */
#pragma once

#include "cyclopedia/view/analytics/TAnalyticsWidgetControllerBase.h"
#include "cyclopedia/view/analytics/TQmlGainWasteModel.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QTimer>
#include <QVariantList>

namespace dravo::cyclopedia {

// The loot analyser (what the character looted) and the waste analyser (the
// supplies it used up): the side's total, its value per hour, the items of
// the last hour and, with premium, a gauge against a target and a graph.
class TLootAndWasteWidgetController : public TAnalyticsWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString gainWasteValueString READ gainWasteValueString NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QString gainWastePerHourString READ gainWastePerHourString NOTIFY gainWasteValueChanged)
    Q_PROPERTY(double gainWastePerHour READ gainWastePerHour NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QVariantList gainWasteHistory READ gainWasteHistory NOTIFY gainWasteValueChanged)
    Q_PROPERTY(double gainWasteGraphMaxY READ gainWasteGraphMaxY NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QString translationPrefix READ translationPrefix CONSTANT FINAL)
    Q_PROPERTY(QString imagePrefix READ imagePrefix CONSTANT FINAL)
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(double gaugeTargetValue READ gaugeTargetValue NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(
        QString gaugeTargetValueString READ gaugeTargetValueString NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(bool isGaugeMirrored READ isGaugeMirrored CONSTANT FINAL)
    Q_PROPERTY(QObject *displayedItems READ displayedItems CONSTANT)

public:
    enum EMode { Loot = 0, Waste = 1 };
    static constexpr const char *QmlFile = "qrc:/qml/LootAndWasteWidget.qml";

    TLootAndWasteWidgetController(EMode mode, QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TLootAndWasteWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    QString gainWasteValueString() const;
    QString gainWastePerHourString() const;
    double gainWastePerHour() const;
    // Hands out a copy of the list, which Qt shares until one side writes, so a reader keeps its
    // values when the history is replaced.
    QVariantList gainWasteHistory() const { return m_History; }
    double gainWasteGraphMaxY() const { return m_GraphMaxY; }
    QString translationPrefix() const;
    QString imagePrefix() const;
    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double gaugeTargetValue() const;
    QString gaugeTargetValueString() const;
    // The property is CONSTANT and has no notify signal, so the mode must not change once QML has
    // read it.
    bool isGaugeMirrored() const { return m_Mode == Waste; }
    // The model is a plain member and lives as long as the controller. Reading it through a
    // property does not pass ownership to QML.
    QObject *displayedItems() { return &m_Model; }
    const TQmlGainWasteModel &model() const { return m_Model; }
    const gamewindow::TGenericEnterTextDialogController &gaugeTargetDialog() const
    {
        return m_GaugeTargetDialog;
    }

    Q_INVOKABLE void requestConfigurationContextMenu();
    Q_INVOKABLE void requestGaugeContextMenu();
    Q_INVOKABLE void requestGraphContextMenu();

signals:
    void gainWasteValueChanged();
    // Serves both visibility flags and both forms of the gauge target, so a change to any of these
    // needs this signal and not gainWasteValueChanged.
    void characterBasedWidgetOptionsChanged();

private slots:
    void onItemsChanged();
    void onItemsMetricsChanged();
    void onGaugeTargetValueChanged(QString TargetValueString);
    void onCharacterBasedLootWasteOptionsChanged();

private:
    void premiumStatusChanged() override;
    std::shared_ptr<TGainWasteStorage> storage() const;
    bool isConfigurationLoaded() const;
    EGainWasteSide side() const;
    bool gaugeFlag() const;
    bool graphFlag() const;
    void setGaugeFlag(bool visible);
    void setGraphFlag(bool visible);
    void updateDisplayedItems();
    void resetSide();
    void showGaugeTargetDialog();
    void addSetGaugeTargetEntry();

    EMode m_Mode;
    ::shared::TQtConnectionManager m_OwnConnections;
    gamewindow::TGenericEnterTextDialogController m_GaugeTargetDialog;
    TQmlGainWasteModel m_Model;
    QVariantList m_History;
    // Starts at 1.0 and not at 0, so the graph's axis has a height before the first history is
    // there.
    double m_GraphMaxY = 1.0;
    QTimer m_RefreshTimer;
};

} // namespace dravo::cyclopedia
