#pragma once

// A tab of the window whose content is made the first time it is shown, or
// asked for, so that the window's start makes none of its widgets.

#include <QWidget>

#include <functional>

namespace zelvanor {

class TLazyTab : public QWidget {
  Q_OBJECT

 public:
  TLazyTab(std::function<QWidget*(QWidget* parent)> make, QWidget* parent = nullptr);

  // The content, made now if it was not yet; it takes the tab's focus.
  QWidget* Content();
  bool Made() const { return content_ != nullptr; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::function<QWidget*(QWidget* parent)> make_;
  QWidget* content_ = nullptr;
};

}  // namespace zelvanor
