/*
 * Runs a list of objects frame by frame: `update` steps them all, and once any has returned a
 * code, the list is emptied before `next` builds what follows.
 */
#include "core/game_task.h"

#include <algorithm>

gmGameTask::~gmGameTask() { deleteMicroTasks(); }

int gmGameTask::update(int arg) {
  int code = 0;
  // An object must not add to or remove from `microTasks_` during its update, as that could
  // invalidate this loop's iterators.
  for (const auto& task : microTasks_) {
    if (const int result = task->update(arg)) code = result;
  }
  if (code == 0) return 0;
  deleteMicroTasks();
  return next(code);
}

void gmGameTask::draw(SDL_Surface* target) {
  drawOrder_.clear();
  for (size_t index = 0; index < microTasks_.size(); ++index) {
    drawOrder_.emplace_back(microTasks_[index]->getPriority(), index);
  }
  // The index breaks ties; std::stable_sort would allocate in every frame.
  if (sortedDraw_) std::ranges::sort(drawOrder_);

  for (const int layer : {kBackLayer, kFrontLayer}) {
    for (const auto& [priority, index] : drawOrder_) microTasks_[index]->draw(target, layer);
  }
}

void gmGameTask::deleteMicroTasks() {
  // `clear` alone would leave the order of deletion unspecified.
  for (auto& task : microTasks_) task.reset();
  microTasks_.clear();
}
