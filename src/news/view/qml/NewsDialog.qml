import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The news: five category tabs, one page of entries whose headlines unfold
// into their bodies, and the page buttons. Headlines and bodies are the news
// service's own markup.
DravoDialog {
    id: root

    property QtObject controller
    // The entries the player unfolded while the dialog shows: a reply of the
    // news service brings the page anew, and its new boxes unfold them again.
    property var unfoldedEntryIds: []
    readonly property var tabs: [
        { tab: NewsDialogController.GameContents, name: "news_category_gamecontents",
          icon: "/images/news/icon-news-game-content.png" },
        { tab: NewsDialogController.ClientFeatures, name: "news_category_clientfeatures",
          icon: "/images/news/icon-news-client-features.png" },
        { tab: NewsDialogController.UsefulInfo, name: "news_category_usefulinfo",
          icon: "/images/news/icon-news-useful-info.png" },
        { tab: NewsDialogController.MajorUpdates, name: "news_category_majorupdates",
          icon: "/images/news/icon-news-major-updates.png" },
        { tab: NewsDialogController.Support, name: "news_category_support",
          icon: "/images/news/icon-news-support.png" }
    ]

    objectName: "newsDialog"
    width: 753
    layoutHeight: 520 + captionBarHeight + 2 * contentMargin
    caption: qsTrId("news_dialog_caption")
    onCancelPressedFunction: function() { root.controller.requestClose() }
    onReturnPressedFunction: function() { }

    header: Row {
        objectName: "newsTabBar"
        spacing: DravoStyle.marginRelated

        Repeater {
            model: root.tabs

            DravoButton {
                objectName: "newsTab" + modelData.tab
                checkable: true
                checked: root.controller && root.controller.dialogTab === modelData.tab
                // Five tabs with their icons share the dialog's width.
                leftPadding: 6
                rightPadding: 6
                font.pixelSize: DravoStyle.fontSizeLarge
                text: qsTrId(modelData.name)
                icon.source: modelData.icon
                ToolTip.visible: hovered
                ToolTip.text: qsTrId(modelData.name + "_tooltip")
                onClicked: root.controller.requestTabSwitch(modelData.tab)
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: DravoStyle.listBackgroundColor
        border.color: DravoStyle.frameColor

        ListView {
            id: entryView

            objectName: "newsEntryList"
            anchors.fill: parent
            anchors.margins: 4
            clip: true
            spacing: DravoStyle.marginRelated
            model: root.controller ? root.controller.entryList : []

            NumberAnimation {
                id: scrollAnimation

                target: entryView
                property: "contentY"
                duration: 400
                easing.type: Easing.OutCubic
            }

            delegate: Rectangle {
                id: entryBox

                property bool unfolded: false

                onUnfoldedChanged: {
                    const others = root.unfoldedEntryIds.filter(id => id !== modelData.id)
                    root.unfoldedEntryIds = unfolded ? others.concat([modelData.id]) : others
                }

                function unfold() {
                    entryBox.unfolded = true
                    root.controller.openedNewsEntry(modelData.id)
                }

                objectName: "newsEntry" + modelData.id
                width: entryView.width
                height: headlineRow.height + body.height + 8
                color: DravoStyle.newsEntryColor
                border.color: DravoStyle.frameColor

                Component.onCompleted: {
                    if (root.unfoldedEntryIds.indexOf(modelData.id) >= 0)
                        entryBox.unfolded = true
                    else if (root.controller && modelData.id === root.controller.autoOpenNewsEntryID) {
                        entryBox.unfold()
                        const extent = headline.height + body.implicitHeight
                        scrollAnimation.to = Math.max(0, entryBox.y
                            - (entryView.height - Math.min(extent, entryView.height)) / 4)
                        scrollAnimation.start()
                    }
                }

                Row {
                    id: headlineRow

                    x: 4
                    y: 4
                    spacing: 6

                    DravoButton {
                        objectName: "newsUnfoldButton" + modelData.id
                        width: 22
                        height: 22
                        // The sign alone: the default padding would cut it off.
                        padding: 0
                        text: entryBox.unfolded ? "-" : "+"
                        highlighted: !modelData.isRead
                        onClicked: entryBox.unfolded ? entryBox.unfolded = false : entryBox.unfold()
                    }
                    Text {
                        id: headline

                        objectName: "newsHeadline" + modelData.id
                        width: entryBox.width - 40
                        height: 22
                        clip: true
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.RichText
                        text: DravoStyle.withLinkStyle(modelData.stylesheet + modelData.headline)
                        color: modelData.isRead ? DravoStyle.readNewsTextColor : DravoStyle.textColor

                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: root.controller.linkHoverChanged(true)
                            onExited: root.controller.linkHoverChanged(false)
                            onClicked: entryBox.unfolded ? entryBox.unfolded = false : entryBox.unfold()
                        }
                    }
                }
                Text {
                    id: body

                    objectName: "newsBody" + modelData.id
                    anchors.top: headlineRow.bottom
                    x: 8
                    width: entryBox.width - 16
                    height: entryBox.unfolded ? implicitHeight : 0
                    clip: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    text: DravoStyle.withLinkStyle(modelData.stylesheet + modelData.text)
                    color: DravoStyle.textColor
                    onLinkActivated: root.controller.linkClicked(link)
                    onLinkHovered: root.controller.linkHoverChanged(link !== "")

                    Behavior on height {
                        NumberAnimation { duration: 400; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
    }

    footer: RowLayout {
        Button {
            objectName: "newsPreviousPage"
            text: qsTrId("previous_page")
            enabled: root.controller && root.controller.queriedEntriesBegin > 0
            onClicked: root.controller.showNewsWithLowerIndex()
        }
        Label {
            objectName: "newsPageText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: DravoStyle.textColor
            textFormat: Text.PlainText
            text: root.controller
                  ? Math.ceil((root.controller.queriedEntriesBegin + 1) / root.controller.maxEntriesPerPage)
                    + " / " + Math.ceil(root.controller.maxEntryCount / root.controller.maxEntriesPerPage)
                  : ""
        }
        Button {
            objectName: "newsNextPage"
            text: qsTrId("next_page")
            enabled: root.controller && root.controller.queriedEntriesEnd < root.controller.maxEntryCount
            onClicked: root.controller.showNewsWithHigherIndex()
        }
        Button {
            objectName: "newsCloseButton"
            text: qsTrId("close")
            onClicked: root.controller.requestClose()
        }
    }
}
