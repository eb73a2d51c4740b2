#pragma once
// The package editor: name, the head-office tariffs (locked to the sum for
// a kind whose components carry in-package prices), note, components with
// quantities and in-package prices, the component search, the totals and
// the above-normal warnings.
// Answers how the save ended (saved, or its answer lost and the reload
// showed it stored); "Batal" and Esc answer not saved, neither while a
// save runs.
#include "data/isi_paket.h"
#include "screens/stok/rekaman_dialog_stok.h"
#include "widgets/kit_fwd.h"
#include "widgets/stepper.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <chrono>
#include <optional>

class IsiPaketState;
class PelaksanaAksi;
class PeringatanHargaPaket;

class IsiPaketDialog : public QWidget {
    Q_OBJECT
public:
    // `pelaksana`: the stock page's runner, which the save runs under.
    IsiPaketDialog(std::optional<PaketRuvo> paket, std::chrono::milliseconds tundaCari,
                   PelaksanaAksi* pelaksana = nullptr, QWidget* parent = nullptr);
    IsiPaketState* state() const { return _s; }

private:
    StepperQtyKetik::Param _paramQty(int i, const BarisPaket& b);
    QWidget* _bangunBaris(int i, int lebar);
    void _isiBaris();
    void _isiCalon();
    void _segarkan();
    void _simpan();

    IsiPaketState* _s;
    PanahHasil* _panah;
    Isian* _nama = nullptr;
    Isian* _mobil = nullptr;
    Isian* _motor = nullptr;
    Teks* _kunci = nullptr;
    PeringatanHargaPaket* _peringatan = nullptr;
    Isian* _catatan = nullptr;
    QVBoxLayout* _tataBaris = nullptr;
    QWidget* _daftarBaris = nullptr;
    QList<Teks*> _judulOv; // the "Mobil" and "Motor" heads of the price columns
    Teks* _kosong = nullptr;
    QList<std::pair<Isian*, Isian*>> _ov;
    QList<StepperQtyKetik*> _qty;
    Isian* _cari = nullptr;
    QWidget* _kotakCalon = nullptr;
    QVBoxLayout* _tataCalon = nullptr;
    Teks* _total = nullptr;
    Teks* _galat = nullptr;
    Tbl* _batal = nullptr;
    Tbl* _simpanTbl = nullptr;
};

namespace dialog_paket {

QCoro::Task<AkhirDialogStok>
tampilkanDialogPaket(QWidget* konteks, std::optional<PaketRuvo> paket,
                     std::chrono::milliseconds tundaCari = std::chrono::milliseconds(300),
                     PelaksanaAksi* pelaksana = nullptr);

} // namespace dialog_paket
