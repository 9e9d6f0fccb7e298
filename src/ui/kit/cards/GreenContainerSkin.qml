import Tallyo.Kit

// A dark green ground for its children, which fades while it is disabled.
GreenCardSkin {
    color: Theme.green
    border.width: 0
    opacity: enabled ? 1 : Theme.disabledOpacity
}
