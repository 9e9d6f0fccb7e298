pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Shell

StepFrame {
    id: skin

    required property QSTossInfo host

    component Choice: OvalFieldButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 80
        font.pixelSize: Theme.largeText
    }

    component Winner: Choice {
        selected: text === skin.host.twinner
        onClicked: skin.host.twinner = text
    }

    component Decision: Choice {
        selected: text === skin.host.decision
        onClicked: skin.host.decision = text
    }

    step: host
    nextCaption: "Start scoring"
    aside: [
        Label {
            text: "The toss"
            font.pixelSize: Theme.largeText
            font.weight: Font.DemiBold
        },
        Label {
            objectName: "decnLbl"
            text: skin.host.sentence
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignTop
            color: skin.host.twinner === "" ? Theme.quietInk : Theme.green
            font.pixelSize: Theme.headingText
            font.weight: Font.DemiBold
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 1
        }
    ]

    Card {
        title: "Won by"
        spacing: Theme.gap
        Layout.fillWidth: true

        Winner {
            objectName: "team1"
            text: skin.host.teams[0]
        }

        Winner {
            objectName: "team2"
            text: skin.host.teams[1]
        }
    }

    Card {
        title: "Who decided to"
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            spacing: Theme.gap
            Layout.fillHeight: false

            Decision {
                objectName: "dbatBtn"
                text: skin.host.decisions[0]
            }

            Decision {
                objectName: "dfieldBtn"
                text: skin.host.decisions[1]
            }
        }

        Item {
            Layout.fillHeight: true
        }

        AlertButton {
            objectName: "finishBtn"
            text: "Finish"
            iconImage: "check"
            Layout.alignment: Qt.AlignRight
            onClicked: skin.host.goOn()
        }
    }
}
