#pragma once

#include <QJSValue>
#include <QObject>
#include <QQuickItem>

#include <vector>

namespace dravo::qmlcomponents {

using TTutorialMarkerID = int;

// An item the tutorial points its markers at; QML names it "DravoTutorialMarker".
// Every marker item is known process-wide so that the tutorial can find it by
// its identifier and switch the debug overlay of all of them at once.
class TTutorialMarkerQuickItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int markerID READ markerID WRITE setMarkerID NOTIFY markerIDChanged)
    Q_PROPERTY(bool debugOverlayVisible READ debugOverlayVisible NOTIFY debugOverlayVisibleChanged)

public:
    explicit TTutorialMarkerQuickItem(QQuickItem *pParent = nullptr);
    ~TTutorialMarkerQuickItem() override;

    int markerID() const { return m_MarkerID; }
    void setMarkerID(int value);
    bool debugOverlayVisible() const { return m_DebugOverlayVisible; }
    void setDebugOverlayVisible(bool value);

    // Every marker item there is, in the order they were made.
    static const std::vector<TTutorialMarkerQuickItem *> &registeredItems();

signals:
    void markerIDChanged();
    void debugOverlayVisibleChanged();

private:
    TTutorialMarkerID m_MarkerID = 0;
    bool m_DebugOverlayVisible = false;
};

// Tutorial support for QML ("TutorialHelper").
class TTutorialHelperQmlService : public QObject {
    Q_OBJECT

public:
    // The engine builds the JavaScript values this service answers; not owned.
    explicit TTutorialHelperQmlService(QJSEngine *pEngine, QObject *pParent = nullptr);

    Q_INVOKABLE int nextUniqueTutorialMarkerID();
    Q_INVOKABLE void setDebugOverlayVisible(bool Visible);
    Q_INVOKABLE dravo::qmlcomponents::TTutorialMarkerQuickItem *findTutorialMarkerQuickItemWithID(
        int ID) const;
    // An object with "name", "icon", "cooldown" and "formula" for the spell
    // whose display name equals the argument apart from case; undefined for none.
    Q_INVOKABLE QJSValue findSpellInfoForSpell(const QString &SpellName) const;

private:
    QJSEngine *m_pEngine;
};

} // namespace dravo::qmlcomponents
