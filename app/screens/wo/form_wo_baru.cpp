// The intake form's frame: header, the vehicle and customer panel, the
// footer, the keys and the redraw on the state's signals.
#include "screens/wo/form_wo_baru.h"

#include "screens/wo/dialog_simpan_estimasi.h"
#include "screens/wo/form_wo_baru_bantu.h"
#include "theme/warna_tetap.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/kbd.h"
#include "widgets/kotak_modal.h"
#include "widgets/label.h"
#include "widgets/panah_fokus.h"
#include "widgets/panah_hasil.h"
#include "widgets/paragraf.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/saklar.h"
#include "widgets/segmen.h"
#include "widgets/sorot.h"
#include "widgets/tata_alir.h"
#include "widgets/tombol.h"
#include "widgets/tukar_widget.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

// Zero margins and spacing let the single content fill the place exactly; the layout only ever
// holds the current content.
TempatBangun::TempatBangun(QWidget* parent) : QWidget(parent), _l(new QVBoxLayout(this))
{
    _l->setContentsMargins(0, 0, 0, 0);
    _l->setSpacing(0);
}

// Puts the new content where the old one stood, through tukarWidget, so its position in the layout
// is kept. The first call has nothing to replace and appends instead. The new widget becomes
// _kini, so the next call replaces it in turn.
void TempatBangun::isi(QWidget* baru)
{
    if (_kini) {
        tukarWidget(_l, _kini, baru);
    } else {
        _l->addWidget(baru);
    }
    _kini = baru;
    // A child added to a parent already on screen stays hidden until shown, so a rebuild while the
    // form is visible must show the new content itself.
    if (isVisible())
        baru->show();
}

// Each side is the window less 32 px, capped separately. The default 1366 × 768 gives min(1334,
// 1120) × min(736, 640) = 1120 × 640; a 1024 × 600 window gives 992 × 568.
QSize FormWoBaru::ukuranKotak(QSize jendela)
{
    return {std::min(jendela.width() - 32, 1120), std::min(jendela.height() - 32, 640)};
}

namespace {

// The estimate's validity and note, and the question before a save is sent
// again, come from dialogs over the form.
FormWoBaruState::Opsi denganDialog(FormWoBaruState::Opsi o, FormWoBaru* form)
{
    if (!o.tanyaEstimasi)
        o.tanyaEstimasi = [form] { return dialog_simpan_estimasi::tampilkanDialogSimpanEstimasi(form); };
    if (!o.tanya)
        o.tanya = dialog_pembelian::penanyaBahaya(form);
    return o;
}

} // namespace

// The initialisers run in declaration order: _s first, then the mechanics, the creator, the box
// size and both cursors. The panel builders below read _s and the cursors, so they must already
// exist.
FormWoBaru::FormWoBaru(Param p, QWidget* parent)
    : QWidget(parent), _s(new FormWoBaruState(denganDialog(std::move(p.opsi), this), this)), _daftarMekanik(std::move(p.mekanik)),
      _pembuat(std::move(p.pembuat)), _ukuran(ukuranKotak(p.ukuranJendela)), _panahPlat(new PanahHasil(this)),
      _panahJasa(new PanahHasil(this))
{
    setObjectName(QStringLiteral("formWoBaru"));
    setFocusPolicy(Qt::NoFocus);
    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 0);
    kolom->addWidget(_kepala());
    auto* badan = new QHBoxLayout;
    badan->setContentsMargins(0, 0, 0, 0);
    badan->setSpacing(0);
    // The left and right panels get stretch 0 and the middle one stretch 1, so the middle takes
    // whatever width the fixed-width side panels leave.
    badan->addWidget(form_bantu::gulir(_panelKiri(), Qt::white), 0);
    badan->addWidget(new form_bantu::GarisTegak);
    badan->addWidget(form_bantu::gulir(_panelTengah(), Qt::white), 1);
    badan->addWidget(new form_bantu::GarisTegak);
    badan->addWidget(form_bantu::gulir(_panelKanan(), kit::rgba(warna::latarPanel)), 0);
    kolom->addLayout(badan, 1);
    // A long line (what the service holds for the plate after a lost save)
    // wraps instead of being cut.
    _galat = new Paragraf(QString(), kit::t(12, 500, kit::rgba(warna::galat)));
    _galat->setObjectName(QStringLiteral("galatForm"));
    _galat->setContentsMargins(14, 6, 14, 6);
    // The band fills its own background with the error tint so it reads as a strip across the box,
    // not just red text.
    _galat->setAutoFillBackground(true);
    QPalette pal = _galat->palette();
    pal.setColor(QPalette::Window, kit::rgba(warna::isiGalat));
    _galat->setPalette(pal);
    kolom->addWidget(_galat);
    kolom->addWidget(_kaki());
    // The box takes its size from ukuranKotak and adds no padding; each panel sets its own
    // margins.
    auto* kotak = new KotakModal({.lebar = _ukuran.width(), .tinggi = _ukuran.height(), .pad = {0, 0, 0, 0},
                                  .anak = isi});
    auto* luar = new QVBoxLayout(this);
    luar->setContentsMargins(0, 0, 0, 0);
    luar->addWidget(kotak);

    // The part search's pop-up floats over the form, below its field.
    _popup = new QWidget(this);
    _popup->setObjectName(QStringLiteral("popupPart"));
    auto* pl = new QVBoxLayout(_popup);
    pl->setContentsMargins(0, 0, 0, 0);
    _tPopup = new TempatBangun;
    pl->addWidget(_tPopup);
    _popup->hide();

    // Any change of the state rebuilds every state-dependent part through _segarkan.
    connect(_s, &FormWoBaruState::berubah, this, &FormWoBaru::_segarkan);
    // The plate cursor is given the number of suggestion rows, capped at 5, the same cap
    // _bawahPlat uses when drawing them. With 8 suggestions it gets 5.
    connect(_s, &FormWoBaruState::saranBerubah, this,
            [this] { _panahPlat->atur(std::min<int>(_s->saranKendaraan().size(), 5)); });
    // A new set of service results puts the service cursor back to its start.
    connect(_s, &FormWoBaruState::hasilJasaBerubah, this, [this] { _panahJasa->reset(); });
    // The state asks for the search text to be cleared; the field follows it here.
    connect(_s, &FormWoBaruState::teksJasaDikosongkan, this, [this] { _cariJasa->aturTeks(QString()); });
    connect(_s, &FormWoBaruState::teksPartDikosongkan, this, [this] { _cariPart->aturTeks(QString()); });
    // A cursor move rebuilds only the list it highlights, not the whole form, so the typed fields
    // are left alone.
    connect(_panahPlat, &PanahHasil::berubah, this, [this] { _tBawahPlat->isi(_bawahPlat()); });
    connect(_panahJasa, &PanahHasil::berubah, this, [this] { _tJasa->isi(_chipJasa()); });
    // The creator and time line in the header is rewritten every 30 s with the same text _kepala
    // first gave it. _jam is created in _kepala, before this timer starts.
    auto* detik = new QTimer(this);
    detik->setInterval(30000);
    connect(detik, &QTimer::timeout, this, [this] { _jam->aturTeks(QStringLiteral("Dibuat oleh ") + _pembuat +
                                                                   QStringLiteral(" · ") + format::jamSekarang()); });
    detik->start();
    // _segarkan dereferences _tTag, _tJasa, _tPart, _judulJasa, _tRingkasan and _keluhan without a
    // check, so the panels built above must create them. The warranty and mechanic places are
    // checked because they may be absent. The first draw happens before the state's mulai.
    _segarkan();
    _s->mulai();
}

FormWoBaru::~FormWoBaru()
{
    // The pop-up may live in the overlay rather than in the form.
    delete _popup;
}

// The focus is deferred to the event loop so it is given after the show has finished. The QPointer
// skips it if the form is destroyed before the timer fires.
void FormWoBaru::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The plate field takes the focus once the form is on screen.
    QTimer::singleShot(0, this, [p = QPointer<FormWoBaru>(this)] {
        if (p)
            p->_plat->fokuskan();
    });
}

// estimasi is read once here for the title and the number hint; _segarkan does not rebuild the
// header.
QWidget* FormWoBaru::_kepala()
{
    auto* w = new Pita(Qt::white, {.atas = std::nullopt, .bawah = kit::rgba(warna::garis)});
    w->setFixedHeight(34);
    auto* l = tataKotak<QHBoxLayout>(w, {14, 0, 10, 0}, 8);
    const bool est = _s->isi().estimasi;
    l->addWidget(ringkas::txLepas(est ? QStringLiteral("Estimasi Baru") : QStringLiteral("Work Order Baru"),
                                  kit::t(14, 700, kit::rgba(warna::judul))));
    const kit::Gaya abu = kit::t(11, 400, kit::rgba(warna::sekunder));
    l->addWidget(ringkas::txLepas(est ? QStringLiteral("Nomor estimasi dibuat otomatis")
                                      : QStringLiteral("Nomor WO dibuat otomatis"),
                                  abu));
    l->addWidget(ringkas::txLepas(QStringLiteral("·"), abu));
    _jam = ringkas::txLepas(QStringLiteral("Dibuat oleh ") + _pembuat + QStringLiteral(" · ") + format::jamSekarang(),
                            abu);
    l->addWidget(_jam);
    l->addStretch(1);
    // Sorot rebuilds its look from the hover flag: the × turns the error colour while hovered. A
    // click closes through the state, like Esc and Batal.
    auto* tutup = new Sorot(
        [](bool sorot) {
            auto* b = new QWidget;
            auto* bl = tataKotak<QHBoxLayout>(b, {4, 2, 4, 2}, 6);
            bl->addWidget(new Kbd(QStringLiteral("Esc")));
            bl->addWidget(ringkas::txLepas(QStringLiteral("×"),
                                           kit::t(18, 400, kit::rgba(sorot ? warna::galat : warna::sekunder))));
            return b;
        },
        [this] { _s->tutup(); });
    tutup->setObjectName(QStringLiteral("tutupForm"));
    l->addWidget(tutup);
    return w;
}

// The fixed width of 330 makes gulir fix the scroll area to the same width.
QWidget* FormWoBaru::_panelKiri()
{
    auto* w = new QWidget;
    w->setFixedWidth(330);
    auto* k = tataKotak<QVBoxLayout>(w, {14, 12, 14, 14}, 8);
    k->addWidget(form_bantu::judulSeksi(QStringLiteral("1 · KENDARAAN")));
    k->addWidget(new LabelIsian(QStringLiteral("No. Polisi"), true));
    _plat = new Isian({.saatUbah = [this](const QString& t) { _s->ketikPlat(t); }, .tinggi = 30,
                       .petunjuk = QStringLiteral("B 1234 ABC"), .gaya = kit::mono(15, 700), .kapital = true});
    _plat->setObjectName(QStringLiteral("isianPlat"));
    // The arrow keys over the plate field move over at most 5 suggestions. Once a vehicle is in
    // use the count is 0, so the arrows do nothing.
    auto* panah = new PanahFokus(
        _panahPlat,
        [this] { return _s->kendaraanDipakai() ? 0 : std::min<int>(_s->saranKendaraan().size(), 5); },
        [this] {
            // The index is checked against the current list, so a cursor at -1 (nothing
            // highlighted) or past a list that shrank chooses nothing.
            const int i = _panahPlat->indeks();
            if (i >= 0 && i < _s->saranKendaraan().size())
                _s->pakaiKendaraan(_s->saranKendaraan()[i]);
        },
        _plat);
    k->addWidget(panah);
    _tBawahPlat = new TempatBangun;
    k->addWidget(_tBawahPlat);

    k->addWidget(new LabelIsian(QStringLiteral("Jenis kendaraan")));
    // The segment maps false to Motor and true to Mobil; a choice goes through aturMobil rather
    // than a plain field write.
    _jenis = new Segmen<bool>({.pilihan = {{false, QStringLiteral("Motor")}, {true, QStringLiteral("Mobil")}},
                               .nilai = _s->isi().mobil,
                               .saatUbah = [this](const bool& m) { _s->aturMobil(m); },
                               .tampilan = {.penuh = true}});
    _jenis->setObjectName(QStringLiteral("segmenJenis"));
    k->addWidget(_jenis);

    // Free-text fields write straight into the form through ubah; year and kilometres go through
    // their own setters.
    _merek = new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormWo& f) { f.kendaraan = t; }); },
                        .petunjuk = QStringLiteral("Toyota Avanza 1.3 G")});
    _merek->setObjectName(QStringLiteral("isianMerek"));
    _tahun = new Isian({.saatUbah = [this](const QString& t) { _s->aturTahun(t); }, .petunjuk = QStringLiteral("2019")});
    _tahun->setObjectName(QStringLiteral("isianTahun"));
    _tahun->setFixedWidth(64);
    k->addWidget(form_bantu::baris({form_bantu::kolomLabel(QStringLiteral("Merek / Model"), _merek),
                                    form_bantu::kolomLabel(QStringLiteral("Tahun"), _tahun)},
                                   {1, 0}));
    // Kilometres stop at 999.999: a digit past it is refused, never read as 0.
    _km = new Isian({.saatUbah = [this](const QString& t) { _s->aturKm(t); },
                     .petunjuk = QStringLiteral("58.240"),
                     .angka = true,
                     .maks = bulat::jumlahMaks});
    _km->setObjectName(QStringLiteral("isianKm"));
    _warna = new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormWo& f) { f.warna = t; }); },
                        .petunjuk = QStringLiteral("Silver")});
    _warna->setObjectName(QStringLiteral("isianWarna"));
    k->addWidget(form_bantu::baris({form_bantu::kolomLabel(QStringLiteral("Kilometer"), _km),
                                    form_bantu::kolomLabel(QStringLiteral("Warna"), _warna)},
                                   {1, 1}));

    k->addWidget(new LabelIsian(QStringLiteral("Level BBM saat masuk")));
    // Built without options; _segarkanIsian gives it the five fuel levels and the current value.
    _bbm = new Segmen<QString>({.tampilan = {.penuh = true}});
    _bbm->setObjectName(QStringLiteral("segmenBbm"));
    k->addWidget(_bbm);
    k->addWidget(new LabelIsian(QStringLiteral("Barang di kendaraan")));
    _tBarang = new TempatBangun;
    k->addWidget(_tBarang);

    k->addSpacing(6);
    k->addWidget(form_bantu::judulSeksi(QStringLiteral("2 · PELANGGAN")));
    _tTipe = new TempatBangun;
    k->addWidget(_tTipe);
    _nama = new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormWo& f) { f.nama = t; }); },
                       .petunjuk = QStringLiteral("Nama lengkap")});
    _nama->setObjectName(QStringLiteral("isianNama"));
    k->addWidget(form_bantu::kolomLabel(QStringLiteral("Nama pelanggan"), _nama, true));
    _hp = new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormWo& f) { f.hp = t; }); },
                     .petunjuk = QStringLiteral("0812-xxxx-xxxx"), .gaya = kit::mono(12)});
    _hp->setObjectName(QStringLiteral("isianHp"));
    k->addWidget(form_bantu::kolomLabel(QStringLiteral("No. HP / WhatsApp"), _hp));
    k->addStretch(1);
    return w;
}

// This has two shapes. With a vehicle in use, it shows one green line naming the owner, the
// vehicle and the last odometer reading. Otherwise it shows up to 5 clickable suggestion rows.
QWidget* FormWoBaru::_bawahPlat()
{
    if (const auto& v = _s->kendaraanDipakai()) {
        auto* t = new Paragraf(QStringLiteral("● Kendaraan terdaftar · ") + v->namaPemilik + QStringLiteral(" · ") +
                               wo_baru::namaKendaraan(*v) + QStringLiteral(" · terakhir ") +
                               format::angka(v->odometer) +
                               QStringLiteral(" km. Data kendaraan & pelanggan memakai data terdaftar."),
                           kit::t(11, 500, kit::rgba(warna::sukses)));
        t->setObjectName(QStringLiteral("kendaraanTerdaftar"));
        return t;
    }
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);
    const auto& saran = _s->saranKendaraan();
    for (int i = 0; i < std::min<int>(saran.size(), 5); ++i) {
        // Each row works on its own copy of the suggestion, so its lambdas still hold the right
        // vehicle after the list in the state is replaced.
        const KendaraanDitemukan k = saran[i];
        // The key highlight is fixed when the row is built. Each cursor move rebuilds the list
        // (see the constructor), so the highlight follows the cursor.
        const bool disorot = _panahPlat->indeks() == i;
        auto* r = new Sorot(
            [k, disorot](bool sorot) {
                auto* b = new QWidget;
                b->setFixedHeight(24);
                // A row fills its background when it is highlighted by the keys or hovered. The
                // key highlight takes the pale accent colour and plain hover takes the hover
                // colour.
                b->setAutoFillBackground(disorot || sorot);
                QPalette pal = b->palette();
                pal.setColor(QPalette::Window, disorot ? kit::aksenPucat() : kit::rgba(warna::hover));
                b->setPalette(pal);
                auto* bl = tataKotak<QHBoxLayout>(b, {6, 0, 6, 0}, 8);
                bl->addWidget(ringkas::txLepas(k.plat, kit::mono(12, 700)));
                bl->addWidget(ringkas::tx(wo_baru::namaKendaraan(k) + QStringLiteral(" · ") + k.namaPemilik,
                                          kit::t(11, 400, kit::rgba(warna::sekunder))),
                              1);
                return b;
            },
            [this, k] { _s->pakaiKendaraan(k); });
        r->setObjectName(QStringLiteral("saranPlat:") + QString::number(i));
        _panahPlat->kunci(i).pasang(r);
        l->addWidget(r);
    }
    return w;
}

// Six fixed items are laid out two per row: item i goes to row i / 2, column i % 2, so "Kunci
// roda" (i = 4) lands at row 2, column 0.
QWidget* FormWoBaru::_barang()
{
    auto* w = new QWidget;
    auto* l = new QGridLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setHorizontalSpacing(0);
    l->setVerticalSpacing(4);
    int i = 0;
    for (const QString& b : {QStringLiteral("STNK"), QStringLiteral("Ban serep"), QStringLiteral("Dongkrak"),
                             QStringLiteral("Toolkit"), QStringLiteral("Kunci roda"), QStringLiteral("Barang berharga")}) {
        // Each tick starts from the state's list, and a click toggles the item through alihBarang.
        // The redraw on berubah then rebuilds the grid from the new list.
        auto* c = new CentangLabel(_s->isi().barangDiKendaraan.contains(b), [this, b] { _s->alihBarang(b); }, b);
        c->setObjectName(QStringLiteral("barang:") + b);
        c->setFixedWidth(149);
        l->addWidget(c, i / 2, i % 2);
        ++i;
    }
    return w;
}

// An empty widget, not null, is returned when a vehicle is in use or no types exist, because
// TempatBangun::isi needs a widget.
QWidget* FormWoBaru::_tipePelanggan()
{
    if (_s->kendaraanDipakai() || _s->tipe().isEmpty())
        return new QWidget;
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {0, 0, 0, 4}, 0);
    l->addWidget(new LabelIsian(QStringLiteral("Tipe pelanggan (kosong = bawaan)")));
    std::vector<Segmen<QString>::Opsi> opsi;
    std::optional<QString> nilai;
    for (const TipePelangganRuvo& t : _s->tipe()) {
        opsi.emplace_back(t.nama, t.nama);
        // The shown value is the first type whose id equals tipeId. With no match, nothing is
        // selected, which the label calls the default.
        if (!nilai && _s->isi().tipeId == t.id)
            nilai = t.nama;
    }
    // The segment works on names, so a choice is mapped back to an id by the first type with that
    // name. If two types share a name, picking either stores the first one's id.
    auto* seg = new Segmen<QString>({.pilihan = opsi, .nilai = nilai, .saatUbah = [this](const QString& nama) {
                                         for (const TipePelangganRuvo& t : _s->tipe())
                                             if (t.nama == nama) {
                                                 _s->ubah([&](FormWo& f) { f.tipeId = t.id; });
                                                 return;
                                             }
                                     },
                                     .tampilan = {.penuh = true}});
    seg->setObjectName(QStringLiteral("segmenTipe"));
    l->addWidget(seg);
    return w;
}

// The hint place stretches to take the footer's spare width, which keeps the buttons at the right
// edge.
QWidget* FormWoBaru::_kaki()
{
    auto* w = new Pita(kit::rgba(warna::latarPanel), {.atas = kit::rgba(warna::garis), .bawah = std::nullopt});
    w->setFixedHeight(44);
    auto* l = tataKotak<QHBoxLayout>(w, {14, 0, 12, 0}, 8);
    _tKiriKaki = new TempatBangun;
    l->addWidget(_tKiriKaki, 1);
    _tTombol = new TempatBangun;
    l->addWidget(_tTombol);
    return w;
}

// sibuk disables every save button, but Batal stays enabled. Only the Ctrl+S button changes its
// label to "Menyimpan…", and only while mengirim. The key itself is handled in keyPressEvent.
QWidget* FormWoBaru::_tombolSimpan()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 8);
    const bool sibuk = _s->sibuk();
    // Only while the request is on its way, not while a question is open.
    const bool mengirim = _s->mengirim();
    auto* batal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { _s->tutup(); },
                           .gaya = GayaTombol::abu});
    batal->setObjectName(QStringLiteral("tombolBatal"));
    l->addWidget(batal);
    const QString menyimpan = QStringLiteral("Menyimpan…");
    // An estimate form has a single save. A work order form offers saving as an estimate, saving
    // with printing (simpan(true)) and a plain save.
    if (_s->isi().estimasi) {
        auto* est = new Tbl({.label = mengirim ? menyimpan : QStringLiteral("Simpan Estimasi"),
                             .saatTekan = [this] { _s->simpanEstimasi(); }, .gaya = GayaTombol::merah,
                             .pintasan = QStringLiteral("Ctrl+S"), .mati = sibuk});
        est->setObjectName(QStringLiteral("tombolSimpanEstimasi"));
        l->addWidget(est);
        return w;
    }
    auto* est = new Tbl({.label = QStringLiteral("Simpan sebagai Estimasi"),
                         .saatTekan = [this] { _s->simpanEstimasi(); }, .gaya = GayaTombol::garis, .mati = sibuk});
    est->setObjectName(QStringLiteral("tombolSebagaiEstimasi"));
    l->addWidget(est);
    auto* cetak = new Tbl({.label = QStringLiteral("Simpan & Cetak WO"), .saatTekan = [this] { _s->simpan(true); },
                           .gaya = GayaTombol::merahGaris, .mati = sibuk});
    cetak->setObjectName(QStringLiteral("tombolSimpanCetak"));
    l->addWidget(cetak);
    auto* simpan = new Tbl({.label = mengirim ? menyimpan : QStringLiteral("Simpan WO"),
                            .saatTekan = [this] { _s->simpan(false); }, .gaya = GayaTombol::merah,
                            .pintasan = QStringLiteral("Ctrl+S"), .mati = sibuk});
    simpan->setObjectName(QStringLiteral("tombolSimpanWo"));
    l->addWidget(simpan);
    return w;
}

// The typed fields are kept and given their whole configuration again, text from the state and
// callbacks included, rather than rebuilt. Error marks appear only when tampilGalat is set.
// Example: galatForm = {"Nama", "Keluhan"} marks _nama and _keluhan but not the plate.
void FormWoBaru::_segarkanIsian()
{
    const FormWo& f = _s->isi();
    const QStringList kurang = _s->tampilGalat() ? _s->galatForm() : QStringList();
    // Each atur repeats every option given at construction (height, hint, style, capitals), not
    // just the text.
    _plat->atur({.teks = f.plat, .saatUbah = [this](const QString& t) { _s->ketikPlat(t); }, .tinggi = 30,
                 .petunjuk = QStringLiteral("B 1234 ABC"), .gaya = kit::mono(15, 700),
                 .galat = kurang.contains(QStringLiteral("No. Polisi")), .kapital = true});
    _jenis->atur({.pilihan = {{false, QStringLiteral("Motor")}, {true, QStringLiteral("Mobil")}},
                  .nilai = f.mobil,
                  .saatUbah = [this](const bool& m) { _s->aturMobil(m); },
                  .tampilan = {.penuh = true}});
    _merek->atur({.teks = f.kendaraan,
                  .saatUbah = [this](const QString& t) { _s->ubah([&](FormWo& x) { x.kendaraan = t; }); },
                  .petunjuk = QStringLiteral("Toyota Avanza 1.3 G")});
    _tahun->atur({.teks = f.tahun, .saatUbah = [this](const QString& t) { _s->aturTahun(t); },
                  .petunjuk = QStringLiteral("2019")});
    _km->atur({.teks = f.km,
               .saatUbah = [this](const QString& t) { _s->aturKm(t); },
               .petunjuk = QStringLiteral("58.240"),
               .angka = true,
               .maks = bulat::jumlahMaks});
    _warna->atur({.teks = f.warna, .saatUbah = [this](const QString& t) { _s->ubah([&](FormWo& x) { x.warna = t; }); },
                  .petunjuk = QStringLiteral("Silver")});
    std::vector<Segmen<QString>::Opsi> bbm;
    // Five fuel levels, each with the same value and label. An empty bbm in the form means no
    // level is selected.
    for (const char* b : {"E", "1/4", "1/2", "3/4", "F"})
        bbm.emplace_back(QString::fromLatin1(b), QString::fromLatin1(b));
    _bbm->atur({.pilihan = bbm,
                .nilai = f.bbm.isEmpty() ? std::nullopt : std::optional<QString>(f.bbm),
                .saatUbah = [this](const QString& b) { _s->alihBbm(b); },
                .tampilan = {.penuh = true}});
    _nama->atur({.teks = f.nama, .saatUbah = [this](const QString& t) { _s->ubah([&](FormWo& x) { x.nama = t; }); },
                 .petunjuk = QStringLiteral("Nama lengkap"), .galat = kurang.contains(QStringLiteral("Nama"))});
    _hp->atur({.teks = f.hp, .saatUbah = [this](const QString& t) { _s->ubah([&](FormWo& x) { x.hp = t; }); },
               .petunjuk = QStringLiteral("0812-xxxx-xxxx"), .gaya = kit::mono(12)});
    _keluhan->atur({.teks = f.keluhan,
                    .saatUbah = [this](const QString& t) { _s->ubah([&](FormWo& x) { x.keluhan = t; }); },
                    .tinggi = 62, .petunjuk = QStringLiteral("Tulis keluhan pelanggan… (wajib)"),
                    .galat = kurang.contains(QStringLiteral("Keluhan")), .baris = 3});
    // The warranty fields exist only if the panel built them. Their group is shown only while the
    // form's garansi flag is set.
    if (_garansiRef) {
        _garansiRef->atur({.teks = f.garansiRef,
                           .saatUbah = [this](const QString& t) { _s->ubah([&](FormWo& x) { x.garansiRef = t; }); },
                           .petunjuk = QStringLiteral("Referensi: no. nota / WO sebelumnya (opsional)")});
        _garansiAlasan->atur(
            {.teks = f.garansiAlasan,
             .saatUbah = [this](const QString& t) { _s->ubah([&](FormWo& x) { x.garansiAlasan = t; }); },
             .petunjuk = QStringLiteral("Alasan klaim garansi (wajib)"),
             .galat = kurang.contains(QStringLiteral("Alasan garansi"))});
        _garansiIsian->setVisible(f.garansi);
    }
}

// The typed fields are refreshed first, then each TempatBangun place is rebuilt from the state.
void FormWoBaru::_segarkan()
{
    _segarkanIsian();
    _tBawahPlat->isi(_bawahPlat());
    _tBarang->isi(_barang());
    _tTipe->isi(_tipePelanggan());
    _tTag->isi(_tag());
    if (_tGaransi)
        _tGaransi->isi(_garansi());
    _judulJasa->aturTeks(_s->hasilJasa() ? QStringLiteral("Hasil pencarian · klik untuk tambah / hapus")
                                         : QStringLiteral("Sering dipakai · klik untuk tambah / hapus"));
    // The service cursor is synced to the count of shown services before the chips are rebuilt, so
    // the chips are built with the current cursor.
    _panahJasa->sinkron(_s->jasaTampil().size());
    _tJasa->isi(_chipJasa());
    _tPart->isi(_tabelPart());
    if (_tMekanik) {
        _tMekanik->isi(_mekanik());
        _tEta->isi(_eta());
    }
    _tRingkasan->isi(_ringkasan());
    _segarkanPopup();
    // The band is hidden when the state holds no error; otherwise it shows the message.
    _galat->setVisible(_s->galat().has_value());
    _galat->aturTeks(_s->galat().value_or(QString()));

    // When errors are to be shown and fields are missing, the footer lists them in red through
    // teksLengkapi; otherwise it shows the standing "required" hint.
    const QStringList kurang = _s->galatForm();
    QWidget* kiri;
    if (_s->tampilGalat() && !kurang.isEmpty()) {
        kiri = ringkas::tx(wo_baru::teksLengkapi(kurang), kit::t(12, 500, kit::rgba(warna::galat)));
    } else {
        kiri = new LabelIsian(QStringLiteral("Kolom bertanda"), true, QStringLiteral("wajib diisi"));
    }
    kiri->setObjectName(QStringLiteral("petunjukKaki"));
    _tKiriKaki->isi(kiri);
    // The buttons are rebuilt on each redraw, so their labels and disabled state follow sibuk and
    // mengirim.
    _tTombol->isi(_tombolSimpan());
}

// Keys that a focused child does not accept reach this handler. Esc closes through the state,
// Ctrl+S runs simpanUtama, and everything else goes on to QWidget.
void FormWoBaru::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        _s->tutup();
        return;
    }
    if (e->key() == Qt::Key_S && (e->modifiers() & Qt::ControlModifier)) {
        _s->simpanUtama();
        return;
    }
    QWidget::keyPressEvent(e);
}
