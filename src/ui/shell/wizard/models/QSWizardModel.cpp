/*
 * Stores an error before sending it, so listeners already find it in the model; a reset keeps only
 * wizardNumScreens.
 */
#include "ui/shell/wizard/models/QSWizardModel.h"

#include "ui/shell/wizard/models/ValidationErrorEvent.h"

namespace ui {

void QSWizardModel::setError(const QString& text)
{
    set(&WizardRecords::error, text);
    platform::dispatchEvent(this, ValidationErrorEvent(text));
}

void QSWizardModel::reset()
{
    assign({.wizardNumScreens = (*this)->wizardNumScreens});
}

} // namespace ui
