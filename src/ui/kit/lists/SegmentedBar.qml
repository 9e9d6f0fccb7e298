pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

// A few choices side by side, of which the scorer picks one.
Row {
    id: bar

    required property Choices choices

    width: 400
    spacing: Theme.step

    Repeater {
        id: segments

        model: bar.choices.labels
        delegate: PushButton {
            id: segment

            required property int index
            required property string modelData
            readonly property bool selected: index === bar.choices.selectedIndex

            objectName: bar.objectName + "Segment" + index
            width: (bar.width + bar.spacing) / segments.count - bar.spacing
            text: modelData
            Accessible.role: Accessible.RadioButton
            Accessible.checked: selected
            background: OvalButtonSkin {
                implicitHeight: Theme.touchSize
                host: segment
                selected: segment.selected
            }
            onClicked: bar.choices.pick(index)
        }
    }
}
