import QtQuick 2.15

StatusBarHealthMana {
    parallel: true
}
