pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

// The five columns of the list of matches, for a row or for the headings over the rows. In a row a
// long name takes a second line, so that a match between two long-named sides shows both.
Row {
    id: columns

    required property var texts
    property bool heading: false
    readonly property real nameRoom: width - 136 - 136 - 120
    readonly property var widths: [0.35 * nameRoom, 0.65 * nameRoom, 136, 136, 120]

    Repeater {
        model: 5
        delegate: Label {
            required property int index

            width: columns.widths[index]
            height: columns.heading ? implicitHeight : columns.height
            rightPadding: Theme.gap
            text: columns.texts[index]
            wrapMode: columns.heading ? Text.NoWrap : Text.Wrap
            maximumLineCount: 2
            color: columns.heading ? Theme.quietInk : Theme.ink
            font.pixelSize: columns.heading ? Theme.captionText
                          : index < 2 ? Theme.bodyText
                          : Theme.smallText
            font.weight: columns.heading || index === 1 ? Font.DemiBold : Font.Normal
            font.capitalization: columns.heading ? Font.AllUppercase : Font.MixedCase
        }
    }
}
