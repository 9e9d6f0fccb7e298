import QtQuick
import Tallyo.Kit
import Tallyo.Shell

// A field that shows a date. The whole of it is the button that opens its callout. Return in a text
// field passes it by, so that what is typed goes on into the next one; Tab stops at it, for a
// keyboard to open it.
FormField {
    id: field

    required property DateCallout callout
    required property string buttonName
    property alias iconImage: icon.name

    readOnly: true
    activeFocusOnPress: false
    activeFocusOnTab: false
    placeholderText: "Choose a day"

    PushButton {
        id: button

        objectName: field.buttonName
        anchors.fill: parent
        focusPolicy: Qt.TabFocus
        Accessible.name: field.caption
        onClicked: field.callout.openAt(field)

        Icon {
            id: icon

            x: button.width - width - 12
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar"
            color: Theme.green
        }

        FocusRing {
            target: button
        }
    }
}
