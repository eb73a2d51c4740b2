/*
 * Shows the selected package read-only, inside a two-page stack: a hint page when no package is
 * selected or another tab's mode is active, and the detail page otherwise. The constructor builds
 * every widget once. _segarkan runs on the paketBerubah, keadaanBerubah and modeBerubah signals
 * and refills the texts, the pooled component rows and the footer buttons from
 * StokPageState::paket(). The buttons and the tariff link only call back into the state
 * (ubahStatus, hapusPaket, editPaket, tarifCabangPaket); the panel keeps no package data beyond
 * the rows it reuses.
 */
#include "screens/stok/panel_detail_paket.h"

#include "screens/stok/bingkai_form_stok.h"
#include "screens/stok/stok_page_state.h"
#include "theme/warna.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/kendali_fokus.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/paragraf.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tip_sel.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Always shown at the foot of the body, whatever this branch may do with the package.
QString catatanAkhir()
{
    return QStringLiteral("Nama, tarif utama, dan isi paket hanya bisa diubah dari Cabang Pusat atau cabang yang "
                          "membuatnya. Dari cabang lain, paket cukup diaktifkan/dinonaktifkan.");
}

} // namespace

// One component: kind badge, name, quantity.
class BarisKomponen : public QWidget {
    Q_OBJECT
public:
    // A fixed 24-px height and a 44-px minimum for the quantity keep the pooled rows aligned. The
    // name takes the remaining width.
    BarisKomponen()
        : _jenis(new Lencana({})), _nama(ringkas::txRingkasan(QString(), kit::t(12))),
          _qty(ringkas::txKanan(QString(), kit::mono(12, 600)))
    {
        setFixedHeight(24);
        auto* l = tataKotak<QHBoxLayout>(this, {}, 8);
        l->addWidget(_jenis);
        l->addWidget(_nama, 1);
        _qty->setMinimumWidth(44);
        l->addWidget(_qty);
    }
    // Refilled each time the pool reuses the row. Any component without the jasa flag gets the
    // PART badge, and the quantity is prefixed with "×".
    void atur(const IsiPaketRuvo& i)
    {
        setObjectName(QStringLiteral("barisIsiPaket"));
        _jenis->atur(i.jasa ? Lencana::Param{.teks = QStringLiteral("JASA"),
                                             .warnaIsi = kit::aksenPucat(),
                                             .warnaTeks = kit::aksenTua()}
                            : Lencana::Param{.teks = QStringLiteral("PART"),
                                             .warnaIsi = kit::rgba(warna::isiInfo),
                                             .warnaTeks = kit::rgba(warna::teksPart)});
        _nama->aturTeks(i.nama);
        _qty->aturTeks(QStringLiteral("×") + frt::qtyTeksTitik(i.qty));
    }

private:
    Lencana* _jenis;
    Teks* _nama;
    Teks* _qty;
};

// _tumpuk holds the hint page and the detail page; _segarkan switches between them.
PanelDetailPaket::PanelDetailPaket(StokPageState* s, QWidget* parent)
    : QWidget(parent), _s(s), _tumpuk(new QStackedWidget)
{
    latarPutih(this);
    tataKotak<QVBoxLayout>(this, {}, 0)->addWidget(_tumpuk);

    _petunjuk = bingkai_stok::petunjuk(QStringLiteral("Pilih paket di daftar."),
                                       QStringLiteral("petunjukDetailPaket"));
    _tumpuk->addWidget(_petunjuk);

    _isi = new QWidget;
    _isi->setObjectName(QStringLiteral("panelDetailPaket"));
    auto* l = tataKotak<QVBoxLayout>(_isi, {}, 0);
    _kepala = new KepalaFormStok(s);
    l->addWidget(_kepala);
    auto* badan = new QWidget;
    latarPutih(badan);
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 12}, 10);
    _selMobil = new SelAngka;
    _selMobil->setObjectName(QStringLiteral("selHargaMobil"));
    _selMotor = new SelAngka;
    _selMotor->setObjectName(QStringLiteral("selHargaMotor"));
    _selIsi = new SelAngka;
    _selIsi->setObjectName(QStringLiteral("selIsiPaket"));
    // Three cells in one row, each sized to its content.
    auto* kisi = new KisiInfo(3, {_selMobil, _selMotor, _selIsi});
    kisi->kolomMenurutIsi();
    lb->addWidget(kisi);

    // The tariff sentence and, on its (last) line, the link that sets it.
    _barisTarif = new QWidget;
    auto* lt = tataKotak<QHBoxLayout>(_barisTarif, {}, 6);
    _teksTarif = new Paragraf(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _teksTarif->setObjectName(QStringLiteral("teksTarifCabangPaket"));
    lt->addWidget(_teksTarif);
    // The link and its focus wrapper call the same state method, so a click and a key press do the
    // same thing.
    auto* tautan = new TautanKecil(QStringLiteral("Atur tarif per cabang"), [this] { _s->tarifCabangPaket(); });
    tautan->setObjectName(QStringLiteral("paket-tarif-cabang"));
    // The link whole; the sentence wraps in what is left.
    tautan->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Aligned to the bottom, so the link sits beside the sentence's last line. The trailing
    // stretch keeps the link next to the text rather than at the far edge.
    lt->addWidget(new KendaliFokus(tautan, {.tekan = [this] { _s->tarifCabangPaket(); }}), 0,
                  Qt::AlignBottom);
    lt->addStretch(1);
    lb->addWidget(_barisTarif);

    // The package's name whole, over as many lines as it needs.
    _nama = new Paragraf(QString(), kit::t(10.5, 700, kit::rgba(warna::sekunder)));
    _nama->setObjectName(QStringLiteral("namaPaket"));
    lb->addWidget(_nama);
    _catatan = new Paragraf(QString(), kit::t(11.5));
    _catatan->setObjectName(QStringLiteral("catatanPaket"));
    lb->addWidget(_catatan);

    auto* blokIsi = new QWidget;
    _tataIsi = tataKotak<QVBoxLayout>(blokIsi, {}, 0);
    _tataIsi->addWidget(new JudulBagian(QStringLiteral("ISI PAKET")));
    // Shown whenever the package's component list is empty (see _segarkan).
    _memuatIsi = ringkas::tx(QStringLiteral("Memuat isi paket…"), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    _memuatIsi->setObjectName(QStringLiteral("memuatIsiPaket"));
    _tataIsi->addWidget(_memuatIsi);
    _tataIsi->addStretch(0);
    lb->addWidget(blokIsi);
    lb->addWidget(new Paragraf(catatanAkhir(), kit::t(10.5, 400, kit::rgba(warna::sekunder))));
    lb->addStretch(1);
    // Only the body scrolls; the header above and the footer below stay in place.
    l->addWidget(gulirPanel(badan), 1);

    // The button and its focus wrapper share each handler, so the mouse and the keyboard reach the
    // same state call.
    const auto status = [this] { _s->ubahStatus(std::nullopt); };
    _status = new Tbl({.saatTekan = status, .gaya = GayaTombol::garis, .tinggi = 28, .padH = 8, .ukuran = 11.5});
    _kunciStatus = new KendaliFokus(_status, {.tekan = status});
    const auto hapus = [this] { _s->hapusPaket(); };
    _hapus = new Tbl({.saatTekan = hapus, .gaya = GayaTombol::bahaya, .tinggi = 28, .padH = 8, .ukuran = 11.5});
    _kunciHapus = new KendaliFokus(_hapus, {.tekan = hapus});
    const auto ubah = [this] { _s->editPaket(false); };
    _ubah = new Tbl({.label = QStringLiteral("Ubah Paket"),
                     .saatTekan = ubah,
                     .gaya = GayaTombol::merah,
                     .tinggi = 28,
                     .padH = 8,
                     .ukuran = 11.5,
                     .tebal = 700});
    _kunciUbah = new KendaliFokus(_ubah, {.tekan = ubah});
    // Status and delete form the left group, and "Ubah Paket" forms the right group.
    l->addWidget(new KakiPanel({_kunciStatus, _kunciHapus}, {_kunciUbah}, {10, 8, 10, 8}));
    _tumpuk->addWidget(_isi);

    connect(s, &StokPageState::paketBerubah, this, &PanelDetailPaket::_segarkan);
    connect(s, &StokPageState::keadaanBerubah, this, &PanelDetailPaket::_segarkan);
    connect(s, &StokPageState::modeBerubah, this, &PanelDetailPaket::_segarkan);
    _segarkan();
}

void PanelDetailPaket::_segarkan()
{
    const std::optional<PaketRuvo>& p = _s->paket();
    // Any mode other than modePaket shows the hint, even when a package is still held in the
    // state.
    if (!p || _s->mode() != StokPageState::modePaket) {
        _tumpuk->setCurrentWidget(_petunjuk);
        return;
    }
    _tumpuk->setCurrentWidget(_isi);
    _kepala->atur(p->kode, p->aktif,
                  p->bisaUbah ? QStringLiteral("Bisa diubah") : QStringLiteral("Hanya lihat (bukan cabang pembuat)"));
    // The car cell notes "tarif cabang" when this branch uses its own tariff.
    _selMobil->atur(QStringLiteral("Harga mobil"), format::rp(p->hargaMobil), QString(),
                    p->tarifCabang ? QStringLiteral("tarif cabang") : QString(), kit::rgba(warna::teks), 12.5);
    _selMotor->atur(QStringLiteral("Harga motor"), format::rp(p->hargaMotor), QString(), QString(), kit::rgba(warna::teks), 12.5);
    // Blocked components turn the cell red and are counted in its note, for example "2 komponen
    // terblokir".
    _selIsi->atur(QStringLiteral("Isi paket"), format::angka(p->jumlahItem), QString(),
                  p->terblokir > 0 ? format::angka(p->terblokir) + QStringLiteral(" komponen terblokir") : QString(),
                  p->terblokir > 0 ? kit::rgba(warna::galat) : kit::rgba(warna::teks), 12.5);

    // One permission governs both the branch-tariff line and, together with bisaUbah, the "Ubah
    // Paket" button.
    const bool ubahTarif = _s->punyaIzin(QStringLiteral("paket.update"));
    pool_baris::tampilkan(_barisTarif, QStringLiteral("barisTarifCabangPaket"), ubahTarif);
    // With a branch tariff, the sentence quotes the main tariffs. When hargaUtamaMobil or
    // hargaUtamaMotor is absent, the shown price stands in for it.
    _teksTarif->aturTeks(p->tarifCabang
                             ? QStringLiteral("Cabang ini memakai tarif khusus (utama: mobil ") +
                                   format::rp(p->hargaUtamaMobil.value_or(p->hargaMobil)) + QStringLiteral(" · motor ") +
                                   format::rp(p->hargaUtamaMotor.value_or(p->hargaMotor)) + QStringLiteral(").")
                             : QStringLiteral("Cabang ini mengikuti tarif utama."));
    _nama->aturTeks(p->nama.toUpper());
    // The note is trimmed and hidden when empty, so a blank or whitespace-only note leaves no gap.
    const QString catatan = p->catatan.value_or(QString()).trimmed();
    _catatan->aturTeks(catatan);
    _catatan->setVisible(!catatan.isEmpty());
    _memuatIsi->setVisible(p->isi.isEmpty());
    // Reuses the BarisKomponen widgets kept in _komponen and builds new ones through the factory.
    pool_baris::isi(
        _komponen, p->isi, [] { return new BarisKomponen; }, _tataIsi, nullptr);

    // Starts from the button's current parameters and changes only the label and the disabled
    // flag. For example, an inactive package on a branch that did not create it reads "Aktifkan di
    // cabang ini". The button is disabled while the state is sibuk.
    Tbl::Param ps = _status->param();
    ps.label = p->aktif ? QStringLiteral("Nonaktifkan") : QStringLiteral("Aktifkan");
    if (!p->bisaUbah)
        ps.label += QStringLiteral(" di cabang ini");
    ps.mati = _s->sibuk();
    _status->aturBilaBerubah(ps);
    // The status switch is always shown, because any branch may activate or deactivate the
    // package.
    pool_baris::tampilkan(_status, QStringLiteral("paket-status"), true);
    // Deleting needs both bisaUbah and the paket.delete permission. After the first press,
    // yakinHapus switches the label to the confirming text.
    const bool hapus = p->bisaUbah && _s->punyaIzin(QStringLiteral("paket.delete"));
    Tbl::Param ph = _hapus->param();
    ph.label = _s->yakinHapus() ? QStringLiteral("Yakin hapus?") : QStringLiteral("Hapus");
    _hapus->aturBilaBerubah(ph);
    pool_baris::tampilkan(_hapus, QStringLiteral("paket-hapus"), hapus);
    // The focus wrapper is hidden together with the button.
    _kunciHapus->setVisible(hapus);
    const bool ubah = p->bisaUbah && ubahTarif;
    pool_baris::tampilkan(_ubah, QStringLiteral("paket-ubah"), ubah);
    _kunciUbah->setVisible(ubah);
}

#include "panel_detail_paket.moc"
