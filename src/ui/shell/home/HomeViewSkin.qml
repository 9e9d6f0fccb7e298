pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Shell

Item {
    id: skin

    required property HomeView host

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: 0
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "listHead"
                text: "Matches"
                font.pixelSize: Theme.headingText
                font.weight: Font.Bold
                Layout.leftMargin: 2
                Layout.bottomMargin: Theme.step
            }

            MatchColumns {
                visible: recentMatches.count > 0
                texts: ["Tournament", "Match", "Start", "End", "Format"]
                heading: true
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gap
                Layout.rightMargin: 40
            }

            RowList {
                id: recentMatches

                objectName: "recentMatches"
                visible: count > 0
                cellHeight: 56
                model: skin.host.arrMatchCol.labels
                delegate: HomeViewInnerClass0 {
                    required property int index

                    record: skin.host.record(index)
                    selected: index === skin.host.arrMatchCol.selectedIndex
                    onClicked: skin.host.arrMatchCol.pick(index)
                }
                Accessible.name: "Matches"
                Layout.fillWidth: true
                Layout.fillHeight: true
                // It takes the room that the layout gives it. Were it as tall as all its rows until
                // then, placing it at its end would make every one of them.
                implicitHeight: 0
                // The latest match, the one most likely to be opened, is the last. It is in sight,
                // and the arrow keys start from it, whenever the rows or the room for them change.
                // Until the layout has given it room, the rows made there would be thrown away.
                function showLatest() {
                    if (height <= 0)
                        return
                    currentIndex = count - 1
                    positionViewAtEnd()
                }

                onCountChanged: showLatest()
                onHeightChanged: showLatest()
            }

            Item {
                visible: recentMatches.count === 0 && skin.host.hasFile
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Logo {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 112
                    }

                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "No matches yet"
                        font.pixelSize: Theme.headingText
                        font.weight: Font.Bold
                    }

                    Label {
                        objectName: "emptyHint"
                        text: "Tap Quick setup, on the left, to start your first match."
                        color: Theme.quietInk
                        font.pixelSize: Theme.largeText
                    }
                }
            }

            Item {
                visible: !skin.host.hasFile
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 2 * Theme.gap,
                                    Math.max(800, troubleText.implicitWidth))
                    spacing: Theme.gap

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Theme.touchSize
                        height: width
                        name: "warning"
                        color: Theme.red
                    }

                    Label {
                        objectName: "troubleTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: skin.host.withoutFile.title
                        font.pixelSize: Theme.headingText
                        font.weight: Font.Bold
                    }

                    NoticeText {
                        id: troubleText

                        objectName: "troubleText"
                        width: parent.width
                        info: skin.host.withoutFile
                    }
                }
            }
        }

        RowLayout {
            visible: skin.host.hasFile
            spacing: Theme.gap
            Layout.fillHeight: false

            Column {
                objectName: "contentHelper"
                spacing: 4
                Layout.fillWidth: true

                Repeater {
                    model: ["To go on scoring, pick a match and tap Open.",
                            "Every ball is saved as you enter it."]
                    delegate: Label {
                        required property string modelData

                        text: modelData
                        color: Theme.quietInk
                        font.pixelSize: Theme.smallText
                    }
                }
            }

            AlertButton {
                objectName: "openBtn"
                text: "Open"
                iconImage: "forward"
                primary: true
                font.pixelSize: Theme.largeText
                Layout.preferredWidth: 200
                Layout.preferredHeight: 64
                onClicked: skin.host.openMatch()
            }

            AlertButton {
                objectName: "reportBtn"
                text: "Report"
                Layout.preferredWidth: 144
                Layout.preferredHeight: 64
                onClicked: skin.host.showReport()
            }

            AlertButton {
                objectName: "summaryBtn"
                text: "Summary"
                Layout.preferredWidth: 144
                Layout.preferredHeight: 64
                onClicked: skin.host.showSummary()
            }
        }
    }
}
