#pragma once

#include "renderer/textoverlay/TextOverlayLayout.h"

#include <QQuickItem>

#include <array>
#include <memory>
#include <vector>

class QQmlComponent;

namespace dravo::renderer {
class TWorldMapCamera;
}

namespace dravo::worldmap {

class ITextOverlaySource;
class TSpeechBubbleController;
struct TTextOverlayRecord;

// Every text over the map window: the four fixed screen texts, texts hanging
// over fields and speech bubbles. Boxes that overlap are pushed apart a pixel
// per pass, a bounded number of passes per frame.
class TSpeechBubbleOvelayQuickItem : public QQuickItem {
    Q_OBJECT
    // The height that a creature's name and bars take over its field, in
    // pixels: a text hanging over a field ends that far above it, so that it
    // covers neither.
    Q_PROPERTY(int creatureHudHeight READ creatureHudHeight WRITE setCreatureHudHeight NOTIFY
            creatureHudHeightChanged)

public:
    static const char *const TemplateUrl;
    static constexpr int FixedTextCount = 4;
    // Enough for two of the widest boxes on one field to part within a frame.
    static constexpr int MaximumRelaxationPasses = 160;

    explicit TSpeechBubbleOvelayQuickItem(QQuickItem *parent = nullptr);
    ~TSpeechBubbleOvelayQuickItem() override;

    // The session's texts and camera; empty pointers detach the session, and
    // the texts shown stay as they were.
    void setProviders(
        std::shared_ptr<ITextOverlaySource> pSource, std::shared_ptr<renderer::TWorldMapCamera> pCamera);
    // Given by the map pane; without one the overlay loads the template from
    // its own engine once it is complete.
    void setComponent(QQmlComponent *pComponent);
    bool isEnabledOverlay() const { return !m_Disabled; }
    int maximumWidth() const { return m_MaximumWidth; }
    int creatureHudHeight() const { return m_CreatureHudHeight; }
    void setCreatureHudHeight(int height);
    // Where the creatures' names stand over the map this frame, in the
    // overlay's coordinates: a text hanging over a field rises above one it
    // would lie on.
    void setCreatureNames(std::vector<TTextOverlayBox> names) { m_CreatureNames = std::move(names); }

    const TSpeechBubbleController &fixedController(int slot) const;
    const std::vector<TSpeechBubbleController *> &positionedTextControllers() const
    {
        return m_PositionedTexts;
    }
    const std::vector<TSpeechBubbleController *> &speechBubbleControllers() const { return m_SpeechBubbles; }

signals:
    void creatureHudHeightChanged();

public slots:
    // Once per frame.
    void triggerUpdate();

protected:
    void componentComplete() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private slots:
    void updateTextOverlays();

private:
    void prepareComponent();
    TSpeechBubbleController *createSpeechBubbleController();
    void showRecords(const std::vector<TTextOverlayRecord> &records,
        std::vector<TSpeechBubbleController *> &controllers, bool forcePlainText);
    void anchorAbove(TSpeechBubbleController &controller, const TTextOverlayRecord &record) const;
    void layoutTextOverlays();

    int m_Margin = 3;
    int m_MaximumWidth = 288;
    int m_CreatureHudHeight = 0;
    bool m_Disabled = false;
    bool m_ComponentReady = false;
    std::shared_ptr<ITextOverlaySource> m_pSource;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::array<TSpeechBubbleController *, FixedTextCount> m_FixedTexts {};
    std::vector<TSpeechBubbleController *> m_PositionedTexts;
    QQmlComponent *m_pComponent = nullptr;
    std::vector<TSpeechBubbleController *> m_SpeechBubbles;
    // Every controller ever made, the fixed ones first; also the layout order.
    std::vector<std::unique_ptr<TSpeechBubbleController>> m_AllControllers;
    std::vector<TTextOverlayBox> m_CreatureNames;
};

} // namespace dravo::worldmap
