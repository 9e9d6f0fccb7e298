pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Dialogs

CustomAlertSkin {
    id: skin

    required property MatchInterruptionPopup host
    readonly property var records: host.records
    readonly property int timeWidth: 176

    implicitWidth: 800
    title: "Interruptions"
    message: host.message
    okText: "Save"
    onAccepted: host.save()
    onRejected: host.close()

    ColumnLayout {
        spacing: Theme.step

        Row {
            spacing: Theme.step

            Repeater {
                model: ["Start", "End", "Reason"]
                delegate: Caption {
                    required property string modelData

                    width: skin.timeWidth
                    text: modelData
                }
            }
        }

        RowList {
            id: interruptionList

            objectName: "interruptionList"
            // By their number, so that typing a reason does not make the rows anew.
            model: skin.records.length
            cellHeight: Theme.touchSize + Theme.step
            activeFocusOnTab: false
            Accessible.name: "Interruptions"
            Layout.fillWidth: true
            Layout.preferredHeight: 5 * cellHeight
            delegate: MatchInterruptionItem {
                width: interruptionList.cellWidth
                timeWidth: skin.timeWidth
                dialog: skin.host
                record: skin.records[index]
                startDate: "start"
                endDate: "end"
                reason: "reason"
            }

            EmptyNote {
                visible: interruptionList.count === 0
                text: "Play has not been interrupted."
            }
        }

        AlertButton {
            objectName: "add"
            text: "Add an interruption"
            iconImage: "plus"
            onClicked: {
                skin.host.add()
                interruptionList.positionViewAtEnd()
            }
        }
    }
}
