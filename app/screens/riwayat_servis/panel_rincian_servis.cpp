/*
 * Builds the history's detail panel once and refills it from RiwayatServisPageState whenever the
 * selection, the loaded work order or the page state changes. segarkan uses the loaded work order
 * only when its id matches the selected service, so detail left over from an earlier selection
 * shows as loading rather than as wrong lines. Each section (head, info grid, items and totals,
 * notes, the vehicle's other services and footer) is refreshed by its own method. Lists of varying
 * length reuse row widgets through pool_baris. Footer actions go to the state object, except the
 * customer button, which calls the opener's callback.
 */
#include "screens/riwayat_servis/panel_rincian_servis.h"

#include "data/aturan_detail.h"
#include "screens/riwayat_servis/riwayat_servis_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bagian_panel.h"
#include "widgets/bantu_panel.h"
#include "widgets/baris_item_detail.h"
#include "widgets/baris_pilih.h"
#include "widgets/garis_putus.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using bagian_panel::judul;
using bagian_panel::teksJudul;
using bagian_panel::wadah;

// A mechanic's note in a pale blue box with a blue line at its left.
class BarisCatatanServis : public Pita {
    Q_OBJECT
public:
    // The left margin of 10 leaves room for the blue line, which is a child placed by geometry,
    // not in the layout.
    BarisCatatanServis() : Pita(kit::rgba(warna::latarCatatan), {}), _teks(ringkas::tx2(QString(), kit::t(11.5)))
    {
        auto* l = tataKotak<QHBoxLayout>(this, {10, 5, 8, 5}, 6);
        l->addWidget(_teks);
        auto* garis = new QWidget(this);
        garis->setAutoFillBackground(true);
        QPalette pal = garis->palette();
        pal.setColor(QPalette::Window, kit::rgba(warna::teksInfo));
        garis->setPalette(pal);
        // The height of 400 only needs to exceed any note's height; Qt clips a child widget to its
        // parent, so the line never shows below the box.
        garis->setGeometry(0, 0, 2, 400);
    }
    void atur(const CatatanWoRuvo& c) { _teks->aturTeks(c.teks); }

private:
    Teks* _teks;
};

// One row of the vehicle's service list: the service, and whether it is the one the panel is
// showing.
struct ServisKendaraanTampil {
    ServisRiwayat servis;
    bool dipilih = false;
};

// One of the vehicle's other services; a click shows it.
class BarisKendaraanServis : public BarisPilih {
    Q_OBJECT
public:
    // Columns: date, code, complaint (the only flexible column), km and total.
    explicit BarisKendaraanServis(std::function<void(const ServisRiwayat&)> saatTekan)
        : BarisPilih({.tinggi = 24, .pad = {4, 0, 4, 0}}), _saatTekan(std::move(saatTekan))
    {
        const std::vector<Kol> k{Kol::tetap(60), Kol::tetap(84), Kol::fleks(), Kol::tetap(54), Kol::tetap(74)};
        _isi = new Grid(k,
                        {_tgl = ringkas::tx(QString(), kit::mono(10.5, 400, kit::rgba(warna::teksLemah))),
                         _kode = ringkas::tx(QString(), kit::mono(11)), _keluhan = ringkas::txRingkasan(QString(), kit::t(11.5)),
                         _km = ringkas::txKanan(QString(), kit::mono(11)),
                         _total = ringkas::txKanan(QString(), kit::mono(11, 600))},
                        6);
        aturBaris(false);
    }
    // Stores the service in _r so the click handler reports the service this pooled row shows now.
    // The selection look is rebuilt only when dipilih differs from the current one.
    void atur(const ServisKendaraanTampil& t)
    {
        const ServisRiwayat& r = t.servis;
        _r = r;
        setObjectName(QStringLiteral("riwayatKendaraan:") + r.kode);
        _tgl->aturTeks(format::tglPendek(r.masuk.date()));
        _kode->aturTeks(r.kode);
        _keluhan->aturTeks(format::atauStrip(r.keluhan));
        // A cancelled service's complaint is drawn in the weak colour; any other service uses the
        // strong one.
        _keluhan->aturGaya(kit::t(11.5, 400, r.batal() ? kit::rgba(warna::teksLemah) : kit::rgba(warna::teksTegas)));
        _km->aturTeks(r.km ? format::angka(*r.km) : QStringLiteral("—"));
        _total->aturTeks(format::angka(r.total));
        if (t.dipilih != _dipilih)
            aturBaris(t.dipilih);
    }

private:
    // The click lambda reads _r when clicked, not when it is built, so a row reused for another
    // service still passes the right one.
    void aturBaris(bool dipilih)
    {
        _dipilih = dipilih;
        BarisPilih::atur({.tinggi = 24, .dipilih = dipilih, .saatTekan = [this] { _saatTekan(_r); }, .anak = _isi,
                          .pad = {4, 0, 4, 0}});
    }

    std::function<void(const ServisRiwayat&)> _saatTekan;
    ServisRiwayat _r;
    bool _dipilih = false;
    QWidget* _isi = nullptr;
    Teks* _tgl = nullptr;
    Teks* _kode = nullptr;
    Teks* _keluhan = nullptr;
    Teks* _km = nullptr;
    Teks* _total = nullptr;
};

// The empty placeholder and the detail body are both in the layout; segarkan shows exactly one of
// them, depending on whether a service is selected.
PanelRincianServis::PanelRincianServis(RiwayatServisPageState* s, std::function<void()> saatPelanggan, QWidget* parent)
    : QWidget(parent), _s(s), _saatPelanggan(std::move(saatPelanggan))
{
    latarPutih(this);
    auto* tata = tataKotak<QVBoxLayout>(this, {}, 0);
    _kosong = new Kosong(QStringLiteral("Pilih riwayat servis."));
    tata->addWidget(_kosong);
    _isi = badanDetail({_buatKepala(), _buatGulir(), _buatKaki()});
    tata->addWidget(_isi);
    // All three state signals lead to a full segarkan. The call at the end sets the first look
    // before any signal arrives.
    connect(s, &RiwayatServisPageState::pilihanBerubah, this, &PanelRincianServis::segarkan);
    connect(s, &RiwayatServisPageState::rincianBerubah, this, &PanelRincianServis::segarkan);
    connect(s, &RiwayatServisPageState::keadaanBerubah, this, &PanelRincianServis::segarkan);
    segarkan();
}

// The selection is read at click time, and the action is skipped if nothing is selected then. A
// button built once therefore always acts on the service shown at that moment.
std::function<void()> PanelRincianServis::_padaKini(std::function<void(const ServisRiwayat&)> aksi) const
{
    return [this, aksi = std::move(aksi)] {
        if (_s->terpilih())
            aksi(*_s->terpilih());
    };
}

// Head: code, a stage badge recoloured per service, and a warranty badge that is hidden unless the
// service is under warranty.
QWidget* PanelRincianServis::_buatKepala()
{
    _kode = ringkas::txLepas(QString(), kit::mono(13, 700));
    _kode->setObjectName(QStringLiteral("kodeRincian"));
    _lencanaTahap = new Lencana({});
    _lencanaGaransi = new Lencana({.teks = QStringLiteral("GARANSI"),
                                   .warnaIsi = kit::rgba(warna::isiPeringatan),
                                   .warnaTeks = kit::rgba(warna::peringatan)});
    _masuk = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    return new KepalaPanel({_kode, _lencanaTahap, _lencanaGaransi}, _masuk);
}

// The info grid has three columns, so its six cells make two rows; values are filled by index in
// _segarkanInfo.
QWidget* PanelRincianServis::_buatGulir()
{
    auto* isi = new QWidget;
    latarPutih(isi);
    auto* l = tataKotak<QVBoxLayout>(isi, {0, 0, 0, 8}, 0);
    // The order here must match the value list in _segarkanInfo, which writes nilai[i] into
    // _info[i].
    _info = {new SelInfo(QStringLiteral("No. polisi"), QString(), kit::mono(12, 700)),
             new SelInfo(QStringLiteral("Kendaraan"), QString()),
             new SelInfo(QStringLiteral("KM saat servis"), QString(), kit::mono(12)),
             new SelInfo(QStringLiteral("Pelanggan"), QString()),
             new SelInfo(QStringLiteral("No. HP"), QString(), kit::mono(12)),
             new SelInfo(QStringLiteral("Mekanik"), QString())};
    _info[2]->setObjectName(QStringLiteral("kmRincian"));
    _info[4]->setObjectName(QStringLiteral("hpRincian"));
    // Only the KELUHAN heading carries a link, the one that narrows the history to this customer;
    // its text is set per service.
    l->addWidget(new KisiInfo(3, std::vector<QWidget*>(_info.cbegin(), _info.cend())));

    auto* badan = new QWidget;
    auto* b = tataKotak<QVBoxLayout>(badan, {12, 6, 12, 0}, 2);
    _saringPlg = new Tautan(QString(), [this] { _s->saringPelanggan(); });
    b->addWidget(judul(teksJudul(QStringLiteral("KELUHAN")), _saringPlg));
    _keluhan = ringkas::tx2(QString(), kit::t(12));
    b->addWidget(_keluhan);
    _klaim = ringkas::tx2(QString(), kit::t(11.5, 500, kit::rgba(warna::peringatan)));
    b->addWidget(_klaim);
    _buatItem(b);
    _buatKendaraan(b);
    l->addWidget(badan);
    l->addStretch(1);
    // The content follows the viewport's width and horizontal scrolling is off, so the content
    // never needs sideways scrolling.
    _gulir = new QScrollArea;
    _gulir->setFrameShape(QFrame::NoFrame);
    _gulir->setWidgetResizable(true);
    _gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _gulir->setWidget(isi);
    return _gulir;
}

void PanelRincianServis::_buatItem(QVBoxLayout* l)
{
    _jumlahItem = ringkas::txLepas(QString(), kit::mono(10, 400, kit::rgba(warna::teksLemah)));
    l->addWidget(judul(teksJudul(QStringLiteral("ITEM SERVIS")), _jumlahItem));
    _statusRincian = ringkas::tx2(QString(), kit::t(11.5, 400, kit::rgba(warna::teksLemah)));
    l->addWidget(_statusRincian);
    wadah(_wadahItem, 2);
    l->addWidget(_wadahItem);
    // The totals box has a border at the top only; a dashed line separates Jasa and Sparepart from
    // Total.
    auto* kotak = new Pita(kit::rgba(warna::latarPanel), {.atas = kit::rgba(warna::garisPanel), .bawah = std::nullopt});
    auto* lk = tataKotak<QVBoxLayout>(kotak, kotak->tepi({10, 6, 10, 8}), 2);
    _totalJasa = bagian_panel::barisNilai(lk, QStringLiteral("Jasa"), kit::mono(12));
    _totalPart = bagian_panel::barisNilai(lk, QStringLiteral("Sparepart"), kit::mono(12));
    lk->addWidget(new GarisPutus(kit::rgba(warna::garis)));
    _total = bagian_panel::barisNilai(lk, QStringLiteral("Total"), kit::mono(17, 700));
    _total->setObjectName(QStringLiteral("totalRincian"));
    l->addSpacing(6);
    l->addWidget(kotak);

    l->addWidget(judul(teksJudul(QStringLiteral("CATATAN MEKANIK"))));
    // The notes container gets a bottom margin of 3; _tanpaCatatan below it stands in when there
    // are no manual notes.
    QVBoxLayout* lc = wadah(_wadahCatatan, 3);
    lc->setContentsMargins(0, 0, 0, 3);
    l->addWidget(_wadahCatatan);
    _tanpaCatatan = ringkas::tx(QString(), kit::t(11.5, 400, kit::rgba(warna::teksLemah)));
    l->addWidget(_tanpaCatatan);
}

// The title and link texts are set per service. The "not registered" text and the vehicle list
// swap depending on whether the service has a vehicle id.
void PanelRincianServis::_buatKendaraan(QVBoxLayout* l)
{
    _judulKendaraan = teksJudul(QString());
    // Narrows the history to this vehicle; shown only for services with a vehicle id.
    _saringKend = new Tautan(QString(), [this] { _s->saringKendaraan(); });
    l->addWidget(judul(_judulKendaraan, _saringKend));
    _tidakTerdaftar = ringkas::tx(QStringLiteral("Kendaraan tidak terdaftar."), kit::t(11.5, 400, kit::rgba(warna::teksLemah)));
    l->addWidget(_tidakTerdaftar);
    _ringkasKend = ringkas::tx2(QString(), kit::t(11, 400, kit::rgba(warna::teksLemah)));
    l->addWidget(_ringkasKend);
    wadah(_wadahKendaraan, 0);
    l->addWidget(_wadahKendaraan);
}

// Footer: customer and Buat WO on the left, Kirim WA and Cetak WO on the right. WA and print go
// through _padaKini, so they act on the service selected at the click.
QWidget* PanelRincianServis::_buatKaki()
{
    _pelanggan = new Tbl({.label = QStringLiteral("Pelanggan"),
                          .saatTekan =
                              [this] {
                                  // _saatPelanggan may be empty; calling an empty std::function
                                  // would throw std::bad_function_call.
                                  if (_saatPelanggan)
                                      _saatPelanggan();
                              },
                          .gaya = GayaTombol::garis,
                          .tinggi = 28});
    _pelanggan->setObjectName(QStringLiteral("rs-info-pelanggan"));
    _buatWo = new Tbl({.label = QStringLiteral("Buat WO"), .saatTekan = [this] { _s->buatWo(); },
                       .gaya = GayaTombol::merahGaris, .tinggi = 28});
    // Kirim WA stays enabled and visible for every service; only the other footer buttons change
    // per service in _segarkanKaki.
    auto* wa = new Tbl({.label = QStringLiteral("Kirim WA"),
                        .saatTekan = _padaKini([this](const ServisRiwayat& s) { _s->kirimWa(s); }),
                        .gaya = GayaTombol::garis,
                        .tinggi = 28,
                        .warnaTeks = kit::rgba(warna::sukses)});
    wa->setObjectName(QStringLiteral("rs-kirim-wa"));
    _cetak = new Tbl({.label = QStringLiteral("Cetak WO"),
                      .saatTekan = _padaKini([this](const ServisRiwayat& s) { _s->cetak(s); }),
                      .gaya = GayaTombol::merah,
                      .pintasan = QStringLiteral("Ctrl+P"),
                      .tinggi = 28});
    _cetak->setObjectName(QStringLiteral("rs-cetak-wo"));
    return new KakiPanel({_pelanggan, _buatWo}, {wa, _cetak});
}

// The sections are refreshed only while a service is selected. With none, the placeholder shows
// and the widgets keep their last contents behind the hidden body.
void PanelRincianServis::segarkan()
{
    const std::optional<ServisRiwayat>& s = _s->terpilih();
    pool_baris::tampilkan(_kosong, QStringLiteral("kosongRincian"), !s);
    _isi->setVisible(s.has_value());
    if (s) {
        // Example: the user moves from service 12 to 15 while 12's detail is still in rincian().
        // Then wo is null, and the panel shows 15 as loading instead of 12's lines.
        const WoRuvo* wo = _s->rincian() && _s->rincian()->id == s->id ? &*_s->rincian() : nullptr;
        _segarkanKepala(*s);
        _segarkanInfo(*s, wo);
        _segarkanItem(*s, wo);
        _segarkanKendaraan(*s);
        _segarkanKaki(*s);
    }
    const std::optional<qint64> id = s ? std::optional<qint64>(s->id) : std::nullopt;
    // The scroll reset and Tbl::barukanSemua run only when a different service, or none, comes
    // into view. A refresh of the same service keeps the user's scroll position.
    if (id != _idTampil) {
        _gulir->verticalScrollBar()->setValue(0);
        Tbl::barukanSemua(this);
    }
    _idTampil = id;
}

void PanelRincianServis::_segarkanKepala(const ServisRiwayat& s)
{
    // The cancelled check comes first, so a cancelled service shows the muted badge whatever its
    // stage. "done" gets the success colours; every other stage keeps the info colours.
    QRgb isi = warna::isiInfo, teks = warna::teksInfo;
    if (s.batal()) {
        isi = warna::isiRedup;
        teks = warna::teksRedup;
    } else if (s.tahap == QLatin1String("done")) {
        isi = warna::isiSukses;
        teks = warna::sukses;
    }
    _kode->aturTeks(s.kode);
    _lencanaTahap->atur({.teks = s.label().toUpper(), .warnaIsi = kit::rgba(isi), .warnaTeks = kit::rgba(teks)});
    _lencanaGaransi->setVisible(s.garansi);
    _masuk->aturTeks(riwayat_servis_page::tglPanjang(s.masuk.date()) + QStringLiteral(" · ") +
                     format::jamMenit(s.masuk));
}

void PanelRincianServis::_segarkanInfo(const ServisRiwayat& s, const WoRuvo* wo)
{
    // The km comes from the state's kmTampil rather than from the row's own km.
    const std::optional<qint64> km = _s->kmTampil();
    // The phone number exists only in the loaded work order, so it shows a dash until the detail
    // arrives.
    const QStringList nilai{s.plat,
                            format::atauStrip(s.kendaraan),
                            km ? format::angka(*km) : QStringLiteral("—"),
                            s.pelanggan,
                            wo ? format::atauStrip(wo->hpPelanggan) : QStringLiteral("—"),
                            s.mekanik.value_or(QStringLiteral("—"))};
    for (int i = 0; i < _info.size(); ++i)
        _info[i]->aturNilai(nilai[i]);
    // The label is set only when there is a customer id, and the link is hidden otherwise, so an
    // old label is never visible. The label depends on whether the history is already narrowed to
    // this customer.
    if (s.pelangganId)
        _saringPlg->aturTeks(detail_servis::labelSaringPelanggan(_s->pelangganId() == s.pelangganId));
    pool_baris::tampilkan(_saringPlg, QStringLiteral("saringPelanggan"), s.pelangganId.has_value());
    _keluhan->aturTeks(format::atauStrip(s.keluhan));
    // A warranty claim text needs the work order; until it loads, the claim line is hidden.
    const std::optional<QString> klaim = wo ? detail_servis::teksKlaim(s, *wo) : std::nullopt;
    if (klaim)
        _klaim->aturTeks(*klaim);
    pool_baris::tampilkan(_klaim, QStringLiteral("klaimGaransi"), klaim.has_value());
}

void PanelRincianServis::_segarkanItem(const ServisRiwayat& s, const WoRuvo* wo)
{
    // The count uses the work order's lines once they are loaded, and the list row's jumlahItem
    // before that.
    _jumlahItem->aturTeks(format::angka(wo ? wo->item.size() : s.jumlahItem) + QStringLiteral(" item"));
    // Without a work order, the status line shows the load error if there is one, else a loading
    // text in the weak colour.
    if (!wo) {
        if (_s->galatRincian()) {
            _statusRincian->aturTeks(*_s->galatRincian());
            _statusRincian->aturGaya(kit::t(11.5, 400, kit::rgba(warna::titikGalat)));
        } else {
            _statusRincian->aturTeks(QStringLiteral("Memuat rincian…"));
            _statusRincian->aturGaya(kit::t(11.5, 400, kit::rgba(warna::teksLemah)));
        }
    }
    pool_baris::tampilkan(_statusRincian, QStringLiteral("statusRincian"), !wo);
    QList<BarisItemDetail::Isi> item;
    if (wo)
        for (const ItemWoRuvo& i : wo->item)
            item.append({.jasa = i.jasa,
                         .nama = i.nama,
                         .diskon = std::nullopt,
                         .qty = detail_servis::teksQty(i),
                         .harga = i.harga,
                         .jumlah = i.jumlah()});
    const auto buat = [] {
        return new BarisItemDetail({Kol::tetap(36), Kol::fleks(), Kol::tetap(46), Kol::tetap(70), Kol::tetap(76)});
    };
    // pool_baris::isi fills _item to the number of lines, creating rows with buat only when the
    // pool is too short.
    pool_baris::isi(_item, item, buat, static_cast<QVBoxLayout*>(_wadahItem->layout()), nullptr);
    for (qsizetype i = item.size(); i < _item.size(); ++i)
        _item[i]->lepasNama();
    _wadahItem->setVisible(!item.isEmpty());

    // Without a work order, Jumlah stays default and both subtotals show a dash. The total then
    // falls back to the list row's total.
    const detail_servis::Jumlah j = wo ? detail_servis::jumlah(*wo) : detail_servis::Jumlah{};
    _totalJasa->aturTeks(wo ? format::rp(j.jasa) : QStringLiteral("—"));
    _totalPart->aturTeks(wo ? format::rp(j.part) : QStringLiteral("—"));
    kit::Gaya gTotal = kit::mono(17, 700);
    // A cancelled service's total is struck through but still shown.
    gTotal.font.setStrikeOut(s.batal());
    _total->aturGaya(gTotal);
    _total->aturTeks(format::rp(wo ? wo->total() : s.total));

    // Only notes marked manual are listed; others in the work order are left out.
    QList<CatatanWoRuvo> catatan;
    if (wo)
        for (const CatatanWoRuvo& c : wo->catatan)
            if (c.manual)
                catatan.append(c);
    pool_baris::isi(_catatan, catatan, [] { return new BarisCatatanServis; }, static_cast<QVBoxLayout*>(_wadahCatatan->layout()), nullptr);
    _wadahCatatan->setVisible(!catatan.isEmpty());
    // The empty text tells loading apart from a loaded work order that has no manual notes.
    _tanpaCatatan->aturTeks(wo ? QStringLiteral("Tidak ada catatan.") : QStringLiteral("Memuat…"));
    _tanpaCatatan->setVisible(catatan.isEmpty());
}

void PanelRincianServis::_segarkanKendaraan(const ServisRiwayat& s)
{
    _judulKendaraan->aturTeks(QStringLiteral("RIWAYAT KENDARAAN INI · ") + s.plat);
    if (s.kendaraanId)
        _saringKend->aturTeks(detail_servis::labelSaringKendaraan(_s->kendaraanId() == s.kendaraanId));
    // Like the customer link, this label is set only when there is an id and hidden otherwise. Its
    // text depends on whether the history is already narrowed to this vehicle.
    pool_baris::tampilkan(_saringKend, QStringLiteral("saringKendaraan"), s.kendaraanId.has_value());
    _tidakTerdaftar->setVisible(!s.kendaraanId);
    if (s.kendaraanId)
        _ringkasKend->aturTeks(_s->teksRingkasKendaraan());
    pool_baris::tampilkan(_ringkasKend, QStringLiteral("ringkasKendaraan"), s.kendaraanId.has_value());
    QList<ServisKendaraanTampil> baris;
    // Lists at most the first eight of the vehicle's services and marks the one the panel is
    // showing. A service with no vehicle gets an empty list and a hidden container.
    if (s.kendaraanId)
        for (const ServisRiwayat& r : _s->riwayatKendaraan().mid(0, 8))
            baris.append({r, r.id == s.id});
    const auto buat = [this] {
        // A click selects that service through the state, which refreshes this panel through its
        // signals.
        return new BarisKendaraanServis([this](const ServisRiwayat& r) { _s->pilih(r, true); });
    };
    pool_baris::isi(_kendaraan, baris, buat, static_cast<QVBoxLayout*>(_wadahKendaraan->layout()), nullptr);
    _wadahKendaraan->setVisible(!baris.isEmpty());
}

void PanelRincianServis::_segarkanKaki(const ServisRiwayat& s)
{
    Tbl::Param p = _pelanggan->param();
    // The customer button is disabled for a service without a customer id, since the card needs
    // one.
    p.mati = !s.pelangganId;
    _pelanggan->aturBilaBerubah(std::move(p));
    // Buat WO is shown only when the state allows it.
    pool_baris::tampilkan(_buatWo, QStringLiteral("rs-buat-wo"), _s->bisaBuatWo());
    Tbl::Param c = _cetak->param();
    // Print is disabled while a print is running, so a second click or Ctrl+P cannot start
    // another.
    c.mati = _s->mencetak();
    _cetak->aturBilaBerubah(std::move(c));
}

#include "panel_rincian_servis.moc"
