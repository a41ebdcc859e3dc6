#pragma once

// Output files are written through QSaveFile: a drawing that fails halfway
// leaves no file behind, and an older file of the same name stays intact.

#include <QByteArray>
#include <QSaveFile>

// Both raise EDrawingError naming the file.
void OpenForWriting(QSaveFile& file);
void Commit(QSaveFile& file);
void WriteWhole(const QString& path, const QByteArray& bytes);
