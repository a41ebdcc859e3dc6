#include "workshop/lazy_tab.h"

#include <QVBoxLayout>

namespace zelvanor {

TLazyTab::TLazyTab(std::function<QWidget*(QWidget* parent)> make, QWidget* parent)
    : QWidget(parent), make_(std::move(make)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

QWidget* TLazyTab::Content() {
  if (!content_) {
    content_ = make_(this);
    layout()->addWidget(content_);
    setFocusProxy(content_);
  }
  return content_;
}

void TLazyTab::showEvent(QShowEvent* event) {
  Content();
  QWidget::showEvent(event);
}

}  // namespace zelvanor
