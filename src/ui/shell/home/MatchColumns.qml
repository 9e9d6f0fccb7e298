pragma ComponentBehavior: Bound
import QtQuick
import Tallyo.Kit

// The five columns of the list of matches, for a row or for the headings over the rows. In a row a
// long name takes a second line, so that a match between two long-named sides shows both; a mark,
// when there is one, stands under the last column.
Item {
    id: columns

    required property var texts
    property bool heading: false
    property string mark
    readonly property real nameRoom: width - 136 - 136 - 120
    readonly property var widths: [0.35 * nameRoom, 0.65 * nameRoom, 136, 136, 120]

    implicitHeight: row.implicitHeight

    Row {
        id: row

        anchors.fill: parent

        Repeater {
            model: 5
            onItemAdded: (index, item) => {
                if (index === 4)
                    markTag.under = item as Text
            }
            delegate: Label {
                required property int index

                width: columns.widths[index]
                height: columns.heading ? implicitHeight : row.height
                rightPadding: Theme.gap
                // The last text makes room for the mark beneath it, and the two stand together in
                // the middle.
                bottomPadding: index === 4 && markTag.visible ? markTag.height : 0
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

    Rectangle {
        id: markTag

        property Text under

        readonly property int padding: 6

        visible: columns.mark !== "" && under !== null
        // Its text lines up with the one above it.
        x: under ? under.x - padding : 0
        y: under ? (under.height - height + under.contentHeight) / 2 + 2 : 0
        width: markText.implicitWidth + 2 * padding
        height: markText.implicitHeight + 4
        radius: height / 2
        color: Theme.paleGold

        Label {
            id: markText

            objectName: "mark"
            anchors.centerIn: parent
            text: columns.mark
            font.pixelSize: Theme.captionText
            font.weight: Font.DemiBold
        }
    }
}
