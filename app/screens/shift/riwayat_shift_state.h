#pragma once
// What the history dialog of the user's closed cash sessions holds and does,
// without widgets: the sessions loaded so far (the pages appended in order)
// with the totals of the last page, the first load and "load more".
#include "data/shift.h"
#include "ui_state/daftar_berhalaman.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

class RiwayatShiftState : public QObject {
    Q_OBJECT
public:
    explicit RiwayatShiftState(QObject* parent = nullptr);

    // The sessions loaded so far; its load state and error text are those
    // of the last load.
    DaftarBaris<ShiftSelesai>* daftar() const { return _daftar; }
    // The last page loaded (its totals and page number), none before.
    const std::optional<HalamanRiwayatShift>& halaman() const { return _halaman; }
    // The first page is being loaded.
    bool memuatAwal() const { return _daftar->memuat() && !_memuatLagi; }
    // A further page is being loaded.
    bool memuatLagi() const { return _memuatLagi; }
    // Pages after the last one loaded exist.
    bool adaBerikut() const { return _halaman && _halaman->adaBerikut(); }

    // Without `lagi` the first page in place of what is shown; with it the
    // page after the last one loaded, appended.
    QCoro::Task<void> muat(bool lagi = false);

Q_SIGNALS:
    // The totals, the further load or its availability changed.
    void berubah();

private:
    DaftarBaris<ShiftSelesai>* _daftar;
    std::optional<HalamanRiwayatShift> _halaman;
    bool _memuatLagi = false;
};
