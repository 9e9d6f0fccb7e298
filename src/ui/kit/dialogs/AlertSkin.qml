import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

CustomAlertSkin {
    id: skin

    required property CustomAlert host

    // A notice of many lines, one that carries a command to run among them, is given more room.
    implicitWidth: host.info.content.length > 240 ? 720 : 480
    title: host.info.title
    okText: host.info.ok_lbl
    cancelText: host.info.onlyOk ? "" : host.info.can_lbl
    onAccepted: host.answer(true)
    onRejected: host.answer(false)

    // Its text can be selected and copied, a command above all, which is never broken across
    // lines: a long one is slid sideways.
    ColumnLayout {
        objectName: "contentLbl"

        readonly property string text: skin.host.info.content

        spacing: Theme.gap
        Layout.fillWidth: true

        Repeater {
            model: skin.host.paragraphs

            delegate: Rectangle {
                id: part

                required property var modelData
                readonly property bool command: modelData.command
                readonly property int inset: command ? Theme.step + 4 : 0

                color: command ? Theme.ground : "transparent"
                border.color: command ? Theme.rule : "transparent"
                radius: Theme.smallRadius
                implicitHeight: paragraph.implicitHeight + 2 * inset
                Layout.fillWidth: true

                Flickable {
                    x: part.inset
                    y: part.inset
                    width: part.width - 2 * part.inset
                    height: paragraph.implicitHeight
                    contentWidth: paragraph.width
                    contentHeight: paragraph.implicitHeight
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentWidth > width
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
            }
        }
    }
}
