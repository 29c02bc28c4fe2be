#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/routine/Coro.h"

namespace swarm {

struct RoutineTask;

// Names a started routine: the slot of its task and the generation the slot had then. A slot
// that has ended its routine takes the next generation, so an old id never reaches a routine
// started later in the same slot.
struct RoutineId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names a routine
  explicit operator bool() const { return generation != 0; }
  bool operator==(const RoutineId& o) const { return slot == o.slot && generation == o.generation; }
  bool operator!=(const RoutineId& o) const { return !(*this == o); }
};

// The running routines of one component or one object in start order, linked through their
// task slots (RoutineScheduler keeps the links).
struct RoutineList {
  static constexpr std::uint32_t kNone = ~std::uint32_t{0};
  std::uint32_t head = kNone;
  std::uint32_t tail = kNone;
  bool empty() const { return head == kNone; }
};

// A timed routine: a coroutine returning Routine, started with Component::StartCoroutine.
//
//   Routine Blink() {
//     for (int i = 0; i < 3; ++i) { Show(); co_await WaitForSeconds(0.1f); Hide(); co_await
//     NextFrame(); }
//   }
//
// It runs synchronously up to its first wait. `co_await Other()` runs a nested routine to its
// end before going on. Waits are checked once per frame, after delayed calls (FrameOrder.h),
// and a routine is never resumed in the frame in which it suspended.
class Routine {
 public:
  struct promise_type;
  using handle_type = coro::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    coro::coroutine_handle<> await_suspend(handle_type h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    coro::coroutine_handle<> parent;  // the routine awaiting this one, if nested

    Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    // Frames come from the engine's recycled blocks: a routine started per hit (a knock-back,
    // a freeze) then costs no heap allocation once the busiest moment has been seen.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };

  Routine() = default;
  explicit Routine(handle_type h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  handle_type release() { return std::exchange(handle_, {}); }

  // Nesting: the awaiting routine resumes when this one has finished.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  coro::coroutine_handle<> await_suspend(handle_type awaiting) noexcept;
  void await_resume() noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  handle_type handle_;
};

// What a task is waiting for; set by the awaitables below.
enum class WaitKind : unsigned char { None, NextFrame, ScaledSeconds, RealSeconds, Condition };

namespace detail {
void SuspendTask(RoutineTask* task, WaitKind kind, float seconds, void* predicate,
                 bool (*call)(void*), bool expected);
}

// Resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) noexcept {
    detail::SuspendTask(h.promise().task, WaitKind::NextFrame, 0.0f, nullptr, nullptr, true);
  }
  void await_resume() const noexcept {}
};

// Resume once `seconds` of scaled time have passed (frozen while the time scale is 0).
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) noexcept {
    detail::SuspendTask(h.promise().task, WaitKind::ScaledSeconds, seconds, nullptr, nullptr, true);
  }
  void await_resume() const noexcept {}
};

// Resume once `seconds` of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) noexcept {
    detail::SuspendTask(h.promise().task, WaitKind::RealSeconds, seconds, nullptr, nullptr, true);
  }
  void await_resume() const noexcept {}
};

// Resume in the first frame (after this one) in which `pred()` is true (WaitWhile: false).
// The predicate lives in the routine's frame while it waits, so waiting allocates nothing.
template <class F, bool Expected>
struct WaitCondition {
  explicit WaitCondition(F f) : pred(std::move(f)) {}
  F pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::handle_type h) noexcept {
    detail::SuspendTask(h.promise().task, WaitKind::Condition, 0.0f, &pred, &Call, Expected);
  }
  void await_resume() const noexcept {}
  static bool Call(void* p) { return (*static_cast<F*>(p))(); }
};
template <class F>
WaitCondition<F, true> WaitUntil(F f) {
  return WaitCondition<F, true>(std::move(f));
}
template <class F>
WaitCondition<F, false> WaitWhile(F f) {
  return WaitCondition<F, false>(std::move(f));
}

}  // namespace swarm
