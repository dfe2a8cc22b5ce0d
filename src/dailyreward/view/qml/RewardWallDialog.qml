import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The reward wall: the streak with its countdown and the bonuses it unlocks,
// the row of daily rewards with the next one to collect, the premium state,
// an explanation of what the mouse is over, and on request the history.
// Explanations are rich text the controller escapes; history texts come from
// the server and are shown as plain text.
DravoDialog {
    id: root

    property QtObject controller
    readonly property int tileSize: 66
    property bool showingHistory: false
    property string explanation

    // The explanation of whatever the mouse is over, fetched when it shows.
    function explain(text) { root.explanation = text }

    // The frames of the streak and of the rewards stand closer around what
    // they hold than the style's, so that a free player's wall, a row taller
    // than a premium one's, stands whole over the map of a 1280 by 800 window.
    component RewardWallFrame: GroupBox {
        Layout.fillWidth: true
        visible: !root.showingHistory
        spacing: DravoStyle.marginRelated
        topPadding: DravoStyle.marginUnrelated + (implicitLabelWidth > 0 ? implicitLabelHeight + spacing : 0)
        bottomPadding: DravoStyle.marginUnrelated
    }

    objectName: "rewardWallDialog"
    width: 506 + 2 * 4
    // The frame takes the layout's height a turn after it changed, and the
    // least height follows from it: bound to the layout, either would be
    // asked of it while it lays itself out in the height they set.
    fittedContent: content
    // Where the map is lower, the explanation gives up lines first.
    minimumContentHeight: showingHistory ? laidOutContentHeight
                                         : laidOutContentHeight - explanationBox.Layout.preferredHeight
                                           + explanationBox.Layout.minimumHeight
    caption: qsTrId("rewardwall_caption")
    onReturnPressedFunction: function() { }
    onCancelPressedFunction: function() { if (root.controller) root.controller.closeButtonClicked() }

    ColumnLayout {
        id: content

        anchors.fill: parent
        spacing: 6

        RewardWallFrame {
            objectName: "rewardWallBonusFrame"
            title: qsTrId("rewardwall_resting_area_bonuses_header")

            // The streak's state stands beside the bonuses rather than below them:
            // a row less lets the wall stand whole over the map of a 1280 by 800
            // window.
            RowLayout {
                anchors.fill: parent
                spacing: DravoStyle.marginRelated

                Column {
                    spacing: DravoStyle.marginNarrow

                    Rectangle {
                        objectName: "rewardWallStreakTile"
                        width: root.tileSize
                        height: root.tileSize
                        readonly property int length: root.controller ? root.controller.rewardStreakLength : 0
                        color: length >= 100 ? DravoStyle.streakGoldColor : length >= 50 ? DravoStyle.streakSilverColor : length >= 25 ? DravoStyle.streakBronzeColor : DravoStyle.streakNoneColor
                        border.color: DravoStyle.frameColor

                        // The tile names the number it carries.
                        Text {
                            objectName: "rewardWallStreakCaption"
                            anchors.top: parent.top
                            anchors.topMargin: 2
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            text: qsTrId("rewardwall_streak_tile_caption")
                            color: DravoStyle.textColor
                            font.pixelSize: DravoStyle.fontSizeCompact
                        }
                        Text {
                            objectName: "rewardWallStreakLength"
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: 4
                            textFormat: Text.PlainText
                            text: parent.length
                            color: DravoStyle.textColor
                            font.pixelSize: DravoStyle.fontSizeDisplay
                            font.bold: true
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: root.explain(root.controller.rewardStreakLengthHoverText())
                        }
                    }
                    Rectangle {
                        objectName: "rewardWallStreakBar"
                        width: root.tileSize
                        height: 14
                        color: DravoStyle.streakBarTroughColor

                        Rectangle {
                            width: parent.width * (root.controller ? root.controller.rewardStreakTimeLeftProgress : 0)
                            height: parent.height
                            color: root.controller && root.controller.dailyRewardStreakState === 2 ? DravoStyle.streakAtRiskColor : DravoStyle.streakBarColor
                        }
                        Text {
                            objectName: "rewardWallStreakTime"
                            // A clock alone would read as the time of day.
                            readonly property string timeLeft: root.controller ? root.controller.rewardStreakTimeLeft : ""
                            anchors.centerIn: parent
                            text: /^\d+:\d\d$/.test(timeLeft) ? qsTrId("rewardwall_streak_time_left").arg(timeLeft) : timeLeft
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            color: DravoStyle.textColor
                            font.pixelSize: DravoStyle.fontSizeCompact
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: root.explain(root.controller.rewardStreakStateHoverText())
                        }
                    }
                }
                Repeater {
                    model: root.controller ? root.controller.restingAreaBonuses : []
                    delegate: Item {
                        objectName: "rewardWallBonus_" + index
                        width: 40
                        height: 40

                        Image {
                            anchors.fill: parent
                            source: "image://resting-area-bonuses-levels/" + index
                            opacity: modelData.isLockedByPremium || modelData.isLockedByRewardStreakLength ? 0.4 : 1.0
                        }
                        // A bonus can wait for both: premium time and a longer streak.
                        Image {
                            objectName: "rewardWallBonusPremium_" + index
                            anchors.top: parent.top
                            anchors.left: parent.left
                            visible: modelData.isLockedByPremium
                            source: "/images/premium/icon-banner-premium-16x16.png"
                        }
                        Rectangle {
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: streakBanner.implicitWidth + 6
                            height: streakBanner.implicitHeight
                            visible: modelData.isLockedByRewardStreakLength
                            color: DravoStyle.streakBannerColor

                            Text {
                                id: streakBanner

                                objectName: "rewardWallBonusStreak_" + index
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: modelData.neededRewardStreakLength
                                color: DravoStyle.highlightColor
                                font.pixelSize: DravoStyle.fontSizeCompact
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: root.explain(root.controller.restingBonusHoverText(index))
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop

                    RowLayout {
                        // The jokers that would keep the streak, named as the price
                        // they are: before the state's text alone the count says nothing.
                        Text {
                            objectName: "rewardWallJokerPriceCaption"
                            textFormat: Text.PlainText
                            text: qsTrId("rewardwall_joker_price_caption")
                            color: DravoStyle.textColor
                        }
                        Image {
                            objectName: "rewardWallJokerPricePicture"
                            source: "/images/dailyreward/icon-jokers.png"
                        }
                        Text {
                            objectName: "rewardWallJokerPrice"
                            readonly property int needed: root.controller ? root.controller.jokersNeededForCollecting : 0
                            readonly property int maximum: root.controller ? root.controller.maxDailyRewardJokerAmount : 3
                            textFormat: Text.PlainText
                            text: needed > maximum ? ">" + maximum : needed
                            color: root.controller && root.controller.dailyRewardJokerAmount < needed ? DravoStyle.negativeColor : DravoStyle.textColor
                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: root.explain(root.controller.jokersNeededCurrencyViewhHoverText())
                            }
                        }
                    }
                    Text {
                        objectName: "rewardWallStreakState"
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        textFormat: Text.StyledText
                        color: DravoStyle.textColor
                        text: {
                            if (!root.controller)
                                return ""
                            const needed = root.controller.jokersNeededForCollecting
                            switch (root.controller.dailyRewardStreakState) {
                            case 0: return qsTrId("rewardwall_reward_streak_already_collected") + "<br>"
                            case 1: return qsTrId("rewardwall_reward_streak_expired").arg(qsTrId("currency_view_daily_reward_joker_tooltip"))
                            case 2: return (needed > 0 ? qsTrId("rewardwall_reward_streak_running_was_protected")
                                                       : qsTrId("rewardwall_reward_streak_running")) + "<br>"
                                    + (needed < root.controller.dailyRewardJokerAmount
                                       ? "<font color=\"" + DravoStyle.positiveColor + "\">" + qsTrId("rewardwall_reward_streak_protected") + "</font>"
                                       : "<font color=\"" + DravoStyle.negativeColor + "\">" + qsTrId("rewardwall_reward_streak_not_protected") + "</font>")
                            case 3: return qsTrId("rewardwall_reward_streak_already_frozen")
                            case 4: return qsTrId("rewardwall_reward_streak_never_collected")
                            }
                            return ""
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: root.explain(root.controller.rewardStreakStateHoverText())
                        }
                    }
                }
            }
        }
        RewardWallFrame {
            id: rewardsFrame

            objectName: "rewardWallRewardsFrame"
            title: qsTrId("rewardwall_daily_rewards_header")

            Column {
                id: rewardRow

                readonly property int count: rewards.count
                readonly property int position: root.controller ? root.controller.nextDailyRewardPosition : 0
                readonly property int arrowWidth: 10
                // The frame is as wide as the dialog, whatever it holds.
                readonly property real availableWidth: content.width - rewardsFrame.leftPadding - rewardsFrame.rightPadding
                // A week of rewards with the arrows between them is wider than
                // the frame at the full tile size.
                readonly property int tileSize: count > 0
                    ? Math.max(0, Math.min(root.tileSize, Math.floor((availableWidth - (count - 1) * arrowWidth) / count)))
                    : root.tileSize
                spacing: DravoStyle.marginNarrow

                Row {
                    Repeater {
                        id: rewards

                        model: root.controller ? root.controller.dailyRewards : []
                        delegate: Row {
                            id: tile

                            readonly property bool current: index === rewardRow.position
                            readonly property bool collected: index < rewardRow.position

                            RewardWallArrow {
                                objectName: "rewardWallRewardArrow_" + index
                                visible: index > 0
                                width: rewardRow.arrowWidth
                                height: rewardRow.tileSize
                                // Lit where it leads on from a collected reward.
                                lit: index <= rewardRow.position
                            }
                            Column {
                                spacing: DravoStyle.marginNarrow

                                DravoButton {
                                    objectName: "rewardWallReward_" + index
                                    width: rewardRow.tileSize
                                    height: rewardRow.tileSize
                                    enabled: tile.current && root.controller && !root.controller.isDailyRewardLocked
                                    opacity: tile.current || tile.collected ? 1.0 : 0.5
                                    // What the day's reward holds, told by its picture; the
                                    // explanation below names it.
                                    display: AbstractButton.IconOnly
                                    icon.width: Math.min(40, width - 8)
                                    icon.height: Math.min(40, height - 8)
                                    icon.source: modelData.containsXPBoost ? "/images/dailyreward/reward-xpboost.png"
                                                 : modelData.isPickItemsReward ? "/images/dailyreward/reward-pickitems.png"
                                                 : "/images/dailyreward/reward-fixeditems.png"
                                    onClicked: root.controller.collectRewardButtonClicked()
                                    MouseArea {
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        acceptedButtons: Qt.NoButton
                                        onEntered: root.explain(root.controller.dailyRewardHoverText(index))
                                    }
                                }
                                Item {
                                    id: rewardState

                                    // The price of collecting now: one instant reward access, none at a shrine.
                                    readonly property bool priced: tile.current && root.controller !== null
                                                                   && !root.controller.isDailyRewardLocked

                                    width: rewardRow.tileSize
                                    height: 14

                                    Row {
                                        anchors.centerIn: parent
                                        spacing: 2

                                        Image {
                                            objectName: "rewardWallRewardPriceIcon_" + index
                                            anchors.verticalCenter: parent.verticalCenter
                                            visible: rewardState.priced
                                            source: "/images/icon-instantrewardaccess.png"
                                        }
                                        Text {
                                            objectName: "rewardWallRewardState_" + index
                                            color: rewardState.priced && !root.controller.isUsingRewardShrine
                                                   && root.controller.instantRewardAccessAmount < 1 ? DravoStyle.negativeColor : DravoStyle.textColor
                                            font.pixelSize: DravoStyle.fontSizeCompact
                                            textFormat: Text.PlainText
                                            text: tile.collected ? "\u2713"
                                                : rewardState.priced ? (root.controller.isUsingRewardShrine ? "0" : "1")
                                                : tile.current && root.controller ? root.controller.dailyRewardTimeToUnlock : ""
                                        }
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        hoverEnabled: true
                                        onEntered: root.explain(root.controller.dailyRewardStateHoverText(index))
                                    }
                                }
                            }
                        }
                    }
                }
                // From the last reward back to the first: the week starts again.
                RewardWallLoopArrow {
                    objectName: "rewardWallLoopArrow"
                    visible: rewardRow.count > 1
                    width: rewardRow.count * rewardRow.tileSize + (rewardRow.count - 1) * rewardRow.arrowWidth
                    height: 12
                    inset: rewardRow.tileSize / 2
                    lit: root.controller !== null && root.controller.rewardStreakLength !== 0 && rewardRow.position === 0
                }
            }
        }
        RowLayout {
            visible: !root.showingHistory
            Layout.fillWidth: true

            Text {
                objectName: "rewardWallPremiumText"
                Layout.fillWidth: true
                color: DravoStyle.textColor
                textFormat: Text.PlainText
                text: root.controller && root.controller.isPremium ? qsTrId("rewardwall_premium_rewards_active")
                                                                   : qsTrId("rewardwall_get_better_rewards_with_premium")
                wrapMode: Text.WordWrap
            }
            // Offered only to a player without premium time, as the line beside it says.
            Button {
                objectName: "rewardWallPremiumButton"
                visible: !(root.controller && root.controller.isPremium)
                text: qsTrId("rewardwall_get_premium")
                onClicked: root.controller.getPremiumClicked()
            }
        }
        // Over a lower map the explanation gives up lines first, down to four, so
        // that the rewards above it stay in sight without scrolling.
        Rectangle {
            id: explanationBox

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 105
            Layout.minimumHeight: 4 * explanationMetrics.lineSpacing + 2 * explanationText.anchors.margins
            visible: !root.showingHistory
            color: DravoStyle.listBackgroundColor
            border.color: DravoStyle.frameColor

            FontMetrics {
                id: explanationMetrics

                font: explanationText.font
            }
            Text {
                id: explanationText

                objectName: "rewardWallExplanation"
                anchors.fill: parent
                anchors.margins: 4
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                color: DravoStyle.textColor
                text: root.explanation
            }
        }
        DravoDateTimeMetrics {
            id: historyTimeMetrics
        }
        // What each column of the history holds: the streak's length is no bare number.
        RowLayout {
            objectName: "rewardWallHistoryHeader"
            Layout.fillWidth: true
            visible: root.showingHistory
            spacing: DravoStyle.marginRelated

            Repeater {
                model: [{ caption: "date_column_header", width: historyList.timeColumnWidth },
                        { caption: "rewardwall_history_reward_streak_header", width: historyList.streakColumnWidth },
                        { caption: "rewardwall_history_event_header", width: 0 }]
                Text {
                    objectName: "rewardWallHistoryHeader_" + index
                    Layout.preferredWidth: modelData.width
                    Layout.fillWidth: modelData.width === 0
                    textFormat: Text.PlainText
                    text: qsTrId(modelData.caption)
                    color: DravoStyle.labelTextColor
                    font.bold: true
                }
            }
        }
        ListView {
            id: historyList

            // Wide enough for any date and time with its zone in this font.
            readonly property int timeColumnWidth: Math.max(150, Math.ceil(historyTimeMetrics.advanceWidth))
            readonly property int streakColumnWidth: 50

            objectName: "rewardWallHistory"
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            visible: root.showingHistory
            clip: true
            model: root.controller ? root.controller.history : []
            delegate: RowLayout {
                width: historyList.width
                spacing: DravoStyle.marginRelated

                Text {
                    objectName: "rewardWallHistoryTime_" + index
                    Layout.preferredWidth: historyList.timeColumnWidth
                    textFormat: Text.PlainText
                    text: modelData.timestamp
                    color: modelData.changedBySupport ? DravoStyle.positiveColor : DravoStyle.textColor
                }
                Text {
                    objectName: "rewardWallHistoryStreak_" + index
                    Layout.preferredWidth: historyList.streakColumnWidth
                    textFormat: Text.PlainText
                    text: modelData.newRewardStreakLength
                    color: modelData.changedBySupport ? DravoStyle.positiveColor : DravoStyle.textColor
                    ToolTip.visible: modelData.changedBySupport && streakHover.containsMouse
                    ToolTip.text: qsTrId("rewardwall_history_changed_by_support_tooltip")
                    MouseArea { id: streakHover; anchors.fill: parent; hoverEnabled: true }
                }
                Text {
                    Layout.fillWidth: true
                    text: modelData.description
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: modelData.changedBySupport ? DravoStyle.positiveColor : DravoStyle.textColor
                }
            }
        }
    }

    footer: RowLayout {
        Image {
            source: "/images/dailyreward/icon-jokers.png"
        }
        Text {
            objectName: "rewardWallJokerBalance"
            color: DravoStyle.textColor
            textFormat: Text.PlainText
            text: root.controller ? root.controller.dailyRewardJokerAmount : 0
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: root.explain(root.controller.jokersNeededCurrencyViewhHoverText())
            }
        }
        Image {
            source: "/images/icon-instantrewardaccess.png"
        }
        Text {
            objectName: "rewardWallInstantAccessBalance"
            color: DravoStyle.textColor
            textFormat: Text.PlainText
            text: root.controller ? root.controller.instantRewardAccessAmount : 0
        }
        Button {
            objectName: "rewardWallStoreButton"
            text: "+"
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("rewardwall_get_more_instant_reward_access_tooltip")
            onClicked: root.controller.getMoreInstantRewardAccessClicked()
        }
        Item { Layout.fillWidth: true }
        DravoButton {
            objectName: "rewardWallHistoryButton"
            text: root.showingHistory ? qsTrId("back") : qsTrId("history")
            onClicked: {
                if (!root.showingHistory)
                    root.controller.historyButtonClicked()
                root.showingHistory = !root.showingHistory
            }
        }
        Button {
            objectName: "rewardWallCloseButton"
            text: qsTrId("close")
            onClicked: root.controller.closeButtonClicked()
        }
    }
}
