/*
 * Finds word starts in runs of unspaced script by converting code points to UTF-16, walking ICU's
 * line boundaries and mapping them back to character indices. WordStarts looks in its cache first,
 * so the engine runs only for text not held there. Without ICU the engine finds nothing, and a run
 * is cached with an empty list.
 */
#include "render/LineBreaker.h"

#if SWARM_HAS_ICU
#include <unicode/ubrk.h>
#include <unicode/utf16.h>
#endif

#include "engine/core/Debug.h"

namespace swarm {
namespace {
constexpr std::size_t kMaxCached = 1024;
}  // namespace

bool LineBreaker::NeedsDictionary(std::uint32_t cp) {
  return (cp >= 0x0E00 && cp <= 0x0EFF) ||  // Thai, Lao
         (cp >= 0x1000 && cp <= 0x109F) ||  // Myanmar
         (cp >= 0x1780 && cp <= 0x17FF) ||  // Khmer
         (cp >= 0x19E0 && cp <= 0x19FF);    // Khmer symbols
}

#if SWARM_HAS_ICU

struct LineBreaker::Engine {
  UBreakIterator* it = nullptr;
  bool failed = false;
  // ICU keeps a pointer to this text rather than a copy, so it must stay unchanged while the
  // boundaries are walked.
  std::vector<UChar> utf16;
  std::vector<int> charAt;  // UTF-16 unit -> character index

  ~Engine() {
    if (it) ubrk_close(it);
  }

  void Find(const std::uint32_t* cps, int count, std::vector<int>& out) {
    utf16.clear();
    charAt.clear();
    for (int i = 0; i < count; ++i) {
      UChar units[2];
      int n = 0;
      UBool error = false;
      U16_APPEND(units, n, 2, static_cast<UChar32>(cps[i]), error);
      for (int k = 0; k < n && !error; ++k) {
        utf16.push_back(units[k]);
        charAt.push_back(i);
      }
    }
    // ICU also reports the end of the text as a boundary, so one extra entry is needed; it maps to
    // count, which the filter below drops.
    charAt.push_back(count);
    UErrorCode status = U_ZERO_ERROR;
    if (!it && !failed) {
      // Opening loads the rules and dictionaries once; later texts only reset it.
      it = ubrk_open(UBRK_LINE, "", utf16.data(), static_cast<int32_t>(utf16.size()), &status);
      if (U_FAILURE(status)) {
        // Opening is tried only once: after a failure later runs get no breaks and no second
        // warning.
        failed = true;
        it = nullptr;
        Debug::LogWarning(std::string("text: no line breaks for Thai and Khmer words: ") +
                          u_errorName(status));
      }
    } else if (it) {
      ubrk_setText(it, utf16.data(), static_cast<int32_t>(utf16.size()), &status);
    }
    if (!it || U_FAILURE(status)) return;
    for (int32_t b = ubrk_next(it); b != UBRK_DONE; b = ubrk_next(it)) {
      const int at = charAt[static_cast<std::size_t>(b)];
      if (at > 0 && at < count && (out.empty() || out.back() < at)) out.push_back(at);
    }
  }
};

bool LineBreaker::available() {
  return true;
}

#else

struct LineBreaker::Engine {
  void Find(const std::uint32_t*, int, std::vector<int>&) {}
};

bool LineBreaker::available() {
  return false;
}

#endif

LineBreaker::LineBreaker() : engine_(std::make_unique<Engine>()) {}
LineBreaker::~LineBreaker() = default;

const std::vector<int>& LineBreaker::WordStarts(const std::uint32_t* cps, int count) {
  key_.clear();
  for (int i = 0; i < count; ++i) key_.push_back(static_cast<char32_t>(cps[i]));
  auto it = cache_.find(key_);
  if (it != cache_.end()) return it->second;
  // Emptying comes before the insert, so the returned reference survives until a later call clears
  // the map.
  if (cache_.size() >= kMaxCached) cache_.clear();
  std::vector<int>& out = cache_[key_];
  engine_->Find(cps, count, out);
  return out;
}

}  // namespace swarm
