#include "engine/core/SlabPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SWARM_SLAB_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SWARM_SLAB_ASAN 1
#endif
#endif
#ifdef SWARM_SLAB_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace swarm {
namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);

// A free block is poisoned under AddressSanitizer, so a use after destroy is still caught
// although the storage is recycled.
void Poison(void* p, std::size_t n) {
#ifdef SWARM_SLAB_ASAN
  ASAN_POISON_MEMORY_REGION(p, n);
#else
  (void)p;
  (void)n;
#endif
}
void Unpoison(void* p, std::size_t n) {
#ifdef SWARM_SLAB_ASAN
  ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
  (void)p;
  (void)n;
#endif
}
}  // namespace

SlabPool* SlabPool::ForSize(std::size_t size) {
  constexpr std::size_t kSizeStep = 32;
  constexpr std::size_t kSizeClasses = 32;
  if (size == 0 || size > kSizeStep * kSizeClasses) return nullptr;
  // Never destroyed: scenes held in statics may free their storage after this would be.
  static SlabPool* pools[kSizeClasses] = {};
  const std::size_t k = (size - 1) / kSizeStep;
  if (!pools[k]) {
    const std::size_t block = (k + 1) * kSizeStep;
    pools[k] = new SlabPool(block, block < 256 ? 128 : 32);
  }
  return pools[k];
}

SlabPool::SlabPool(std::size_t blockSize, std::size_t blocksPerChunk)
    : blockSize_(blockSize < sizeof(FreeBlock) ? sizeof(FreeBlock) : blockSize),
      blocksPerChunk_(blocksPerChunk ? blocksPerChunk : 1) {
  blockSize_ = (blockSize_ + kAlign - 1) / kAlign * kAlign;
}

SlabPool::~SlabPool() {
  for (void* chunk : chunks_) ::operator delete(chunk);
}

void SlabPool::Grow() {
  // Global operator new returns storage aligned for any fundamental type, and every block is a
  // multiple of that alignment from the chunk's start.
  const std::size_t bytes = blockSize_ * blocksPerChunk_;
  auto* chunk = static_cast<unsigned char*>(::operator new(bytes));
  chunks_.push_back(chunk);
  // Pushed back to front, so the chunk is handed out in address order.
  for (std::size_t i = blocksPerChunk_; i-- > 0;) {
    auto* b = reinterpret_cast<FreeBlock*>(chunk + i * blockSize_);
    b->next = free_;
    free_ = b;
    Poison(b, blockSize_);
  }
  freeCount_ += blocksPerChunk_;
}

void* SlabPool::Allocate(std::size_t size) {
  if (size > blockSize_) return ::operator new(size);
  if (!free_) Grow();
  FreeBlock* b = free_;
  Unpoison(b, blockSize_);
  free_ = b->next;
  --freeCount_;
  return b;
}

void SlabPool::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > blockSize_) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  b->next = free_;
  free_ = b;
  ++freeCount_;
  Poison(b, blockSize_);
}

}  // namespace swarm
