#pragma once

// The program's two message boxes and its title. Both boxes are captioned
// with the application title, which start-up derives from the executable's
// file name.

#include <QString>

#include <functional>

class QWidget;

// "/path/to/ALPHA.BETA.EXE" -> "Alpha": the file name, cut at its first full
// stop, every character after the first in lower case.
QString DeriveApplicationTitle(const QString& executable_path);

// The title both boxes carry; set once at start-up.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Modal box with the text, no icon and one "OK" button that is both the
// default and the escape button; returns when the user has closed it.
void ShowInformationBox(QWidget* parent, const QString& text);

// Modal box with the stop icon and one OK button, showing the message with a
// full stop appended by the error-box rule.
void ShowErrorBox(QWidget* parent, const QString& message);

// Runs a command handler. An exception that escapes it ends the command, is
// shown in the error box, and the program goes on: nothing crosses the event
// loop.
void RunGuarded(QWidget* parent, const std::function<void()>& handler);
