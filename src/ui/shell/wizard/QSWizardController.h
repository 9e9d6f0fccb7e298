#pragma once

#include <QObject>

namespace ui {

class QSEvent;

/// Loads the wizard's pick lists, checks each step and has it saved. Its answers are QSEvents, sent
/// on itself.
class QSWizardController : public QObject {
public:
    using QObject::QObject;

    static void loadData();

    /// Takes a step's request to go on. The step is saved wholly or not at all: after an error,
    /// which has no answer, the file and the models are as they were, and it can be sent again.
    void validateData(QSEvent& event);

private:
    void answer(const QString& type, const QVariant& data);
};

} // namespace ui
