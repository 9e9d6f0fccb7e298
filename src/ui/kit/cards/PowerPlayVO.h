#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// The power play in force.
struct PowerPlayVO {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int ppcounter MEMBER ppcounter)
    Q_PROPERTY(bool isVisisble MEMBER isVisisble)

public:
    PowerPlayVO() = default;
    PowerPlayVO(double counter, bool visible)
        : ppcounter(static_cast<int>(counter)), isVisisble(visible)
    {}

    int ppcounter = 0; ///< its number, counted from 1; 0 for none
    bool isVisisble = false;

    bool operator==(const PowerPlayVO&) const = default;
};

} // namespace ui
