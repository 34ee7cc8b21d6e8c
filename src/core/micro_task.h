#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

struct SDL_Surface;
class sMicroTask_Base;

enum MicroTaskKind {
  TASK_GENERIC,  ///< The camera, the stage and the front end's screens.
  TASK_PLAYER,
  TASK_HELPER,
  TASK_PROJECTILE,
  TASK_EXPLOD,
};

/// Every object draws its back layer before any draws its front layer.
constexpr int kBackLayer = 0;
constexpr int kFrontLayer = 1;

/// Remembers a micro task that may be deleted first. It never resolves to another object, asking
/// takes constant time, and copying allocates nothing.
template <typename T>
class TaskHandle {
 public:
  TaskHandle() = default;
  TaskHandle(T* task) : task_(task) {
    if (task) lifetime_ = task->sMicroTask_Base::lifetime();
  }

  /// The object, finished or not; null once it has been deleted.
  T* get() const { return lifetime_.expired() ? nullptr : task_; }

  /// The object, unless it is finished or deleted.
  T* live() const {
    T* task = get();
    return task && !task->isFinished() ? task : nullptr;
  }

  /// Whether an object was remembered at all, even one that is gone by now.
  bool isSet() const { return task_ != nullptr; }

 private:
  T* task_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};

/// Something that a task updates once a frame and draws once per layer.
class sMicroTask_Base {
 public:
  static constexpr int kDefaultPriority = 256;

  explicit sMicroTask_Base(MicroTaskKind kind = TASK_GENERIC) : kind_(kind) {}
  virtual ~sMicroTask_Base() = default;
  sMicroTask_Base(const sMicroTask_Base&) = delete;
  sMicroTask_Base& operator=(const sMicroTask_Base&) = delete;

  /// One frame. A result other than 0 ends every object of the task and is handed to its `next`.
  virtual int update(int arg) = 0;
  virtual void draw(SDL_Surface* target, int layer) = 0;

  MicroTaskKind getKind() const { return kind_; }

  /// A task that sorts its objects draws the lower priorities first.
  int getPriority() const { return priority_; }
  int setPriority(int priority) { return priority_ = priority; }

  /// The object that spawned this one; null if a task made it, or once that object is deleted.
  sMicroTask_Base* getOwner() const { return owner.get(); }
  /// The fighter at the top of this object's family. A fighter is its own root.
  sMicroTask_Base* getRoot() const { return root.get(); }

  /// Expires when this object is deleted.
  std::weak_ptr<const void> lifetime() const { return lifetime_; }

  /// Marks the object as done. The fight deletes it at the end of the frame.
  void finish() {
    if (!std::exchange(finished_, true) && onFinish) onFinish();
  }
  bool isFinished() const { return finished_; }

  /// Called once, when the object finishes, for whoever keeps count of the live ones.
  std::function<void()> onFinish;
  /// Set from the object's spawning until it joins its task's list.
  bool pending = false;
  TaskHandle<sMicroTask_Base> owner;
  TaskHandle<sMicroTask_Base> root;

 private:
  MicroTaskKind kind_;
  bool finished_ = false;
  int priority_ = kDefaultPriority;
  std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

/// How much of an object its update reads first. Objects keep their per-frame fields up front.
constexpr size_t kLeadingBytes = 1024;

/// Asks for the start of `task` to be brought into the cache, without waiting for it. With many
/// objects a frame is bound by waiting for memory; fetching the next one while this one is updated
/// hides most of that wait.
inline void prefetchLeading(const sMicroTask_Base& task) {
  constexpr size_t kCacheLine = 64;
  const auto* bytes = reinterpret_cast<const char*>(&task);
  // The object need not start on a line, so the line that holds its last leading byte counts too.
  for (size_t offset = 0; offset <= kLeadingBytes; offset += kCacheLine) {
    __builtin_prefetch(bytes + offset);
  }
}
