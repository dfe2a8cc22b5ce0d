// The driver's dialog check on small scenes: a text is covered only by what
// the window draws after it over its glyphs, and a control is outside its
// frame only where a player sees it leave the box. The stricter check also
// finds what a newcomer stumbles on: an id for a text, a number for a
// caption, a value nothing names, a date and time without its zone, a page
// shown from its middle, a dialog over the chat, the tabs or buttons of a
// dialog's frame cut off or scrolling with its content, content cut off right
// against a control or the caption, as if it went on under it, a control laid
// over a list, a list that hides rows without a scroll bar, a sidebar widget
// that hides rows without a scroll bar or shows not even its first row, the
// least height of a sidebar widget by its first rows, and a picture that
// reads as a letter.
#include "TDialogCheck.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <memory>

namespace {

struct TDialogCheckCase {
    const char *name;
    // Children of a 400x200 dialog; %1 stands for a loaded 16x16 picture,
    // %2 for a badge of that size that carries a letter, as the stand-in
    // pictures once were drawn.
    const char *children;
    // The one finding, as it starts; empty: none.
    const char *finding;
    // Checked by the stricter check, with the chat right below the dialog.
    bool strict = false;
    // Checked with the window's picture: what the window draws is read
    // (contrast, pictures) only then.
    bool drawn = false;
};

void PrintTo(const TDialogCheckCase &row, std::ostream *out)
{
    *out << row.name;
}

const TDialogCheckCase Cases[] {
    { "a fill drawn after a label over its glyphs",
        R"(Text { objectName: "label"; x: 10; y: 10; text: "Level range" }
           Rectangle { x: 30; y: 5; width: 100; height: 30; color: "#202020" })",
        "painted over label" },
    { "the label's own background, drawn before it",
        R"(Rectangle { width: 200; height: 40; color: "#202020" }
           Text { x: 10; y: 10; text: "Level range" })",
        "" },
    { "a fill of negative z, drawn before the label",
        R"(Text { x: 10; y: 10; text: "Level range" }
           Rectangle { z: -1; width: 200; height: 40; color: "#202020" })",
        "" },
    { "a field's box that only touches the label",
        R"(Text { id: label; text: "Level range" }
           Rectangle { x: label.width; width: 60; height: label.height; color: "#202020" })",
        "" },
    { "a faint hover tint over a label",
        R"(Text { x: 10; y: 10; text: "Level range" }
           Rectangle { width: 200; height: 40; color: "#20ffffff" })",
        "" },
    { "a frame's border line through a label",
        R"(Text { objectName: "label"; x: 10; y: 10; text: "Level range" }
           Rectangle { x: 40; width: 200; height: 40; color: "transparent"; border.width: 1; border.color: "grey" })",
        "painted over label" },
    { "a rectangle that draws nothing, with the border it was made with",
        R"(Text { x: 10; y: 10; text: "Level range" }
           Rectangle { x: 30; width: 200; height: 40; color: "transparent" })",
        "" },
    { "a frame drawn after the label it holds",
        R"(Text { x: 10; y: 10; text: "Level range" }
           Rectangle { width: 200; height: 40; color: "transparent"; border.width: 1; border.color: "grey" })",
        "" },
    { "a label over a label",
        R"(Text { objectName: "label"; x: 10; y: 10; text: "Level range" }
           Text { x: 20; y: 12; text: "Team size" })",
        "painted over label" },
    { "a picture over a caption's first letters",
        R"(Text { objectName: "caption"; x: 10; y: 10; text: "Backpack" }
           Image { x: 8; y: 8; source: "%1" })",
        "painted over caption" },
    { "a label the list has scrolled out of sight",
        R"(Item { width: 200; height: 20; clip: true; Text { y: 30; text: "Level range" } }
           Rectangle { y: 25; width: 200; height: 30; color: "#202020" })",
        "" },
    { "a scroll bar over the end of a line",
        R"(Text { x: 10; y: 10; text: "Level range" }
           ScrollBar { x: 20; y: 5; width: 10; height: 100; active: true; size: 0.5
               policy: ScrollBar.AlwaysOn; orientation: Qt.Vertical })",
        "" },
    { "a check box wider than its group",
        R"(GroupBox { width: 120; height: 100
               CheckBox { objectName: "other"; text: "A check box with a long caption" } })",
        "outside its frame other" },
    { "a check box in its group", R"(GroupBox { width: 300; height: 100; CheckBox { text: "Boss" } })", "" },
    { "a field longer than its bordered box",
        R"(Rectangle { width: 100; height: 40; color: "transparent"; border.width: 1; border.color: "grey"
               TextField { objectName: "search"; width: 150 } })",
        "outside its frame search" },
    { "a check box whose empty margin reaches past a snug row",
        R"(Rectangle { y: 20; width: 200; height: 30; color: "#202020"; CheckBox { y: -5; text: "Boss" } })",
        "" },
    { "a control in boxes that draw nothing",
        R"(Item { width: 100; height: 40; CheckBox { width: 250; text: "Boss" } }
           Rectangle { y: 50; width: 100; height: 20; color: "transparent"; CheckBox { text: "Boss" } })",
        "" },
    { "a translation id shown as it stands", R"(Text { objectName: "kind"; text: "bugreport_type_typo" })",
        "untranslated kind", true },
    { "an English text", R"(Text { text: "Typo" })", "", true },
    { "what the player typed into a field", R"(TextField { width: 200; text: "mira_stonehand_2" })", "",
        true },
    { "a button captioned by a number alone", R"(Button { objectName: "slot"; text: "22" })",
        "bare number slot", true },
    { "a row of click areas' items captioned by numbers alone",
        R"(Row { Repeater { model: 1
               Item { objectName: "barButton"; width: 30; height: 22; Text { text: "14" }
                   MouseArea { anchors.fill: parent } } } })",
        "bare number barButton", true },
    // No button, but a value that says what it is only to a player who
    // happens to rest the pointer on it.
    { "a tile that shows a number and explains it while hovered",
        R"(Rectangle { width: 30; height: 30; Text { objectName: "streak"; text: "14" }
               MouseArea { anchors.fill: parent; hoverEnabled: true } })",
        "bare value streak", true },
    { "a button with a picture and its count", R"(Button { text: "3"; icon.source: "%1" })", "", true },
    { "a choice of amounts beside the label that says what they count",
        R"(Row { Text { text: "Amount to hunt:" } RadioButton { text: "40" } RadioButton { text: "120" } })",
        "", true },
    { "a button with a word", R"(Button { text: "Page 2" })", "", true },
    { "a page shown from its middle",
        R"(Flickable { objectName: "page"; width: 200; height: 100; clip: true; contentHeight: 400
               contentY: 120 })",
        "scrolled page", true },
    { "a page shown from its top", R"(Flickable { width: 200; height: 100; clip: true; contentHeight: 400 })",
        "", true },
    { "a dialog grown over the chat below it", R"(Item { Component.onCompleted: parent.height = 240 })",
        "covers the chat", true },
    // A dialog's frame: its content scroller, with what the frame holds
    // above and below it; the frame keeps its own pieces in sight.
    { "a dialog's bottom row in its scrolling content",
        R"(Flickable { objectName: "dialogContentScroller"; width: 400; height: 200; clip: true
               contentHeight: 300; readonly property bool scrolls: contentHeight > height
               Button { objectName: "close"; y: 150; text: "Close" } })",
        "frame close \"Close\": scrolls with the content", true },
    { "the frame's items in a scope of their own, the bottom row in its scrolling content",
        R"(FocusScope { anchors.fill: parent
               Flickable { objectName: "dialogContentScroller"; width: 400; height: 200; clip: true
                   contentHeight: 300; readonly property bool scrolls: contentHeight > height
                   Button { objectName: "close"; y: 150; text: "Close" } } })",
        "frame close \"Close\": scrolls with the content", true },
    { "tabs in the scrolling content, above the footer",
        R"(Flickable { objectName: "dialogContentScroller"; width: 400; height: 140; clip: true
               contentHeight: 300; readonly property bool scrolls: contentHeight > height
               TabBar { objectName: "tabs"; width: 300; TabButton { text: "Items" } } }
           Item { objectName: "dialogFooter"; y: 150; width: 400; height: 40; Button { text: "Close" } })",
        "frame tabs: scrolls with the content", true },
    { "a footer's button cut by the footer",
        R"(Flickable { objectName: "dialogContentScroller"; width: 400; height: 140
               readonly property bool scrolls: false }
           Item { objectName: "dialogFooter"; y: 140; width: 400; height: 40; clip: true
               Button { objectName: "close"; y: 10; text: "Close" } })",
        "frame close \"Close\": cut", true },
    { "a footer below the content that scrolls, the content's buttons scrolled away",
        R"(Flickable { objectName: "dialogContentScroller"; width: 400; height: 140; clip: true
               contentHeight: 300; readonly property bool scrolls: contentHeight > height
               ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
               Button { y: 200; text: "Buy" } }
           Item { objectName: "dialogFooter"; y: 150; width: 400; height: 40; Button { text: "Close" } })",
        "", true },
    // What scrolls keeps clear of what stands around it, and shows that it scrolls.
    { "content scrolled against the footer's buttons",
        R"(Flickable { objectName: "dialogContentScroller"; width: 400; height: 150; clip: true
               contentHeight: 300; readonly property bool scrolls: contentHeight > height
               ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
               Button { objectName: "accept"; x: 280; y: 130; width: 100; height: 40; text: "Accept" } }
           Item { objectName: "dialogFooter"; y: 150; width: 400; height: 40
               Button { x: 250; width: 150; text: "Close" } })",
        "under accept \"Accept\"", true },
    { "content scrolled up to the caption bar",
        R"(Rectangle { objectName: "dialogCaptionBar"; width: 400; height: 26; color: "#2a3d55" }
           Flickable { objectName: "dialogContentScroller"; y: 26; width: 400; height: 120; clip: true
               contentHeight: 300; readonly property bool scrolls: contentHeight > height
               ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
               Text { objectName: "amulets"; x: 16; y: -8; text: "Amulets" } }
           Item { objectName: "dialogFooter"; y: 150; width: 400; height: 40
               Button { x: 250; width: 150; text: "Close" } })",
        "under amulets", true },
    { "content cut a margin away from the footer",
        R"(Flickable { objectName: "dialogContentScroller"; width: 400; height: 138; clip: true
               contentHeight: 300; readonly property bool scrolls: contentHeight > height
               ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
               Button { x: 280; y: 118; width: 100; height: 40; text: "Accept" } }
           Item { objectName: "dialogFooter"; y: 150; width: 400; height: 40
               Button { x: 250; width: 150; text: "Close" } })",
        "", true },
    { "a button laid over the end of a list",
        R"(Flickable { objectName: "hotkeys"; width: 300; height: 100; clip: true; contentHeight: 100
               Column { Text { text: "Attack" } Text { text: "Badges" } } }
           Button { objectName: "reset"; x: 200; y: 90; width: 100; height: 40; text: "Reset" })",
        "over reset \"Reset\"", true },
    { "a button below the end of a list",
        R"(Flickable { width: 300; height: 100; clip: true; contentHeight: 100
               Column { Text { text: "Attack" } Text { text: "Badges" } } }
           Button { x: 200; y: 106; width: 100; height: 40; text: "Reset" })",
        "", true },
    { "a list that holds more than it shows, its bar shown only while scrolled",
        R"(Flickable { objectName: "categories"; width: 200; height: 40; clip: true; contentHeight: rows.height
               ScrollBar.vertical: ScrollBar { }
               Column { id: rows; Text { text: "Armors" } Text { text: "Amulets" } Text { text: "Boots" } } })",
        "hidden categories", true },
    { "a scroll view's text beyond its end, its bar beside it",
        R"(ScrollView { width: 200; height: 40; clip: true
               ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
               Column { Text { text: "Armors" } Text { text: "Amulets" } Text { text: "Boots" } } })",
        "", true },
    { "a field of the content grown over a footer's button",
        R"(Item { objectName: "dialogFooter"; y: 150; width: 400; height: 40
               Button { objectName: "close"; x: 300; text: "Close" } }
           Flickable { objectName: "dialogContentScroller"; width: 400; height: 140
               readonly property bool scrolls: false
               TextField { x: 280; y: 125; width: 100; height: 30 } })",
        "frame close \"Close\": under", true },
    { "an amount in the footer, alone",
        R"(Flickable { objectName: "dialogContentScroller"; width: 400; height: 140
               readonly property bool scrolls: false }
           Item { objectName: "dialogFooter"; y: 150; width: 400; height: 40
               Text { objectName: "gold"; text: "1,078" } Button { x: 300; text: "Close" } })",
        "frame gold \"1,078\": a bare number", true },
    // As the dialog frame holds its parts, in a focus scope of their own.
    { "an amount in the footer of a dialog's focus scope, alone",
        R"(FocusScope { anchors.fill: parent
               Flickable { objectName: "dialogContentScroller"; width: 400; height: 140
                   readonly property bool scrolls: false }
               Item { objectName: "dialogFooter"; y: 150; width: 400; height: 40
                   Text { objectName: "gold"; text: "1,078" } Button { x: 300; text: "Close" } } })",
        "frame gold \"1,078\": a bare number", true },
    { "an amount in the footer beside its picture",
        R"(Flickable { objectName: "dialogContentScroller"; width: 400; height: 140
               readonly property bool scrolls: false }
           Item { objectName: "dialogFooter"; y: 150; width: 400; height: 40
               Row { spacing: 2; Image { source: "%1" } Text { text: "150/100" } }
               Button { x: 300; text: "Close" } })",
        "", true },
    { "a page count between the buttons that turn the pages",
        R"(Flickable { objectName: "dialogContentScroller"; width: 400; height: 140
               readonly property bool scrolls: false }
           Item { objectName: "dialogFooter"; y: 150; width: 400; height: 40
               Row { spacing: 6; Button { text: "<"; width: 32 } Text { text: "1 / 2" }
                   Button { text: ">"; width: 32 } } })",
        "", true },
    { "a picture standing on the dialog's top edge, outside it",
        R"(Image { objectName: "ornament"; y: -20; source: "%1" })", "outside ornament" },
    { "an amount beside a coin under a button, nothing naming it",
        R"(Column { Button { text: "Remove" }
               Row { Image { source: "%1" } Text { objectName: "price"; text: "0" } } })",
        "bare value price", true },
    { "an amount after the caption that names it, its coin between",
        R"(Row { Text { text: "Price:" } Image { source: "%1" } Text { text: "0" } })", "", true },
    { "a value right below the text that names it",
        R"(Column { Text { text: "Boss points collected:" } Text { text: "300/1000" } })", "", true },
    { "counts of a row under one caption, each with its picture",
        R"(Column { Text { text: "Status" }
               Row { spacing: 4; Text { text: "2 / 5" } Image { source: "%1" } Text { text: "0" } Image { source: "%1" }
                   Text { text: "2" } Image { source: "%1" } } })",
        "", true },
    { "a count before a text that does not name it",
        R"(Row { spacing: 6; Text { objectName: "jokers"; text: "0" }
               Text { text: "Today's reward is collected." } })",
        "bare value jokers", true },
    { "a clock under a button",
        R"(Column { Button { text: "List Reroll" } Text { objectName: "wait"; text: "19:54" } })",
        "bare value wait", true },
    { "stars with a count", R"(Text { objectName: "reward"; text: "★★★☆☆  90" })", "bare value reward",
        true },
    { "a rating in stars", R"(Text { text: "★★★☆☆" })", "", true },
    { "a count of a total", R"(Text { text: "13 / 40" })", "", true },
    { "a number in a row of a list",
        R"(ListView { width: 200; height: 60; model: 2; delegate: Text { text: "55" } })", "", true },
    { "a date and time without its zone",
        R"(Text { objectName: "date"; text: "Since 2026-12-21, 21:35:23" })", "zone date", true },
    { "a day and time without its zone", R"(Text { objectName: "start"; text: "Thu 21:00" })", "zone start",
        true },
    { "a date and time of a styled text without its zone",
        R"(Text { objectName: "paid"; textFormat: Text.StyledText; text: "Paid until <b>2027-01-20, 22:34</b>" })",
        "zone paid", true },
    { "a date and time with its zone", R"(Text { text: "Since 2026-12-21, 21:35:23 UTC" })", "", true },
    // What shows where there is less room is read as well.
    { "the short form of a time without its zone",
        R"(Text { objectName: "paid"; text: "Paid 2027-01-20, 22:34 CET\u009cPaid Jan 20, 22:34" })",
        "zone paid", true },
    { "a time left", R"(Text { text: "Time left: 01:30" })", "", true },
    // A sidebar widget's content area, which its frame clips.
    { "a widget's rows cut off without a scroll bar",
        R"(Item { objectName: "sidebarWidgetContent"; width: 170; height: 40; clip: true
               Flickable { anchors.fill: parent; clip: true; contentHeight: rows.height
                   Column { id: rows; Text { text: "Level" } Text { text: "Experience" }
                       Text { objectName: "hitPoints"; text: "Hit Points" } } } })",
        "cut", true },
    { "a widget's rows cut off by its frame, nothing scrolling",
        R"(Item { objectName: "sidebarWidgetContent"; width: 170; height: 40; clip: true
               Column { Text { text: "Level" } Text { text: "Experience" } Text { text: "Hit Points" } } })",
        "cut", true },
    { "a widget's rows beside a scroll bar that stays",
        R"(Item { objectName: "sidebarWidgetContent"; width: 170; height: 40; clip: true
               Flickable { anchors.fill: parent; clip: true; contentHeight: rows.height
                   ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                   Column { id: rows; Text { text: "Level" } Text { text: "Experience" }
                       Text { text: "Hit Points" } } } })",
        "", true },
    { "a widget's rows beside a scroll bar shown only while scrolled",
        R"(Item { objectName: "sidebarWidgetContent"; width: 170; height: 40; clip: true
               Flickable { anchors.fill: parent; clip: true; contentHeight: rows.height
                   ScrollBar.vertical: ScrollBar { }
                   Column { id: rows; Text { text: "Level" } Text { text: "Experience" }
                       Text { text: "Hit Points" } } } })",
        "cut", true },
    { "a widget squeezed below its first row",
        R"(Item { objectName: "sidebarWidgetContent"; width: 170; height: 8; clip: true
               Flickable { anchors.fill: parent; clip: true; contentHeight: rows.height
                   ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                   Column { id: rows; Text { text: "Level" } Text { text: "Experience" } } } })",
        "squeezed", true },
    { "a widget whose least height would cut its first row",
        R"(Item { property int minContentHeight: 8; width: 176; height: 100
               Item { objectName: "sidebarWidgetContent"; width: 170; height: 100; clip: true
                   Flickable { anchors.fill: parent; clip: true; contentHeight: rows.height
                       Column { id: rows; Text { text: "Level" } Text { text: "Experience" } } } } })",
        "too low", true },
    { "a widget whose least height shows its first row",
        R"(Item { property int minContentHeight: 40; width: 176; height: 100
               Item { objectName: "sidebarWidgetContent"; width: 170; height: 100; clip: true
                   Flickable { anchors.fill: parent; clip: true; contentHeight: rows.height
                       Column { id: rows; Text { text: "Level" } Text { text: "Experience" } } } } })",
        "", true },
    { "a widget's button laid out at the foot of its room",
        R"(Item { property int minContentHeight: 30; width: 176; height: 100
               Item { objectName: "sidebarWidgetContent"; width: 170; height: 100; clip: true
                   Button { anchors.bottom: parent.bottom; text: "Track a new quest" } } })",
        "", true },
    { "a widget whose rows all show",
        R"(Item { objectName: "sidebarWidgetContent"; width: 170; height: 100; clip: true
               Column { Text { text: "Level" } Text { text: "Experience" } } })",
        "", true },
    { "a dialog whose content fits, its buttons at the bottom",
        R"(Flickable { objectName: "dialogContentScroller"; width: 400; height: 200; clip: true
               readonly property bool scrolls: false
               TabBar { width: 300; TabButton { text: "Items" } }
               Button { y: 150; text: "Close" } })",
        "", true },
    // Pictures as the window shows them: one drawn as a letter reads as a
    // word's first letter.
    { "a badge that carries a letter for a picture", R"(Image { objectName: "transfer"; source: "%2" })",
        "letter transfer", true, true },
    { "the store's coin transfer and character trade pictures, drawn as what they stand for",
        R"(Row { Image { source: "qrc:/images/skin/classic/icon-transfercoins.png" }
               Image { source: "qrc:/images/icon-charactertrade.png" } })",
        "", true, true },
};

// A badge with a letter on it, as the stand-in pictures were drawn before
// they showed what they stand for: the letter white, bold and three
// quarters of the badge high.
QImage letterBadge(QChar letter)
{
    QImage badge(16, 16, QImage::Format_ARGB32_Premultiplied);
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(0x40, 0xa0, 0xe0);
    painter.setPen(QPen(colour.darker(170), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0.5, 0.5, badge.width() - 1.0, badge.height() - 1.0), 2, 2);
    QFont font = painter.font();
    font.setPixelSize(badge.height() * 3 / 4);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge.rect(), Qt::AlignCenter, QString(letter));
    return badge;
}

class DialogCheckTest : public ::testing::TestWithParam<TDialogCheckCase> {
protected:
    // The client's own pictures, and the software scene graph, which draws
    // on the offscreen platform.
    static void SetUpTestSuite()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        ASSERT_TRUE(
            QResource::registerResource(QStringLiteral(DRAVO_CLIENT_BUILD_DIR "/graphics_resources.rcc")));
    }

    QString savedPicture(const QString &name, const QImage &picture) const
    {
        const QString path = m_directory.filePath(name);
        EXPECT_TRUE(picture.save(path));
        return QUrl::fromLocalFile(path).toString();
    }

    // The window as the screen shows it once a frame is drawn, as the
    // driver reads it: a window drawn in software keeps no picture of its
    // own.
    QImage shown()
    {
        QSignalSpy drawn(&m_window, &QQuickWindow::frameSwapped);
        m_window.show();
        EXPECT_TRUE(drawn.wait(5000)) << "no frame";
        return m_window.screen()->grabWindow(m_window.winId()).toImage();
    }

    // The findings of the scene in a window.
    QStringList findingsOf(const TDialogCheckCase &row)
    {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const QString children =
            QString::fromUtf8(row.children)
                .replace(QLatin1String("%1"), savedPicture(QStringLiteral("picture.png"), picture))
                .replace(QLatin1String("%2"),
                    savedPicture(QStringLiteral("letter.png"), letterBadge(QLatin1Char('T'))));
        QQmlComponent component(&m_engine);
        component.setData(QStringLiteral("import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                                         "Item { width: 400; height: 200\n%1\n}")
                              .arg(children)
                              .toUtf8(),
            QUrl());
        std::unique_ptr<QObject> created(component.create());
        auto *pDialog = qobject_cast<QQuickItem *>(created.get());
        EXPECT_NE(pDialog, nullptr) << component.errorString().toStdString();
        if (pDialog == nullptr)
            return { QStringLiteral("no scene") };
        // Laid out by bindings alone, and the pictures loaded at once from
        // their files: the scene needs no frame drawn but for what is read
        // of the window's picture.
        m_window.resize(400, 300);
        m_window.contentItem()->setSize(QSizeF(400, 300));
        pDialog->setParentItem(m_window.contentItem());
        const TDialogCheck check(pDialog, m_window.contentItem(), row.drawn ? shown() : QImage());
        const QStringList findings = row.strict
            ? check.strictFindings({ { QStringLiteral("the chat"), QRectF(0, 220, 400, 60) } })
            : check.findings();
        pDialog->setParentItem(nullptr);
        return findings;
    }

    QTemporaryDir m_directory;
    QQmlEngine m_engine;
    QQuickWindow m_window;
};

TEST_P(DialogCheckTest, FindsWhatAPlayerSees)
{
    const QStringList findings = findingsOf(GetParam());
    const QString expected = QString::fromUtf8(GetParam().finding);
    if (expected.isEmpty()) {
        EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
        return;
    }
    ASSERT_EQ(findings.size(), 1) << findings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(findings.front().startsWith(expected)) << findings.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scenes, DialogCheckTest, ::testing::ValuesIn(Cases));

// The least height the driver's rule of a sidebar's room gives a widget:
// the least it gives itself, or less where a list of it shows more than its
// first row; a folded widget keeps its header.
TEST(LeastWholeRowHeight, IsTheWidgetsOwnOrLessWhereAListShowsMoreThanItsFirstRow)
{
    struct TCase {
        const char *name;
        const char *widget;
        qreal least;
    };
    // A 200-pixel widget whose list of 20-pixel rows is 150 pixels high.
    const char *const list = R"(Item { objectName: "sidebarWidgetContent"; anchors.fill: parent
        ListView { width: 170; height: 150; model: %1; delegate: Item { width: 170; height: 20 } } })";
    for (const TCase &test :
        { TCase { "a list of ten rows", "maximized: true; height: 200; minHeight: 120; %l10", 70 },
            TCase { "a least height of its own below the first row's",
                "maximized: true; height: 200; minHeight: 50; %l10", 50 },
            TCase { "an empty list", "maximized: true; height: 200; minHeight: 120; %l0", 120 },
            TCase { "other content that scrolls",
                R"(maximized: true; height: 200; minHeight: 120; Item { objectName: "sidebarWidgetContent"
                    anchors.fill: parent; Flickable { width: 170; height: 150; contentHeight: 400 } })",
                120 },
            TCase { "folded", "maximized: false; height: 19; minHeight: 120; %l10", 19 } }) {
        SCOPED_TRACE(test.name);
        QString properties = QString::fromUtf8(test.widget);
        properties.replace(QLatin1String("%l10"), QString::fromUtf8(list).arg(10))
            .replace(QLatin1String("%l0"), QString::fromUtf8(list).arg(0));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick 2.15\nItem { property bool maximized; "
                                         "property int minHeight; width: 176; %1 }")
                              .arg(properties)
                              .toUtf8(),
            QUrl());
        std::unique_ptr<QObject> created(component.create());
        auto *pWidget = qobject_cast<QQuickItem *>(created.get());
        ASSERT_NE(pWidget, nullptr) << component.errorString().toStdString();
        EXPECT_EQ(leastWholeRowHeight(pWidget), test.least);
    }
}

} // namespace
