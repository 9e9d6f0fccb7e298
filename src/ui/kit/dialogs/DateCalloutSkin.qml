import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

CalloutFrame {
    id: skin

    required property DateCallout host

    DateSpinner {
        objectName: skin.host.spinnerName
        selectedDate: skin.host.selectedDate
        showsDate: skin.host.showsDate
        showsTime: skin.host.showsTime
        Layout.alignment: Qt.AlignHCenter
        onSpun: skin.host.selectedDate = selectedDate
    }

    RowLayout {
        spacing: Theme.step

        AlertButton {
            objectName: "can"
            text: "Cancel"
            visible: skin.host.offersCancel
            Layout.fillWidth: true
            Layout.preferredWidth: 96
            onClicked: skin.host.close()
        }

        AlertButton {
            objectName: "ok"
            text: "Done"
            primary: true
            focus: true
            Layout.fillWidth: true
            Layout.preferredWidth: 96
            onClicked: skin.host.close(true)
        }
    }
}
