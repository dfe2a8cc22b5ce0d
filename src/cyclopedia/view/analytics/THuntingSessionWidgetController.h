#pragma once

#include "cyclopedia/view/analytics/TAnalyticsWidgetControllerBase.h"
#include "cyclopedia/view/analytics/TKilledMonstersModel.h"

#include <QJsonObject>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace shared {
class TPlayerFileWriter;
}

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::cyclopedia {

class TGainWasteStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TProgressStorage;

// The hunting session in one widget: its length, the experience, gain and
// waste with their balance, damage and healing, the kills and the loot.
// Keeps no figures: every value is read from the storages when asked. The
// session can be copied to the clipboard or saved as text or JSON; a save
// is written on the player files' writer, and told when it has landed.
class THuntingSessionWidgetController : public TAnalyticsWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showBaseXp READ showBaseXp NOTIFY characterConfigurationChanged FINAL)
    Q_PROPERTY(QString sessionLengthString READ sessionLengthString NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(QString accumulatedXpString READ accumulatedXpString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString xpPerHourString READ xpPerHourString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString baseAccumulatedXpString READ baseAccumulatedXpString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString baseXpPerHourString READ baseXpPerHourString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString gainString READ gainString NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(QString wasteString READ wasteString NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(qlonglong gainWasteSum READ gainWasteSum NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(QString gainWasteSumString READ gainWasteSumString NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(QString damageString READ damageString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QString damagePerHourString READ damagePerHourString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QString healingString READ healingString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QString healingPerHourString READ healingPerHourString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QStringList lootedItems READ lootedItems NOTIFY lootedItemsChanged FINAL)
    // The widget's list of kills: a kill redraws its own line only.
    Q_PROPERTY(QObject *killedMonstersModel READ killedMonstersModel CONSTANT FINAL)

public:
    static constexpr const char *QmlFile = "qrc:/qml/HuntingSessionWidget.qml";
    // The looted items are listed anew once the loot has been quiet this long.
    static constexpr int LootedItemsQuietMilliseconds = 250;

    THuntingSessionWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine,
        std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<::shared::TPlayerFileWriter> pWriter = nullptr);
    ~THuntingSessionWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    bool showBaseXp() const;
    QString sessionLengthString() const;
    QString accumulatedXpString() const;
    QString xpPerHourString() const;
    QString baseAccumulatedXpString() const;
    QString baseXpPerHourString() const;
    QString gainString() const;
    QString wasteString() const;
    qlonglong gainWasteSum() const;
    QString gainWasteSumString() const;
    QString damageString() const;
    QString damagePerHourString() const;
    QString healingString() const;
    QString healingPerHourString() const;
    QStringList lootedItems() const;
    // The lines of the kills, as the export lists them.
    QStringList killedMonsters() const;
    QObject *killedMonstersModel() { return &m_KilledMonsters; }

    // The session as text, one value a line; empty without a session.
    QString createSessionText() const;
    QString getSessionStartString() const;
    QJsonObject createSessionJson() const;
    void copySessionToClipboard();
    // Both write into the log directory and tell the player where the file
    // went, or that it could not be written.
    void saveSessionToTextFile();
    void saveSessionToJsonFile();

    Q_INVOKABLE void requestConfigurationContextMenu();

signals:
    void gainOrWasteChanged();
    void lootedItemsChanged();
    void sessionLengthChanged();
    void damageOrHealingChanged();
    void experienceChanged();
    void characterConfigurationChanged();

private:
    // The storages of the session, each empty without one.
    struct TStorages {
        std::shared_ptr<THuntingSessionStorage> pHunting;
        std::shared_ptr<TProgressStorage> pProgress;
        std::shared_ptr<TGainWasteStorage> pGainWaste;
        std::shared_ptr<TImpactStorage> pImpact;
    };

    TStorages storages() const;
    std::int64_t experience(bool base) const;
    std::int64_t experiencePerHour(bool base) const;
    std::uint64_t totalGain() const;
    std::uint64_t totalWaste() const;
    std::uint64_t totalDamage() const;
    std::uint64_t totalHealing() const;
    std::uint64_t damagePerHour() const;
    std::uint64_t healingPerHour() const;
    // The export's file name: stamped to the second, without path separators.
    static QString exportFileName(const QString &extension);
    // A path of the log directory that no file takes yet; throws when the
    // directory cannot be made. Looks at the disk: for the writer's thread.
    static QString newExportFilePath(const shared::TDravoFileSystemHelper &files, const QString &fileName);
    // Has the export written on the writer's thread and tells the player
    // where it went, or that it failed. The write holds its content as a
    // value: the session goes on meanwhile.
    using TExportWrite = std::function<void(const shared::TDravoFileSystemHelper &, const QString &)>;
    void saveExport(const QString &extension, TExportWrite write);
    void toggleShowBaseXp();
    void onKilledMonstersChanged();

    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter;
    QTimer m_LootedItemsTimer;
    TKilledMonstersModel m_KilledMonsters;
};

} // namespace dravo::cyclopedia
