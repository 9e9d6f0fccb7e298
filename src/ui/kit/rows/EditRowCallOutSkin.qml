import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

CalloutFrame {
    id: skin

    required property EditRowCallOut host

    RowLayout {
        Layout.fillHeight: false

        Label {
            objectName: "titleLbl"
            text: skin.host.editType
            font.pixelSize: Theme.largeText
            font.weight: Font.Bold
            Layout.fillWidth: true
        }

        AlertButton {
            objectName: "can"
            text: "Close"
            onClicked: skin.host.close()
        }
    }

    PickList {
        objectName: "editList"
        choices: skin.host.listData
        columns: skin.host.offersRuns ? 5 : 3
        focus: true
        Accessible.name: skin.host.editType
        Layout.preferredWidth: skin.host.offersRuns || count <= columns ? 420 : 600
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
