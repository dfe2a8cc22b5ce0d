import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Who may inspect the character, chasing and quick looting.
DravoOptionsPage {
    id: root

    optionsSet: controller ? controller.gameplayOptions : null

    ColumnLayout {
        anchors.fill: parent
        anchors.bottomMargin: root.resetRoom
        spacing: DravoStyle.marginRelated

        OptionsGameplayLines {
            Layout.fillWidth: true
            optionsSet: root.optionsSet
        }
        Item { Layout.fillHeight: true }
    }
}
