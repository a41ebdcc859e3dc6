#pragma once

// The Waves tab: the exhaust pulse simulated through the designed chamber
// over a revolution at ford, as zelvanor-cli --waves and --wave-diagram
// draw it: the pressure at the port and in the belly with the port's
// opening and closing and the formula's return marked, the diagram of
// position against crank angle coloured by pressure, the simulated mean
// sound speed beside seb. The engine's settings are typed as the command
// line takes them; the run goes on a thread of its own, shows that it is
// busy, and can be cancelled.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "workshop/waves_run.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace zelvanor {

class TWavesView : public QWidget {
  Q_OBJECT

 public:
  TWavesView(std::function<std::array<QString, kInputFields.size()>()> design, char32_t separator,
             QWidget* parent = nullptr);
  ~TWavesView() override;

  QLineEdit* Setting(std::size_t i) const { return settings_[i]; }
  QLabel* SettingMessage(std::size_t i) const { return messages_[i]; }
  QCheckBox* NoFriction() const { return no_friction_; }
  QCheckBox* NoHeatTransfer() const { return no_heat_; }
  QPushButton* RunButton() const { return run_; }
  QPushButton* CancelButton() const { return cancel_; }
  QProgressBar* Progress() const { return progress_; }
  QLabel* Problem() const { return problem_; }
  QLabel* Summary() const { return summary_; }
  QLabel* Trace() const { return trace_; }
  QLabel* Diagram() const { return diagram_; }
  bool Running() const { return running_; }
  // The last run that finished, whose plots stand.
  const std::optional<TWavesOutcome>& Shown() const { return shown_; }

  TWavesAsk Ask() const;
  void Run();
  void Cancel();

  QWidget* FirstField() const;
  QWidget* LastField() const;

 signals:
  // A run finished and its plots are shown, or it was refused.
  void Finished();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Take(const std::shared_ptr<TWavesOutcome>& outcome);
  void ShowPlots();
  void Idle();

  std::function<std::array<QString, kInputFields.size()>()> design_;
  char32_t separator_;
  std::array<QLineEdit*, kWaveSettings.size()> settings_{};
  std::array<QLabel*, kWaveSettings.size()> messages_{};
  QCheckBox* no_friction_ = nullptr;
  QCheckBox* no_heat_ = nullptr;
  QPushButton* run_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* elapsed_ = nullptr;
  QLabel* problem_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* speeds_ = nullptr;
  QLabel* trace_ = nullptr;
  QLabel* diagram_ = nullptr;
  QTimer* ticker_ = nullptr;
  QElapsedTimer clock_;
  bool running_ = false;
  int runs_ = 0;  // the runs started; only the last one's outcome is taken
  std::shared_ptr<std::atomic<bool>> stop_;  // the running one's, which Cancel sets
  std::optional<TWavesOutcome> shown_;
  QByteArray trace_png_;
  QByteArray diagram_png_;
};

}  // namespace zelvanor
