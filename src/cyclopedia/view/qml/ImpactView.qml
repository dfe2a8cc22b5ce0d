import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// Damage ("dps") or healing ("hps") of the impact analyser.
ColumnLayout {
    id: view

    property QtObject controller: null
    property string abbreviation: "dps"
    property string caption: ""
    readonly property bool damage: abbreviation === "dps"
    readonly property bool gaugeVisible: controller ? (damage ? controller.isDpsGaugeVisible
                                                              : controller.isHpsGaugeVisible) : false
    readonly property bool graphVisible: controller ? (damage ? controller.isDpsGraphVisible
                                                              : controller.isHpsGraphVisible) : false
    readonly property string abbreviationLabel: qsTrId("impact_" + abbreviation + "_abbreviation_label")

    function first(text) {
        return text ? text.split("\u009c")[0] : qsTrId("dummy_unknown")
    }

    component ValueRow: RowLayout {
        property string label
        property string value
        Layout.fillWidth: true
        Text { textFormat: Text.PlainText; text: parent.label + ":"; color: DravoStyle.secondaryTextColor; font.pixelSize: DravoStyle.fontSizeCompact }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            color: DravoStyle.textColor
            font.pixelSize: DravoStyle.fontSizeCompact
            textFormat: Text.PlainText
            text: view.first(parent.value)
        }
    }

    spacing: DravoStyle.marginNarrow

    Text { textFormat: Text.PlainText; text: view.caption; color: DravoStyle.captionTextColor; font.pixelSize: DravoStyle.fontSizeNormal; font.bold: true }
    ValueRow {
        objectName: view.abbreviation + "Total"
        label: qsTrId("impact_total_label")
        value: view.controller ? (view.damage ? view.controller.damageSumString : view.controller.healingSumString) : ""
    }
    ValueRow {
        objectName: view.abbreviation + "PerSecond"
        visible: !view.gaugeVisible
        label: view.abbreviationLabel
        value: view.controller ? (view.damage ? view.controller.dpsString : view.controller.hpsString) : ""
    }
    ValueRow {
        label: qsTrId("impact_max_label")
        value: view.controller ? (view.damage ? view.controller.maxDpsString : view.controller.maxHpsString) : ""
    }
    ValueRow {
        label: qsTrId("impact_all_time_max")
        value: view.controller ? (view.damage ? view.controller.damageAllTimeMaxString
                                              : view.controller.healingAllTimeMaxString) : ""
    }
    ValueRow {
        visible: view.gaugeVisible
        label: qsTrId("impact_target_label")
        value: view.controller ? (view.damage ? view.controller.dpsTargetValueString
                                              : view.controller.hpsTargetValueString) : ""
    }
    AnalyticsGauge {
        Layout.fillWidth: true
        visible: view.gaugeVisible
        value: view.controller ? (view.damage ? view.controller.damagePerSecond : view.controller.healingPerSecond) : 0
        valueText: view.controller ? (view.damage ? view.controller.dpsString : view.controller.hpsString) : ""
        target: view.controller ? (view.damage ? view.controller.dpsTargetValue : view.controller.hpsTargetValue) : 0
        targetText: view.controller ? (view.damage ? view.controller.dpsTargetValueString
                                                   : view.controller.hpsTargetValueString) : ""
        onRightClicked: view.damage ? view.controller.onShowDpsGaugeContextMenu()
                                    : view.controller.onShowHpsGaugeContextMenu()
    }
    AnalyticsGraph {
        Layout.fillWidth: true
        visible: view.graphVisible
        xLabel: qsTrId("minutes")
        yLabel: view.abbreviationLabel
        xMin: view.controller && view.controller.showSessionValues ? -60 : -4
        yMax: view.controller ? (view.damage ? view.controller.dpsGraphMaxY : view.controller.hpsGraphMaxY) : 1
        values: view.controller ? (view.damage ? view.controller.dpsGraphData : view.controller.hpsGraphData) : []
        onRightClicked: view.damage ? view.controller.onShowDpsGraphContextMenu()
                                    : view.controller.onShowHpsGraphContextMenu()
    }
}
