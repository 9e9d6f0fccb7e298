/*
 * Each change of labels or choice sets the fields before it signals, and new labels drop the old
 * choice.
 */
#include "ui/kit/lists/Choices.h"

#include "ui/kit/stage/Guard.h"
#include "ui/kit/utilities/Namesakes.h"

namespace ui {

void Choices::setLabels(const QStringList& labels)
{
    _labels = labels;
    _tails = Namesakes::tailsOf(labels);
    select(none);
    emit labelsChanged();
}

void Choices::select(qsizetype index)
{
    _selectedIndex = index >= 0 && index < _labels.size() ? static_cast<int>(index) : none;
    emit selectionChanged();
}

void Choices::pick(int index)
{
    // The choice is stored first, so the handler can read it.
    select(index);
    if (_pickHandler)
        guarded(_pickHandler);
}

} // namespace ui
