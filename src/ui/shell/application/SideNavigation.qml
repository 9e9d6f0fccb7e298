import QtQuick
import Tallyo.Kit
import Tallyo.Shell

// The strip down the left edge that leads from screen to screen.
Rectangle {
    id: navigation

    required property Tallyo host

    implicitWidth: 88
    color: Theme.green

    Logo {
        y: 14
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
    }

    Column {
        y: 80
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.step

        LeftNavigationButtons {
            objectName: "homeBtn"
            text: "Home"
            iconImage: "home"
            highlighted: navigation.host.onHome
            onClicked: navigation.host.loadViewModules(Tallyo.Home)
        }

        LeftNavigationButtons {
            objectName: "qsBtn"
            text: "Quick setup"
            iconImage: "plus"
            highlighted: navigation.host.onQuickSetup
            // Without the file a set-up could store nothing.
            enabled: navigation.host.hasFile
            onClicked: navigation.host.loadViewModules(Tallyo.QuickSetup)
        }

        LeftNavigationButtons {
            objectName: "reportsBtn"
            text: "Reports"
            iconImage: "reports"
            onClicked: navigation.host.loadViewModules(Tallyo.Reports)
        }

        LeftNavigationButtons {
            objectName: "syncBtn"
            text: "Sync"
            iconImage: "sync"
            onClicked: navigation.host.loadViewModules(Tallyo.Sync)
        }

        LeftNavigationButtons {
            objectName: "backupBtn"
            text: "Backup"
            iconImage: "backup"
            onClicked: navigation.host.loadViewModules(Tallyo.Backup)
        }
    }
}
