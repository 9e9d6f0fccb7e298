import QtQuick
import Tallyo.Kit

// One of several: choosing it clears the other choice buttons of the same parent.
CheckBox {
    round: true
    autoExclusive: true
    Accessible.role: Accessible.RadioButton
}
