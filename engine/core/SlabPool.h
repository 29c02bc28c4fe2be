#pragma once

#include <cstddef>
#include <vector>

namespace swarm {

// Fixed-size blocks carved from large chunks and recycled through a free list, for objects the
// scene makes and destroys by the hundred each frame (GameObject, Transform). Once the busiest
// moment has been seen, making and destroying them no longer touches the heap.
// Main thread only, like the scene. A pool must outlive every object it holds, including those
// of scenes torn down at exit, so the engine's pools are made once and never destroyed.
class SlabPool {
 public:
  // `blockSize` is rounded up to the strictest fundamental alignment.
  SlabPool(std::size_t blockSize, std::size_t blocksPerChunk);
  // Releases every chunk: nothing allocated from the pool may be in use any more.
  ~SlabPool();
  SlabPool(const SlabPool&) = delete;
  SlabPool& operator=(const SlabPool&) = delete;

  // A block for `size` bytes; sizes above the block size come from the global heap.
  void* Allocate(std::size_t size);
  // Gives back what Allocate returned for the same `size`.
  void Free(void* block, std::size_t size) noexcept;

  // The engine's shared pool for objects of `size` bytes (classes 32 bytes apart, up to 1 KiB),
  // made on first use and never destroyed; null for larger sizes, which use the heap.
  static SlabPool* ForSize(std::size_t size);

  std::size_t blockSize() const { return blockSize_; }
  // Blocks ready for reuse without a new chunk.
  std::size_t freeBlocks() const { return freeCount_; }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  void Grow();

  std::size_t blockSize_;
  std::size_t blocksPerChunk_;
  FreeBlock* free_ = nullptr;
  std::size_t freeCount_ = 0;
  std::vector<void*> chunks_;
};

}  // namespace swarm
