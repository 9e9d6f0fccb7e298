import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Shell

// A step of text fields, with the pick list beside them.
StepFrame {
    id: frame

    required property QSFormView form
    readonly property alias pickList: contentHelper

    step: form
    aside: [
        Label {
            objectName: "listHead"
            text: frame.form.listHead
            font.pixelSize: Theme.largeText
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        },
        PickList {
            id: contentHelper

            objectName: "contentHelper"
            choices: frame.form.contentHelper
            Accessible.name: frame.form.listHead
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: cellHeight

            Label {
                width: contentHelper.width
                visible: contentHelper.count === 0
                text: "Nothing to pick from yet. What you type will be here next time."
                wrapMode: Text.Wrap
                color: Theme.quietInk
                font.pixelSize: Theme.smallText
            }
        }
    ]
}
