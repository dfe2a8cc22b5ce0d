/*
 * Adds a text, a width limit and a rich text switch to the tooltip area, and copies them into the
 * tooltip item that the template makes.
 */
#pragma once

#include "qmlcomponents/tooltip/TTooltipAreaQuickItem.h"

namespace dravo::qmlcomponents {

// A tooltip area that shows a text in the client's tooltip template ("Tooltip").
class TTooltipQuickItem : public TTooltipAreaQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)
    Q_PROPERTY(bool useRichText READ useRichText WRITE setUseRichText NOTIFY useRichTextChanged)

public:
    explicit TTooltipQuickItem(QQuickItem *pParent = nullptr);

    const QString &text() const { return m_Text; }
    void setText(const QString &text);
    int maxWidth() const { return m_MaxWidth; }
    void setMaxWidth(int value);
    bool useRichText() const { return m_UseRichText; }
    void setUseRichText(bool value);

signals:
    void textChanged();
    void maxWidthChanged();
    void useRichTextChanged();

protected:
    void componentComplete() override;

private slots:
    // Runs before each showing and after each changed property, so an open tooltip follows at
    // once; without a tooltip item it does nothing.
    void fillTooltipItem();

private:
    // Made once, in componentComplete, as a child of this item, which therefore deletes it.
    QQmlComponent *m_pTemplate = nullptr;
    QString m_Text;
    int m_MaxWidth = 0;
    bool m_UseRichText = false;
};

} // namespace dravo::qmlcomponents
