import QtQuick
import QtQuick.Layouts
import Tallyo.Kit
import Tallyo.Shell

FormFrame {
    id: skin

    required property QSGroundInfo host

    form: host

    Card {
        spacing: Theme.gap
        Layout.fillWidth: true

        FormField {
            objectName: "groundName"
            frame: skin
            caption: "Ground"
            placeholderText: "Name of the ground"
        }

        RowLayout {
            spacing: Theme.gap

            FormField {
                objectName: "bend1"
                frame: skin
                caption: "Bowling end 1"
                placeholderText: "Name of one end"
            }

            FormField {
                objectName: "bend2"
                frame: skin
                caption: "Bowling end 2"
                placeholderText: "Name of the other"
            }
        }
    }

    Card {
        spacing: Theme.gap
        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            spacing: Theme.gap

            FormField {
                objectName: "umpire1"
                frame: skin
                caption: "Umpire 1"
                placeholderText: "Optional"
            }

            FormField {
                objectName: "umpire2"
                frame: skin
                caption: "Umpire 2"
                placeholderText: "Optional"
            }
        }

        RowLayout {
            spacing: Theme.gap

            FormField {
                objectName: "umpire3"
                frame: skin
                caption: "Third umpire"
                placeholderText: "Optional"
            }

            FormField {
                objectName: "referee"
                frame: skin
                caption: "Match referee"
                placeholderText: "Optional"
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
