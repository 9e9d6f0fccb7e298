pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tallyo.Kit
import Tallyo.Dialogs

CustomAlertSkin {
    id: skin

    required property MatchInterruptionPopup host
    readonly property var records: host.records
    readonly property int timeWidth: 176

    implicitWidth: 800
    title: "Interruptions"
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

        Flickable {
            id: table

            readonly property real end: Math.max(0, contentHeight - height)

            contentHeight: skin.records.length * (Theme.touchSize + rows.spacing)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            Accessible.name: skin.title
            Layout.fillWidth: true
            Layout.preferredHeight: 5 * (Theme.touchSize + rows.spacing)
            T.ScrollIndicator.vertical: ScrollMark {}

            Column {
                id: rows

                objectName: "interruptionList"
                width: table.width
                spacing: Theme.step

                Repeater {
                    // By their number, so that typing a reason does not make the rows anew.
                    model: skin.records.length
                    delegate: MatchInterruptionItem {
                        objectName: "interruption" + index
                        width: rows.width
                        timeWidth: skin.timeWidth
                        dialog: skin.host
                        record: skin.records[index]
                        startDate: "start"
                        endDate: "end"
                        reason: "reason"
                    }
                }
            }

            EmptyNote {
                parent: table
                visible: skin.records.length === 0
                text: "Play has not been interrupted."
            }
        }

        AlertButton {
            objectName: "add"
            text: "Add an interruption"
            iconImage: "plus"
            onClicked: {
                skin.host.add()
                table.contentY = table.end
            }
        }
    }

    MessageLine {
        objectName: "messageLine"
        text: skin.host.message
        Layout.fillWidth: true
    }
}
