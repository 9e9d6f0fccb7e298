import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Shell

// A text field of a step, under its caption. Enter moves on to the next field to be typed in, and
// Down goes to the pick list.
TextInputNelo {
    id: field

    required property FormFrame frame
    required property string caption
    readonly property string overruledBy: frame.form.overruled[objectName] ?? ""

    rightPadding: dropPickBtn.visible ? dropPickBtn.width : leftPadding
    autoScroll: activeFocus
    Accessible.name: caption
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.topMargin: 20
    Keys.onDownPressed: frame.pickList.forceActiveFocus(Qt.TabFocusReason)
    onTextChanged: frame.form.fieldChanged(objectName)
    // A long name scrolled to its end while it was typed or picked shows its start again.
    onActiveFocusChanged: {
        if (activeFocus)
            frame.form.fieldFocused(objectName)
        else
            ensureVisible(0)
    }
    onAccepted: frame.form.fieldAccepted(objectName)

    Caption {
        y: -20
        width: field.width
        text: field.overruledBy === "" ? field.caption : "Saved as picked: " + field.overruledBy
        color: field.overruledBy === "" ? Theme.quietInk : Theme.red
    }

    IconButton {
        id: dropPickBtn

        objectName: "dropPickBtn"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: field.overruledBy !== ""
        text: "Drop the pick and use what is typed"
        iconImage: "undo"
        onClicked: field.frame.form.dropPick(field.objectName)
    }
}
