#pragma once

// One edit of the design as an undo step: the whole state before and after
// it. Typing into one field merges into one step, as a text editor does.

#include <QUndoCommand>

#include <functional>

#include "workshop/workshop_design.h"

namespace zelvanor {

// Shows a design state in the window.
using TApplyDesign = std::function<void(const TWorkshopDesign&)>;

// Merge keys: an input field, an option, or none.
inline constexpr int kNoMerge = -1;
inline constexpr int InputMergeKey(std::size_t field) { return 1 + static_cast<int>(field); }
inline constexpr int OptionMergeKey(std::size_t option) { return 100 + static_cast<int>(option); }
inline constexpr int RouteCellMergeKey(int row, int column) { return 1000 + 3 * row + column; }

class TDesignEditCommand : public QUndoCommand {
 public:
  TDesignEditCommand(const QString& text, TWorkshopDesign before, TWorkshopDesign after, int merge_key,
                     TApplyDesign apply);

  void undo() override;
  // The first redo comes from the push: the window shows the edit already.
  void redo() override;
  int id() const override { return merge_key_ == kNoMerge ? -1 : 1; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  TWorkshopDesign before_;
  TWorkshopDesign after_;
  int merge_key_;
  TApplyDesign apply_;
  bool pushed_ = false;
};

}  // namespace zelvanor
