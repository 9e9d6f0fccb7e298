#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// The extras of an innings by kind. Whoever fills it in also gives the total.
struct ExtrasVO {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int wide MEMBER wide)
    Q_PROPERTY(int no MEMBER no)
    Q_PROPERTY(int bye MEMBER bye)
    Q_PROPERTY(int lbye MEMBER lbye)
    Q_PROPERTY(int penality MEMBER penality)
    Q_PROPERTY(int total MEMBER total)

public:
    int wide = 0;
    int no = 0;
    int bye = 0;
    int lbye = 0;
    int penality = 0;
    int total = 0;

    bool operator==(const ExtrasVO&) const = default;
};

} // namespace ui
