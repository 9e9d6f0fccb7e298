import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Shell

FormFrame {
    id: skin

    required property QSTournament host

    form: host

    Card {
        spacing: Theme.gap
        Layout.fillWidth: true

        FormField {
            objectName: "tournamentName"
            frame: skin
            caption: "Tournament"
            placeholderText: "Name of the tournament"
        }

        RowLayout {
            spacing: Theme.gap

            DateField {
                objectName: "startDate"
                buttonName: "startCA"
                frame: skin
                caption: "First day"
                callout: skin.host.startDateDF
            }

            DateField {
                objectName: "endDate"
                buttonName: "endCA"
                frame: skin
                caption: "Last day"
                callout: skin.host.endDateDF
            }
        }
    }

    Card {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            spacing: Theme.gap

            FormField {
                objectName: "team1"
                frame: skin
                caption: "Team 1"
                placeholderText: "Home team"
            }

            FormField {
                objectName: "team2"
                frame: skin
                caption: "Team 2"
                placeholderText: "Visitors"
            }
        }

        RowLayout {
            spacing: Theme.gap

            MatchToggleSwitchSkins {
                objectName: "tourVersion"
                checked: skin.host.isShort
                Accessible.name: "Format: " + text
                Layout.topMargin: 20
                onToggled: skin.host.isShort = checked

                Caption {
                    y: -20
                    text: "Format"
                }
            }

            FormField {
                objectName: "overs"
                frame: skin
                caption: "Overs"
                placeholderText: "Per innings"
                maxDigits: 3
                enabled: skin.host.isShort
            }

            FormField {
                objectName: "daysTI"
                frame: skin
                caption: "Days"
                placeholderText: "Days of play"
                maxDigits: 2
                enabled: !skin.host.isShort
            }
        }

        RowLayout {
            spacing: Theme.gap

            DateField {
                objectName: "matchStartDate"
                buttonName: "matchCA"
                frame: skin
                caption: "Match date and time"
                callout: skin.host.matchDateDF
                iconImage: "clock"
            }

            FormField {
                objectName: "scorer"
                frame: skin
                caption: "Scorer"
                placeholderText: "Optional"
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
