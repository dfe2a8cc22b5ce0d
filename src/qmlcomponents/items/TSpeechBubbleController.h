#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class QQmlIncubator;
class QQuickItem;

namespace dravo::worldmap {

// One text box over the map window and its QML item, which is made
// asynchronously and reused frame after frame.
class TSpeechBubbleController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY formatChanged)
    Q_PROPERTY(QColor styleColor READ styleColor NOTIFY formatChanged)
    Q_PROPERTY(bool isHtmlText READ isHtmlText NOTIFY formatChanged)
    Q_PROPERTY(bool showBoundingRect READ showBoundingRect CONSTANT)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(int maximumWidth READ maximumWidth NOTIFY maximumWidthChanged)
    Q_PROPERTY(QPoint position READ position NOTIFY positionChanged)
    Q_PROPERTY(QSize calculatedSize READ calculatedSize WRITE setCalculatedSize NOTIFY sizeChanged)

public:
    TSpeechBubbleController(std::unique_ptr<QQmlIncubator> pIncubator, QQuickItem *pOverlay);
    ~TSpeechBubbleController() override;

    // Read once at start from the debug settings: a thin frame around every box.
    static void setShowBoundingRectForAll(bool show);

    QString text() const { return m_Text; }
    QColor textColor() const { return m_TextColor; }
    QColor styleColor() const { return m_StyleColor; }
    bool isHtmlText() const { return m_IsHtmlText; }
    bool showBoundingRect() const;
    bool isVisible() const { return m_IsVisible; }
    int maximumWidth() const { return m_MaximumWidth; }
    QPoint position() const { return m_Position; }
    QSize calculatedSize() const { return m_CalculatedSize; }
    // The width is capped at the maximum width.
    void setCalculatedSize(const QSize &size);

    // Plain text arrives escaped, since the box always shows rich text.
    void setText(bool shown, const QString &text, const QColor &color, bool isHtml);
    void setColors(const QColor &textColor, const QColor &styleColor);
    void setHtmlText(bool isHtml);
    void setMaximumWidth(int width);
    void setHidden() { m_Hidden = true; }
    bool isHidden() const { return m_Hidden; }
    void setVisible(bool visible);
    void setPosition(const QPoint &position);
    // Where the layout wants the box's top-left corner.
    void setAnchor(const QPoint &anchor) { m_Anchor = anchor; }
    QPoint anchor() const { return m_Anchor; }

    // Takes the item once it is made; failures are logged and the box then
    // never shows.
    void adoptIncubatedItem();
    QQuickItem *item() const { return m_pItem; }

signals:
    void formatChanged();
    void maximumWidthChanged();
    void sizeChanged();
    void positionChanged();
    void visibleChanged();
    void textChanged();

private:
    std::unique_ptr<QQmlIncubator> m_pIncubator;
    QQuickItem *m_pOverlay;
    QQuickItem *m_pItem = nullptr;
    bool m_IsVisible = false;
    bool m_Hidden = false;
    QString m_Text;
    QColor m_TextColor;
    QColor m_StyleColor;
    bool m_IsHtmlText = false;
    QPoint m_Position;
    QSize m_CalculatedSize { -1, -1 };
    QPoint m_Anchor;
    int m_MaximumWidth = 0;
};

} // namespace dravo::worldmap
