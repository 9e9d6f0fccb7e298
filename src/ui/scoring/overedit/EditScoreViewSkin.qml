pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Scoring

ScorePage {
    id: skin

    required property EditScoreView host

    component Heading: Caption {
        leftPadding: Theme.step
    }

    bannerSize: host.bannerSize
    onBack: host.showField()

    actions: AlertButton {
        objectName: "updateBtn"
        text: "Update"
        iconImage: "check"
        primary: true
        visible: skin.host.offersUpdate
        enabled: skin.host.canUpdate
        font.pixelSize: Theme.largeText
        Layout.preferredWidth: 200
        Layout.fillHeight: true
        onClicked: skin.host.updateRow()
    }

    EditColumns {
        id: widths

        rowWidth: overDetails.width
    }

    Card {
        Layout.fillWidth: true

        GridLayout {
            columns: 3
            rowSpacing: Theme.step
            columnSpacing: Theme.gap

            Caption {
                objectName: "titleLbl"
                text: "Batting side"
            }

            Caption {
                text: "Its innings"
            }

            Caption {
                objectName: "overLbl"
                text: "Over"
            }

            CalloutPowerPlayButton {
                objectName: "teamCall"
                listName: "teams"
                choices: skin.host.teamsName
                prompt: "Side"
                Layout.preferredWidth: 400
            }

            CalloutPowerPlayButton {
                objectName: "innCall"
                listName: "cmbInnings"
                choices: skin.host.arrInnings
                prompt: "Innings"
                enabled: skin.host.asksForInnings
                opacity: enabled ? 1 : 0.7
            }

            CalloutPowerPlayButton {
                objectName: "overCall"
                listName: "oversCmb"
                choices: skin.host.overs
                prompt: "Over"
                columns: 10
                enabled: choices.labels.length > 0
            }
        }
    }

    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Row {
            Layout.fillWidth: true
            Layout.preferredWidth: 0

            Heading { text: "Ball"; width: widths.over }
            Heading { text: "Bowler"; width: widths.player }
            Heading { text: "Striker"; width: widths.player }
            Heading { text: "Non-striker"; width: widths.player }
            Heading { text: "Runs"; width: widths.runs }
            Heading { text: "Shot"; width: widths.shot }
            Heading { text: "Fielder"; width: widths.player }
            Heading { text: "Extras"; width: widths.extras }
        }

        RowList {
            id: overDetails

            objectName: "overDetails"
            cellHeight: 56
            model: skin.host.rows
            delegate: ItemEditScoreRenderer {
                required property int index

                objectName: "ballRow" + index
                selected: index === skin.host.touchedRow
                onTouched: part => skin.host.overDetailsClickHandler(index, part)
            }
            Accessible.name: "Balls"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: cellHeight
        }

        Label {
            objectName: "hint"
            text: skin.host.hint
            color: Theme.quietInk
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    }
}
