/*
 * Hand-overs nest per thread: construction makes one current and remembers the previous,
 * destruction restores it.
 */
#include "runtime/image_hand_over.h"

#include <utility>

namespace rt {
namespace {

thread_local ImageHandOver* current = nullptr;

}  // namespace

ImageHandOver::ImageHandOver(std::string_view name, GdiObject image)
    : name_(name), image_(std::move(image)), outer_(std::exchange(current, this)) {}

ImageHandOver::~ImageHandOver() {
  current = outer_;
}

GdiObject ImageHandOver::Take(std::string_view name) {
  // Only the innermost is checked; an outer one of the same name stays hidden.
  if (!current || current->name_ != name) {
    return {};
  }
  return std::move(current->image_);
}

}  // namespace rt
