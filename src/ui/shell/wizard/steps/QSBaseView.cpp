/*
 * Gives the steps their common half of the exchange: activation enters title and count in the
 * shared progress, goOn sends the request, and showErrors receives the answer.
 */
#include "ui/shell/wizard/steps/QSBaseView.h"

#include "ui/kit/stage/Guard.h"
#include "ui/shell/wizard/QSEvent.h"
#include "ui/shell/wizard/models/QSDataTansporter.h"

namespace ui {

QSBaseView::QSBaseView(QString title, QString request)
    : View(std::move(title)), _request(std::move(request))
{}

void QSBaseView::showErrors(const QString& text)
{
    // Also drops the line break that the step checks put after their last message.
    _errors = text.trimmed();
    emit errorsChanged();
}

void QSBaseView::goOn()
{
    guarded([this] {
        if (handOn())
            platform::dispatchEvent(this, QSEvent(_request, {}, true));
    });
}

QSWizardModel& QSBaseView::wizard()
{
    return QSWizardModel::getInstance();
}

void QSBaseView::activated()
{
    QSDataTansporter::getInstance().update([this](WizardProgress& progress) {
        ++progress.goneThrough;
        progress.pageTitle = title();
    });
}

} // namespace ui
