import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.veltrak.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The game window: the start screen with the login form, or the game screen.
// Every decision is the controller's; this file only shows its state.
Item {
    id: root

    property QtObject controller
    readonly property bool inGame: root.controller !== null && root.controller.gameWindowState === "INGAME"
    // The action bars' and sidebars' frames are made with the game screen,
    // the first time a session is taken up: the start screen never shows them.
    property bool gameScreenBuilt: false
    // Where the window's logo ends, which the start screen's dialogs stand
    // below; read from the frame around, which shows the logo.
    readonly property real startScreenTop: parent && parent.logoBottom !== undefined ? parent.logoBottom : 0

    // The chat input keeps the keyboard in the game; on the start screen the
    // login form takes it.
    function bindFocusToChatInput() {
        if (root.inGame)
            consolePane.forceActiveFocus()
        else
            loginForm.takeFocus()
    }

    function releaseFocusFromChatInput() {
        root.forceActiveFocus()
    }

    anchors.fill: parent
    // The player types into the chat as soon as the game screen shows, without clicking it first.
    onInGameChanged: if (root.inGame) consolePane.forceActiveFocus()

    // The room between the action bars above the console: the map and the
    // status bar share it, so that the strip never covers the sidebars.
    Item {
        id: mapArea

        anchors.left: leftActionBars.right
        anchors.right: rightActionBars.left
        anchors.top: root.top
        anchors.bottom: consolePane.top

        // The strip stands at the edge its controller names (1 top, 2 bottom,
        // 3 left, 4 right; 0 shows none); the map takes the rest.
        Loader {
            id: statusBar

            readonly property QtObject statusController: root.controller !== null
                                                         ? root.controller.statusBarController : null
            readonly property int edge: active ? statusController.dialogAnchor : 0
            readonly property bool upright: edge === 3 || edge === 4
            readonly property int thickness: item === null ? 0 : (upright ? item.implicitWidth : item.implicitHeight)

            objectName: "statusBarLoader"
            active: root.inGame && statusController !== null && root.controller.statusBarVisible
                    && statusController.dialogAnchor !== 0
            source: edge === 3 ? "qrc:/qmlcomponents/StatusBarLeft.qml"
                               : edge === 4 ? "qrc:/qmlcomponents/StatusBarRight.qml"
                                            : "qrc:/qmlcomponents/StatusBar.qml"
            x: edge === 4 ? mapArea.width - width : 0
            y: edge === 2 ? mapArea.height - height : 0
            width: upright ? thickness : mapArea.width
            height: upright ? mapArea.height : thickness
            onLoaded: item.statusController = Qt.binding(function() { return statusBar.statusController })
        }

        // Fills what it is given; the controller sizes the panes around it.
        MapWindowPane {
            id: mapWindowPane

            objectName: "mapWindowPane"
            x: statusBar.edge === 3 ? statusBar.thickness : 0
            y: statusBar.edge === 1 ? statusBar.thickness : 0
            width: mapArea.width - (statusBar.upright ? statusBar.thickness : 0)
            height: mapArea.height - (statusBar.edge === 1 || statusBar.edge === 2 ? statusBar.thickness : 0)
            visible: root.inGame
        }
    }

    // The chat console's place below the map; the chat view makes its item in
    // here, and its input line is the focus of the scope.
    FocusScope {
        id: consolePane

        objectName: "consolePane"
        anchors.left: leftActionBars.right
        anchors.right: rightActionBars.left
        anchors.bottom: bottomActionBars.top
        height: root.inGame && root.controller !== null ? Math.min(root.controller.lowerPaneHeight, root.height / 2) : 0
        visible: root.inGame
    }

    // The bar inside (named "cooldownBar") is shown or hidden by the game
    // window controller from the options.
    Loader {
        id: cooldownBar

        objectName: "cooldownBarLoader"
        anchors.left: leftActionBars.right
        anchors.right: rightActionBars.left
        anchors.bottom: root.bottom
        height: item && item.visible && root.inGame ? item.implicitHeight : 0
        source: "qrc:/qmlcomponents/CooldownBar.qml"
        // The start screen has no room for the bar.
        onLoaded: item.shown = Qt.binding(function() { return root.inGame })
    }

    // The action bars frame the map on three edges; an edge without a bar
    // takes no room.
    Loader {
        id: leftActionBars

        anchors.left: leftSidebarPlaceholder.right
        anchors.top: root.top
        anchors.bottom: root.bottom
        width: item !== null && item.visible ? item.implicitWidth : 0
        active: root.gameScreenBuilt
        source: "VerticalActionBarContainer.qml"
        onLoaded: {
            item.objectName = "leftActionBars"
            item.leftActionBars = true
            item.shown = Qt.binding(function() { return root.inGame })
            // A scroll forced while the window is not in the game is not the player's.
            item.firstVisibleButtonIdCanBeSaved = Qt.binding(function() { return root.inGame })
        }
    }

    Loader {
        id: rightActionBars

        anchors.right: rightSidebarPlaceholder.left
        anchors.top: root.top
        anchors.bottom: root.bottom
        width: item !== null && item.visible ? item.implicitWidth : 0
        active: root.gameScreenBuilt
        source: "VerticalActionBarContainer.qml"
        onLoaded: {
            item.objectName = "rightActionBars"
            item.leftActionBars = false
            item.shown = Qt.binding(function() { return root.inGame })
            // A scroll forced while the window is not in the game is not the player's.
            item.firstVisibleButtonIdCanBeSaved = Qt.binding(function() { return root.inGame })
        }
    }

    Loader {
        id: bottomActionBars

        anchors.left: leftActionBars.right
        anchors.right: rightActionBars.left
        anchors.bottom: cooldownBar.top
        height: item !== null && item.visible ? item.implicitHeight : 0
        active: root.gameScreenBuilt
        source: "HorizontalActionBarContainer.qml"
        onLoaded: {
            item.objectName = "bottomActionBars"
            item.shown = Qt.binding(function() { return root.inGame })
        }
    }

    // The sidebars stand left and right of the map; each newly opened one
    // stands next to the map.
    RowLayout {
        id: leftSidebarPlaceholder

        objectName: "leftSidebarPlaceholder"
        anchors.left: root.left
        anchors.top: root.top
        anchors.bottom: root.bottom
        spacing: 0
        visible: root.inGame
    }

    RowLayout {
        id: rightSidebarPlaceholder

        objectName: "rightSidebarPlaceholder"
        anchors.right: root.right
        anchors.top: root.top
        anchors.bottom: root.bottom
        layoutDirection: Qt.RightToLeft
        spacing: 0
        visible: root.inGame
    }

    Loader {
        anchors.left: leftSidebarPlaceholder.right
        anchors.top: root.top
        anchors.margins: 2
        visible: root.inGame
        z: 1
        active: root.gameScreenBuilt
        source: "SidebarManager.qml"
        onLoaded: {
            item.objectName = "leftSidebarManager"
            item.position = "left"
        }
    }

    Loader {
        anchors.right: rightSidebarPlaceholder.left
        anchors.top: root.top
        anchors.margins: 2
        visible: root.inGame
        z: 1
        active: root.gameScreenBuilt
        source: "SidebarManager.qml"
        onLoaded: {
            item.objectName = "rightSidebarManager"
            item.position = "right"
        }
    }

    // A first start offers the choice between a new account and the login;
    // it covers the login form until the player chooses. Its buttons are
    // made once it shows, which is never before the login form's first frame.
    Rectangle {
        id: welcomePanel

        objectName: "welcomePanel"
        anchors.centerIn: root
        width: 360
        height: welcomeContent.implicitHeight + 40
        visible: !root.inGame && root.controller !== null && root.controller.showCreateAccountOption
                 && !root.controller.isAuthenticated
        z: 2
        color: DravoStyle.dialogBackgroundColor
        border.color: DravoStyle.frameColor
        radius: 4

        Loader {
            id: welcomeContent

            anchors.fill: parent
            anchors.margins: 20
            active: welcomePanel.visible
            sourceComponent: ColumnLayout {
                spacing: DravoStyle.marginUnrelated

                Label {
                    Layout.fillWidth: true
                    text: qsTrId("startscreen_welcome_text")
                    wrapMode: Text.WordWrap
                    color: DravoStyle.textColor
                }
                Button {
                    objectName: "welcomeCreateAccountButton"
                    Layout.fillWidth: true
                    text: qsTrId("startscreen_create_account")
                    highlighted: true
                    onClicked: root.controller.goToCreateNewAccount()
                }
                Button {
                    objectName: "welcomeLoginButton"
                    Layout.fillWidth: true
                    text: qsTrId("startscreen_welcome_login")
                    onClicked: root.controller.goToLogin()
                }
            }
        }
    }

    Rectangle {
        id: loginForm

        readonly property bool complete: emailField.text.length > 0 && passwordField.text.length > 0

        function takeFocus() {
            if (emailField.text.length > 0)
                passwordField.forceActiveFocus()
            else
                emailField.forceActiveFocus()
        }

        // Return in the password field submits as the button does, and only
        // when the button could be pressed. The password leaves the field with
        // the request: the login process keeps the one copy it needs.
        function submit() {
            if (!complete)
                return
            root.controller.loginPressed(emailField.text, passwordField.text)
            passwordField.clear()
        }

        objectName: "loginForm"
        anchors.centerIn: root
        width: 360
        height: formLayout.implicitHeight + 40
        visible: !root.inGame && root.controller !== null && !root.controller.isAuthenticated
        color: DravoStyle.startScreenPanelColor
        border.color: DravoStyle.frameColor
        radius: 4

        Component.onCompleted: takeFocus()

        ColumnLayout {
            id: formLayout

            anchors.fill: parent
            anchors.margins: 20
            spacing: DravoStyle.marginUnrelated

            Label {
                text: qsTrId("startscreen_login_email")
                color: DravoStyle.textColor
            }
            TextField {
                id: emailField

                objectName: "loginEmailField"
                Layout.fillWidth: true
                text: root.controller ? root.controller.initialLoginEmail : ""
                echoMode: root.controller && !root.controller.showEmailAsPlainText ? TextInput.Password
                                                                                    : TextInput.Normal
                selectByMouse: true
                KeyNavigation.tab: passwordField
                onAccepted: passwordField.forceActiveFocus()
            }
            Label {
                text: qsTrId("startscreen_login_password")
                color: DravoStyle.textColor
            }
            TextField {
                id: passwordField

                objectName: "loginPasswordField"
                Layout.fillWidth: true
                echoMode: TextInput.Password
                selectByMouse: true
                KeyNavigation.tab: rememberEmailBox
                onAccepted: loginForm.submit()
            }
            CheckBox {
                id: rememberEmailBox

                text: qsTrId("startscreen_login_remember_email")
                palette.windowText: DravoStyle.textColor
                checked: root.controller ? root.controller.rememberEmail : false
                onToggled: root.controller.rememberEmail = checked
            }
            Button {
                objectName: "loginButton"
                Layout.fillWidth: true
                text: qsTrId("startscreen_login_button")
                enabled: loginForm.complete
                onClicked: loginForm.submit()
            }
            Label {
                Layout.fillWidth: true
                text: "<a href=\"#\">" + qsTrId("startscreen_login_forgot") + "</a>"
                color: DravoStyle.textColor
                onLinkActivated: root.controller.forgotEMailAddressOrPasswordPressed()
            }
        }
    }

    // The hint and what the start screen tells of the game stand in the
    // corners above the buttons, beside the login form and never over it.
    // They are made once the client hands the start screen over, after the
    // login form's first frame: the form does not wait for them.
    Item {
        id: startScreenCorners

        readonly property QtObject startScreen: root.controller !== null ? root.controller.startScreenController : null
        readonly property real panelWidth: Math.max(0, Math.min(320, (root.width - loginForm.width) / 2 - 2 * DravoStyle.marginUnrelated))

        visible: !root.inGame && startScreen !== null
    }

    Loader {
        objectName: "startScreenPanels"
        anchors.left: root.left
        anchors.right: root.right
        anchors.top: root.top
        anchors.bottom: startScreenButtons.top
        active: startScreenCorners.startScreen !== null
        sourceComponent: Item {
            StartScreenHintArea {
                objectName: "startScreenHintArea"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 12
                width: startScreenCorners.panelWidth
                visible: startScreenCorners.visible && richText !== ""
                title: startScreenCorners.startScreen ? startScreenCorners.startScreen.hintAreaTitle : ""
                richText: startScreenCorners.startScreen ? startScreenCorners.startScreen.hintAreaRichText : ""
                onLinkClicked: root.controller.linkClicked(link)
                onLinkHoverChanged: root.controller.linkHoverChanged(isOverLink)
            }

            StartScreenInformation {
                objectName: "startScreenInformation"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 12
                width: startScreenCorners.panelWidth
                visible: startScreenCorners.visible
                startScreen: startScreenCorners.startScreen
            }
        }
    }

    RowLayout {
        id: startScreenButtons

        objectName: "startScreenButtons"
        anchors.left: root.left
        anchors.right: root.right
        anchors.bottom: root.bottom
        anchors.margins: 12
        visible: !root.inGame

        Button {
            objectName: "createAccountButton"
            text: qsTrId("startscreen_create_account")
            visible: root.controller !== null && root.controller.createAccountEnabled
            onClicked: root.controller.handleCreateNewAccount()
        }
        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: "startScreenCalendarButton"
            text: qsTrId("calendar_caption")
            onClicked: root.controller.requestOpenCalendar()
        }
        Button {
            text: qsTrId("startscreen_options")
            onClicked: root.controller.optionsPressed()
        }
        Button {
            text: qsTrId("startscreen_manage_clients")
            onClicked: root.controller.manageClientsPressed()
        }
        Button {
            objectName: "exitButton"
            text: qsTrId("startscreen_exit")
            onClicked: root.controller.quitPressed()
        }
    }

    // The tutorial's overlay is made in here: over the panels, below the dialogs.
    Item {
        objectName: "tutorialOverlay"
        anchors.fill: root
        z: 5
    }

    // Dims the screen behind an open dialog and keeps the mouse away from what
    // lies under it, so that only the dialog can be used; not behind a dialog
    // that stands beside the game, whose shield lets the mouse through.
    Rectangle {
        anchors.fill: root
        z: 10
        visible: {
            const shields = dialogPlaceholder.visibleChildren
            for (let i = 0; i < shields.length; ++i) {
                if (!shields[i].passesInputThrough)
                    return true
            }
            return false
        }
        color: DravoStyle.dialogShieldColor

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
    }

    // The start screen's dialogs stand between the window's logo and the
    // row of buttons at its foot: over the logo they would hide the half of
    // it at a common window height.
    Item {
        id: startScreenDialogArea

        objectName: "startScreenDialogArea"
        anchors.left: root.left
        anchors.right: root.right
        anchors.top: root.top
        anchors.topMargin: root.startScreenTop
        anchors.bottom: startScreenButtons.top
        anchors.bottomMargin: DravoStyle.marginUnrelated
    }

    // Every dialog of the client is made below this item. In the game they
    // open over the map, where they leave the chat and the action bars free.
    Item {
        id: dialogPlaceholder

        readonly property Item dialogCentre: root.inGame ? mapWindowPane : startScreenDialogArea

        objectName: "dialogPlaceholder"
        anchors.fill: root
        z: 10
    }

    // The object that follows the cursor while it is dragged, one field in
    // size, above everything; the drag-and-drop controller fills, moves,
    // shows and hides it.
    SingleObjecAppearanceInstanceRenderer {
        objectName: "dragApperanceInstanceIcon"
        width: 32
        height: 32
        z: 20
        visible: false
        animated: true
    }
}
