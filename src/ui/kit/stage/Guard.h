#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

namespace ui {

/// The one door for errors. Runs the handler; an error ends it, is logged and is shown to the
/// scorer, and nothing gets through, not even an error in showing one. Answers whether the handler
/// ran to its end.
///
/// No exception may unwind through Qt or QML, so whatever they call (an invokable operation, a
/// property's getter or setter, a model's data, a slot, a timer) and can fail does its work in
/// here.
bool guarded(const std::function<void()>& handler);

/// A handler that answers, as a getter or a model's data must.
template <typename Handler>
concept Answering = std::invocable<Handler&> && !std::is_void_v<std::invoke_result_t<Handler&>>;

/// The same door for a handler that answers: when an error ends it, the answer is the empty value,
/// and the notice says why.
template <Answering Handler>
[[nodiscard]] std::invoke_result_t<Handler&> guarded(Handler&& handler)
{
    std::invoke_result_t<Handler&> answer{};
    guarded([&] { answer = std::invoke(handler); });
    return answer;
}

} // namespace ui
