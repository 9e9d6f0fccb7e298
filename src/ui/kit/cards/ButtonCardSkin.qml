pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

GreenCard {
    id: skin

    required property ButtonCard host

    Caption {
        objectName: "titleLbl"
        x: skin.padding - parent.x
        text: skin.host.title
        font.pixelSize: skin.px(Theme.captionText)
    }

    Row {
        id: row

        anchors.fill: parent
        anchors.topMargin: skin.px(20)
        spacing: skin.px(Theme.step)

        Repeater {
            id: buttons

            model: skin.host.captions

            AlertButton {
                required property int index
                required property string modelData

                objectName: skin.host.objectName + "Btn" + (index + 1)
                width: (row.width + row.spacing) / buttons.count - row.spacing
                height: row.height
                text: modelData
                font.pixelSize: skin.px(15)
                Accessible.name: skin.host.title + " " + text
                onClicked: skin.host.press(index)
            }
        }
    }
}
