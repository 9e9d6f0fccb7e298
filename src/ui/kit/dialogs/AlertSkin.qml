import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

CustomAlertSkin {
    id: skin

    required property CustomAlert host

    // A notice of many lines, one that carries a command to run among them, is given more room,
    // and a command the width of its line where the window has it.
    implicitWidth: Math.max(host.info.content.length > 240 ? 720 : 480,
                            notice.implicitWidth + 2 * margins)
    title: host.info.title
    okText: host.info.ok_lbl
    cancelText: host.info.onlyOk ? "" : host.info.can_lbl
    onAccepted: host.answer(true)
    onRejected: host.answer(false)

    NoticeText {
        id: notice

        objectName: "contentLbl"
        info: skin.host.info
        Layout.fillWidth: true
    }
}
