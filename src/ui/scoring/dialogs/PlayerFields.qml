import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Dialogs

// The fields of a PlayerForm.
ColumnLayout {
    id: fields

    required property PlayerForm form
    property alias prompt: nameField.placeholderText
    property alias nameFieldName: nameField.objectName
    property alias battingStyleName: battingStyle.objectName
    property alias bowlingStyleName: bowlingStyle.objectName
    property alias battingListName: battingStyle.listName
    property alias bowlingListName: bowlingStyle.listName
    property alias substituteName: substitute.objectName

    spacing: Theme.step
    Layout.fillHeight: false

    TextInputNelo {
        id: nameField

        text: fields.form.name
        Layout.fillWidth: true
        onTextEdited: fields.form.name = text
    }

    RowLayout {
        spacing: Theme.step

        CalloutPowerPlayButton {
            id: battingStyle

            choices: fields.form.battingStyles
            prompt: "Batting"
            Layout.fillWidth: true
            Layout.preferredWidth: 128
        }

        CalloutPowerPlayButton {
            id: bowlingStyle

            choices: fields.form.bowlingStyles
            prompt: "Bowling"
            Layout.fillWidth: true
            Layout.preferredWidth: 128
        }

        CheckBox {
            id: substitute

            text: "Substitute"
            checked: fields.form.isSubstitute
            onToggled: fields.form.isSubstitute = checked
        }
    }
}
