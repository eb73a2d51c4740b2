#pragma once
// The opname editor's view: the head line (back, code, status badge, count
// summary and its bar), the tool line (filter, "Semua" / "Belum dihitung",
// the selection's actions or loading and adding parts), the table of rows
// or its empty text, and the foot line (note, delete, save, post; or the
// posted session's note). Built once; set in place on the state's signals.
// Tab reaches every button, and Space or Enter presses the one it is on.
#include "widgets/kit_fwd.h"

#include <QWidget>

#include <functional>

class OpnamePageState;
class TabelHitungOpname;

class EditorOpname : public QWidget {
    Q_OBJECT
public:
    // tambah: opens the part picker (the page's).
    EditorOpname(OpnamePageState* s, std::function<void()> tambah, QWidget* parent = nullptr);

    KolomCari* filter() const { return _filter; }
    TabelHitungOpname* tabel() const { return _tabel; }

private:
    QWidget* _bangunKepala();
    QWidget* _bangunAlat();
    QWidget* _bangunKaki();
    void _masuk();
    void _segarkan();
    void _segarkanBadan();

    OpnamePageState* _s;
    std::function<void()> _tambah;
    Tbl* _kembali = nullptr;
    Teks* _judul = nullptr;
    Lencana* _lencana = nullptr;
    Teks* _ringkasan = nullptr;
    QHBoxLayout* _barisKepala = nullptr;
    BatangKecil* _batang = nullptr;
    KolomCari* _filter = nullptr;
    Segmen<bool>* _segmen = nullptr;
    QWidget* _grupPilih = nullptr;
    Teks* _jumlahPilih = nullptr;
    QWidget* _grupTambah = nullptr;
    Tbl* _muatSemua = nullptr;
    QStackedWidget* _badan = nullptr;
    Teks* _kosong = nullptr;
    TabelHitungOpname* _tabel = nullptr;
    QWidget* _kakiDraf = nullptr;
    Isian* _catatan = nullptr;
    Tbl* _hapus = nullptr;
    Tbl* _simpan = nullptr;
    Tbl* _posting = nullptr;
    Teks* _catatanPosting = nullptr;
};
