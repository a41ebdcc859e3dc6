#pragma once

// The line beside a field or a view that says why its text or its run was
// refused, in the message colours; hidden while there is nothing to say.

#include <QLabel>
#include <QString>

namespace zelvanor {

QLabel* NewMessageLabel(QWidget* parent, const QString& name, const QString& accessible);

// Shows `text`, or hides the label for an empty one.
void ShowMessage(QLabel* label, const QString& text);

}  // namespace zelvanor
