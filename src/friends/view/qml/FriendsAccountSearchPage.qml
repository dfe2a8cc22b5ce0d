import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The search for the account of a character: its state, badges and
// characters, and the buttons to invite or blacklist it; a character's full
// information opens in the tab itself.
Item {
    id: root

    property QtObject controller
    property Item initialFocusItem: viewLoader.item ? viewLoader.item.initialFocusItem : null
    readonly property bool searchShown: controller ? !controller.showCharacterInfo : true

    objectName: "friendsAccountSearchPage"

    Loader {
        id: viewLoader

        anchors.fill: parent
        sourceComponent: root.searchShown ? searchView : characterInfoView
    }

    Component {
        id: characterInfoView

        Loader {
            property Item initialFocusItem: null
            source: "qrc:/qml/CharacterInfoDialog.qml"
            onLoaded: item.controller = Qt.binding(function() {
                return root.controller ? root.controller.characterInfoDialogController : null
            })
        }
    }

    Component {
        id: searchView

        ColumnLayout {
            id: searchColumn

            property Item initialFocusItem: searchField
            readonly property bool searchAllowed: root.controller && !root.controller.showLoadingComponent
                                                  && searchField.text.length >= 2
            readonly property bool buttonsEnabled: root.controller && !root.controller.disableButtonsAfterClick
                                                   && !root.controller.showLoadingComponent && !root.controller.showEmptyTab
                                                   && !root.controller.showNoResultsFound && !root.controller.isFriendOrInvited
                                                   && !root.controller.isOnBlacklist && root.controller.hasMainCharacter
            readonly property QtObject characters: root.controller && root.controller.accountCharacterList
                                                   ? root.controller.accountCharacterList.accountCharactersModel : null
            readonly property QtObject badges: root.controller && root.controller.accountBadgeList
                                               ? root.controller.accountBadgeList.accountBadgesModel : null

            function search() {
                if (searchAllowed)
                    root.controller.onClickedSearchForCharacter(searchField.text)
            }

            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                Label {
                    text: qsTrId("friends_account_search_search_description")
                    color: DravoStyle.textColor
                }
                TextField {
                    id: searchField
                    objectName: "accountSearchField"
                    Layout.preferredWidth: 200
                    maximumLength: 29
                    placeholderText: qsTrId("type_to_search_placeholder")
                    focus: true
                    onAccepted: searchColumn.search()
                }
                ToolButton {
                    objectName: "accountSearchButton"
                    enabled: searchColumn.searchAllowed
                    icon.source: "/images/icon-search.png"
                    icon.color: "transparent"
                    onClicked: searchColumn.search()
                }
                Item { Layout.fillWidth: true }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.controller && (root.controller.showLoadingComponent || root.controller.showEmptyTab
                                             || root.controller.showNoResultsFound)
                color: DravoStyle.friendsCardColor
                Image {
                    anchors.centerIn: parent
                    visible: root.controller && root.controller.showLoadingComponent
                    source: "/images/dynamic/dynamic-image-loading.png"
                }
                Text {
                    objectName: "accountSearchExplanation"
                    anchors.centerIn: parent
                    visible: root.controller && !root.controller.showLoadingComponent
                    textFormat: Text.PlainText
                    text: root.controller && root.controller.showNoResultsFound ? qsTrId("noresults")
                                                                                : qsTrId("friends_account_search_explanation")
                    color: DravoStyle.textColor
                }
            }

            ColumnLayout {
                objectName: "accountSearchResult"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.controller && !root.controller.showLoadingComponent && !root.controller.showEmptyTab
                         && !root.controller.showNoResultsFound

                GridLayout {
                    objectName: "accountSearchAccountInfo"
                    visible: root.controller && root.controller.showAccountInfo
                    columns: 2
                    Label { text: qsTrId("friends_account_search_onlinestatus"); color: DravoStyle.textColor }
                    Label {
                        textFormat: Text.PlainText
                        text: root.controller && root.controller.isOnline ? qsTrId("friends_account_search_onlinestatus_online")
                                                                          : qsTrId("friends_account_search_onlinestatus_offline")
                        color: root.controller && root.controller.isOnline ? DravoStyle.onlineTextColor : DravoStyle.errorTextColor
                    }
                    Label {
                        visible: root.controller && !root.controller.isOnline
                        text: qsTrId("friends_account_search_last_game_login")
                        color: DravoStyle.textColor
                    }
                    Label {
                        visible: root.controller && !root.controller.isOnline
                        textFormat: Text.PlainText
                        text: root.controller ? root.controller.lastGameLogin : ""
                        color: DravoStyle.textColor
                    }
                    Label { text: qsTrId("friends_account_search_accountstatus"); color: DravoStyle.textColor }
                    Label {
                        textFormat: Text.PlainText
                        text: root.controller && root.controller.isPremium ? qsTrId("friends_account_search_accountstatus_premium")
                                                                           : qsTrId("friends_account_search_accountstatus_free")
                        color: DravoStyle.textColor
                    }
                    Text {
                        Layout.columnSpan: 2
                        visible: text !== ""
                        text: root.controller ? root.controller.loyaltyTitle : ""
                        textFormat: Text.PlainText
                        color: DravoStyle.textColor
                    }
                    ListView {
                        objectName: "accountSearchBadges"
                        Layout.columnSpan: 2
                        Layout.preferredHeight: 34
                        Layout.preferredWidth: Math.min(contentWidth, root.width)
                        orientation: ListView.Horizontal
                        clip: true
                        model: searchColumn.badges
                        delegate: Image {
                            objectName: "accountSearchBadge_" + model.badgeID
                            width: 32
                            height: 32
                            source: model.badgeIcon
                            // The server's name, shown as plain text.
                            DravoToolTip {
                                objectName: "accountSearchBadgeTooltip_" + model.badgeID
                                visible: badgeHover.containsMouse
                                contentItem: Text {
                                    text: model.badgeName
                                    textFormat: Text.PlainText
                                    color: DravoStyle.textColor
                                }
                            }
                            MouseArea {
                                id: badgeHover
                                anchors.fill: parent
                                hoverEnabled: true
                            }
                        }
                    }
                }

                ListView {
                    id: characterTable

                    objectName: "accountSearchCharacters"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: searchColumn.characters
                    ScrollBar.vertical: ScrollBar { }
                    delegate: Rectangle {
                        id: characterRow

                        readonly property int characterId: model.characterID

                        objectName: "accountCharacter_" + model.characterID
                        width: ListView.view.width
                        height: 66
                        color: index % 2 ? DravoStyle.alternateRowColor : DravoStyle.rowColor
                        RowLayout {
                            anchors.fill: parent
                            spacing: 6
                            AppearanceInstanceRenderer {
                                Layout.preferredWidth: 64
                                Layout.preferredHeight: 64
                                center: true
                                shrinkToFit: true
                                appearanceInstances: [characterOutfit]
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: root.controller.openCyclopediaCharacterInfo(characterRow.characterId)
                                }
                            }
                            OutfitAppearanceInstance {
                                id: characterOutfit
                                typeid: model.outfitID
                                headColor: model.headColor
                                torsoColor: model.torsoColor
                                legsColor: model.legsColor
                                detailColor: model.detailColor
                                firstAddOn: model.addon1
                                secondAddOn: model.addon2
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Row {
                                    spacing: DravoStyle.marginRelated
                                    Text {
                                        text: model.characterName
                                        textFormat: Text.PlainText
                                        color: model.isOnline ? DravoStyle.onlineTextColor : DravoStyle.textColor
                                    }
                                    Image {
                                        objectName: "accountMainCharacter_" + model.characterID
                                        visible: model.isMainCharacter
                                        source: "/images/maincharacter.png"
                                        DravoToolTip {
                                            objectName: "accountMainCharacterTooltip_" + model.characterID
                                            visible: mainCharacterHover.hovered
                                            text: qsTrId("friends_account_search_tooltip_maincharacter")
                                        }
                                        HoverHandler {
                                            id: mainCharacterHover
                                        }
                                    }
                                }
                                Text {
                                    visible: model.characterTitle !== ""
                                    text: model.characterTitle
                                    textFormat: Text.PlainText
                                    font.pixelSize: DravoStyle.fontSizeCompact
                                    color: DravoStyle.detailTextColor
                                }
                            }
                            ToolButton {
                                icon.source: "/images/icon-displayresults.png"
                                icon.color: "transparent"
                                onClicked: root.controller.openCyclopediaCharacterInfo(characterRow.characterId)
                            }
                            Text {
                                Layout.preferredWidth: 50
                                horizontalAlignment: Text.AlignRight
                                textFormat: Text.PlainText
                                text: model.level
                                color: DravoStyle.textColor
                            }
                            Text {
                                Layout.preferredWidth: 100
                                text: model.vocation
                                textFormat: Text.PlainText
                                color: DravoStyle.textColor
                            }
                            Text {
                                Layout.preferredWidth: 100
                                text: model.world
                                textFormat: Text.PlainText
                                color: DravoStyle.textColor
                            }
                        }
                    }
                }

                RowLayout {
                    DravoButton {
                        objectName: "accountSearchInvite"
                        Layout.preferredWidth: 100
                        enabled: searchColumn.buttonsEnabled
                        text: qsTrId("friends_account_search_button_friendinvite")
                        ToolTip.text: qsTrId("friends_account_search_button_friendinvite_tooltip")
                        ToolTip.visible: hovered
                        onClicked: root.controller.onClickedInviteAsFriend()
                    }
                    DravoButton {
                        objectName: "accountSearchBlacklist"
                        Layout.preferredWidth: 100
                        enabled: searchColumn.buttonsEnabled
                        text: qsTrId("friends_account_search_button_blacklist")
                        onClicked: root.controller.onClickedSetOnBlacklist()
                    }
                }
            }
        }
    }
}
