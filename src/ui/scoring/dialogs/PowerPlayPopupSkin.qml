pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Dialogs

CustomAlertSkin {
    id: skin

    required property PowerPlayPopup host

    implicitWidth: 560
    title: "Power plays"
    okText: ""
    cancelText: ""

    ColumnLayout {
        spacing: Theme.step

        Row {
            objectName: "dataHeading"
            Layout.fillWidth: true
            Layout.preferredWidth: 0

            Repeater {
                model: ["Sl No", "From", "To"]
                delegate: Caption {
                    required property string modelData

                    width: dataGrid.width / 3
                    leftPadding: Theme.gap
                    text: modelData
                }
            }
        }

        RowList {
            id: dataGrid

            objectName: "dataGrid"
            model: skin.host.records
            Accessible.name: "Power plays"
            Layout.fillWidth: true
            Layout.preferredHeight: 4 * cellHeight
            delegate: ItemPowerPlayRenderer {
                required property var modelData

                objectName: "powerPlay" + index
                record: modelData
                slNo: "id"
                start: "startOver"
                end: "endOver"
                selected: index === skin.host.powerPlays.selectedIndex
                Accessible.name: skin.host.powerPlays.labels[index] ?? ""
                onClicked: skin.host.powerPlays.pick(index)
            }

            EmptyNote {
                visible: dataGrid.count === 0
                text: "This side has taken no power play."
            }
        }
    }

    RowLayout {
        spacing: Theme.gap

        CalloutPowerPlayButton {
            objectName: "startCall"
            listName: "cmbStartOver"
            choices: skin.host.startOvers
            prompt: "From over"
            columns: 7
            Layout.fillWidth: true
        }

        CalloutPowerPlayButton {
            objectName: "endCall"
            listName: "cmbEndOver"
            choices: skin.host.endOvers
            prompt: "To over"
            columns: 7
            Layout.fillWidth: true
        }
    }

    DialogButtons {
        DialogButton {
            objectName: "ok"
            text: "Save"
            primary: true
            focus: true
            onClicked: skin.host.save()
        }

        DialogButton {
            objectName: "del"
            text: "Delete"
            onClicked: skin.host.deletePowerPlay()
        }

        DialogButton {
            objectName: "can"
            text: "Close"
            onClicked: skin.host.close()
        }
    }
}
