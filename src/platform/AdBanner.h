#pragma once

#include "platform/Singleton.h"

#include <QObject>
#include <QRect>

namespace platform {

/// The advertising banner. It keeps its place on the screen and fetches nothing.
class AdBanner : public QObject, public Singleton<AdBanner> {
    Q_OBJECT

public:
    AdBanner() : Singleton("AdBanner") {}

    /// The unit identifier that this build was configured with (TALLYO_AD_UNIT_ID).
    [[nodiscard]] static QString configuredUnitId();

    [[nodiscard]] QString unitId() const { return _unitId; }
    void setUnitId(const QString& unitId) { _unitId = unitId; }

    /// True for real advertisements, false for test ones.
    [[nodiscard]] bool adMode() const { return _adMode; }
    void setAdMode(bool real) { _adMode = real; }

    /// Where the banner lies on the active screen, shown or not.
    [[nodiscard]] QRect area() const { return _area; }
    [[nodiscard]] bool isShown() const { return _shown; }

    void initialise(const QRect& area) { place(area, false); }
    void show(const QRect& area) { place(area, true); }
    void hide() { place(_area, false); }

signals:
    void changed();

private:
    void place(const QRect& area, bool shown);

    QString _unitId;
    bool _adMode = false;
    QRect _area;
    bool _shown = false;
};

} // namespace platform
