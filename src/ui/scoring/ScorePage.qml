import QtQuick
import QtQuick.Layouts
import Tallyo.Kit

// The frame of a view that is visited from the field: its content in a column, and below that,
// beside the banner, the way back and the view's own actions.
Item {
    id: page

    required property size bannerSize
    property alias actions: actionRow.data
    default property alias content: column.data

    signal back

    ColumnLayout {
        id: column

        x: Theme.gap
        width: page.width - 2 * Theme.gap
        height: footer.y - 12
        spacing: 12
    }

    RowLayout {
        id: footer

        x: Theme.gap
        y: page.height - page.bannerSize.height
        width: page.width - page.bannerSize.width - 2 * Theme.gap
        height: 64
        spacing: Theme.gap

        AlertButton {
            objectName: "backBtn"
            text: "Back"
            iconImage: "back"
            Layout.preferredWidth: 144
            Layout.fillHeight: true
            onClicked: page.back()
        }

        Item {
            Layout.fillWidth: true
        }

        RowLayout {
            id: actionRow
        }
    }
}
