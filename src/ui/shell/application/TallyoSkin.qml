import QtQuick
import Tallyo.Kit
import Tallyo.Shell

ApplicationBackgroundSkin {
    id: skin

    required property Tallyo host

    SkinActionBar {
        id: actionBar

        anchors.left: navigation.right
        anchors.right: parent.right
        title: view_module.title
    }

    ViewStack {
        id: view_module

        objectName: "view_module"
        anchors.left: navigation.right
        anchors.right: parent.right
        anchors.top: actionBar.bottom
        anchors.bottom: parent.bottom
    }

    BannerPanel {
        objectName: "banner"
        x: view_module.x + skin.host.banner.x
        y: view_module.y + skin.host.banner.y
        width: skin.host.banner.width
        height: skin.host.banner.height
        visible: width > 0
    }

    SideNavigation {
        id: navigation

        host: skin.host
        height: skin.height
    }
}
