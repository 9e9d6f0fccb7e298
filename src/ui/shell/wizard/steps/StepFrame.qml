import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Shell

// What every step looks like: its entries on the left, and on the right what helps with them, what
// is wrong with them, and the button that goes on.
Item {
    id: frame

    required property QSBaseView step
    default property alias entries: entryColumn.data
    property alias aside: asideCard.content
    property alias nextCaption: nextBtn.text
    property real asideWidth: Math.max(320, Math.round(0.3 * width))

    ColumnLayout {
        id: entryColumn

        width: frame.width - frame.asideWidth - Theme.gap
        height: frame.height
        spacing: Theme.gap
    }

    ColumnLayout {
        anchors.right: parent.right
        width: frame.asideWidth
        height: frame.height
        spacing: Theme.gap

        Card {
            id: asideCard

            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Item {
            objectName: "alertBox"
            visible: frame.step.errors !== ""
            implicitHeight: alertTxt.height
            Layout.fillWidth: true

            MessageLine {
                id: alertTxt

                objectName: "alertTxt"
                width: frame.asideWidth
                text: frame.step.errors
                font.pixelSize: Theme.smallText
                lineHeight: 1.15
            }
        }

        AlertButton {
            id: nextBtn

            objectName: "nextBtn"
            text: "Next"
            iconImage: "forward"
            primary: true
            font.pixelSize: Theme.largeText
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            onClicked: frame.step.goOn()
        }
    }
}
