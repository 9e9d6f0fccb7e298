#pragma once

#include "ui/kit/stage/View.h"

namespace ui {

/// The base of the views inside the scoring screen. They have no title bar of their own, and keep
/// their controls out of the banner's corner.
class ScoreBaseView : public ui::View {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QSizeF bannerSize MEMBER BANNER_SIZE CONSTANT)

public:
    /// The banner lies in the bottom right corner.
    static constexpr QSize BANNER_SIZE{480, 75};

    Q_INVOKABLE void showField();

protected:
    /// Asks the scoring screen for another of its views, by a mode of ScoreCardEvent.
    void requestView(const QString& mode);
};

} // namespace ui
