#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace swarm {

// A multicast notification. Subscribers are called in subscription order on the main thread.
// Removing a subscriber (any, including the one being called) during a call is safe: it is not
// called again. Subscribers added during a call are first called by the next one.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  // Subscribes; `owner` lets a component drop all its subscriptions with RemoveOwner(this).
  Token Add(Handler handler, const void* owner = nullptr) {
    const Token token = nextToken_++;
    ++live_;
    // While dispatching, the list must not move: a running handler lives inside it.
    (depth_ > 0 ? pending_ : subscribers_).push_back({token, owner, std::move(handler), true});
    return token;
  }
  Token operator+=(Handler handler) { return Add(std::move(handler)); }

  bool Remove(Token token) {
    for (auto* list : {&subscribers_, &pending_})
      for (auto& s : *list)
        if (s.token == token && s.alive) {
          Drop(s);
          if (depth_ == 0) Settle();
          return true;
        }
    return false;
  }
  void RemoveOwner(const void* owner) {
    if (!owner) return;
    for (auto* list : {&subscribers_, &pending_})
      for (auto& s : *list)
        if (s.owner == owner && s.alive) Drop(s);
    if (depth_ == 0) Settle();
  }
  void Clear() {
    for (auto* list : {&subscribers_, &pending_})
      for (auto& s : *list)
        if (s.alive) Drop(s);
    if (depth_ == 0) Settle();
  }

  void Invoke(Args... args) {
    ++depth_;
    const std::size_t n = subscribers_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (subscribers_[i].alive) subscribers_[i].handler(args...);
    if (--depth_ == 0) Settle();
  }
  void operator()(Args... args) { Invoke(args...); }

  std::size_t count() const { return live_; }
  bool empty() const { return live_ == 0; }

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

 private:
  struct Subscriber {
    Token token;
    const void* owner;
    Handler handler;
    bool alive;
  };

  void Drop(Subscriber& s) {
    // The handler's storage is kept until no dispatch is running: it may be the caller.
    s.alive = false;
    --live_;
    ++holes_;
  }
  // Compacts removed entries and appends those added during a dispatch.
  void Settle() {
    if (holes_) {
      std::size_t w = 0;
      for (std::size_t r = 0; r < subscribers_.size(); ++r)
        if (subscribers_[r].alive) {
          if (w != r) subscribers_[w] = std::move(subscribers_[r]);
          ++w;
        }
      subscribers_.resize(w);
      std::size_t wp = 0;
      for (std::size_t r = 0; r < pending_.size(); ++r)
        if (pending_[r].alive) {
          if (wp != r) pending_[wp] = std::move(pending_[r]);
          ++wp;
        }
      pending_.resize(wp);
      holes_ = 0;
    }
    for (auto& s : pending_) subscribers_.push_back(std::move(s));
    pending_.clear();
  }

  std::vector<Subscriber> subscribers_;
  std::vector<Subscriber> pending_;
  std::size_t holes_ = 0;
  std::size_t live_ = 0;
  int depth_ = 0;
  Token nextToken_ = 1;
};

}  // namespace swarm
