#pragma once
// Manual timing for benchmarks whose iterations need untimed set-up or clean-up: pausing and
// resuming the benchmark's own timer costs more than the calls measured here.

#include <chrono>

template <class F> double TimeOf(F&& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
