#pragma once

// The Explore tab: a sweep of one or two inputs around the design with its
// plot (a curve per result, or the map of a grid) and a table of the
// values, and the solve of one input for a result, both as zelvanor-cli
// computes and draws them (workshop/explore_sweep.h). A refused range says
// the command line's message beside its row and leaves the last plot up,
// marked stale.

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "workshop/explore_sweep.h"
#include "workshop/explore_table.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class QTableView;

namespace zelvanor {

class TExploreView : public QWidget {
  Q_OBJECT

 public:
  // `design` gives the design's texts whenever the tab runs.
  TExploreView(std::function<std::array<QString, kInputFields.size()>()> design, char32_t separator,
               QWidget* parent = nullptr);
  ~TExploreView() override;

  struct TAxisRow {
    QComboBox* name = nullptr;
    QLineEdit* from = nullptr;
    QLineEdit* to = nullptr;
    QLineEdit* step = nullptr;
    QLabel* message = nullptr;
  };
  const TAxisRow& Axis(int i) const { return axes_[static_cast<std::size_t>(i)]; }
  QCheckBox* Grid() const { return grid_; }
  QCheckBox* MapOfGrid() const { return map_; }
  QListWidget* Values() const { return values_; }
  QPushButton* SweepButton() const { return sweep_; }
  QPushButton* StopButton() const { return stop_; }
  QProgressBar* Progress() const { return progress_; }
  bool Running() const { return running_; }
  QLabel* Problem() const { return problem_; }
  QLabel* Figure() const { return figure_; }
  QLabel* StaleMark() const { return stale_; }
  QTableView* Table() const { return table_; }
  QComboBox* SolveInput() const { return solve_input_; }
  QComboBox* SolveResult() const { return solve_result_; }
  QLineEdit* SolveTarget() const { return solve_target_; }
  QPushButton* SolveButton() const { return solve_; }
  QLabel* SolveAnswer() const { return answer_; }
  QPushButton* ExportButton() const { return export_; }
  // The last sweep that ran, whose plot and table stand.
  const std::shared_ptr<const TExploreSweep>& Shown() const { return shown_; }

  // The ask the fields make now.
  TExploreAsk Ask() const;
  // What the buttons do. The sweep runs on a thread of its own after the
  // command's checks, which refuse at once.
  void Sweep();
  void Stop();
  void Solve();
  // Writes the plot (.svg, .pdf, .png) or the lines (.csv) of the sweep
  // shown as zelvanor-cli writes them; the problem, or an empty text.
  QString Export(const QString& path);

  // Focus order, for the window's.
  QWidget* FirstField() const;
  QWidget* LastField() const;

 signals:
  // A sweep ended: shown, refused or stopped.
  void Finished();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Refuse(const QString& problem, int axis);
  void Idle();
  void ShowFigure();
  void ShowTable();
  void AskExport();

  std::function<std::array<QString, kInputFields.size()>()> design_;
  char32_t separator_;
  std::array<TAxisRow, 2> axes_;
  QCheckBox* grid_ = nullptr;
  QCheckBox* map_ = nullptr;
  QListWidget* values_ = nullptr;
  QPushButton* sweep_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* stop_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QTimer* ticker_ = nullptr;
  bool running_ = false;
  int runs_ = 0;  // the sweeps started; only the last one's is taken
  std::shared_ptr<TExploreProgress> progress_run_;
  QLabel* problem_ = nullptr;
  QLabel* figure_ = nullptr;
  QLabel* stale_ = nullptr;
  QTableView* table_ = nullptr;
  TExploreTable* table_model_ = nullptr;
  QComboBox* solve_input_ = nullptr;
  QComboBox* solve_result_ = nullptr;
  QLineEdit* solve_target_ = nullptr;
  QPushButton* solve_ = nullptr;
  QLabel* answer_ = nullptr;
  std::shared_ptr<const TExploreSweep> shown_;
  TExploreAsk shown_ask_;
  QByteArray figure_png_;
};

}  // namespace zelvanor
