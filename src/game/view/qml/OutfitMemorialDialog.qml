import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Who owns the golden and the token outfit in each grade, and what each grade costs.
DravoDialog {
    id: root
    objectName: "outfitMemorialDialog"

    property QtObject controller
    property int tab: 0

    function listText(names) {
        var text = ""
        for (var i = 0; i < names.length; ++i)
            text += qsTrId("outfitmemorial_list_entry").arg(names[i]) + "\n"
        return text + "\n"
    }

    // The header, then each grade that has owners, the fullest first.
    function memorialText(grades, header, noOwner) {
        var text = ""
        for (var i = 0; i < grades.length; ++i) {
            if (grades[i].owners.length > 0)
                text += grades[i].heading + "\n" + listText(grades[i].owners)
        }
        return text === "" ? noOwner : header + "\n\n" + text
    }

    function goldenText() {
        var c = controller
        return memorialText([
            { heading: qsTrId("outfitmemorial_goldenoutfit_fulloutfit").arg(c.fullGoldenOutfitCost),
              owners: c.fullGoldenOutfitOwners },
            { heading: qsTrId("outfitmemorial_goldenoutfit_oneaddonoutfit").arg(c.oneAddonGoldenOutfitCost),
              owners: c.oneAddonGoldenOutfitOwners },
            { heading: qsTrId("outfitmemorial_goldenoutfit_baseoutfit").arg(c.baseGoldenOutfitCost),
              owners: c.baseGoldenOutfitOwners }],
            qsTrId("outfitmemorial_goldenoutfit_header"), qsTrId("outfitmemorial_goldenoutfit_noowner"))
    }

    function tokenText() {
        var c = controller
        return memorialText([
            { heading: qsTrId("outfitmemorial_tokenoutfit_fulloutfit").arg(c.fullTokenOutfitSilverToken)
                       .arg(c.fullTokenOutfitGoldToken), owners: c.fullTokenOutfitOwners },
            { heading: qsTrId("outfitmemorial_tokenoutfit_oneaddonoutfit").arg(c.oneAddonTokenOutfitSilverToken)
                       .arg(c.oneAddonTokenOutfitGoldToken), owners: c.oneAddonTokenOutfitOwners },
            { heading: qsTrId("outfitmemorial_tokenoutfit_baseoutfit").arg(c.baseTokenOutfitSilverToken)
                       .arg(c.baseTokenOutfitGoldToken), owners: c.baseTokenOutfitOwners }],
            qsTrId("outfitmemorial_tokenoutfit_header"), qsTrId("outfitmemorial_tokenoutfit_noowner"))
    }

    width: 420
    height: 440
    caption: qsTrId("outfitmemorial_caption")
    onCancelPressedFunction: function() { root.controller.requestClose() }

    ColumnLayout {
        anchors.fill: parent
        spacing: DravoStyle.marginUnrelated

        RowLayout {
            TabButton {
                text: qsTrId("outfitmemorial_tab_goldenoutfit")
                ToolTip.text: text
                ToolTip.visible: hovered
                checked: root.tab === 0
                onClicked: root.tab = 0
            }
            TabButton {
                objectName: "outfitMemorialTokenTab"
                text: qsTrId("outfitmemorial_tab_tokenoutfit")
                ToolTip.text: text
                ToolTip.visible: hovered
                checked: root.tab === 1
                onClicked: root.tab = 1
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            TextArea {
                objectName: "outfitMemorialText"
                readOnly: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.WordWrap
                color: DravoStyle.textColor
                text: !root.controller ? qsTrId("dummy_unknown") : root.tab === 0 ? root.goldenText() : root.tokenText()
            }
        }
        DravoButton {
            objectName: "outfitMemorialClose"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("close")
            onClicked: root.controller.requestClose()
        }
    }
}
