#pragma once

#include "ui/scoring/ScoreBaseView.h"

namespace delivery {
struct Innings;
}

namespace ui {

/// The scorecard of the first two innings, as they stand at the moment it is opened.
class ScoreCardTabularView : public ui::ScoreBaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isShown MEMBER _isShown NOTIFY isShownChanged)

signals:
    void isShownChanged();

protected:
    void activated() override;

private:
    void fillHeader();
    void fillPanels(int place, const delivery::Innings& innings);

    bool _isShown = false; ///< whether there is a second innings to show
};

} // namespace ui
