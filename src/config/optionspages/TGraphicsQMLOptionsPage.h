/*
 * Declares the graphics page that QML edits through properties, each change announced by the one
 * signal changed. Some properties write their field directly, others go through a setter that
 * checks the value or translates it. What a getter shows can differ from what is stored, so code
 * that saves or compares must use the stored values.
 */
#pragma once

#include "config/optionspages/TOptionPageQMLWrapperBase.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dravo::config {

// The renderer for the next start, antialiasing, the borderless window,
// scaling, vertical synchronisation and the frame-rate limit. The software
// renderer in use offers no vertical synchronisation.
class TGraphicsQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT

    Q_PROPERTY(bool borderlessWindow MEMBER m_borderlessWindow NOTIFY changed)
    Q_PROPERTY(
        int antialiasingModeIndex READ antialiasingModeIndex WRITE setAntialiasingModeIndex NOTIFY changed)
    Q_PROPERTY(QStringList antialiasingModeListModel READ antialiasingModeListModel NOTIFY changed)
    Q_PROPERTY(bool scaleOnlyByEvenMultiples MEMBER m_scaleOnlyByEvenMultiples NOTIFY changed)
    Q_PROPERTY(int fpsLimit MEMBER m_fpsLimit NOTIFY changed)
    Q_PROPERTY(bool vSync READ vSync WRITE setVSync NOTIFY changed)
    Q_PROPERTY(bool noFpsLimitEnabled READ noFpsLimitEnabled WRITE setNoFpsLimitEnabled NOTIFY changed)
    Q_PROPERTY(int rendererIndex READ rendererIndex WRITE setRendererIndex NOTIFY changed)
    Q_PROPERTY(QStringList rendererListModel READ rendererListModel NOTIFY changed)
    Q_PROPERTY(QString tooltipTextDisabledRenderers READ tooltipTextDisabledRenderers NOTIFY changed)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed)
    Q_PROPERTY(bool canChangeFpsLimitCheckbox READ canChangeFpsLimitCheckbox CONSTANT)

public:
    // An option value, not a combo box position: in the list offered it stands at position 2.
    static constexpr int SoftwareRenderer = 3;

    // Takes the option value of the renderer in use, which stays the same for the life of the
    // page.
    explicit TGraphicsQMLOptionsPage(int activeRenderer = 0);

    void readOptions(const TClientOptions &options) override;
    void writeOptions(TClientOptions &options) const override;

    // The combo boxes show positions; the page keeps the option values.
    int antialiasingModeIndex() const { return m_antialiasingMode; }
    void setAntialiasingModeIndex(int index);
    QStringList antialiasingModeListModel() const;
    int rendererIndex() const;
    void setRendererIndex(int index);
    QStringList rendererListModel() const;
    QString tooltipTextDisabledRenderers() const;
    // Shows false while the software renderer runs, even if the stored choice is true;
    // writeOptions still saves the stored one.
    bool vSync() const { return m_vSync && !rendererLimitationsActive(); }
    void setVSync(bool enabled);
    bool noFpsLimitEnabled() const { return !m_frameRateLimitEnabled; }
    void setNoFpsLimitEnabled(bool noLimit);
    bool rendererLimitationsActive() const { return m_activeRenderer == SoftwareRenderer; }
    bool canChangeFpsLimitCheckbox() const { return true; }
    // What the dialog compares with the options when it applies.
    int renderer() const { return m_renderer; }
    // Unlike vSync, this ignores the renderer in use, so comparing it with the options reports no
    // change the player did not make.
    bool storedVSync() const { return m_vSync; }

signals:
    // Notifies for nearly all properties at once, so bindings to derived values such as the
    // tooltip are evaluated again too.
    void changed();

private:
    static const std::vector<TOptionPageMember<TGraphicsQMLOptionsPage>> &members();

    // Decides rendererLimitationsActive; choosing another renderer changes m_renderer and leaves
    // this alone.
    int m_activeRenderer;
    bool m_borderlessWindow = false;
    bool m_scaleOnlyByEvenMultiples = false;
    bool m_vSync = false;
    bool m_frameRateLimitEnabled = true;
    int m_fpsLimit = 60;
    // Holds an option value from 0 to 5, which need not be one of those offered.
    int m_renderer = 0;
    // Stays within 0 to 2, where position and value are the same number, so no translation is
    // needed.
    int m_antialiasingMode = 2;
};

} // namespace dravo::config
