#pragma once

#include "ui/scoring/ScoreBaseView.h"

namespace ui {

/// The field view: the running match beside the scoring pad.
class ScorePitchView : public ui::ScoreBaseView {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace ui
