import QtQuick 2.15

// The forge's tier of an object, drawn in the top right corner of the
// object's slot; nothing for an object without tier.
Image {
    property int tier: 0
    property bool large: false

    anchors.top: parent.top
    anchors.right: parent.right
    visible: tier > 0
    source: visible ? "image://upgrade-tiers" + (large ? "-big/" : "/") + (tier - 1) : ""
}
