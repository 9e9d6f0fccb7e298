#pragma once

namespace platform {

/// Hands the memory that has been freed back to the system, where the C library would keep it.
void trimHeap();

} // namespace platform
