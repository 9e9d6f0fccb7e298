import Tallyo.Kit

// A card that holds whatever is put into it.
GreenCardSkin {}
