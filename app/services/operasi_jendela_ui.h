#pragma once
// The window-management operations the frameless window's own controls use.
#include <QtCore/qnamespace.h>

class QWidget;

namespace operasi_jendela {

bool maksimal(const QWidget* jendela);
void besarkan(QWidget* jendela);
void pulihkan(QWidget* jendela);
// Restores a maximised window, maximises any other.
void alihMaksimal(QWidget* jendela);
void kecilkan(QWidget* jendela);
void tutup(QWidget* jendela);
// Lets the system move the window with the pointer that is down.
bool mulaiGeser(QWidget* jendela);
// Lets the system resize the window from the given edges.
bool mulaiUbahUkuran(QWidget* jendela, Qt::Edges tepi);

} // namespace operasi_jendela
