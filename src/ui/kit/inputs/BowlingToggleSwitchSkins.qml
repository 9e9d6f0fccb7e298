import Tallyo.Kit

// Right- or left-arm bowler.
ToggleSwitch {
    selectedLabel: "RAB"
    unselectedLabel: "LAB"
}
