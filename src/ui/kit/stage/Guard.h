#pragma once

#include <functional>

namespace ui {

/// The one door for errors. Runs the handler; an error ends it, is logged and is shown to the
/// scorer. Answers whether the handler ran to its end.
///
/// No exception may unwind through Qt or QML, so whatever they call (an invokable operation, a
/// property's setter, a slot, a timer) and can fail does its work in here.
bool guarded(const std::function<void()>& handler);

} // namespace ui
