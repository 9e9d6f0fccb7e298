import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

CustomAlertSkin {
    id: skin

    required property CustomAlert host

    // A notice of many lines, one that carries a command to run among them, is given more room.
    implicitWidth: host.info.content.length > 240 ? 720 : 480
    title: host.info.title
    okText: host.info.ok_lbl
    cancelText: host.info.onlyOk ? "" : host.info.can_lbl
    onAccepted: host.answer(true)
    onRejected: host.answer(false)

    NoticeText {
        objectName: "contentLbl"
        info: skin.host.info
        Layout.fillWidth: true
    }
}
