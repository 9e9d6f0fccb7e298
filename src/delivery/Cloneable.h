#pragma once

#include <concepts>

namespace delivery {

/// Every type of the model is a value: a copy shares nothing that can change with its source.
template <typename T>
concept Cloneable = std::copyable<T>;

template <Cloneable T>
[[nodiscard]] T clone(const T& value)
{
    return value;
}

} // namespace delivery
