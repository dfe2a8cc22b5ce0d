import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One output of the console: the rows of a channel, newest at the bottom.
// The model keeps the selection; the view reports presses, drags and clicks.
ListView {
    id: root

    property QtObject channelModel: null
    property QtObject chatController: null

    signal linkClicked(string link)

    function scrollToEnd() {
        root.positionViewAtBeginning()
    }

    // The model lays each row out to find its height: it has to know the
    // font and width the rows are drawn with.
    function tellModelTheRowLayout() {
        if (!root.channelModel)
            return
        root.channelModel.setChatFont(root.rowFont)
        root.channelModel.setChatWidth(root.width - 8)
    }

    function rowAt(y) {
        const clamped = Math.max(5, Math.min(root.height - 5, y))
        return root.indexAt(root.width / 2, clamped + root.contentY)
    }

    readonly property font rowFont: Qt.application.font

    clip: true
    verticalLayoutDirection: ListView.BottomToTop
    model: root.channelModel
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    onWidthChanged: tellModelTheRowLayout()
    onRowFontChanged: tellModelTheRowLayout()
    onChannelModelChanged: tellModelTheRowLayout()
    onAtYEndChanged: if (root.channelModel) root.channelModel.setAutoScrollToEnd(root.atYEnd)

    delegate: TextEdit {
        id: row

        readonly property int selectionStartIndex: model.selectionStartIndex
        readonly property int selectionEndIndex: model.selectionEndIndex

        // Selecting in rich text announces a changed text, before the new
        // selection is in place; its handler must not select once more.
        property bool showingSelection: false

        function showSelection() {
            if (row.showingSelection)
                return
            row.showingSelection = true
            row.select(row.selectionStartIndex, row.selectionEndIndex)
            row.showingSelection = false
        }

        x: 4
        width: root.width - 8
        height: model.sizeHint.height
        font: root.rowFont
        readOnly: true
        selectByMouse: false
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        text: model.chatText
        color: DravoStyle.textColor
        selectionColor: DravoStyle.selectionColor

        onTextChanged: showSelection()
        onSelectionStartIndexChanged: showSelection()
        onSelectionEndIndexChanged: showSelection()
        Component.onCompleted: showSelection()
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        propagateComposedEvents: true

        function positionIn(rowIndex, mouse) {
            const item = root.itemAtIndex(rowIndex)
            if (!item)
                return 0
            const point = mapToItem(item, mouse.x, mouse.y)
            return item.positionAt(point.x, point.y)
        }

        onPressed: {
            if (!root.channelModel || mouse.button !== Qt.LeftButton)
                return
            const rowIndex = root.rowAt(mouse.y)
            if (rowIndex >= 0)
                root.channelModel.startNewSelection(rowIndex, positionIn(rowIndex, mouse))
        }
        onPositionChanged: {
            if (!root.channelModel || !(mouse.buttons & Qt.LeftButton))
                return
            const rowIndex = root.rowAt(mouse.y)
            if (rowIndex >= 0)
                root.channelModel.updateSelection(rowIndex, positionIn(rowIndex, mouse))
        }
        onDoubleClicked: {
            const rowIndex = root.rowAt(mouse.y)
            const item = root.itemAtIndex(rowIndex)
            if (!root.channelModel || !item)
                return
            const position = positionIn(rowIndex, mouse)
            item.cursorPosition = position
            item.selectWord()
            root.channelModel.selectTextPassage(rowIndex, item.selectionStart, item.selectionEnd)
        }
        onClicked: {
            const rowIndex = root.rowAt(mouse.y)
            const item = root.itemAtIndex(rowIndex)
            if (!root.channelModel || rowIndex < 0)
                return
            root.channelModel.onChannelClicked(rowIndex, mouse.button, mouse.modifiers)
            if (item && mouse.button === Qt.LeftButton) {
                const point = mapToItem(item, mouse.x, mouse.y)
                const link = item.linkAt(point.x, point.y)
                if (link.length > 0)
                    root.linkClicked(link)
            }
        }
    }
}
