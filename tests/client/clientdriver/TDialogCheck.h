#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QPointF;
class QQuickItem;

// An item of the scene by its name, shown or not. The window's QObject
// children miss items owned by controllers, as the sidebar widgets' items.
QQuickItem *findSceneItem(QQuickItem *pItem, const QString &name, bool shownOnly = false);

// The shown items of a name in the scene's order.
void collectShownItems(QQuickItem *pItem, const QString &name, QList<QQuickItem *> &items);

// What a mouse press at the point reaches: the topmost shown and enabled
// item under it that takes mouse buttons, or null. What a clipping item cuts
// away reaches nothing; through popups, the layer of popups (tooltips, menus)
// is left out.
QQuickItem *topmostMouseItem(QQuickItem *pRoot, const QPointF &scenePoint, bool throughPopups = false);

// The texts over the map that lie on another: a speaker's words on another's
// or on a creature's name, one line "on <text> at <rect>: <other> at
// <rect>" each, by the glyphs they draw. Names side by side are the
// creature overlay's own to part and are not weighed against each other.
QStringList mapTextsLyingOnOthers(QQuickItem *pWindowContent);

// The least height at which a sidebar widget still shows its first rows
// whole: the least height it gives itself, or less where a list or grid of
// it shows more than its first row there, as a list squeezed to one row
// still shows that it holds more. A folded widget keeps its header.
qreal leastWholeRowHeight(QQuickItem *pWidget);

// What a player would notice at once in a shown dialog, read from its items
// and from the window as it was last drawn: a text or control that lies
// outside the dialog, a text cut off with an ellipsis, a picture that did not
// load or a spinner still turning, a text too faint against what is drawn
// beneath it (contrast under 3:1), a control that another item covers, a text
// that an item drawn after it paints over, a control that reaches out of the
// frame it stands in, a picture that stands out of the dialog.
class TDialogCheck {
public:
    // The window's content item answers where the mouse reaches.
    TDialogCheck(QQuickItem *pDialog, QQuickItem *pWindowContent, QImage shown);

    // One line a finding, "<kind> <item>: <detail>".
    QStringList findings() const;

    // The findings, and what else a newcomer stumbles on: a translation id
    // shown as it stands, a control whose only caption is a bare number, a
    // value of the content that no word names (see checkReadings), a
    // picture that reads as a letter (see checkPictures), a date and time
    // that does not say in which time zone it is, a list or page not shown
    // from its start, the dialog over one of the named areas it must leave
    // free (the chat, the action bars), a control or text of the dialog's
    // frame cut off or scrolled with the content (see checkFrame), and a
    // sidebar widget that hides what it holds (see checkSidebarWidgets).
    using TKeptFree = std::vector<std::pair<QString, QRectF>>;
    QStringList strictFindings(const TKeptFree &keptFree) const;

private:
    void checkItem(QQuickItem *pItem, const QRectF &clip, qreal opacity, QStringList &findings) const;
    void checkContrast(QQuickItem *pText, const QRectF &shown, qreal opacity, QStringList &findings) const;
    // The colour most pixels of the window show there; none outside the grab.
    std::optional<QColor> mostShownColour(const QRectF &shown) const;

    void checkCovered(QQuickItem *pControl, const QRectF &shown, QStringList &findings) const;
    void checkInFrame(QQuickItem *pControl, const QRectF &shown, QStringList &findings) const;
    void checkNewcomersItem(QQuickItem *pItem, const QRectF &clip, QStringList &findings) const;
    void checkFrame(QStringList &findings) const;
    void checkWhole(QStringList &findings) const;
    void checkReadings(QStringList &findings) const;
    void checkPictures(QQuickItem *pItem, const QRectF &clip, qreal opacity, QStringList &findings) const;
    void checkUncovered(QQuickItem *pButton, const QRectF &shown, QStringList &findings) const;
    void checkSidebarWidgets(QQuickItem *pItem, QStringList &findings) const;
    void checkWidgetContent(QQuickItem *pContent, QStringList &findings) const;
    QList<QQuickItem *> framePieces() const;
    void checkRunsUnder(QStringList &findings) const;
    void checkLiesOverAnArea(QStringList &findings) const;
    void checkHiddenUnseen(QStringList &findings) const;

    // What an item paints where it is shown, in the order the window draws
    // it: each text is checked against what comes after it.
    struct TPainted {
        QQuickItem *pItem;
        // Where it paints, and what clipping items let through of it.
        QRectF painted;
        QRectF clip;
        qreal opacity;
    };
    static void collectPainted(
        QQuickItem *pItem, const QRectF &clip, qreal opacity, std::vector<TPainted> &painted);
    void checkPaintedOver(const QRectF &unbounded, QStringList &findings) const;

    QQuickItem *m_pDialog;
    QQuickItem *m_pWindowContent;
    QImage m_Shown;
    QRectF m_DialogRect;
};
