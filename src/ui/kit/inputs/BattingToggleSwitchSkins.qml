import Tallyo.Kit

// Right- or left-handed batsman.
ToggleSwitch {
    selectedLabel: "RHB"
    unselectedLabel: "LHB"
}
