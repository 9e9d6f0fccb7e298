import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// The text of a notice, in its paragraphs. It can be selected and copied, a command above all,
// which is never broken across lines: it asks for the width of its line, and where it is not given
// that, it slides sideways, with a mark below it of how much is in sight.
ColumnLayout {
    id: notice

    // An AlertVO.
    required property var info
    readonly property string text: info.content

    spacing: Theme.gap

    Repeater {
        model: notice.info.paragraphs

        delegate: Rectangle {
            id: part

            required property var modelData
            readonly property bool command: modelData.command
            readonly property int inset: command ? Theme.step + 4 : 0
            readonly property bool slides: line.contentWidth > line.width

            color: command ? Theme.ground : "transparent"
            border.color: command ? Theme.rule : "transparent"
            radius: Theme.smallRadius
            implicitWidth: command ? Math.min(paragraph.implicitWidth + 2 * inset,
                                              Theme.widestCommand) : 0
            implicitHeight: paragraph.implicitHeight + 2 * inset + (slides ? Theme.step : 0)
            Layout.fillWidth: true

            Flickable {
                id: line

                x: part.inset
                y: part.inset
                width: part.width - 2 * part.inset
                height: paragraph.implicitHeight
                contentWidth: paragraph.width
                contentHeight: paragraph.implicitHeight
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: part.slides
                clip: part.command

                TextEdit {
                    id: paragraph

                    objectName: part.command ? "command" : "paragraph"
                    text: part.modelData.text
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    persistentSelection: true
                    wrapMode: part.command ? TextEdit.NoWrap : TextEdit.Wrap
                    width: part.command ? implicitWidth : part.width
                    color: Theme.ink
                    selectionColor: Theme.gold
                    selectedTextColor: Theme.ink
                    font.family: part.command ? "monospace" : Theme.family
                    font.pixelSize: part.command ? Theme.bodyText : Theme.largeText
                    Accessible.role: part.command ? Accessible.EditableText : Accessible.StaticText
                    Accessible.name: text
                }
            }

            ScrollMark {
                x: part.inset
                y: line.y + line.height + (part.inset + Theme.step - height) / 2
                width: line.width
                orientation: Qt.Horizontal
                size: line.visibleArea.widthRatio
                position: line.visibleArea.xPosition
            }
        }
    }
}
