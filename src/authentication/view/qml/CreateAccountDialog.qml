import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A new account with its first character: the form, the choice of the game
// world and the challenge pages. The service judges each field through the
// controller a moment after the player stops typing.
DravoDialog {
    id: root

    property var controller: null
    property int accountCreationStage: 0
    property bool showPasswordAsPlainText: false
    property var mostRecentlySelectedWorld: null
    property bool recaptchaV2ViewAvailable: false
    property bool recaptchaV3ViewAvailable: false
    property bool startButtonProcessing: false
    readonly property bool capsLock: root.controller !== null && root.controller.capsLock
    readonly property bool startPlayingProcessing: root.startButtonProcessing
                                                   || (root.controller !== null && root.controller.asyncStartPlayingInProgress)
    readonly property bool showRecaptchaV2: root.controller !== null && root.controller.showRecaptchaV2
    readonly property bool isWorldSelected: root.controller !== null && root.controller.selectedWorld !== ""
    readonly property bool showPasswordRules: root.controller !== null && root.controller.passwordCriteria.length > 0
                                              && root.accountCreationStage === 0 && passwordField.activeFocus
                                              && passwordField.text !== ""
    readonly property string currentDisplay: root.showRecaptchaV2 ? "RecaptchaV2"
                                                                  : root.accountCreationStage === 0 ? "FillForm" : "SelectWorld"
    readonly property int textAsyncValidationDelay: 500
    readonly property int eMailAddressLength: 49
    readonly property int passwordLength: 29
    readonly property int maxCharacterNameLength: 29

    function cancel() {
        if (root.currentDisplay === "SelectWorld")
            root.backFromWorldSelect()
        else
            root.controller.cancel()
    }

    function backFromWorldSelect() {
        if (root.mostRecentlySelectedWorld !== null)
            root.controller.updateSelectedWorld(root.mostRecentlySelectedWorld)
        root.accountCreationStage = 0
    }

    function openWorldSelection() {
        if (root.startPlayingProcessing)
            return
        root.mostRecentlySelectedWorld = root.controller.selectedWorld
        root.accountCreationStage = 1
        root.updateWorldTableViewSelection()
    }

    function updateWorldTableViewSelection() {
        worldTable.currentIndex = -1
        for (var row = 0; row < worldTable.count; ++row) {
            if (root.controller.worldsModel.worldName(root.controller.worldsModel.index(row, 0))
                    === root.controller.selectedWorld) {
                worldTable.currentIndex = row
                return
            }
        }
    }

    function startPlaying() {
        if (!startButton.enabled)
            return
        root.startButtonProcessing = true
        if (root.controller.asyncOperationInProgress) {
            root.startButtonProcessing = false
            return
        }
        if (root.controller.recaptchaDisabled) {
            root.controller.startPlaying("", "")
            root.startButtonProcessing = false
            return
        }
        var page = recaptchaV3Loader.item
        page.runJavaScript("(function(){ return window.v3Token })()", function(token) {
            root.controller.startPlaying("", token ? String(token) : "")
            root.startButtonProcessing = false
        })
        page.runJavaScript("execCreateAccount()")
    }

    function checkIcon(valid) {
        return valid ? "qrc:/images/icon-yes.png" : "qrc:/images/icon-no.png"
    }

    caption: qsTrId("create_account_dialog_caption")
    width: 510
    height: captionBarHeight + contentMargin + pages.implicitHeight + contentMargin
    initialFocusItem: emailField
    onCancelPressedFunction: function() { root.cancel() }
    onReturnPressedFunction: function() {
        if (root.currentDisplay === "FillForm")
            root.startPlaying()
        else if (root.currentDisplay === "SelectWorld")
            root.accountCreationStage = 0
    }

    Timer {
        id: emailTimer
        interval: root.textAsyncValidationDelay
        onTriggered: root.controller.updateAccountEmail(emailField.text)
    }
    Timer {
        id: passwordTimer
        interval: root.textAsyncValidationDelay
        onTriggered: root.controller.updateAccountPasswords(passwordField.text, passwordRepeatField.text)
    }
    Timer {
        id: characterNameTimer
        interval: root.textAsyncValidationDelay
        onTriggered: root.controller.updateCharacterName(characterNameField.text)
    }
    Timer {
        id: selectionRefreshTimer
        interval: 0
        onTriggered: root.updateWorldTableViewSelection()
    }

    component CheckIcon: Image {
        property bool valid: false
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        source: root.checkIcon(valid)
    }

    component FieldTooltip: Rectangle {
        id: tooltip
        property string text
        property real textWidth: 240
        z: 20
        width: tooltipText.implicitWidth + 12
        height: tooltipText.implicitHeight + 8
        color: DravoStyle.noteBackgroundColor
        border.color: DravoStyle.noteFrameColor
        Label {
            id: tooltipText
            x: 6
            y: 4
            text: tooltip.text
            width: Math.min(implicitWidth, tooltip.textWidth)
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: DravoStyle.textColor
        }
    }

    ColumnLayout {
        id: pages

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: DravoStyle.marginUnrelated

        // The three banners say which part of the form is complete.
        RowLayout {
            objectName: "createAccountBanner"
            visible: root.currentDisplay !== "RecaptchaV2"
            spacing: 0
            Image { source: "qrc:/images/bannerleft.png" }
            Image {
                source: root.controller !== null && root.controller.accountDataValid
                        ? "qrc:/images/banneraccountdatavalid.png" : "qrc:/images/banneraccountdatainvalid.png"
            }
            Image {
                source: root.controller !== null && root.controller.allDataValid
                        ? "qrc:/images/banneralldatavalid.png" : "qrc:/images/banneralldatainvalid.png"
            }
            Image {
                source: root.controller !== null && root.controller.characterDataValid
                        ? "qrc:/images/bannercharacterdatavalid.png" : "qrc:/images/bannercharacterdatainvalid.png"
            }
            Image { source: "qrc:/images/bannerright.png" }
        }

        // Form page.
        ColumnLayout {
            objectName: "createAccountForm"
            visible: root.currentDisplay === "FillForm"
            Layout.fillWidth: true
            spacing: DravoStyle.marginUnrelated

            GroupBox {
                Layout.fillWidth: true
                title: qsTrId("create_account_caption")

                GridLayout {
                    anchors.fill: parent
                    columns: 4

                    Label { text: qsTrId("email_address"); color: DravoStyle.textColor }
                    TextField {
                        id: emailField
                        objectName: "createAccountEmailField"
                        Layout.fillWidth: true
                        // Filled once: a binding would put back the last address judged
                        // whenever the form changes while the player types.
                        Component.onCompleted: text = root.controller !== null ? root.controller.accountEmail : ""
                        maximumLength: root.eMailAddressLength
                        validator: RegularExpressionValidator { regularExpression: /\S*/ }
                        readOnly: root.startPlayingProcessing
                        KeyNavigation.tab: passwordField
                        onTextEdited: emailTimer.restart()

                        FieldTooltip {
                            y: parent.height + 2
                            visible: emailField.activeFocus && emailField.text !== ""
                                     && root.controller !== null && !root.controller.eMailDataValid
                            text: qsTrId("email_address_gui_help_text")
                        }
                    }
                    CheckIcon { valid: root.controller !== null && root.controller.eMailDataValid }
                    Item { Layout.preferredWidth: 60 }

                    Label { text: qsTrId("password"); color: DravoStyle.textColor }
                    TextField {
                        id: passwordField
                        objectName: "createAccountPasswordField"
                        Layout.fillWidth: true
                        echoMode: root.showPasswordAsPlainText ? TextInput.Normal : TextInput.Password
                        maximumLength: root.passwordLength
                        readOnly: root.startPlayingProcessing
                        rightPadding: eyeButton.width + 4
                        KeyNavigation.tab: passwordRepeatField
                        onTextEdited: passwordTimer.restart()

                        ToolButton {
                            id: eyeButton
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            icon.source: "/images/icon-viewers.png"
                            focusPolicy: Qt.NoFocus
                            ToolTip.visible: hovered
                            ToolTip.text: root.showPasswordAsPlainText
                                          ? qsTrId("create_account_dialog_password_hide_tooltip")
                                          : qsTrId("create_account_dialog_password_show_tooltip")
                            onClicked: root.showPasswordAsPlainText = !root.showPasswordAsPlainText
                        }
                        FieldTooltip {
                            y: parent.height + 2
                            visible: passwordField.activeFocus && root.capsLock
                            text: qsTrId("caps_lock_warning")
                        }
                    }
                    CheckIcon { valid: root.controller !== null && root.controller.passwordValid }
                    Label {
                        objectName: "createAccountPasswordStrength"
                        Layout.preferredWidth: 60
                        text: root.controller !== null ? root.controller.passwordStrength : ""
                        textFormat: Text.PlainText
                        color: root.controller !== null ? root.controller.passwordStrengthColor : "black"
                    }

                    Label { text: qsTrId("repeat_password"); color: DravoStyle.textColor }
                    TextField {
                        id: passwordRepeatField
                        objectName: "createAccountPasswordRepeatField"
                        Layout.fillWidth: true
                        echoMode: root.showPasswordAsPlainText ? TextInput.Normal : TextInput.Password
                        maximumLength: root.passwordLength
                        readOnly: root.startPlayingProcessing
                        KeyNavigation.tab: termsCheckBox
                        onTextEdited: passwordTimer.restart()

                        FieldTooltip {
                            readonly property bool differs: passwordRepeatField.text !== ""
                                                            && passwordRepeatField.text !== passwordField.text
                            y: parent.height + 2
                            visible: passwordRepeatField.activeFocus && (root.capsLock || differs)
                            text: [root.capsLock ? qsTrId("caps_lock_warning") : "",
                                   differs ? qsTrId("create_account_dialog_passwords_differ_warning") : ""]
                                  .filter(function(part) { return part !== "" }).join("\n\n")
                        }
                    }
                    CheckIcon {
                        valid: root.controller !== null && root.controller.passwordValid
                               && passwordField.text === passwordRepeatField.text
                    }
                    Item { Layout.preferredWidth: 60 }

                    Item { Layout.preferredWidth: 1 }
                    RowLayout {
                        Layout.fillWidth: true
                        CheckBox {
                            id: termsCheckBox
                            objectName: "createAccountTermsCheckBox"
                            checked: root.controller !== null && root.controller.termsAndServicesAccepted
                            enabled: !root.startPlayingProcessing
                            KeyNavigation.tab: characterNameField
                            onCheckedChanged: {
                                if (root.controller !== null && checked !== root.controller.termsAndServicesAccepted)
                                    root.controller.setTermsAndServicesAccepted(checked)
                            }
                        }
                        Label {
                            Layout.preferredWidth: 260
                            text: DravoStyle.withLinkStyle(qsTrId("create_account_dialog_terms_and_services_which_is_long_text"))
                            textFormat: Text.RichText
                            wrapMode: Text.WordWrap
                            color: DravoStyle.textColor
                            onLinkActivated: Qt.openUrlExternally(link)
                        }
                    }
                    CheckIcon { valid: root.controller !== null && root.controller.termsAndServicesAccepted }
                    Item { Layout.preferredWidth: 60 }
                }

            }

            GroupBox {
                Layout.fillWidth: true
                title: qsTrId("create_account_dialog_create_character_caption")

                GridLayout {
                    anchors.fill: parent
                    columns: 3

                    Label { text: qsTrId("create_account_dialog_character_name_label"); color: DravoStyle.textColor }
                    RowLayout {
                        Layout.fillWidth: true
                        TextField {
                            id: characterNameField
                            objectName: "createAccountCharacterNameField"
                            Layout.fillWidth: true
                            text: root.controller !== null ? root.controller.characterName : ""
                            maximumLength: root.maxCharacterNameLength
                            readOnly: root.startPlayingProcessing
                            KeyNavigation.tab: emailField
                            // Names the controller puts in, such as generated ones, need no check.
                            onTextChanged: {
                                if (root.controller !== null && text !== root.controller.characterName)
                                    characterNameTimer.restart()
                            }

                            FieldTooltip {
                                y: parent.height + 2
                                textWidth: 200
                                visible: characterNameField.activeFocus && root.controller !== null
                                         && root.controller.characterNameError !== ""
                                text: root.controller !== null && root.controller.characterNameError !== ""
                                      ? qsTrId(root.controller.characterNameError) : ""
                            }
                        }
                        Button {
                            objectName: "createAccountSuggestNameButton"
                            text: qsTrId("create_account_dialog_suggest_create_account_dialog_character_name_label")
                            onClicked: {
                                if (!root.controller.asyncOperationInProgress && !root.startPlayingProcessing)
                                    root.controller.suggestCharacterName()
                            }
                        }
                    }
                    CheckIcon { valid: root.controller !== null && root.controller.characterNameValid }

                    Label { text: qsTrId("create_account_dialog_character_sex_label"); color: DravoStyle.textColor }
                    RowLayout {
                        RadioButton {
                            objectName: "createAccountMaleButton"
                            text: qsTrId("male")
                            checked: root.controller !== null && root.controller.characterSexMale
                            enabled: !root.startPlayingProcessing
                            onToggled: root.controller.characterSexMale = checked
                        }
                        RadioButton {
                            objectName: "createAccountFemaleButton"
                            text: qsTr("female")
                            checked: root.controller !== null && !root.controller.characterSexMale
                            enabled: !root.startPlayingProcessing
                            onToggled: root.controller.characterSexMale = !checked
                        }
                    }
                    CheckIcon { valid: true }

                    Label { text: qsTrId("create_account_dialog_character_world_label"); color: DravoStyle.textColor }
                    RowLayout {
                        Label {
                            objectName: "createAccountSelectedWorld"
                            Layout.fillWidth: true
                            text: root.controller !== null
                                  ? root.controller.selectedWorld + " (" + root.controller.selectedWorldRegion + ")" : ""
                            textFormat: Text.PlainText
                            color: DravoStyle.textColor
                        }
                        Button {
                            objectName: "createAccountChangeWorldButton"
                            text: qsTrId("create_account_dialog_change_world_label")
                            onClicked: root.openWorldSelection()
                        }
                    }
                    CheckIcon { valid: root.isWorldSelected }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "createAccountAlreadyRegisteredButton"
                    text: qsTrId("create_account_dialog_already_registered")
                    onClicked: root.cancel()
                }
                Item { Layout.fillWidth: true }
                Button {
                    id: startButton
                    objectName: "createAccountStartButton"
                    text: qsTrId("create_account_dialog_start_playing")
                    highlighted: true
                    palette.button: DravoStyle.startPlayingButtonColor
                    enabled: root.controller !== null && root.controller.allDataValid
                             && (root.controller.recaptchaDisabled || root.recaptchaV3ViewAvailable)
                    onClicked: root.startPlaying()
                }
            }

            Rectangle {
                Layout.fillWidth: true
                height: 1
                color: DravoStyle.frameColor
            }
            Label {
                Layout.fillWidth: true
                text: DravoStyle.withLinkStyle(qsTrId("create_account_dialog_google_recaptcha_text"))
                textFormat: Text.RichText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: DravoStyle.fontSizeCompact
                color: DravoStyle.textColor
                onLinkActivated: Qt.openUrlExternally(link)
            }
        }

        // World page.
        ColumnLayout {
            objectName: "createAccountWorldPage"
            visible: root.currentDisplay === "SelectWorld"
            Layout.fillWidth: true
            spacing: DravoStyle.marginUnrelated

            Label {
                text: qsTrId("create_account_dialog_select_a_game_world")
                font.bold: true
                color: DravoStyle.textColor
            }
            RowLayout {
                Label { text: qsTrId("create_account_dialog_world_region_label"); color: DravoStyle.textColor }
                DravoComboBox {
                    id: regionBox
                    objectName: "createAccountRegionBox"
                    model: root.controller !== null ? root.controller.worldRegions : []
                    currentIndex: root.controller !== null ? root.controller.selectedWorldRegionFilterIndex : -1
                    onActivated: {
                        root.controller.updateWorldRegionFilter(index)
                        selectionRefreshTimer.restart()
                        pvpTypeBox.currentIndex = 0
                        root.controller.updateWorldPvPTypeFilter(0)
                    }
                }
                Label { text: qsTrId("create_account_dialog_pvp_type_label"); color: DravoStyle.textColor }
                DravoComboBox {
                    id: pvpTypeBox
                    objectName: "createAccountPvPTypeBox"
                    model: root.controller !== null && regionBox.currentText !== ""
                           ? root.controller.worldPvPTypesForRegion[regionBox.currentText] : []
                    currentIndex: root.controller !== null && root.controller.selectedWorldPvPTypeFilterIndex < count
                                  ? root.controller.selectedWorldPvPTypeFilterIndex : -1
                    onActivated: {
                        root.controller.updateWorldPvPTypeFilter(index)
                        selectionRefreshTimer.restart()
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: DravoStyle.marginUnrelated

                ListView {
                    id: worldTable
                    objectName: "createAccountWorldTable"
                    Layout.preferredWidth: 140
                    Layout.preferredHeight: 220
                    clip: true
                    model: root.controller !== null ? root.controller.worldsModel : null
                    currentIndex: -1
                    onCountChanged: selectionRefreshTimer.restart()
                    delegate: Rectangle {
                        objectName: "createAccountWorldRow_" + WorldName
                        width: ListView.view.width
                        height: 20
                        color: ListView.isCurrentItem ? DravoStyle.currentRowColor : "transparent"
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 4
                            text: WorldName
                            textFormat: Text.PlainText
                            color: DravoStyle.textColor
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                worldTable.currentIndex = index
                                root.controller.updateSelectedWorld(WorldName)
                            }
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        z: -1
                        color: "transparent"
                        border.color: DravoStyle.frameColor
                    }
                }
                Connections {
                    target: root
                    function onIsWorldSelectedChanged() {
                        if (!root.isWorldSelected)
                            worldTable.currentIndex = -1
                    }
                }

                GroupBox {
                    id: worldBox

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    title: root.controller !== null ? root.controller.selectedWorld : ""
                    // The world's name comes from the login service and is no markup.
                    label: Label {
                        x: worldBox.leftPadding
                        width: worldBox.availableWidth
                        text: worldBox.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }

                    Label {
                        visible: !root.isWorldSelected
                        anchors.fill: parent
                        text: qsTrId("create_account_dialog_select_a_world_text")
                        wrapMode: Text.WordWrap
                        color: DravoStyle.textColor
                    }
                    GridLayout {
                        objectName: "createAccountWorldDetails"
                        visible: root.isWorldSelected
                        anchors.fill: parent
                        columns: 3

                        Label { text: qsTrId("create_account_dialog_players_online_label"); color: DravoStyle.textColor }
                        Label {
                            textFormat: Text.PlainText
                            text: root.controller !== null ? root.controller.selectedWorldPlayersOnline : ""
                            color: DravoStyle.textColor
                        }
                        Item { width: 1 }
                        Label { text: qsTrId("create_account_dialog_pvp_type_label"); color: DravoStyle.textColor }
                        Label {
                            text: root.controller !== null ? root.controller.selectedWorldPvPType : ""
                            textFormat: Text.PlainText
                            color: DravoStyle.textColor
                        }
                        Label {
                            text: "?"
                            color: DravoStyle.textColor
                            ToolTip.visible: pvpHelpArea.containsMouse
                            ToolTip.text: root.controller !== null ? root.controller.selectedWorldPvPTypeHelp : ""
                            MouseArea { id: pvpHelpArea; anchors.fill: parent; hoverEnabled: true }
                        }
                        Label { text: qsTrId("create_account_dialog_world_region_label"); color: DravoStyle.textColor }
                        Label {
                            text: root.controller !== null ? root.controller.selectedWorldRegion : ""
                            textFormat: Text.PlainText
                            color: DravoStyle.textColor
                        }
                        Item { width: 1 }
                        Label { text: qsTrId("create_account_dialog_creation_date_label"); color: DravoStyle.textColor }
                        Label {
                            textFormat: Text.PlainText
                            text: root.controller !== null ? root.controller.selectedWorldCreationDate : ""
                            color: DravoStyle.textColor
                        }
                        Item { width: 1 }
                        Label { text: qsTrId("create_account_dialog_premium_only_label"); color: DravoStyle.textColor }
                        Label {
                            textFormat: Text.PlainText
                            text: root.controller !== null ? String(root.controller.selectedWorldPremiumOnly) : ""
                            color: DravoStyle.textColor
                        }
                        Label {
                            visible: root.controller !== null && root.controller.selectedWorldPremiumOnly
                            text: "?"
                            color: DravoStyle.textColor
                            ToolTip.visible: premiumHelpArea.containsMouse
                            ToolTip.text: qsTrId("create_account_dialog_premium_only_help")
                            MouseArea { id: premiumHelpArea; anchors.fill: parent; hoverEnabled: true }
                        }
                        Label { text: qsTrId("create_account_dialog_transfer_type_label"); color: DravoStyle.textColor }
                        Label {
                            text: root.controller !== null ? root.controller.selectedWorldTransferType : ""
                            textFormat: Text.PlainText
                            color: DravoStyle.textColor
                        }
                        Label {
                            text: "?"
                            color: DravoStyle.textColor
                            ToolTip.visible: transferHelpArea.containsMouse
                            ToolTip.text: qsTrId("create_account_dialog_transfer_types_help")
                            MouseArea { id: transferHelpArea; anchors.fill: parent; hoverEnabled: true }
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "createAccountWorldBackButton"
                    text: qsTrId("back")
                    onClicked: root.backFromWorldSelect()
                }
                Button {
                    objectName: "createAccountWorldResetButton"
                    text: qsTrId("create_account_dialog_reset_button_label")
                    onClicked: {
                        root.controller.resetWorldSelection()
                        root.updateWorldTableViewSelection()
                    }
                }
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "createAccountWorldOkButton"
                    text: qsTrId("ok")
                    highlighted: true
                    onClicked: root.accountCreationStage = 0
                }
            }
        }

        // The interactive challenge, when the service asks for it.
        Loader {
            id: recaptchaV2Loader
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 420
            Layout.preferredHeight: 590
            visible: root.currentDisplay === "RecaptchaV2"
            active: root.controller !== null && !root.controller.recaptchaDisabled && visible
            source: "qrc:/qml/CreateAccountChallengePage.qml"
            onLoaded: {
                item.pageUrl = root.controller.recaptchaV2ContentUrl
                item.loaded.connect(function() { root.recaptchaV2ViewAvailable = true })
                item.solved.connect(function(token) { root.controller.startPlaying(token, "") })
            }
        }
    }

    // Beside the dialog, while the password field has the focus.
    Rectangle {
        id: passwordRules
        objectName: "createAccountPasswordRules"
        parent: root
        x: root.width - 50
        y: 100
        z: 20
        visible: root.showPasswordRules
        width: rulesColumn.implicitWidth + 12
        height: rulesColumn.implicitHeight + 12
        color: DravoStyle.noteBackgroundColor
        border.color: DravoStyle.noteFrameColor
        border.width: 1

        ColumnLayout {
            id: rulesColumn
            x: 6
            y: 6
            Label {
                Layout.preferredWidth: 252
                text: qsTrId("create_account_dialog_password_rules")
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                color: DravoStyle.textColor
            }
            Repeater {
                model: root.controller !== null ? root.controller.passwordCriteria : []
                delegate: RowLayout {
                    CheckIcon { valid: modelData.criterionMet }
                    Label {
                        text: qsTrId("create_account_dialog_password_criterion_"
                                     + modelData.criterionKey.toLowerCase())
                        textFormat: Text.RichText
                        color: DravoStyle.textColor
                    }
                }
            }
        }
    }

    // The invisible challenge, loaded while the form is open.
    Loader {
        id: recaptchaV3Loader
        width: 0
        height: 0
        active: root.controller !== null && !root.controller.recaptchaDisabled
        source: "qrc:/qml/CreateAccountChallengePage.qml"
        onLoaded: {
            item.pageUrl = root.controller.recaptchaV3ContentUrl
            item.loaded.connect(function() { root.recaptchaV3ViewAvailable = true })
            item.failed.connect(function(status) { console.log("RecaptchaV3View loading failed. Status:", status) })
        }
    }
}
