import Tallyo.Kit

// A limited-overs or a multi-day match.
ToggleSwitch {
    selectedLabel: "Shorter"
    unselectedLabel: "Longer"
}
