#pragma once

// The one place that picks the coroutine header: the desktop toolchain has <coroutine>, the
// web toolchain's libc++ 13 only <experimental/coroutine>. Everything else uses swarm::coro.
#if __has_include(<coroutine>)
#include <coroutine>
namespace swarm::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace swarm::coro
#else
#include <experimental/coroutine>
namespace swarm::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace swarm::coro
#endif
