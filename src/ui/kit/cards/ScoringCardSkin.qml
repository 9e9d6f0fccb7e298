import QtQuick
import Tallyo.Kit

Figure {
    required property ScoringCard host

    implicitHeight: Theme.touchSize
    title: host.title
    text: host.content
    zoom: host.zoom
    size: Math.max(Theme.bodyText, Math.min((height - 16 * zoom) * 0.8, 64 * zoom))
    light: true
}
