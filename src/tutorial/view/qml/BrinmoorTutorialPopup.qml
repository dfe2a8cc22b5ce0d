import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The island's welcome: three pages on the character classes, on combat and
// on loot and gold, paged with back and next; the last page's button closes.
DravoDialog {
    id: root

    property QtObject controller: null
    property int pageIndex: 0
    readonly property var vocations: ["knight", "paladin", "sorcerer", "druid"]

    objectName: "brinmoorTutorialPopup"
    showCaption: false
    centerAtElement: controller && controller.mapWindowPane() ? controller.mapWindowPane() : parent
    width: 960
    height: content.implicitHeight + 2 * contentMargin
    onReturnPressedFunction: function() { root.next() }
    onCancelPressedFunction: function() { root.controller.requestClose() }

    function next() {
        if (pageIndex < pages.count - 1)
            pageIndex += 1
        else
            controller.requestClose()
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 12

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/images/tutorial/crest.png"
        }
        StackLayout {
            id: pages

            Layout.fillWidth: true
            currentIndex: root.pageIndex

            // Vocations: one card per character class.
            RowLayout {
                objectName: "brinmoorVocationsPage"
                spacing: 12

                Repeater {
                    model: root.vocations

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1

                        Image {
                            Layout.alignment: Qt.AlignHCenter
                            source: "qrc:/images/tutorial/banner_" + modelData + ".png"
                        }
                        Image {
                            Layout.alignment: Qt.AlignHCenter
                            source: "qrc:/images/tutorial/backdrop_" + modelData + ".png"
                        }
                        Label {
                            Layout.fillWidth: true
                            text: qsTrId("tutorial_text_vocation_" + modelData)
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: DravoStyle.textColor
                        }
                    }
                }
            }
            TutorialPopupScene {
                objectName: "brinmoorCombatPage"
                picture: "qrc:/images/tutorial/backdrop_combat.png"
                texts: [qsTrId("tutorial_text_combat_attack"), qsTrId("tutorial_text_combat_healing"),
                    qsTrId("tutorial_text_combat_xp")]
            }
            TutorialPopupScene {
                objectName: "brinmoorLootPage"
                picture: "qrc:/images/tutorial/backdrop_loot.png"
                texts: [qsTrId("tutorial_text_loot_looting"), qsTrId("tutorial_text_loot_sell"),
                    qsTrId("tutorial_text_loot_bank")]
            }
        }
        RowLayout {
            Layout.fillWidth: true

            DravoButton {
                objectName: "brinmoorBackButton"
                text: qsTrId("back")
                enabled: root.pageIndex > 0
                onClicked: root.pageIndex -= 1
            }
            Item {
                Layout.fillWidth: true
            }
            DravoButton {
                objectName: "brinmoorNextButton"
                text: root.pageIndex < pages.count - 1 ? qsTrId("next") : qsTrId("ok")
                highlighted: true
                onClicked: root.next()
            }
        }
    }
}
