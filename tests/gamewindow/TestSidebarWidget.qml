import QtQuick 2.15
import "qrc:/qmlcomponents"

DravoSidebarWidget {
    title: "test"
}
