/*
 * Stores the title before emitting, so listeners read the new text.
 */
#include "ui/kit/stage/View.h"

namespace ui {

void View::setTitle(const QString& title)
{
    _title = title;
    emit titleChanged();
}

} // namespace ui
