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
// Blocks this big or bigger start on a cache line and span whole lines, so that the fields an
// object lays out together for one read (a transform's pose, say) share a line.
constexpr std::size_t kLineFrom = 128;
constexpr std::size_t kLine = 64;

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
  align_ = blockSize_ >= kLineFrom ? kLine : kAlign;
  blockSize_ = (blockSize_ + align_ - 1) / align_ * align_;
}

SlabPool::~SlabPool() {
  for (void* chunk : chunks_) ::operator delete(chunk, std::align_val_t(align_));
}

void SlabPool::Grow() {
  // Every block is a multiple of the chunk's alignment from its start.
  auto* chunk = static_cast<unsigned char*>(
      ::operator new(blockSize_ * blocksPerChunk_, std::align_val_t(align_)));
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
