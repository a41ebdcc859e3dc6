#include "workshop/design_edit_command.h"

#include <utility>

namespace zelvanor {

TDesignEditCommand::TDesignEditCommand(const QString& text, TWorkshopDesign before, TWorkshopDesign after,
                                       int merge_key, TApplyDesign apply)
    : QUndoCommand(text),
      before_(std::move(before)),
      after_(std::move(after)),
      merge_key_(merge_key),
      apply_(std::move(apply)) {}

void TDesignEditCommand::undo() { apply_(before_); }

void TDesignEditCommand::redo() {
  if (pushed_) apply_(after_);
  pushed_ = true;
}

bool TDesignEditCommand::mergeWith(const QUndoCommand* other) {
  const auto* edit = static_cast<const TDesignEditCommand*>(other);
  if (edit->merge_key_ != merge_key_) return false;
  after_ = edit->after_;
  // Typing a field back to what it held leaves nothing to undo.
  if (after_ == before_) setObsolete(true);
  return true;
}

}  // namespace zelvanor
