#pragma once

#include "ui/kit/stage/View.h"

namespace ui {

class QSWizardModel;

/// The base of the wizard's steps. A step writes into the models and asks to go on; the wizard
/// answers with what is wrong, or with the next step.
class QSBaseView : public ui::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The wizard makes its steps.")
    Q_PROPERTY(QString errors MEMBER _errors NOTIFY errorsChanged)

public:
    /// `request` is the type of the QSEvent by which the step asks to go on.
    QSBaseView(QString title, QString request);

    /// Lists the messages, one a line, in the error box. The empty text hides it.
    void showErrors(const QString& text);

    Q_INVOKABLE void goOn();

signals:
    void errorsChanged();

protected:
    [[nodiscard]] static QSWizardModel& wizard();

    /// Whether there is enough to send. A step that says no shows what is missing.
    [[nodiscard]] virtual bool handOn() { return true; }

    void activated() override;

private:
    QString _request;
    QString _errors;
};

} // namespace ui
