#include "ui/shell/wizard/QuickStartSetupView.h"

using namespace Qt::StringLiterals;

namespace ui {

QuickStartSetupView::QuickStartSetupView() : View(u"Quick Setup"_s) {}

} // namespace ui
