import QtQuick
import Tallyo.Kit
import Tallyo.Dialogs

CustomAlertSkin {
    id: skin

    required property ListPopup host

    implicitWidth: list.columns > 1 ? 640 : 480
    title: host.title
    onAccepted: host.confirm()
    onRejected: host.close()

    DialogList {
        id: list

        objectName: skin.host.listName
        choices: skin.host.choices
        Accessible.name: skin.title
    }
}
