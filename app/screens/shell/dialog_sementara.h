#pragma once
// The content of a dialog whose feature is not there yet: a title, a note
// and a "Tutup" button that closes it without an answer.
#include <QString>
#include <QWidget>

QWidget* isiDialogSementara(const QString& judul, const QString& catatan);
