import QtQuick 2.15

StatusBarHealthMana {
    vertical: true
}
