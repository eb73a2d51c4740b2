/*
 * Shows one selected stock transfer in a two-page stack. Page 0 is a centred text for loading or
 * no selection; page 1 is the header, the info grid, the item rows, the note and the footer
 * buttons. Every widget is built once in the constructor, and _segarkan rewrites them in place
 * each time the page state emits detailBerubah. Each button action captures a copy of the shown
 * detail and hands it to the state's print call or to the receive and cancel callbacks the page
 * passed in. While the state reports work in progress, those actions are left empty.
 */
#include "screens/transfer_stok/panel_detail_transfer.h"

#include "data/pembelian.h"
#include "screens/transfer_stok/daftar_transfer_stok.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pita.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Formats an optional timestamp as the short date, a space, then the time. An absent value shows
// an em dash, so an unreceived transfer still fills its cell.
QString waktuTransfer(const std::optional<QDateTime>& w)
{
    return w ? format::tglRingkas(w) + u' ' + format::jamTeks(w) : QStringLiteral("—");
}

} // namespace

// One line of the transfer: name over code, the quantity at the right.
class BarisBarangTransfer : public QWidget {
    Q_OBJECT
public:
    // The left column holds the name over the code and takes all the stretch. The quantity sits
    // top-right, so it lines up with the name even when the name wraps.
    BarisBarangTransfer()
    {
        auto* l = tataKotak<QHBoxLayout>(this, {0, 4, 0, 4}, 8);
        auto* kiri = tataKotak<QVBoxLayout>(new QWidget, {}, 1);
        _nama = ringkas::tx2(QString(), kit::t(12));
        _sku = ringkas::tx(QString(), kit::mono(10, 400, kit::rgba(warna::sekunder)));
        kiri->addWidget(_nama);
        kiri->addWidget(_sku);
        // The layout's parentWidget() recovers the anonymous widget that the column layout was
        // built on.
        l->addWidget(kiri->parentWidget(), 1);
        _qty = ringkas::txLepas(QString(), kit::mono(12, 700));
        l->addWidget(_qty, 0, Qt::AlignTop);
    }
    // Called by pool_baris each time the row is reused for a line. Every text is overwritten, so
    // nothing from the previous line survives.
    void atur(const BarisTransfer& b)
    {
        setObjectName(QStringLiteral("barisBarang"));
        _nama->aturTeks(b.nama);
        _sku->aturTeks(b.sku);
        _qty->aturTeks(QStringLiteral("× ") + format::angka(b.qty));
    }

private:
    Teks* _nama;
    Teks* _sku;
    Teks* _qty;
};

// The stack order matters: _kosong is added first (index 0) and the content second (index 1), and
// _segarkan switches between them by those numbers.
PanelDetailTransfer::PanelDetailTransfer(TransferStokPageState* s, std::function<void(DetailTransferStok)> terima,
                                         std::function<void(DetailTransferStok)> batalkan, QWidget* parent)
    : QWidget(parent), _s(s), _terima(std::move(terima)), _batalkan(std::move(batalkan))
{
    setObjectName(QStringLiteral("panelDetailTransfer"));
    latarPutih(this);
    _tumpuk = new QStackedWidget;
    tataKotak<QVBoxLayout>(this, {}, 0)->addWidget(_tumpuk);
    _kosong = ringkas::tx2(QString(), kit::t(12, 400, kit::rgba(warna::teksLemah)));
    _kosong->aturRata(Qt::AlignCenter);
    _kosong->setObjectName(QStringLiteral("teksKosongDetailTransfer"));
    _tumpuk->addWidget(_kosong);

    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 0);
    _kode = ringkas::txLepas(QString(), kit::mono(14, 700));
    _kode->setObjectName(QStringLiteral("kodeTransfer"));
    // The badge starts blank; its text and colours come from the status in _segarkan.
    _lencana = new Lencana({});
    _lencana->setObjectName(QStringLiteral("statusTransfer"));
    _unit = ringkas::txLepas(QString(), kit::mono(12, 700));
    auto* kiri = new QWidget;
    auto* lk = tataKotak<QHBoxLayout>(kiri, {}, 8);
    lk->addWidget(_kode);
    lk->addWidget(_lencana);
    kolom->addWidget(new KepalaPanel({kiri}, _unit));

    auto* badan = new QWidget;
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 10}, 8);
    const auto sel = [](const QString& label, const char* nama) {
        auto* c = new SelInfo(label, QString());
        c->setObjectName(QString::fromLatin1(nama));
        return c;
    };
    _dari = sel(QStringLiteral("Dari cabang"), "dariCabang");
    _ke = sel(QStringLiteral("Ke cabang"), "keCabang");
    _oleh = sel(QStringLiteral("Dibuat oleh"), "dibuatOleh");
    _dikirim = sel(QStringLiteral("Dikirim"), "waktuDikirim");
    _diterima = sel(QStringLiteral("Diterima"), "waktuDiterima");
    // The received time has a grid of its own, so the whole cell can be hidden while the transfer
    // has no received time.
    auto* kisi = new KisiInfo(2, {_dari, _ke, _oleh, _dikirim});
    _kisiDiterima = new KisiInfo(2, {_diterima});
    auto* info = new QWidget;
    auto* li = tataKotak<QVBoxLayout>(info, {}, 0);
    li->addWidget(kisi);
    li->addWidget(_kisiDiterima);
    lb->addWidget(info);
    lb->addWidget(ringkas::txLepas(QStringLiteral("BARANG"), kit::t(10.5, 700, kit::aksenTua())));
    auto* daftar = new QWidget;
    // The rows layout starts with only a stretch. pool_baris::isi fills it with
    // BarisBarangTransfer rows, which are kept in _baris for reuse.
    _tataBaris = tataKotak<QVBoxLayout>(daftar, {}, 0);
    _tataBaris->addStretch(1);
    lb->addWidget(daftar);
    _catatan = ringkas::tx2(QStringLiteral("Hanya cabang tujuan yang bisa menerima dan hanya cabang pengirim yang bisa "
                                           "membatalkan."),
                            kit::t(11, 400, kit::rgba(warna::sekunder)));
    _catatan->setObjectName(QStringLiteral("catatanAksiTransfer"));
    lb->addWidget(_catatan);
    lb->addStretch(1);
    kolom->addWidget(gulirPanel(badan), 1);

    // The footer buttons start with labels only. Their actions depend on the shown transfer and
    // are set in _segarkan.
    _cetak = new Tbl({.label = QStringLiteral("Cetak Surat Jalan")});
    _cetak->setObjectName(QStringLiteral("tombolCetakSuratJalan"));
    _batal = new Tbl({.label = QStringLiteral("Batalkan transfer"), .warnaTeks = kit::rgba(warna::galat)});
    _batal->setObjectName(QStringLiteral("tombolBatalkanTransfer"));
    _terimaTbl = new Tbl({.label = QStringLiteral("Terima barang"), .gaya = GayaTombol::merah, .tebal = 700});
    _terimaTbl->setObjectName(QStringLiteral("tombolTerimaBarang"));
    _kaki = new KakiPanel({_cetak, _batal}, {_terimaTbl});
    kolom->addWidget(_kaki);
    _tumpuk->addWidget(isi);

    // Connects first, then fills once, so the panel shows the state as it already is.
    connect(s, &TransferStokPageState::detailBerubah, this, &PanelDetailTransfer::_segarkan);
    _segarkan();
}

void PanelDetailTransfer::_segarkan()
{
    const std::optional<DetailTransferStok>& d = _s->detail();
    if (!d) {
        // With no detail, the centred text says "Memuat…" while the state loads one, and otherwise
        // asks the user to pick or create a transfer.
        _kosong->aturTeks(_s->memuatDetail() ? QStringLiteral("Memuat…")
                                             : QStringLiteral("Pilih transfer di daftar, atau buat transfer baru."));
        _tumpuk->setCurrentIndex(0);
        return;
    }
    _tumpuk->setCurrentIndex(1);
    _kode->aturTeks(d->kode);
    // Uses the same badge colours as the list, so a status looks alike in both panels.
    const auto [isi, teks] = tampilan_transfer::warnaStatus(d->status);
    Lencana::Param lp{.teks = d->status.label().toUpper()};
    lp.warnaIsi = isi;
    lp.warnaTeks = teks;
    _lencana->atur(lp);
    _unit->aturTeks(format::angka(d->totalQty()) + QStringLiteral(" unit"));
    _dari->aturNilai(d->dariCabang);
    _ke->aturNilai(d->keCabang);
    _oleh->aturNilai(d->dibuatOleh.value_or(QStringLiteral("—")));
    _dikirim->aturNilai(waktuTransfer(d->dibuat));
    // The value is still set when hidden; an absent time becomes the em dash.
    _kisiDiterima->setVisible(d->diterima.has_value());
    _diterima->aturNilai(waktuTransfer(d->diterima));
    // Reuses the row widgets in _baris and builds new ones only when this transfer has more lines
    // than the pool.
    pool_baris::isi(_baris, d->baris, [] { return new BarisBarangTransfer; }, _tataBaris, nullptr);
    // The note appears only while the transfer is still sent and this branch may neither receive
    // nor cancel it. It explains why no action button is there.
    _catatan->setVisible(d->status == StatusTransfer::sent && !d->bisaTerima && !d->bisaBatal);

    // Cancelled transfers show no footer at all, not even print.
    _kaki->setVisible(d->status != StatusTransfer::cancelled);
    // Copying the detail lets each button keep the transfer it was shown for, even after the
    // state's optional is replaced or cleared.
    const DetailTransferStok rekaman = *d;
    const bool proses = _s->memproses();
    // While printing, the label changes and the action is empty, so a second press cannot start
    // another print.
    _cetak->aturBilaBerubah({.label = _s->mencetak() ? QStringLiteral("Mencetak…") : QStringLiteral("Cetak Surat Jalan"),
                             .saatTekan = _s->mencetak() ? Aksi{} : Aksi([this, rekaman] { _s->cetak(rekaman); })});
    _batal->setVisible(d->bisaBatal);
    // Cancel and receive both go empty while the state is processing any action. Only the receive
    // label changes, and only for memprosesTerkirim.
    _batal->aturBilaBerubah({.label = QStringLiteral("Batalkan transfer"),
                             .saatTekan = proses ? Aksi{} : Aksi([this, rekaman] { _batalkan(rekaman); }),
                             .warnaTeks = kit::rgba(warna::galat)});
    _terimaTbl->setVisible(d->bisaTerima);
    _terimaTbl->aturBilaBerubah(
        {.label = _s->memprosesTerkirim() ? QStringLiteral("Memproses…") : QStringLiteral("Terima barang"),
         .saatTekan = proses ? Aksi{} : Aksi([this, rekaman] { _terima(rekaman); }),
         .gaya = GayaTombol::merah,
         .tebal = 700});
}

#include "panel_detail_transfer.moc"
