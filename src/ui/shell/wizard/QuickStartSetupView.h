#pragma once

#include "ui/kit/stage/View.h"

namespace ui {

class QSDataTansporter;
class QSEvent;
class QSWizardController;
class ViewStack;

/// The wizard that sets a new match up in five steps, and then opens it for scoring.
class QuickStartSetupView : public ui::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY progressChanged)
    Q_PROPERTY(int stepsDone READ stepsDone NOTIFY progressChanged)

public:
    QuickStartSetupView();

    /// True from when the first step passes until the finish; the scorer may not leave meanwhile.
    [[nodiscard]] bool isSettingup() const { return _isSettingup; }
    void setSettingup(bool settingUp) { _isSettingup = settingUp; }

    [[nodiscard]] QString pageTitle() const;
    [[nodiscard]] int stepsDone() const;

signals:
    void progressChanged();

protected:
    void activated() override;

private:
    void onPass(const QString& answer, std::function<void()> goOn);
    template <typename Step>
    void advanceTo(int stepDone);
    void finish();
    void openMatch();

    QSDataTansporter& _qsdTransporter;
    QSWizardController* const _controller;
    ViewStack* _qview = nullptr;
    bool _isSettingup = false;
};

} // namespace ui
