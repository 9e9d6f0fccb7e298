#pragma once

#include "ui/kit/stage/View.h"

namespace ui {

/// The wizard that sets a new match up in five steps.
class QuickStartSetupView : public ui::View {
    Q_OBJECT
    QML_ELEMENT

public:
    QuickStartSetupView();

    /// True from when the first step passes until the finish; the scorer may not leave meanwhile.
    [[nodiscard]] bool isSettingup() const { return _isSettingup; }
    void setSettingup(bool settingUp) { _isSettingup = settingUp; }

private:
    bool _isSettingup = false;
};

} // namespace ui
