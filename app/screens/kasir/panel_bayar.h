#pragma once
// The cashier's right panel: the note's sums and total, deposits, the
// payment method with its inputs, change or shortfall, the sale error and
// the pay button with the note's other actions. Every part is made once
// and set in place on each redraw, so typing keeps its focus and a redraw
// costs a few text updates.
#include "data/bayar_nota.h"
#include "data/kasir.h"
#include "widgets/isian.h"
#include "widgets/kit_fwd.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class KasirPageState;

class PanelBayar : public QWidget {
    Q_OBJECT

public:
    struct Aksi {
        std::function<void()> estimasi;  // prints the estimate ("Estimasi", F9)
        std::function<void()> diskon;    // the note-discount dialog (the chip, F10)
        std::function<void()> campuran;  // the mixed-payment dialog
    };
    PanelBayar(KasirPageState* state, Aksi aksi);

    void segarkan();
    // The cash-received field (F5 puts the focus there).
    void fokusTunai();

    Tbl* tombolBayar() const { return _tombolBayar; }
    Isian* isianTunai() const { return _tunai; }
    Teks* teksKembali() const { return _kembali; }

private:
    class BarisUang;
    class PitaTotal;

    // built once
    QWidget* _bangunRingkasan();
    QWidget* _bangunMetode();
    QWidget* _bangunTunai();
    QWidget* _bangunKotakMetode();
    QWidget* _bangunCampuran();
    QWidget* _bangunTombol();
    // set on each redraw
    void _aturRingkasan(const TotalNota& t, const RingkasBayar& r);
    void _aturMetode(const RingkasBayar& r);
    void _aturTunai(const RingkasBayar& r);
    void _aturRekening();
    void _aturKartu();
    void _aturTempo();
    void _aturPotongan(const RingkasBayar& r);
    void _aturCampuran();
    Isian::Param _paramTunai(const QString& teks);
    // Changes the payment choice unless the state takes none now.
    void _ubah(const std::function<void(PilihanBayar&)>& ubah);

    KasirPageState* _state;
    Aksi _aksi;

    // summary
    BarisUang* _subtotal = nullptr;
    BarisUang* _diskonPelanggan = nullptr;
    Teks* _labelDiskon = nullptr;
    Tbl* _chipDiskon = nullptr;
    BarisUang* _ppn = nullptr;
    PitaTotal* _total = nullptr;
    QWidget* _kotakDp = nullptr;
    BarisUang* _dpTersedia = nullptr;
    CentangLabel* _pakaiDp = nullptr;
    BarisUang* _dpDipakai = nullptr;
    BarisUang* _dpSisa = nullptr;
    Teks* _lunas = nullptr;

    // methods and their inputs
    QWidget* _metodeW = nullptr;
    std::vector<std::pair<MetodeBayar, Tbl*>> _tombolMetode;
    QWidget* _blokTunai = nullptr;
    Isian* _tunai = nullptr;
    Teks* _kembali = nullptr;
    QWidget* _kotakMetode = nullptr;
    Teks* _judulMetode = nullptr;
    Teks* _tanpa = nullptr;
    Teks* _butuhPelanggan = nullptr;
    Pilih<qint64>* _pilihAkun = nullptr;
    Pilih<qint64>* _pilihMesin = nullptr;
    QWidget* _barisKartu = nullptr;
    Segmen<bool>* _kredit = nullptr;
    PilihAsalKartu* _asal = nullptr;
    Isian* _digit = nullptr;
    Isian* _approval = nullptr;
    Isian* _hari = nullptr;
    BlokPotongan* _blok = nullptr;
    QWidget* _tautanCampuran = nullptr;
    QWidget* _kotakCampuran = nullptr;
    std::vector<BarisUang*> _barisCampuran;

    Teks* _galat = nullptr;
    Tbl* _tombolBayar = nullptr;
};
