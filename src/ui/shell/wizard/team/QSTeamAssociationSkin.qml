import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Shell

StepFrame {
    id: skin

    required property QSTeamAssociation host

    // Who holds a post. In the style "redalert" it warns that nobody does.
    component Holder: Label {
        required property string styleName
        readonly property bool missing: styleName === "redalert"

        elide: Text.ElideMiddle
        leftPadding: missing ? 28 : 0
        color: missing ? Theme.red : Theme.ink
        font.weight: missing ? Font.Bold : Font.Medium
        Layout.fillWidth: true
        Layout.preferredHeight: 24

        Icon {
            visible: parent.leftPadding > 0
            name: "warning"
            color: Theme.red
        }
    }

    step: host
    asideWidth: Math.max(248, Math.round(0.26 * width))
    aside: [
        Label {
            objectName: "listHead"
            text: skin.host.listHead
            font.pixelSize: Theme.largeText
            font.weight: Font.DemiBold
            Layout.fillWidth: true
        },
        RowLayout {
            spacing: Theme.step
            Layout.fillHeight: false

            TextInputNelo {
                objectName: "newplName"
                placeholderText: "New player"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onAccepted: skin.host.addPlayer()
            }

            IconButton {
                objectName: "addBtn"
                text: "Add"
                iconImage: "plus"
                flat: false
                onClicked: skin.host.addPlayer()
            }
        },
        Caption {
            text: "Selected player"
            Layout.topMargin: Theme.step
        },
        AlertButton {
            objectName: "removeBtn"
            text: "Remove"
            iconImage: "trash"
            Layout.fillWidth: true
            onClicked: skin.host.removePlayer()
        },
        AlertButton {
            objectName: "cptnBtn"
            text: "Make captain"
            Layout.fillWidth: true
            Layout.topMargin: Theme.step
            onClicked: skin.host.chooseCaptain()
        },
        Holder {
            objectName: "cplbl"
            text: skin.host.captain
            styleName: skin.host.captainStyle
        },
        AlertButton {
            objectName: "wkprBtn"
            text: "Make wicket keeper"
            Layout.fillWidth: true
            Layout.topMargin: Theme.step
            onClicked: skin.host.chooseKeeper()
        },
        Holder {
            objectName: "wcklbl"
            text: skin.host.wkeeper
            styleName: skin.host.wkeeperStyle
        },
        Label {
            objectName: "contentHelper"
            text: "To enter real names, select the first row and tap Remove until the list is "
                  + "empty. Then type each name and press Enter."
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignBottom
            color: Theme.quietInk
            font.pixelSize: Theme.smallText
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 1
        }
    ]

    TeamDataGroup {
        objectName: "playingTeam"
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
