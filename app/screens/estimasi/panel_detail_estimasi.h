#pragma once
// The estimate page's right-hand panel: the shown estimate's header, its
// customer and vehicle, texts, lines (or why they are not there), and the
// actions its flags allow. Its widgets are made once and show each estimate
// in place; the lines come from a pool of rows. The reason dialog, the
// cancel confirmation and the item editor open from here; their requests
// run in the page state.
#include "data/estimasi.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class BarisItemEstimasi;
class EstimasiPageState;

class PanelDetailEstimasi : public QWidget {
    Q_OBJECT
public:
    explicit PanelDetailEstimasi(EstimasiPageState* s, QWidget* parent = nullptr);
    void segarkan();

    QCoro::Task<void> tolak(EstimasiRuvo e);
    QCoro::Task<void> batalkan(EstimasiRuvo e);
    QCoro::Task<void> ubahItem(EstimasiRuvo e);

private:
    // Runs an action on the estimate shown at the click.
    std::function<void()> _padaKini(std::function<void(const EstimasiRuvo&)> aksi) const;
    QWidget* _buatAtas();
    QWidget* _buatRincian();
    QWidget* _buatKaki();
    void _segarkanAtas(const EstimasiRuvo& e);
    void _segarkanRincian(const EstimasiRuvo& e);
    void _segarkanKaki(const EstimasiRuvo& e);

    EstimasiPageState* _s;
    Teks* _kosong = nullptr;
    QWidget* _isi = nullptr;

    Teks* _kode = nullptr;
    Lencana* _lencana = nullptr;
    Teks* _total = nullptr;
    QList<SelInfo*> _info;

    QScrollArea* _gulir = nullptr;
    QVBoxLayout* _tataRincian = nullptr;
    Teks* _keluhan = nullptr;
    Teks* _catatan = nullptr;
    Teks* _ditolak = nullptr;
    Teks* _sudahWo = nullptr;
    TeksSorot* _kirimWa = nullptr;
    TeksSorot* _ubahItem = nullptr;
    Teks* _statusRincian = nullptr;
    TeksSorot* _muatUlang = nullptr;
    QList<BarisItemEstimasi*> _baris;
    Teks* _subtotal = nullptr;

    Tbl* _cetak = nullptr;
    Tbl* _batal = nullptr;
    Tbl* _tolak = nullptr;
    Tbl* _setuju = nullptr;
    Tbl* _jadiWo = nullptr;

    std::optional<qint64> _idTampil;
};
