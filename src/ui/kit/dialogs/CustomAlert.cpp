/*
 * Stores the question before opening, and on an answer returns that same AlertVO with resultData
 * filled in.
 */
#include "ui/kit/dialogs/CustomAlert.h"

namespace ui {

void CustomAlert::setInfo(const AlertVO& info)
{
    _info = info;
    emit infoChanged();
}

void CustomAlert::open(const AlertVO& info)
{
    setInfo(info);
    open();
}

void CustomAlert::answer(bool firstButton)
{
    _info.resultData = firstButton;
    close(true, QVariant::fromValue(_info));
}

} // namespace ui
