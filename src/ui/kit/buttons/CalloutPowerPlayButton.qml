pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// A drop-down: it shows what was picked, or its prompt, and closes its list on a pick.
PushButton {
    id: control

    required property Choices choices
    property string prompt
    property int columns: 1
    property string listName: "dropDown"

    function closeDropDown() {
        dropDown.close()
    }

    text: choices.selectedIndex < 0 ? prompt : choices.selectedLabel
    Accessible.role: Accessible.ComboBox
    Accessible.name: prompt === "" ? text : prompt
    background: SkinCalloutPowerPlay {
        host: control
        prompting: control.choices.selectedIndex < 0
    }
    onClicked: dropDown.open()

    Callout {
        id: dropDown

        CalloutFrame {
            PickList {
                objectName: control.listName
                choices: control.choices
                columns: Math.max(1, Math.min(control.columns, control.choices.labels.length))
                focus: true
                Accessible.name: control.prompt
                Layout.preferredWidth: Math.max(control.width, 200, columns * 88)
                Layout.fillWidth: true
                Layout.fillHeight: true
                onPicking: control.closeDropDown()
            }
        }
    }
}
