#include "Unit1/form1.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMargins>
#include <QPalette>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Unit1/edit_field.h"
#include "Unit1/form1_layout.h"
#include "Unit1/form1_window_operations.h"
#include "Unit1/push_button.h"
#include "Unit1/save_dialog.h"
#include "engine/calculate_command.h"
#include "engine/decimal_separator.h"
#include "engine/design_state.h"
#include "engine/errors.h"
#include "qt_text/to_qstring.h"
#include "report/save_command.h"

namespace zelvanor {

TForm1* Form1 = nullptr;

namespace {

// What the last Calculate left behind and Save writes. All zero at start.
TDesignState DesignState;

QFont MakeFont(const TFontSpec& spec) {
  QFont font(ToQString(spec.face));
  // Should the desktop know no substitute for the face, stay in its kind.
  font.setStyleHint(spec.face == "Bookman Old Style" ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(spec.pixel_size);
  font.setBold(spec.bold);
  return font;
}

QColor ColourOf(TTextColour colour) {
  return colour ? ToQColor(*colour) : QGuiApplication::palette().color(QPalette::WindowText);
}

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

bool WithShiftCtrlOrAlt(const QKeyEvent& key) {
  return (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
}

}  // namespace

TForm1::TForm1(TWindowBoxes boxes, QWidget* parent) : QScrollArea(parent), boxes_(std::move(boxes)) {
  if (!boxes_.run_guarded || !boxes_.show_information) throw Exception("The window was given no message boxes");
  // The design state belongs to the unit; a new window starts as a fresh
  // run does.
  DesignState = TDesignState{};

  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Zelvanor"));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(false);
  viewport()->setBackgroundRole(QPalette::Window);

  client_ = new QWidget;
  client_->setObjectName(QStringLiteral("ClientArea"));
  client_->setFixedSize(kClientExtentWidth, kClientExtentHeight);
  client_->setFont(MakeFont(kWindowFont));
  QPalette own_colour = client_->palette();
  own_colour.setColor(QPalette::WindowText, ToQColor(clMaroon));
  client_->setPalette(own_colour);
  BuildControls();
  setWidget(client_);

  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  installEventFilter(this);

  ReadDecimalSeparator();

  move(kWindowLeft, kWindowTop);
  resize(kUnframedClientWidth, kUnframedClientHeight);

  ford->selectAll();
  ford->setFocus(Qt::OtherFocusReason);
  ShowActiveButton(ford);
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildControls() {
  std::vector<std::pair<int, QWidget*>> tab_stops;

  for (const TControlSpec& spec : Form1Layout()) {
    const QString name = ToQString(spec.name);
    const QString text = ToQString(spec.text);
    QObject* member = nullptr;
    QWidget* control = nullptr;
    QPalette::ColorRole text_role = QPalette::WindowText;

    switch (spec.kind) {
      case TControlKind::kLabel: {
        auto* label = new QLabel(text, client_);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(spec.own_background);
        control = label;
        break;
      }
      case TControlKind::kEdit: {
        auto* edit = new TEdit(text, client_);
        // Any text, no filter; whether it is a number is for Calculate.
        edit->setMaxLength(kFieldMaxLength);
        text_role = QPalette::Text;
        control = edit;
        break;
      }
      case TControlKind::kButton: {
        control = new TButton(text, client_);
        text_role = QPalette::ButtonText;
        break;
      }
      case TControlKind::kSaveDialog:
        member = new TSaveDialog(this);
        break;
    }

    if (control != nullptr) {
      member = control;
      control->setGeometry(spec.left, spec.top, spec.width, spec.height);
      control->setFont(MakeFont(FontOf(spec.font)));
      QPalette palette = control->palette();
      palette.setColor(text_role, ColourOf(spec.colour));
      control->setPalette(palette);
      if (spec.tab_index >= 0) {
        control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(this);
        tab_stops.emplace_back(spec.tab_index, control);
      } else {
        control->setFocusPolicy(Qt::NoFocus);
      }
    }
    member->setObjectName(name);
    members_.insert(name, member);

    std::visit(
        [this, member]<typename T>(T pointer) {
          if constexpr (!std::is_same_v<T, std::monostate>) {
            using Member = std::remove_reference_t<decltype(this->*pointer)>;
            this->*pointer = static_cast<Member>(member);
          }
        },
        spec.member);
  }

  std::ranges::sort(tab_stops, {}, &std::pair<int, QWidget*>::first);
  for (std::size_t i = 1; i < tab_stops.size(); ++i) {
    QWidget::setTabOrder(tab_stops[i - 1].second, tab_stops[i].second);
  }
}

QObject* TForm1::Member(const QString& name) const { return members_.value(name, nullptr); }

void TForm1::ReadDecimalSeparator() {
  separator_ = DecimalSeparatorFromSetting(QLocale::system().decimalPoint().toStdString());
}

// Enter clicks the active button; Qt has default buttons only in dialogs, so
// the window keeps its own: Button2 while it has the focus, else Button1.
void TForm1::ShowActiveButton(const QWidget* focused) {
  Button1->setDefault(focused != Button2);
  Button2->setDefault(focused == Button2);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && IsEnter(*static_cast<QKeyEvent*>(event))) {
    // With Shift, Ctrl or Alt, Enter does nothing: a focused QPushButton
    // would otherwise click itself.
    if (!WithShiftCtrlOrAlt(*static_cast<QKeyEvent*>(event))) {
      (watched == Button2 ? Button2 : Button1)->click();
    }
    return true;
  }
  if (event->type() == QEvent::FocusIn && watched != this) {
    ShowActiveButton(static_cast<QWidget*>(watched));
  }
  return QScrollArea::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
  QScrollArea::changeEvent(event);
}

bool TForm1::event(QEvent* event) {
  const bool handled = QScrollArea::event(event);
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      ApplyOuterSize();
      break;
    default:
      break;
  }
  return handled;
}

// Once the window manager has told its frame, the outer size is made
// 789 x 487; without a frame the client area keeps its unframed size.
void TForm1::ApplyOuterSize() {
  if (outer_size_applied_ || !isWindow() || windowState() != Qt::WindowNoState) return;
  const QWindow* handle = windowHandle();
  if (handle == nullptr) return;
  const QMargins frame = handle->frameMargins();
  if (frame.isNull()) return;
  outer_size_applied_ = true;
  resize(kOuterWidth - frame.left() - frame.right(), kOuterHeight - frame.top() - frame.bottom());
}

void TForm1::Button1Click() {
  boxes_.run_guarded(this, [this] {
    TForm1WindowOperations window(*this, boxes_);
    CalculateCommand(window, DesignState, separator_);
  });
}

void TForm1::Button2Click() {
  boxes_.run_guarded(this, [this] { SaveCommand(*SaveDialog1, DesignState); });
}

}  // namespace zelvanor
