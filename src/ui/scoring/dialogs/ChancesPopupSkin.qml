import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Dialogs

CustomAlertSkin {
    id: skin

    required property ChancesPopup host

    implicitWidth: 880
    title: "Missed chance"
    onAccepted: host.confirm()
    onRejected: host.close()

    RowLayout {
        spacing: 3 * Theme.step

        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.preferredWidth: 272
            Layout.alignment: Qt.AlignTop

            Captioned {
                caption: "Batsman"

                DialogList {
                    objectName: "strikerList"
                    choices: skin.host.batsmen
                    Accessible.name: "Batsman"
                }
            }

            Captioned {
                caption: "Might have been"

                ChoiceButton {
                    objectName: "rdCaught"
                    text: "Caught"
                    Layout.fillWidth: true
                    onClicked: skin.host.chooseKind(ChancesPopup.Caught)
                }

                ChoiceButton {
                    objectName: "rdStumped"
                    text: "Stumped"
                    Layout.fillWidth: true
                    onClicked: skin.host.chooseKind(ChancesPopup.Stumped)
                }

                ChoiceButton {
                    objectName: "rdRunOut"
                    text: "Run out"
                    Layout.fillWidth: true
                    onClicked: skin.host.chooseKind(ChancesPopup.RunOut)
                }
            }
        }

        Captioned {
            caption: "Fielder"

            DialogList {
                objectName: "cmbFielders"
                choices: skin.host.fielders
                Accessible.name: "Fielder"
            }
        }
    }
}
