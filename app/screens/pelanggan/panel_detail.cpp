/*
 * Shows one customer from PelangganPageState as a two-page stack: a centred message while no form
 * is loaded, otherwise a header, a scrolling body and a footer. The input fields of the customer
 * and of the selected vehicle are built once in the constructor; _segarkanIsian only resets their
 * text, error marks and handlers. Every other section is built again by its builder on each
 * segarkan call and handed to gantiWidget with its placeholder slot. Each edit goes back through
 * _s->ubah or _s->ubahK, so the panel keeps no form data of its own, and segarkan must run again
 * for the display to follow the state.
 */
#include "screens/pelanggan/panel_detail.h"

#include "screens/pelanggan/status_pelanggan.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/baris_pilih.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/label.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Colours shared by several sections. The first marks vehicle deletion, receivables, form errors
// and the deactivate action. The second marks the active status and the activate action. The third
// is for secondary text and the inactive badge. The fourth is for the new-customer badge text and
// the unsaved mark.
constexpr QRgb merah = 0xFFC8262D;
constexpr QRgb hijau = 0xFF1D8A52;
constexpr QRgb abu = 0xFF5D636D;
constexpr QRgb amber = 0xFF946500;

// Built on the first call and kept afterwards; used for the history title.
const kit::Gaya& gayaKecilAbu() { static const kit::Gaya g = kit::t(10, 600, kit::rgba(0xFF8A9099), 0.5); return g; }

// A label above a field.
QWidget* berlabel(const QString& label, bool wajib, QWidget* isian)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(new LabelIsian(label, wajib));
    l->addWidget(isian);
    return w;
}

// Passes 8 and Qt::AlignTop to Grid, so fields of different heights line up at their tops.
QWidget* baris(std::vector<Kol> kolom, std::vector<QWidget*> anak)
{
    return new Grid(std::move(kolom), std::move(anak), 8, Qt::AlignTop);
}

// Puts a widget inside a container that paints its own background, white unless latar says
// otherwise, with the given padding. setAutoFillBackground is what makes the palette's Window
// colour appear.
QWidget* bungkus(QWidget* isi, QMargins pad, QColor latar = Qt::white)
{
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, latar);
    w->setPalette(pal);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(pad);
    l->addWidget(isi);
    return w;
}

// A white figure cell: the label small and grey above the value.
QWidget* selAngka(const QString& label, const QString& nilai, QRgb warna)
{
    return new SelInfo(label, nilai, kit::mono(13, 700, kit::rgba(warna)));
}

} // namespace

// Stack index 0 is the message shown without a form; index 1 is the full detail. Each rebuilt
// section starts as an empty placeholder QWidget at its place in a layout, so segarkan can swap in
// the real one without changing the order. _data and _editor are real from the start because their
// fields must stay in place while the user types.
PanelDetailPelanggan::PanelDetailPelanggan(PelangganPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    latarPutih(this);
    _tumpuk = new QStackedLayout(this);
    _kosong = ringkas::tx(QString(), kit::t(12, 400, kit::rgba(0xFF8A9099)), Qt::AlignCenter);
    _kosong->setObjectName(QStringLiteral("teksKosongDetail"));
    _tumpuk->addWidget(_kosong);

    auto* isi = new QWidget;
    _luar = new QVBoxLayout(isi);
    _luar->setContentsMargins(0, 0, 0, 0);
    _luar->setSpacing(0);
    _slotKepala = new QWidget;
    _luar->addWidget(_slotKepala);
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setWidgetResizable(true);
    // The body follows the viewport width and cannot scroll sideways, so wide rows are squeezed
    // instead.
    gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* badan = new QWidget;
    latarPutih(badan);
    _badan = new QVBoxLayout(badan);
    _badan->setContentsMargins(0, 0, 0, 8);
    _badan->setSpacing(0);
    _slotRingkasan = new QWidget;
    _slotJudulData = new QWidget;
    _data = _bangunData();
    _slotJudulKend = new QWidget;
    _slotBarisKend = new QWidget;
    _editor = _bangunEditor();
    _slotRiwayat = new QWidget;
    // The order here is the order on screen: summary, data title, customer fields, vehicle title,
    // vehicle rows, vehicle editor, history. The stretch after them holds short content to the
    // top.
    for (QWidget* w : {_slotRingkasan, _slotJudulData, _data, _slotJudulKend, _slotBarisKend, _editor, _slotRiwayat})
        _badan->addWidget(w);
    _badan->addStretch(1);
    gulir->setWidget(badan);
    // The scroll area takes all spare height, so the header above it and the footer below it stay
    // in view.
    _luar->addWidget(gulir, 1);
    _slotKaki = new QWidget;
    _luar->addWidget(_slotKaki);
    _tumpuk->addWidget(isi);
    segarkan();
}

QWidget* PanelDetailPelanggan::_bangunData()
{
    // Each field writes its text straight into the state's form through ubah; _segarkanIsian gives
    // the same handlers again on every refresh.
    _nama = new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& f) { f.nama = t; }); }});
    _nama->setObjectName(QStringLiteral("isianNama"));
    // _tipe and _jenis start with no choices; their options and value come from _segarkanIsian,
    // because the type list lives in the state.
    _tipe = new Pilih<qint64>({});
    _tipe->setObjectName(QStringLiteral("pilihTipe"));
    _hp = new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& f) { f.telepon = t; }); },
        .petunjuk = QStringLiteral("08xx-xxxx-xxxx"), .gaya = kit::mono(12),
        .formatter = std::vector<PemformatIsian>{&FormatTelepon::terapkan}});
    _hp->setObjectName(QStringLiteral("isianHp"));
    _jenis = new Segmen<QString>({});
    _alamat = new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& f) { f.alamat = t; }); }});
    _alamat->setObjectName(QStringLiteral("isianAlamat"));
    _catatan = new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& f) { f.catatan = t; }); },
        .petunjuk = QStringLiteral("Preferensi, keluhan berulang, dll.")});
    _catatan->setObjectName(QStringLiteral("isianCatatan"));

    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(12, 4, 12, 8);
    l->setSpacing(6);
    // Name and phone take a flexible column, with a fixed 120-wide column beside each for type and
    // kind; both are flagged wajib through the true passed to LabelIsian.
    l->addWidget(baris({Kol::fleks(), Kol::tetap(120)},
        {berlabel(QStringLiteral("Nama pelanggan / perusahaan"), true, _nama), berlabel(QStringLiteral("Tipe"), false, _tipe)}));
    l->addWidget(baris({Kol::fleks(), Kol::tetap(120)},
        {berlabel(QStringLiteral("No. HP / WhatsApp"), true, _hp), berlabel(QStringLiteral("Jenis"), false, _jenis)}));
    l->addWidget(berlabel(QStringLiteral("Alamat"), false, _alamat));
    l->addWidget(berlabel(QStringLiteral("Catatan"), false, _catatan));
    return w;
}

QWidget* PanelDetailPelanggan::_bangunEditor()
{
    // k turns a setter taking (FormKend&, text) into a text handler that applies it to the
    // selected vehicle through ubahK, so each field below needs only its one assignment.
    const auto k = [this](auto f) { return [this, f](const QString& t) { _s->ubahK([&](FormKend& v) { f(v, t); }); }; };
    // The plate is stored upper-cased whatever was typed, e.g. "b 1234 abc" becomes "B 1234 ABC".
    _plat = new Isian({.saatUbah = k([](FormKend& v, const QString& t) { v.plat = t.toUpper(); }),
        .petunjuk = QStringLiteral("B 1234 ABC"), .gaya = kit::mono(12, 700), .kapital = true});
    _plat->setObjectName(QStringLiteral("isianPlat"));
    _merek = new Isian({.saatUbah = k([](FormKend& v, const QString& t) { v.merek = t; }), .petunjuk = QStringLiteral("Toyota")});
    _merek->setObjectName(QStringLiteral("isianMerek"));
    _model = new Isian({.saatUbah = k([](FormKend& v, const QString& t) { v.model = t; }),
        .petunjuk = QStringLiteral("Avanza 1.3 G")});
    _model->setObjectName(QStringLiteral("isianModel"));
    // Year and kilometre text go through saringTahun and saringKm before being stored, so the form
    // holds only what those filters keep.
    _tahun = new Isian({.saatUbah = k([](FormKend& v, const QString& t) { v.tahun = form_pelanggan::saringTahun(t); }),
        .gaya = kit::mono(12)});
    _tahun->setObjectName(QStringLiteral("isianTahun"));
    _jenisKend = new Segmen<QString>({});
    _km = new Isian({.saatUbah = k([](FormKend& v, const QString& t) { v.km = form_pelanggan::saringKm(t); }),
        .gaya = kit::mono(12), .rata = Qt::AlignRight});
    _km->setObjectName(QStringLiteral("isianKm"));
    _catatanKend = new Isian({.saatUbah = k([](FormKend& v, const QString& t) { v.catatan = t; })});
    _catatanKend->setObjectName(QStringLiteral("isianCatatanKend"));
    // Deletes whichever vehicle the state has selected. The button sits inside the editor, so it
    // can be reached only while the editor is visible.
    auto* hapus = new Tbl({.label = QStringLiteral("Hapus kendaraan"), .saatTekan = [this] { _s->hapusKendaraan(); },
        .gaya = GayaTombol::garis, .tinggi = 26, .warnaTeks = kit::rgba(merah)});
    hapus->setObjectName(QStringLiteral("tombolHapusKend"));

    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(12, 8, 12, 8);
    l->setSpacing(6);
    l->addWidget(baris({Kol::tetap(120), Kol::fleks(1), Kol::fleks(1.3)},
        {berlabel(QStringLiteral("No. polisi"), true, _plat), berlabel(QStringLiteral("Merek"), false, _merek),
            berlabel(QStringLiteral("Model / tipe"), false, _model)}));
    l->addWidget(baris({Kol::tetap(60), Kol::tetap(120), Kol::fleks(1), Kol::fleks(1)},
        {berlabel(QStringLiteral("Tahun"), false, _tahun), berlabel(QStringLiteral("Jenis"), false, _jenisKend),
            berlabel(QStringLiteral("KM terakhir"), false, _km),
            berlabel(QStringLiteral("Catatan kendaraan"), false, _catatanKend)}));
    auto* bawah = new QHBoxLayout;
    bawah->addStretch(1);
    bawah->addWidget(hapus);
    l->addLayout(bawah);
    // The editor sits on a tinted background with no extra padding, which sets it apart from the
    // white customer fields above.
    return bungkus(w, {0, 0, 0, 0}, kit::rgba(0xFFF7F8FA));
}

// Without a form, the message depends on _memuatDetail: a loading text while a detail is being
// fetched, otherwise the hint to pick or add a customer. With a form, every placeholder section is
// rebuilt from the current state, and then _segarkanIsian brings the persistent fields into line.
void PanelDetailPelanggan::segarkan()
{
    const auto& f = _s->_form;
    if (!f) {
        _kosong->aturTeks(_s->_memuatDetail ? QStringLiteral("Memuat…")
                                            : QStringLiteral("Pilih pelanggan di daftar, atau tekan F4 untuk menambah."));
        _tumpuk->setCurrentIndex(0);
        return;
    }
    _tumpuk->setCurrentIndex(1);
    gantiWidget<QWidget>(_luar, _slotKepala, _kepala());
    gantiWidget<QWidget>(_badan, _slotRingkasan, _ringkasan());
    // The data title is wrapped for padding, and its text differs for a customer not yet saved
    // (_baru).
    gantiWidget<QWidget>(_badan, _slotJudulData, bungkus(new JudulBagian(_s->_baru ? QStringLiteral("DATA PELANGGAN BARU")
                                                                   : QStringLiteral("DATA PELANGGAN")),
                                      {12, 10, 12, 0}));
    gantiWidget<QWidget>(_badan, _slotJudulKend, _judulKendaraan());
    gantiWidget<QWidget>(_badan, _slotBarisKend, _barisKendaraan());
    gantiWidget<QWidget>(_badan, _slotRiwayat, _riwayat());
    gantiWidget<QWidget>(_luar, _slotKaki, _kaki());
    _segarkanIsian();
}

// Runs only after segarkan has found a form, so dereferencing _form here is valid. Each atur call
// gets a full parameter set, handler included, matching what the constructor gave.
void PanelDetailPelanggan::_segarkanIsian()
{
    const FormPlg& f = *_s->_form;
    // Error marks appear only once the state turns on _tampilGalat, so an untouched blank form is
    // not marked.
    const bool galat = _s->_tampilGalat;
    _nama->atur({.teks = f.nama, .saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& b) { b.nama = t; }); },
        .galat = galat && f.nama.trimmed().isEmpty()});
    _hp->atur({.teks = f.telepon, .saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& b) { b.telepon = t; }); },
        .petunjuk = QStringLiteral("08xx-xxxx-xxxx"), .gaya = kit::mono(12),
        .galat = galat && !form_pelanggan::teleponSah(f.telepon),
        .formatter = std::vector<PemformatIsian>{&FormatTelepon::terapkan}});
    _alamat->atur({.teks = f.alamat, .saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& b) { b.alamat = t; }); }});
    _catatan->atur({.teks = f.catatan,
        .saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& b) { b.catatan = t; }); },
        .petunjuk = QStringLiteral("Preferensi, keluhan berulang, dll.")});
    std::vector<std::pair<qint64, QString>> tipe;
    for (const TipePelangganMaster& t : _s->_tipe)
        tipe.emplace_back(t.id, t.nama);
    // A tipeId of 0 means no type is chosen and shows as the empty choice with the hint Pilih…;
    // any other id is passed as the selected value.
    _tipe->atur({.nilai = f.tipeId == 0 ? std::nullopt : std::optional<qint64>(f.tipeId), .pilihan = tipe,
        .saatUbah = [this](const qint64& id) { _s->ubah([&](FormPlg& b) { b.tipeId = id; }); },
        .tampilan = {.petunjuk = QStringLiteral("Pilih…")}});
    // Any jenis other than exactly perusahaan, including an empty one, shows as individu.
    _jenis->atur({.pilihan = {{QStringLiteral("individu"), QStringLiteral("Individu")},
                      {QStringLiteral("perusahaan"), QStringLiteral("Usaha")}},
        .nilai = f.jenis == QLatin1String("perusahaan") ? QStringLiteral("perusahaan") : QStringLiteral("individu"),
        .saatUbah = [this](const QString& j) { _s->ubah([&](FormPlg& b) { b.jenis = j; }); }});

    // kendPilih resolves _kendKey to a vehicle of the form. When it finds none, or the vehicle is
    // marked deleted, the editor is hidden and its fields are left as they were.
    const FormKend* k = f.kendPilih(_s->_kendKey);
    _editor->setVisible(k && !k->dihapus);
    if (!k || k->dihapus)
        return;
    const auto setK = [this](auto g) { return [this, g](const QString& t) { _s->ubahK([&](FormKend& v) { g(v, t); }); }; };
    _plat->atur({.teks = k->plat, .saatUbah = setK([](FormKend& v, const QString& t) { v.plat = t.toUpper(); }),
        .petunjuk = QStringLiteral("B 1234 ABC"), .gaya = kit::mono(12, 700),
        .galat = galat && k->plat.trimmed().isEmpty() && !k->kosong(), .kapital = true});
    _merek->atur({.teks = k->merek, .saatUbah = setK([](FormKend& v, const QString& t) { v.merek = t; }),
        .petunjuk = QStringLiteral("Toyota")});
    _model->atur({.teks = k->model, .saatUbah = setK([](FormKend& v, const QString& t) { v.model = t; }),
        .petunjuk = QStringLiteral("Avanza 1.3 G")});
    _tahun->atur({.teks = k->tahun,
        .saatUbah = setK([](FormKend& v, const QString& t) { v.tahun = form_pelanggan::saringTahun(t); }),
        .gaya = kit::mono(12)});
    _km->atur({.teks = k->km, .saatUbah = setK([](FormKend& v, const QString& t) { v.km = form_pelanggan::saringKm(t); }),
        .gaya = kit::mono(12), .rata = Qt::AlignRight});
    _catatanKend->atur({.teks = k->catatan, .saatUbah = setK([](FormKend& v, const QString& t) { v.catatan = t; })});
    _jenisKend->atur({.pilihan = {{QStringLiteral("motor"), QStringLiteral("Motor")}, {QStringLiteral("mobil"), QStringLiteral("Mobil")}},
        .nilai = k->mobil ? QStringLiteral("mobil") : QStringLiteral("motor"),
        .saatUbah = [this](const QString& j) { _s->ubahK([&](FormKend& v) { v.mobil = j == QLatin1String("mobil"); }); }});
}

// For a new customer, both the code and the badge read BARU in fixed colours. Otherwise the code
// comes from the form, and the badge colours come from _warnaTipe applied to the type name. The
// inactive badge shows only for a saved customer whose aktif is false, and the unsaved mark only
// while _kotor() holds. The right side shows Pelanggan baru, or the size of f.kendaraan, e.g. "2
// kendaraan".
QWidget* PanelDetailPelanggan::_kepala()
{
    const FormPlg& f = *_s->_form;
    std::vector<QWidget*> kiri;
    kiri.push_back(ringkas::tx(_s->_baru ? QStringLiteral("BARU") : f.kode, kit::mono(12, 700)));
    const auto warna = _s->_baru ? std::pair<QRgb, QRgb>{0xFFFBF0D6, amber} : pelanggan_page::_warnaTipe(_s->namaTipe());
    kiri.push_back(new Lencana({.teks = _s->_baru ? QStringLiteral("BARU") : _s->namaTipe().toUpper(),
        .warnaIsi = kit::rgba(warna.first), .warnaTeks = kit::rgba(warna.second)}));
    if (!_s->_baru && !f.aktif)
        kiri.push_back(new Lencana({.teks = QStringLiteral("NONAKTIF"), .warnaIsi = kit::rgba(0xFFE6E8EC),
            .warnaTeks = kit::rgba(abu)}));
    if (_s->_kotor()) {
        auto* t = ringkas::tx(QStringLiteral("● Belum disimpan"), kit::t(11, 600, kit::rgba(amber)));
        t->setObjectName(QStringLiteral("tandaKotor"));
        kiri.push_back(t);
    }
    const QString kanan = _s->_baru ? QStringLiteral("Pelanggan baru")
                                    : QString::number(f.kendaraan.size()) + QStringLiteral(" kendaraan");
    auto* w = new KepalaPanel(kiri, ringkas::tx(kanan, kit::t(11, 400, kit::rgba(abu))));
    w->setObjectName(QStringLiteral("kepalaDetail"));
    return w;
}

// The summary needs the selected customer's list row, so a new customer or a missing row yields an
// empty widget that fills the slot.
QWidget* PanelDetailPelanggan::_ringkasan()
{
    const PelangganRuvo* row = _s->barisTerpilih();
    if (_s->_baru || !row)
        return new QWidget;
    auto* kunjungan = new QWidget;
    kunjungan->setAutoFillBackground(true);
    auto* kl = new QVBoxLayout(kunjungan);
    kl->setContentsMargins(10, 4, 10, 4);
    kl->setSpacing(0);
    kl->addWidget(ringkas::tx(QStringLiteral("Kunjungan"), kit::t(10, 400, kit::rgba(0xFF6B717B))));
    auto* angka = new QHBoxLayout;
    angka->setSpacing(4);
    angka->addWidget(ringkas::txLepas(QString::number(row->jumlahKunjungan) + QStringLiteral("× "), kit::mono(15, 700)));
    if (row->kunjunganTerakhir)
        angka->addWidget(ringkas::txLepas(QStringLiteral("terakhir ") + pelanggan_page::_tglPendek(*row->kunjunganTerakhir),
            kit::mono(10, 400, kit::rgba(0xFF8A9099))));
    angka->addStretch(1);
    kl->addLayout(angka);
    // The third cell shows the status while the receivable is under 1, and the receivable in red
    // from 1 up. With piutang 0 it shows Aktif or Nonaktif; with piutang 150000 it shows that
    // amount formatted by format::rp.
    QWidget* ketiga = row->piutang < 1
        ? selAngka(QStringLiteral("Status"), _s->_form->aktif ? QStringLiteral("Aktif") : QStringLiteral("Nonaktif"),
              _s->_form->aktif ? hijau : abu)
        : selAngka(QStringLiteral("Piutang"), format::rp(row->piutang), merah);
    auto* kisi = new KisiInfo(3, {kunjungan, selAngka(QStringLiteral("Total belanja"), format::rp(row->totalBelanja), 0xFF14161A), ketiga});
    kisi->setObjectName(QStringLiteral("ringkasanPelanggan"));
    return kisi;
}

// The count in the title is jumlahTampil(). The WhatsApp reminder link appears only when
// bisaKirimPengingat() allows it, and it sends the form as it stands at click time.
QWidget* PanelDetailPelanggan::_judulKendaraan()
{
    const FormPlg& f = *_s->_form;
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(12, 10, 12, 4);
    l->setSpacing(12);
    l->addWidget(new JudulBagian(QStringLiteral("KENDARAAN ") + QString::number(f.jumlahTampil())));
    l->addStretch(1);
    if (_s->bisaKirimPengingat()) {
        auto* wa = new TautanKecil(QStringLiteral("Pengingat servis WA"), [this] { _s->_kirimPengingat(*_s->_form); });
        wa->setObjectName(QStringLiteral("tautanPengingat"));
        l->addWidget(wa);
    }
    auto* tambah = new TautanKecil(QStringLiteral("+ Tambah kendaraan"), [this] { _s->tambahKendaraan(); });
    tambah->setObjectName(QStringLiteral("tautanTambahKend"));
    l->addWidget(tambah);
    return w;
}

QWidget* PanelDetailPelanggan::_barisKendaraan()
{
    const FormPlg& f = *_s->_form;
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // With nothing to show, a single centred text with a minimum height of 36 takes the place of
    // the rows.
    if (f.jumlahTampil() == 0) {
        auto* t = ringkas::tx(QStringLiteral("Belum ada kendaraan terdaftar."), kit::t(11, 400, kit::rgba(0xFF8A9099)),
            Qt::AlignCenter);
        t->setObjectName(QStringLiteral("teksTanpaKendaraan"));
        t->setMinimumHeight(36);
        l->addWidget(t);
        return w;
    }
    // Each vehicle not marked deleted becomes one clickable row. A row is highlighted when its
    // address equals the pointer kendPilih returned, which holds because both refer to the same
    // element of f.kendaraan.
    const FormKend* pilih = f.kendPilih(_s->_kendKey);
    for (const FormKend& k : f.kendaraan) {
        if (k.dihapus)
            continue;
        QStringList unit;
        // Only the non-empty parts are joined: merek Toyota, an empty model and tahun 2019 give
        // "Toyota 2019".
        for (const QString& s : {k.merek, k.model, k.tahun})
            if (!s.isEmpty())
                unit << s;
        // The kilometre column shows the stored text plus " km" when its digits read as at least
        // 1, and a dash otherwise, e.g. for "0" or an empty text.
        const qint64 km = format::digit(k.km);
        auto* isi = new Grid({Kol::tetap(90), Kol::fleks(), Kol::tetap(72), Kol::tetap(60)},
            {ringkas::tx(k.plat.isEmpty() ? QStringLiteral("(baru)") : k.plat, kit::mono(11.5, 700)),
                ringkas::tx(unit.join(QLatin1Char(' ')), kit::t(11.5)),
                ringkas::txKanan(km >= 1 ? k.km + QStringLiteral(" km") : QStringLiteral("—"), kit::mono(11)),
                ringkas::txKanan(k.mobil ? QStringLiteral("Mobil") : QStringLiteral("Motor"), kit::t(11, 400, kit::rgba(abu)))});
        // The key is copied into the handler, so a click selects by key rather than holding a
        // reference into the vector.
        const qint64 kunci = k.kunci;
        auto* b = new BarisPilih({.tinggi = 28, .dipilih = pilih == &k, .saatTekan = [this, kunci] { _s->pilihKendaraanForm(kunci); },
            .anak = isi, .pad = {12, 0, 12, 0}});
        b->setObjectName(QStringLiteral("barisKend"));
        b->setAccessibleName(k.plat);
        l->addWidget(b);
    }
    return w;
}

// Nothing is shown for a new customer or an empty history. The title carries the selected
// vehicle's plate when there is one. The header grid uses the same column list as every row below,
// so header and rows line up.
QWidget* PanelDetailPelanggan::_riwayat()
{
    if (_s->_baru || _s->_riwayat.isEmpty())
        return new QWidget;
    const FormPlg& f = *_s->_form;
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("bagianRiwayat"));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(12, 10, 12, 0);
    l->setSpacing(0);
    auto* judul = new QHBoxLayout;
    const FormKend* k = f.kendPilih(_s->_kendKey);
    const QString teksJudul = k ? QStringLiteral("RIWAYAT SERVIS · ") + k->plat : QStringLiteral("RIWAYAT SERVIS");
    auto* jt = ringkas::tx(teksJudul, gayaKecilAbu());
    jt->setObjectName(QStringLiteral("judulRiwayat"));
    judul->addWidget(jt, 1);
    judul->addWidget(new TautanKecil(QStringLiteral("Semua riwayat"), [this] { _s->bukaMenu(Menu::riwayatServis); }));
    l->addLayout(judul);
    const std::vector<Kol> kol{Kol::tetap(60), Kol::tetap(112), Kol::fleks(), Kol::tetap(76)};
    const kit::Gaya kepala = kit::t(9.5, 600, kit::rgba(0xFFA3A8B0), 0.5);
    l->addWidget(new Grid(kol, {ringkas::tx(QStringLiteral("TANGGAL"), kepala), ringkas::tx(QStringLiteral("NO. WO"), kepala),
                                   ringkas::tx(QStringLiteral("KELUHAN · MEKANIK"), kepala),
                                   ringkas::txKanan(QStringLiteral("TOTAL"), kepala)}));
    for (const RiwayatServisRuvo& r : _s->_riwayat) {
        // A missing or whitespace-only complaint shows as a dash. The mechanic, when present,
        // follows it in a lighter colour after a dot separator.
        const QString keluhan = r.keluhan && !r.keluhan->trimmed().isEmpty() ? *r.keluhan : QStringLiteral("—");
        auto* ket = new QWidget;
        auto* kl = new QHBoxLayout(ket);
        kl->setContentsMargins(0, 0, 0, 0);
        kl->setSpacing(0);
        kl->addWidget(ringkas::tx(keluhan, kit::t(11.5)));
        if (r.mekanik)
            kl->addWidget(ringkas::tx(QStringLiteral(" · ") + *r.mekanik, kit::t(11.5, 400, kit::rgba(0xFFA3A8B0))));
        kl->addStretch(1);
        // Rows are a fixed 24 high. The entry date goes through _tglPendek and is a dash when
        // absent; the total is written by format::angka, without the currency form format::rp
        // gives.
        auto* g = new Grid(kol, {ringkas::tx(r.masuk ? pelanggan_page::_tglPendek(*r.masuk) : QStringLiteral("—"), kit::mono(11)),
                                    ringkas::tx(r.kode, kit::mono(11)), ket, ringkas::txKanan(format::angka(r.total), kit::mono(11, 700))});
        g->setFixedHeight(24);
        g->setObjectName(QStringLiteral("barisRiwayat"));
        l->addWidget(g);
    }
    return w;
}

// Buat WO and the status toggle appear only for a saved customer with an id. The toggle also needs
// the pelanggan.update permission, and it reads Nonaktifkan in red or Aktifkan in green depending
// on aktif.
QWidget* PanelDetailPelanggan::_kaki()
{
    const FormPlg& f = *_s->_form;
    std::vector<QWidget*> kiri;
    if (!_s->_baru && f.id) {
        auto* wo = new Tbl({.label = QStringLiteral("Buat WO"), .saatTekan = [this] { _s->bukaMenu(Menu::workOrder); },
            .gaya = GayaTombol::garis, .tinggi = 28});
        wo->setObjectName(QStringLiteral("tombolBuatWo"));
        kiri.push_back(wo);
        if (_s->_boleh(QStringLiteral("pelanggan.update"))) {
            auto* st = new Tbl({.label = f.aktif ? QStringLiteral("Nonaktifkan") : QStringLiteral("Aktifkan"),
                .saatTekan = [this] { _s->_ubahStatus(); }, .gaya = GayaTombol::garis, .tinggi = 28,
                .warnaTeks = kit::rgba(f.aktif ? merah : hijau)});
            st->setObjectName(QStringLiteral("tombolStatus"));
            kiri.push_back(st);
        }
    }
    // The form-level message from galatForm is added on the left only while errors are shown and
    // only if the message is not empty.
    if (_s->_tampilGalat) {
        const QString g = form_pelanggan::galatForm(f);
        if (!g.isEmpty()) {
            auto* t = ringkas::tx(g, kit::t(11, 500, kit::rgba(merah)));
            t->setObjectName(QStringLiteral("galatForm"));
            kiri.push_back(t);
        }
    }
    // The cancel button reads Batal for a new customer and Reset for a saved one; both call
    // _batalUbah.
    auto* batal = new Tbl({.label = _s->_baru ? QStringLiteral("Batal") : QStringLiteral("Reset"),
        .saatTekan = [this] { _s->_batalUbah(); }, .gaya = GayaTombol::abu, .tinggi = 28});
    batal->setObjectName(QStringLiteral("tombolBatal"));
    // The save button is dimmed while a save runs or when nothing has changed: its fill and border
    // take the accent-off colour. During a save its label is Menyimpan…; otherwise it reads
    // Tambahkan for a new customer or Simpan, and Ctrl+S is passed as its shortcut.
    const bool redup = _s->_menyimpan || !_s->_kotor();
    Tbl::Param simpan{.label = _s->_menyimpan ? QStringLiteral("Menyimpan…")
                                              : (_s->_baru ? QStringLiteral("Tambahkan") : QStringLiteral("Simpan")),
        .saatTekan = [this] { _s->_simpan(); }, .gaya = GayaTombol::merah, .pintasan = QStringLiteral("Ctrl+S"), .tinggi = 28};
    if (redup) {
        simpan.warnaIsi = kit::aksenMati();
        simpan.warnaBingkai = kit::aksenMati();
    }
    auto* tombol = new Tbl(simpan);
    tombol->setObjectName(QStringLiteral("tombolSimpan"));
    return new KakiPanel(kiri, {batal, tombol});
}
