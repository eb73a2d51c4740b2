#pragma once
// The expenses page's right-hand panel while no form is open: the selected
// expense's header with its amount, its facts, its description, when it was
// recorded, the note of a system-made one, and its actions (the two-click
// delete, the voucher print, the change). Its widgets are made once and show
// each expense in place; the actions run in the page state. Tab reaches its
// buttons, and Space or Enter presses the one it is on.
#include "widgets/kit_fwd.h"

#include <QList>
#include <QWidget>

#include <optional>

class PengeluaranPageState;

class PanelDetailPengeluaran : public QWidget {
    Q_OBJECT
public:
    explicit PanelDetailPengeluaran(PengeluaranPageState* s, QWidget* parent = nullptr);
    void segarkan();

private:
    QWidget* _buatAtas();
    QWidget* _buatRincian();
    QWidget* _buatKaki();

    PengeluaranPageState* _s;
    Teks* _kosong = nullptr;
    QWidget* _isi = nullptr;

    Teks* _judul = nullptr;
    Lencana* _otomatis = nullptr;
    Teks* _jumlah = nullptr;
    QList<SelInfo*> _info;
    Paragraf* _keterangan = nullptr;
    Teks* _dicatat = nullptr;
    Paragraf* _catatanSistem = nullptr;
    Tbl* _hapus = nullptr;
    Tbl* _cetak = nullptr;
    Tbl* _ubah = nullptr;
    QWidget* _kunciHapus = nullptr;
    QWidget* _kunciCetak = nullptr;
    QWidget* _kunciUbah = nullptr;

    std::optional<qint64> _idTampil;
};
