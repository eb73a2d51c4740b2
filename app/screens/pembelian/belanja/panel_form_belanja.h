#pragma once
// The direct-purchase form in the view's right panel: the seller and the
// shop's receipt number, the purpose, the fund source with its account,
// the lines (catalog parts from the search picker, non-catalog items from
// their dialog) with quantity and price, shipping, rounding, the note, the
// proofs, the totals, and "Batal" / "Simpan Draf". Built once; set in
// place on the form state's signals.
#include "data/belanja.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>

class FormBelanjaState;

class BarisBerkas;
namespace panel_form_belanja {
class BarisForm;
class BarisJumlah;
} // namespace panel_form_belanja

class PanelFormBelanja : public QWidget {
    Q_OBJECT
public:
    // What the view does for the form.
    struct Aksi {
        std::function<void()> batal{};
        // Picks a file that waits for the save.
        std::function<void()> pilihBerkas{};
        // Removes a proof of the draft on the service at once.
        std::function<void(qint64 idBelanja, LampiranBelanja)> hapusLampiran{};
    };

    PanelFormBelanja(FormBelanjaState* s, Aksi aksi, QWidget* parent = nullptr);

    // "+ Sparepart katalog…": the part picker, open until "Selesai".
    QCoro::Task<void> tambahBarang();
    // "+ Barang non-katalog".
    QCoro::Task<void> tambahManual();

private:
    // The form's sections, top to bottom; each adds its focusable controls
    // to the focus chain.
    QWidget* _bangunKepala();
    QWidget* _bangunToko();
    QWidget* _bangunKeperluan();
    QWidget* _bangunSumber();
    QWidget* _bangunAkun();
    QWidget* _bangunBaris();
    QWidget* _bangunBiaya();
    QWidget* _bangunBukti();
    QWidget* _bangunTotal();
    QWidget* _bangunKaki();
    void _segarkan();
    void _urutkanTab();

    FormBelanjaState* _s;
    Aksi _aksi;
    Teks* _judul;
    QWidget* _lencana;
    Teks* _sub;
    Isian* _toko;
    Isian* _noNota;
    Segmen<QString>* _keperluan;
    Segmen<QString>* _sumber;
    Teks* _keteranganSumber;
    QWidget* _blokAkun;
    Teks* _labelAkun;
    Pilih<qint64>* _akun;
    KendaliFokus* _fokusAkun;
    QVBoxLayout* _tataBaris;
    QList<panel_form_belanja::BarisForm*> _baris;
    Teks* _kosong;
    Isian* _ongkir;
    Isian* _pembulatan;
    Isian* _catatan;
    Teks* _judulBukti;
    QVBoxLayout* _tataBukti;
    QList<BarisBerkas*> _bukti;
    panel_form_belanja::BarisJumlah* _subtotal;
    panel_form_belanja::BarisJumlah* _totalOngkir;
    panel_form_belanja::BarisJumlah* _totalPembulatan;
    Teks* _total;
    Teks* _posting;
    Teks* _galat;
    Teks* _sisaBukti;
    Tbl* _simpan;
    QList<QWidget*> _fokusAtas; // the focusable controls above the lines
    QList<QWidget*> _fokusBawah; // and below them
};
