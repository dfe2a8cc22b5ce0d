import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The button bar: the drop-down toggle, and below it while it is down the
// player's configurable buttons (five to a row), options and logout.
DravoSidebarPanel {
    id: root

    readonly property QtObject controller: root.panelController
    readonly property bool gridShown: controller !== null && controller.controlButtonsVisible
    // What each configurable button does, by its id, for its tooltip.
    readonly property var buttonCaptionIds: [
        QT_TRID_NOOP("optionsmenu_buttonbar_button_skills"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_battle"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_party"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_vip"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_spells"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_skill_wheel_dialog"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_quests"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_questtracker"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_unjustified"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_prey"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_preywidget"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_dailyreward"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_analytics"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_compendium"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_cyclopedia"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_bosscodex_dialog"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_bossslots_dialog"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_bosscodextracker"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_bestiarytracker"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_imbuement_tracker_widget"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_exaltation_forge_dialog"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_social"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_lenshelp"),
        QT_TRID_NOOP("optionsmenu_buttonbar_button_highscores")
    ]
    // The picture of each configurable button, by its id: released, and
    // pressed or checked where the button has a picture for it; a button of
    // one picture darkens instead.
    readonly property var buttonPictures: [
        ["/images/button-skills-up.png", "/images/button-skills-down.png"],
        ["/images/button-battlelist-up.png", "/images/button-battlelist-down.png"],
        ["/images/icon-battlelist-party-button.png"],
        ["/images/button-viplist-up.png", "/images/button-viplist-down.png"],
        ["/images/button-spelllistwidget-up.png", "/images/button-spelllistwidget-down.png"],
        ["/images/skin/classic/icon-skillwheeldialog.png"],
        ["/images/button-questlog-up.png", "/images/button-questlog-down.png"],
        ["/images/skin/classic/icon-questtracker.png"],
        ["/images/button-unjustpoints-up.png", "/images/button-unjustpoints-down.png"],
        ["/images/skin/classic/icon-preydialogue.png"],
        ["/images/button-preywidget-up.png", "/images/button-preywidget-down.png"],
        ["/images/button-rewardwall-up.png", "/images/button-rewardwall-down.png"],
        ["/images/button-analyticsselector-up.png", "/images/button-analyticsselector-down.png"],
        [],
        ["/images/button-cyclopedia-up.png", "/images/button-cyclopedia-down.png"],
        ["/images/button-bosscodex-up.png", "/images/button-bosscodex-down.png"],
        ["/images/button-bossslots-up.png", "/images/button-bossslots-down.png"],
        ["/images/skin/classic/icon-bosscodextracker.png"],
        ["/images/skin/classic/icon-bestiarytracker.png"],
        ["/images/skin/classic/icon-imbuementtracker-button.png"],
        ["/images/button-exaltation-forge-up.png", "/images/button-exaltation-forge-down.png"],
        ["/images/button-social-up.png", "/images/button-social-down.png"],
        ["/images/skin/classic/icon-lenshelp.png"],
        ["/images/button-highscores-up.png", "/images/button-highscores-down.png"]
    ]

    implicitHeight: topRow.height + (gridShown ? buttonGrid.implicitHeight + fixedRow.height + 6 : 0) + 6

    RowLayout {
        id: topRow

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 3
        height: 24

        // The store draws its own button; the bar only gives it its place.
        Loader {
            readonly property QtObject buttonController: root.controller ? root.controller.storeButtonController : null

            Layout.preferredHeight: 22
            source: buttonController ? buttonController.viewSource : ""
            onLoaded: item.controller = Qt.binding(function() { return buttonController })
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: "buttonBarDropdown"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 22
            // The glyph takes the button's whole width, else it is cut to an ellipsis.
            padding: 0
            checkable: true
            checked: root.gridShown
            text: "\u2630"
            ToolTip.visible: hovered
            ToolTip.text: checked ? qsTrId("buttonbar_control_buttons_hide_tooltip")
                                  : qsTrId("buttonbar_control_buttons_show_tooltip")
            onClicked: root.controller.onDropdownButtonClicked()

            // Folded away, the buttons that light up light the drop-down instead.
            Rectangle {
                objectName: "buttonBarDropdownHighlight"
                anchors.fill: parent
                color: "transparent"
                border.color: DravoStyle.attentionColor
                border.width: 2
                visible: !root.gridShown && root.controller !== null
                         && ((root.controller.newsButtonController !== null && root.controller.newsButtonController.highlighted)
                             || (root.controller.socialButtonController !== null && root.controller.socialButtonController.highlighted)
                             || (root.controller.cyclopediaButtonController !== null && root.controller.cyclopediaButtonController.highlighted)
                             || root.controller.highlightRewardWallButton
                             || root.controller.highlightExaltationForgeDialogButton)
            }
        }
    }

    Grid {
        id: buttonGrid

        anchors.top: topRow.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 3
        columns: 5
        spacing: 3
        visible: root.gridShown

        Repeater {
            model: root.controller ? root.controller.buttonsModel : null

            Item {
                id: button

                readonly property bool checked: root.controller.checkedButtons.indexOf(model.buttonId) >= 0
                readonly property bool down: checked || buttonArea.pressed
                readonly property var pictures: root.buttonPictures[model.buttonId] || []
                // The news (13), cyclopedia (14), bosscodex (15) and social (21)
                // buttons light up while news waits behind them, the forge's (20)
                // while the dust reaches its limit, the reward wall's (11) while
                // a daily reward waits.
                readonly property QtObject highlighter: model.buttonId === 13 ? root.controller.newsButtonController
                                                      : model.buttonId === 14 ? root.controller.cyclopediaButtonController
                                                      : model.buttonId === 15 ? root.controller.bosscodexButtonController
                                                      : model.buttonId === 21 ? root.controller.socialButtonController
                                                      : null
                readonly property bool highlighted: model.buttonId === 20 ? root.controller.highlightExaltationForgeDialogButton
                                                  : model.buttonId === 11 ? root.controller.highlightRewardWallButton
                                                  : highlighter !== null && highlighter.highlighted
                // A feature that draws its own button (the news) takes the place and the clicks.
                readonly property bool drawnByFeature: highlighter !== null && highlighter.viewSource.toString() !== ""

                objectName: "buttonBarButton" + model.buttonId
                width: 30
                height: 22

                Image {
                    id: picture

                    objectName: "buttonBarButtonPicture" + model.buttonId
                    anchors.fill: parent
                    visible: !button.drawnByFeature
                    source: button.down && button.pictures.length > 1 ? button.pictures[1] : (button.pictures[0] || "")
                }
                // The party list is a premium feature: its button is tinted
                // grey with premium and blue, as an offer of the store, without.
                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: root.controller.hasPremiumStatus ? DravoStyle.premiumOwnedColor : DravoStyle.storeOfferTintColor
                    opacity: root.controller.hasPremiumStatus ? 0.15 : 0.35
                    visible: model.buttonId === 2
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: DravoStyle.shadeColor
                    opacity: 0.35
                    visible: button.down && button.pictures.length === 1
                }
                // Lit while news waits behind the button, framed while its widget is open.
                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: "transparent"
                    border.color: button.highlighted ? DravoStyle.attentionColor : DravoStyle.barButtonFrameColor
                    border.width: button.highlighted ? 2 : 1
                    visible: button.highlighted || button.checked
                }
                MouseArea {
                    id: buttonArea

                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: !button.drawnByFeature
                    onClicked: root.controller.onButtonClicked(model.buttonId)
                }
                Loader {
                    anchors.fill: parent
                    active: button.drawnByFeature
                    source: active ? button.highlighter.viewSource : ""
                    onLoaded: item.controller = Qt.binding(function() { return button.highlighter })
                }
                DravoToolTip {
                    objectName: "buttonBarButtonTooltip" + model.buttonId
                    visible: buttonArea.containsMouse
                    delay: 500
                    text: qsTrId(root.buttonCaptionIds[model.buttonId] || "")
                          + (model.buttonId === 2 && !root.controller.hasPremiumStatus ? " " + qsTrId("context_premium_feature") : "")
                }
            }
        }
    }

    Row {
        id: fixedRow

        anchors.top: buttonGrid.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 3
        spacing: 3
        height: 22
        visible: root.gridShown

        Button {
            objectName: "buttonBarOptions"
            width: 80
            height: 22
            // The style's padding leaves the 80 pixels no room for the caption.
            padding: 2
            text: qsTrId("buttonbar_options")
            onClicked: root.controller.onOptionsButtonClicked()
        }
        Button {
            objectName: "buttonBarLogout"
            width: 80
            height: 22
            padding: 2
            text: qsTrId("buttonbar_logout")
            onClicked: root.controller.onLogoutButtonClicked()
        }
    }
}
