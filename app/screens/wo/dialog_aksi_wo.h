#pragma once
// The small work-order dialogs: the mechanic picker, the reason dialog
// (cancellations, refusals, refunds, holds) and the one-field edit dialog
// (complaint, kilometres). None sends anything; the caller decides what to
// do with the answer.
#include "data/work_order.h"
#include "widgets/dialog/overlay.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace dialog_aksi_wo {

// Shows content in the dialog frame of these dialogs over konteks's window:
// a click outside closes it without an answer.
template <typename T> QCoro::Task<std::optional<T>> dialogAksi(QWidget* konteks, QWidget* isi)
{
    return dialog::buka<T>(konteks, isi, {.tutupEsc = true, .tutupLuar = true});
}

// The trimmed reason (possibly empty unless wajib), or none when dismissed.
QCoro::Task<std::optional<QString>> tampilkanDialogAlasan(QWidget* konteks, QString judul, QString keterangan,
                                                          QString petunjuk, QString labelTombol,
                                                          bool wajib = false, bool bahaya = false);

// The trimmed text, changed or not, or none when dismissed. `angka` keeps
// digits and "." only; with more than one line Enter breaks the line.
QCoro::Task<std::optional<QString>> tampilkanDialogUbahTeks(QWidget* konteks, QString nilai, QString judul,
                                                            QString keterangan, bool angka = false,
                                                            int baris = 1);

// The mechanic chosen by a click on its row, or none (Batal, Esc, a click
// outside).
QCoro::Task<std::optional<MekanikRuvo>> tampilkanDialogMekanik(
    QWidget* konteks, QList<MekanikRuvo> daftar, QString judul);

} // namespace dialog_aksi_wo
