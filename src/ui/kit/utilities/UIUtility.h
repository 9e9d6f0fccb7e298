#pragma once

#include "platform/Singleton.h"

#include <QObject>

namespace ui {

/// Holds the ratio by which the screens are scaled to fit the device.
class UIUtility : public QObject, public platform::Singleton<UIUtility> {
    Q_OBJECT
    Q_PROPERTY(qreal scaleRatio READ scaleRatio NOTIFY scaleRatioChanged)

public:
    UIUtility() : Singleton("UIUtility") {}

    [[nodiscard]] qreal scaleRatio() const { return _scaleRatio; }
    void setScaleRatio(qreal ratio)
    {
        _scaleRatio = ratio;
        emit scaleRatioChanged();
    }

signals:
    void scaleRatioChanged();

private:
    qreal _scaleRatio = 1;
};

} // namespace ui
