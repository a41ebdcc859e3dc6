#pragma once

// The workshop window: a main window around the design, for builders who
// never type a command line. The design dock computes as the builder types,
// through the calculator's own Calculate; the results, the builder's options
// and the route stand in docks of their own; the central tabs will hold the
// views of the parts.
//
// Built in three files: workshop_window_setup.cpp (docks, menus, central
// area), workshop_window_wiring.cpp (signals), workshop_window_handlers.cpp
// and workshop_window_files.cpp (what the edits and commands do).

#include <QMainWindow>
#include <QString>
#include <QUndoStack>

#include <memory>
#include <optional>

#include "parts/model_contents.h"
#include "workshop/design_calculation.h"
#include "workshop/drawn_design.h"
#include "workshop/workshop_design.h"

class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTimer;

namespace zelvanor {

class TBackgroundNesting;
class TChamberView;
class TDesignDock;
class TExploreView;
class TLazyTab;
class TOptionsDock;
class TPagesView;
class TPartsView;
class TResultsDock;
class TRouteDock;
class TView3dTab;
class TWavesView;

class TWorkshopWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit TWorkshopWindow(QWidget* parent = nullptr);
  ~TWorkshopWindow() override;

  const TWorkshopDesign& Design() const { return design_; }
  const TCalculation& Calculation() const { return calculation_; }
  // The last Calculate whose texts were all valid; the results dock shows it.
  const std::optional<TCalculation>& LastValid() const { return last_valid_; }
  // The current texts are not a valid design; the reason says why.
  bool Stale() const { return !stale_reason_.isEmpty(); }
  const QString& StaleReason() const { return stale_reason_; }
  // What the last file command said, or empty.
  QString FileMessage() const;
  char32_t Separator() const { return separator_; }
  QUndoStack& UndoStack() { return undo_; }

  // Makes an edit as the builder's hand does: one undo step.
  void Edit(const TWorkshopDesign& next, const QString& what, int merge_key);

  // The file commands with the file already chosen; false after a refusal,
  // whose reason the window shows.
  bool OpenReport(const QString& path);
  bool SaveReport(const QString& path);
  bool OpenDesign(const QString& path);
  bool SaveDesign(const QString& path);
  // A design or a report, told apart by the file's contents, as a file
  // given on the command line or opened from the desktop.
  bool OpenFile(const QString& path);

  TDesignDock* DesignDock() const { return design_dock_; }
  TResultsDock* ResultsDock() const { return results_dock_; }
  TOptionsDock* OptionsDock() const { return options_dock_; }
  TRouteDock* RouteDock() const { return route_dock_; }
  QTabWidget* Views() const { return views_; }
  TView3dTab* View3d() const { return view3d_; }
  QLabel* StaleBanner() const { return banner_; }

  // The drawings (workshop_window_views.cpp, _print.cpp, _export.cpp): one
  // model of the last design that could be drawn, and every view, print and
  // export drawn from it.
  const std::shared_ptr<const TDrawnDesign>& Drawn() const { return drawn_; }
  // The drawings are not of the current texts and options; the reason says why.
  bool DrawingsStale() const { return !drawings_problem_.isEmpty(); }
  const QString& DrawingsProblem() const { return drawings_problem_; }
  TChamberView* ChamberView() const { return chamber_view_; }
  TPartsView* PartsView() const { return parts_view_; }
  TPagesView* PagesView() const { return pages_view_; }
  // The sweeps and solves, and the simulated waves, of the current design
  // (workshop_window_explore.cpp); each made when first shown or asked for.
  TExploreView* ExploreView() const;
  TWavesView* WavesView() const;
  // Prints every page at true scale on a printer already chosen; false
  // after a refusal, whose reason the window shows.
  bool Print(QPrinter& printer);
  // Writes the output as zelvanor-cli writes it for the same design and
  // options; false after a failure, whose reason a box shows. Both wait
  // for a nesting under way that the output needs.
  bool Export(TModelOutput output, const QString& path);
  // The nesting of the drawings onto the stock, on a thread of its own
  // (workshop_window_nesting.cpp): the Pages show its sheets when it ends.
  TBackgroundNesting* Nesting() const { return nesting_; }
  // What the status bar says of a nesting under way, and its button that
  // ends it early with the best layout found so far.
  QLabel* NestingStatus() const { return nesting_status_; }
  QPushButton* StopNestingButton() const { return stop_nesting_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Setup.
  void BuildCentralArea();
  void BuildDocks();
  void BuildMenus();
  void BuildViewMenu();
  void BuildTabOrder();
  void RestoreSettings();
  void Build3dView();
  void BuildExploreViews();
  // Wiring.
  void Wire();
  // Handlers.
  void Apply(const TWorkshopDesign& design);
  void Recalculate();
  void ShowStale();
  // 3-D view (workshop_window_view3d.cpp).
  void Show3dModel();
  void UpdateTitle();
  void EditInput(std::size_t field, const QString& text);
  void EditOption(std::size_t option, const QString& text);
  void EditRouteCell(int row, int column, const QString& text);
  void AddBend();
  void RemoveBend();
  void MoveBend(int step);
  void PasteRoute();
  void LoadRouteFile();
  void TakeRouteText(const std::string& text, const QString& source);
  void ShowFileMessage(const QString& text);
  void ClearFileMessage();
  // Commands of the menus: they ask for a file first.
  void AskOpenReport();
  void AskSaveReport();
  void AskOpenDesign();
  void AskSaveDesign();
  void AskSaveDesignAs();
  void ShowManual();
  void ShowAbout();
  void FillRecentMenu();
  void OpenRecent(const QString& path);
  QString AskFile(bool save, const QString& title, const QString& filter, const QString& suffix);
  // True when the changes were saved or may be dropped.
  bool MayDropChanges();
  // The drawings.
  void BuildViews();
  void RebuildDrawings();
  void ShowPagedViews();
  void AskPrint();
  void AskExport(TModelOutput output);
  // The nesting.
  void BuildNesting();
  void StartNesting(double seconds);
  void ShowNestingProgress();
  void TakeNesting(const std::shared_ptr<const TDrawnDesign>& nested);
  void RefuseNesting(const QString& reason);
  QString NestingProgressText() const;
  // True once drawn_ has its nesting; false when the builder cancelled the
  // wait or the nesting was refused. Shows a modal progress meanwhile.
  bool WaitForNesting(const QString& what);

  char32_t separator_ = U'.';
  TWorkshopDesign design_;
  TCalculation calculation_;
  std::optional<TCalculation> last_valid_;
  QString stale_reason_;
  QString design_path_;
  QUndoStack undo_;

  TDesignDock* design_dock_ = nullptr;
  TResultsDock* results_dock_ = nullptr;
  TOptionsDock* options_dock_ = nullptr;
  TRouteDock* route_dock_ = nullptr;
  QTabWidget* views_ = nullptr;
  TView3dTab* view3d_ = nullptr;
  QLabel* banner_ = nullptr;
  QLabel* file_message_ = nullptr;
  QLabel* status_ = nullptr;
  QMenu* recent_menu_ = nullptr;

  std::shared_ptr<const TDrawnDesign> drawn_;
  QString drawings_problem_;
  QString drawings_refusal_;  // a refusal that is not a bend's, for the banner
  QString book_problem_;      // why the pages of drawn_ cannot be planned
  std::shared_ptr<const TDrawnDesign> planned_;  // the last drawn_ whose pages were planned
  TChamberView* chamber_view_ = nullptr;
  TPartsView* parts_view_ = nullptr;
  TPagesView* pages_view_ = nullptr;
  TLazyTab* explore_tab_ = nullptr;
  TBackgroundNesting* nesting_ = nullptr;
  QLabel* nesting_status_ = nullptr;
  QPushButton* stop_nesting_ = nullptr;
  QTimer* nesting_ticker_ = nullptr;
  TLazyTab* waves_tab_ = nullptr;
};

}  // namespace zelvanor
