/*
 * Shows one customer from PelangganPageState as a two-page stack, with every widget built once in
 * the constructor and only updated afterwards. _segarkan runs on the state's detailBerubah and on
 * the customer list's barisBerubah. It refreshes the header, summary, vehicles, history and
 * footer, and the input fields last. Vehicle and history rows are pooled: pool_baris::isi gets the
 * current items, a factory and the layout, and each row's atur rewrites its texts. Input fields
 * are touched only when a fingerprint of what they show changes, so a reload that changes nothing
 * leaves the field being typed in alone.
 */
#include "screens/pelanggan/panel_detail_pelanggan.h"

#include "data/aturan_detail.h"
#include "screens/pelanggan/pelanggan_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/bulat.h"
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
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Built on first use and kept afterwards; used for the history title.
const kit::Gaya& gayaKecilAbu()
{
    static const kit::Gaya g = kit::t(10, 600, kit::rgba(warna::teksLemah), 0.5);
    return g;
}

// A label above a field.
QWidget* isianBerlabel(const QString& label, bool wajib, QWidget* isian)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);
    l->addWidget(new LabelIsian(label, wajib));
    l->addWidget(isian);
    return w;
}

// Cells are aligned to the top, so fields of different heights line up at their tops.
QWidget* barisDetailPelanggan(std::vector<Kol> kolom, std::vector<QWidget*> anak)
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
SelInfo* selAngka(const QString& label, const QString& nilai, QRgb warna)
{
    return new SelInfo(label, nilai, kit::mono(13, 700, kit::rgba(warna)));
}

} // namespace

// One vehicle of the customer; a click selects it for the editor.
class BarisKendaraanPlg : public BarisPilih {
    Q_OBJECT
public:
    // What one row shows: a copy of the vehicle, and whether it is the selected one.
    struct Isi {
        FormKend kend;
        bool dipilih = false;
    };
    // The four texts start empty and are placed in one Grid. aturBaris(false) installs that grid
    // in the row as unselected, so the row is complete before its first atur.
    explicit BarisKendaraanPlg(std::function<void(qint64)> saatTekan)
        : BarisPilih({.tinggi = 28, .pad = {12, 0, 12, 0}}), _saatTekan(std::move(saatTekan)),
          _plat(ringkas::tx(QString(), kit::mono(11.5, 700))), _unit(ringkas::tx(QString(), kit::t(11.5))),
          _km(ringkas::txKanan(QString(), kit::mono(11))),
          _jenis(ringkas::txKanan(QString(), kit::t(11, 400, kit::rgba(warna::teksRedup))))
    {
        _isi = new Grid({Kol::tetap(90), Kol::fleks(), Kol::tetap(72), Kol::tetap(60)},
                        {_plat, _unit, _km, _jenis});
        aturBaris(false);
    }
    // Rewrites every text on each call, because a pooled row may have shown another vehicle
    // before. The key is stored so the click handler, which reads _kunci when pressed, selects
    // whichever vehicle the row shows now. The BarisPilih parameters are set again only when the
    // selected flag flips.
    void atur(const Isi& i)
    {
        const FormKend& k = i.kend;
        _kunci = k.kunci;
        setObjectName(QStringLiteral("barisKend"));
        setAccessibleName(k.plat);
        QStringList unit;
        for (const QString& s : {k.merek, k.model, k.tahun})
            if (!s.isEmpty())
                unit << s;
        // A vehicle without a plate yet shows (baru). The unit joins only the non-empty make,
        // model and year: Honda, an empty model and 2020 give "Honda 2020". The kilometre cell
        // shows a dash unless its digits read as at least 1.
        _plat->aturTeks(k.plat.isEmpty() ? QStringLiteral("(baru)") : k.plat);
        _unit->aturTeks(unit.join(QLatin1Char(' ')));
        _km->aturTeks(format::digit(k.km) >= 1 ? k.km + QStringLiteral(" km") : QStringLiteral("—"));
        _jenis->aturTeks(k.mobil ? QStringLiteral("Mobil") : QStringLiteral("Motor"));
        if (i.dipilih != _dipilih)
            aturBaris(i.dipilih);
    }

private:
    void aturBaris(bool dipilih)
    {
        // The handler below captures this rather than the key, so it stays correct when atur
        // changes _kunci without coming through here.
        _dipilih = dipilih;
        BarisPilih::atur({.tinggi = 28,
                          .dipilih = dipilih,
                          .saatTekan = [this] { _saatTekan(_kunci); },
                          .anak = _isi,
                          .pad = {12, 0, 12, 0}});
    }

    std::function<void(qint64)> _saatTekan;
    qint64 _kunci = 0;
    // Mirrors the flag last given to BarisPilih, so atur can skip calls that would not change it.
    bool _dipilih = false;
    QWidget* _isi = nullptr;
    Teks* _plat;
    Teks* _unit;
    Teks* _km;
    Teks* _jenis;
};

// One past service of the selected vehicle.
class BarisRiwayatPlg : public Grid {
    Q_OBJECT
public:
    // Used both by the header grid in _bangunRiwayat and by every row, so header and rows keep the
    // same columns.
    static std::vector<Kol> kolom()
    {
        return {Kol::tetap(60), Kol::tetap(112), Kol::fleks(), Kol::tetap(76)};
    }
    // The constructor is private, so buat is how rows are made: it fills the grid with empty
    // texts, and atur gives them content.
    static BarisRiwayatPlg* buat()
    {
        auto* b =
            new BarisRiwayatPlg(ringkas::tx(QString(), kit::mono(11)), ringkas::tx(QString(), kit::mono(11)),
                                ringkas::tx(QString(), kit::t(11.5)),
                                ringkas::tx(QString(), kit::t(11.5, 400, kit::rgba(warna::samar))),
                                ringkas::txKanan(QString(), kit::mono(11, 700)));
        return b;
    }
    // Every text is written on each call, because the row may be reused for another service. A
    // missing entry date or a blank complaint shows as a dash. The mechanic text is hidden when
    // absent, so text left over from an earlier service never shows.
    void atur(const RiwayatServisRuvo& r)
    {
        setObjectName(QStringLiteral("barisRiwayat"));
        _tgl->aturTeks(r.masuk ? format::tglPendekTahun(r.masuk->date()) : QStringLiteral("—"));
        _kode->aturTeks(r.kode);
        _keluhan->aturTeks(r.keluhan && !r.keluhan->trimmed().isEmpty() ? *r.keluhan : QStringLiteral("—"));
        if (r.mekanik)
            _mekanik->aturTeks(QStringLiteral(" · ") + *r.mekanik);
        _mekanik->setVisible(r.mekanik.has_value());
        _total->aturTeks(format::angka(r.total));
    }

private:
    // The complaint and the mechanic share the third column through ket; the fixed height of 24
    // keeps every row the same size.
    BarisRiwayatPlg(Teks* tgl, Teks* kode, Teks* keluhan, Teks* mekanik, Teks* total)
        : Grid(kolom(), {tgl, kode, ket(keluhan, mekanik), total}), _tgl(tgl), _kode(kode), _keluhan(keluhan),
          _mekanik(mekanik), _total(total)
    {
        setFixedHeight(24);
    }
    static QWidget* ket(Teks* keluhan, Teks* mekanik)
    {
        auto* w = new QWidget;
        auto* l = tataKotak<QHBoxLayout>(w, {}, 0);
        l->addWidget(keluhan);
        l->addWidget(mekanik);
        l->addStretch(1);
        return w;
    }

    Teks* _tgl = nullptr;
    Teks* _kode = nullptr;
    Teks* _keluhan = nullptr;
    Teks* _mekanik = nullptr;
    Teks* _total = nullptr;
};

// Stack index 0 is the message shown without a form; index 1 is the detail. The vehicle layout
// starts with the no-vehicles text, and pooled rows join that layout later. The body keeps its
// on-screen order, and the stretch after it holds short content to the top.
PanelDetailPelanggan::PanelDetailPelanggan(PelangganPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    latarPutih(this);
    _tumpuk = new QStackedLayout(this);
    _kosong = ringkas::tx(QString(), kit::t(12, 400, kit::rgba(warna::teksLemah)), Qt::AlignCenter);
    _kosong->setObjectName(QStringLiteral("teksKosongDetail"));
    _tumpuk->addWidget(_kosong);

    auto* isi = new QWidget;
    auto* luar = tataKotak<QVBoxLayout>(isi, {}, 0);
    luar->addWidget(_bangunKepala());
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport width and cannot scroll sideways.
    gulir->setWidgetResizable(true);
    gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* badan = new QWidget;
    latarPutih(badan);
    _badan = tataKotak<QVBoxLayout>(badan, {0, 0, 0, 8}, 0);
    _judulData = new JudulBagian(QString());
    _data = _bangunData();
    auto* kend = new QWidget;
    _tataKend = tataKotak<QVBoxLayout>(kend, {}, 0);
    _tanpaKendaraan = ringkas::tx(QStringLiteral("Belum ada kendaraan terdaftar."),
                                  kit::t(11, 400, kit::rgba(warna::teksLemah)), Qt::AlignCenter);
    _tanpaKendaraan->setMinimumHeight(36);
    _tataKend->addWidget(_tanpaKendaraan);
    _tataKend->addSpacing(0);
    _editor = _bangunEditor();
    for (QWidget* w : {_bangunRingkasan(), bungkus(_judulData, {12, 10, 12, 0}), _data,
                       _bangunJudulKendaraan(), kend, _editor, _bangunRiwayat()})
        _badan->addWidget(w);
    _badan->addStretch(1);
    gulir->setWidget(badan);
    luar->addWidget(gulir, 1);
    luar->addWidget(_bangunKaki());
    _tumpuk->addWidget(isi);
    // Both signals lead to a full _segarkan; the fingerprint check in _segarkanIsian keeps the
    // fields from being reset when nothing they show has changed.
    connect(s, &PelangganPageState::detailBerubah, this, &PanelDetailPelanggan::_segarkan);
    // The summary strip shows the selected customer's row as last loaded.
    connect(s->daftarPelanggan(), &DaftarBerhalaman::barisBerubah, this, &PanelDetailPelanggan::_segarkan);
    _segarkan();
}

// Focuses the name field only while it is visible, which requires the detail page to be the
// current page of the stack.
void PanelDetailPelanggan::fokusNama()
{
    if (_nama->isVisible())
        _nama->fokuskan();
}

QWidget* PanelDetailPelanggan::_bangunData()
{
    // Each field writes its text straight into the state's form through ubah; _segarkanIsian gives
    // the handler again whenever the field's error mark changes.
    _nama = new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& f) { f.nama = t; }); }});
    _nama->setObjectName(QStringLiteral("isianNama"));
    // Type and kind start with no choices; _segarkanIsian fills them from the state.
    _tipe = new Pilih<qint64>({});
    _tipe->setObjectName(QStringLiteral("pilihTipe"));
    _hp = new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& f) { f.telepon = t; }); },
                     .petunjuk = QStringLiteral("08xx-xxxx-xxxx"),
                     .gaya = kit::mono(12),
                     .formatter = std::vector<PemformatIsian>{&FormatTelepon::terapkan}});
    _hp->setObjectName(QStringLiteral("isianHp"));
    _jenis = new Segmen<QString>({});
    _alamat =
        new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& f) { f.alamat = t; }); }});
    _alamat->setObjectName(QStringLiteral("isianAlamat"));
    _catatan =
        new Isian({.saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& f) { f.catatan = t; }); },
                   .petunjuk = QStringLiteral("Preferensi, keluhan berulang, dll.")});
    _catatan->setObjectName(QStringLiteral("isianCatatan"));

    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {12, 4, 12, 8}, 6);
    l->addWidget(barisDetailPelanggan({Kol::fleks(), Kol::tetap(120)},
                       {isianBerlabel(QStringLiteral("Nama pelanggan / perusahaan"), true, _nama),
                        isianBerlabel(QStringLiteral("Tipe"), false, _tipe)}));
    l->addWidget(barisDetailPelanggan({Kol::fleks(), Kol::tetap(120)},
                       {isianBerlabel(QStringLiteral("No. HP / WhatsApp"), true, _hp),
                        isianBerlabel(QStringLiteral("Jenis"), false, _jenis)}));
    l->addWidget(isianBerlabel(QStringLiteral("Alamat"), false, _alamat));
    l->addWidget(isianBerlabel(QStringLiteral("Catatan"), false, _catatan));
    return w;
}

QWidget* PanelDetailPelanggan::_bangunEditor()
{
    // k turns a setter taking (FormKend&, text) into a text handler that applies it to the
    // selected vehicle through ubahK.
    const auto k = [this](auto f) {
        return [this, f](const QString& t) { _s->ubahK([&](FormKend& v) { f(v, t); }); };
    };
    // Plates are stored upper-cased, e.g. "b 1234 abc" becomes "B 1234 ABC".
    _plat = new Isian({.saatUbah = k([](FormKend& v, const QString& t) { v.plat = t.toUpper(); }),
                       .petunjuk = QStringLiteral("B 1234 ABC"),
                       .gaya = kit::mono(12, 700),
                       .kapital = true});
    _plat->setObjectName(QStringLiteral("isianPlat"));
    _merek = new Isian({.saatUbah = k([](FormKend& v, const QString& t) { v.merek = t; }),
                        .petunjuk = QStringLiteral("Toyota")});
    _merek->setObjectName(QStringLiteral("isianMerek"));
    _model = new Isian({.saatUbah = k([](FormKend& v, const QString& t) { v.model = t; }),
                        .petunjuk = QStringLiteral("Avanza 1.3 G")});
    _model->setObjectName(QStringLiteral("isianModel"));
    _tahun = new Isian(
        {.saatUbah = k([](FormKend& v, const QString& t) { v.tahun = form_pelanggan::saringTahun(t); }),
         .gaya = kit::mono(12)});
    _tahun->setObjectName(QStringLiteral("isianTahun"));
    _jenisKend = new Segmen<QString>({});
    // Kilometres stop at 999.999: a digit past it is refused, never read as 0.
    _km = new Isian({.saatUbah = k([](FormKend& v, const QString& t) { v.km = form_pelanggan::saringKm(t); }),
                     .gaya = kit::mono(12),
                     .rata = Qt::AlignRight,
                     .angka = true,
                     .maks = bulat::jumlahMaks});
    _km->setObjectName(QStringLiteral("isianKm"));
    _catatanKend = new Isian({.saatUbah = k([](FormKend& v, const QString& t) { v.catatan = t; })});
    _catatanKend->setObjectName(QStringLiteral("isianCatatanKend"));
    // Deletes whichever vehicle the state has selected; the button can be reached only while the
    // editor is visible.
    auto* hapus = new Tbl({.label = QStringLiteral("Hapus kendaraan"),
                           .saatTekan = [this] { _s->hapusKendaraan(); },
                           .gaya = GayaTombol::garis,
                           .tinggi = 26,
                           .warnaTeks = kit::rgba(warna::galat)});
    hapus->setObjectName(QStringLiteral("tombolHapusKend"));

    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {12, 8, 12, 8}, 6);
    l->addWidget(barisDetailPelanggan({Kol::tetap(120), Kol::fleks(1), Kol::fleks(1.3)},
                       {isianBerlabel(QStringLiteral("No. polisi"), true, _plat),
                        isianBerlabel(QStringLiteral("Merek"), false, _merek),
                        isianBerlabel(QStringLiteral("Model / tipe"), false, _model)}));
    l->addWidget(barisDetailPelanggan({Kol::tetap(60), Kol::tetap(120), Kol::fleks(1), Kol::fleks(1)},
                       {isianBerlabel(QStringLiteral("Tahun"), false, _tahun),
                        isianBerlabel(QStringLiteral("Jenis"), false, _jenisKend),
                        isianBerlabel(QStringLiteral("KM terakhir"), false, _km),
                        isianBerlabel(QStringLiteral("Catatan kendaraan"), false, _catatanKend)}));
    auto* bawah = new QHBoxLayout;
    bawah->addStretch(1);
    bawah->addWidget(hapus);
    l->addLayout(bawah);
    return bungkus(w, {0, 0, 0, 0}, kit::rgba(warna::latarPanel));
}

// Without a form, page 0 shows a loading text while memuatDetail() holds, and otherwise the hint
// to pick or add a customer. The identity of the shown customer is nullopt for a new one and the
// form id for a saved one. When it differs from the last refresh, Tbl::barukanSemua runs on the
// panel, e.g. on switching from customer 12 to 15, or from 12 to a new customer. The sections are
// then refreshed, fields last.
void PanelDetailPelanggan::_segarkan()
{
    const auto& f = _s->form();
    if (!f) {
        _kosong->aturTeks(_s->memuatDetail()
                              ? QStringLiteral("Memuat…")
                              : QStringLiteral("Pilih pelanggan di daftar, atau tekan F4 untuk menambah."));
        _tumpuk->setCurrentIndex(0);
        return;
    }
    _tumpuk->setCurrentIndex(1);
    const std::optional<qint64> id = _s->baru() ? std::nullopt : f->id;
    if (id != _idTampil)
        Tbl::barukanSemua(this);
    _idTampil = id;
    _segarkanKepala();
    _segarkanRingkasan();
    _judulData->aturTeks(_s->baru() ? QStringLiteral("DATA PELANGGAN BARU")
                                    : QStringLiteral("DATA PELANGGAN"));
    _segarkanKendaraan();
    _segarkanRiwayat();
    _segarkanKaki();
    _segarkanIsian();
}

void PanelDetailPelanggan::_segarkanIsian()
{
    const FormPlg& f = *_s->form();
    const bool galat = _s->tampilGalat();
    // The fields are set again only when what they show changes: setting
    // one repaints it, and a silent reload changes nothing.
    const FormKend* pilih = _s->kendaraanForm();
    // The fingerprint joins the form's own sidik, the error flag, the selected vehicle key (0 when
    // none) and each type as id=name. For example, renaming a type in the master list changes it
    // even when the form is the same.
    QStringList tipeSidik;
    for (const TipePelangganMaster& t : _s->tipe())
        tipeSidik << QString::number(t.id) + u'=' + t.nama;
    const QString sidik = f.sidik() + u'|' + QString::number(galat) + u'|' +
        QString::number(pilih ? pilih->kunci : 0) + u'|' + tipeSidik.join(u',');
    if (sidik == _sidikIsian)
        return;
    _sidikIsian = sidik;
    // Only the text and the error mark change from one customer to the
    // next; the whole field is set again only when its mark changes.
    const auto isi = [this](Isian* w, Isian::Param p) {
        // _galatIsian keeps the error flag each field was last set with. A field seen for the
        // first time, or whose flag now differs, gets a full atur with handler and style;
        // otherwise only its text is written.
        const auto it = _galatIsian.constFind(w);
        if (it != _galatIsian.cend() && *it == p.galat) {
            w->aturTeks(p.teks);
            return;
        }
        _galatIsian.insert(w, p.galat);
        w->atur(std::move(p));
    };
    // The name is in error when blank after trimming, and the phone when teleponSah rejects it;
    // both only while tampilGalat() is on.
    isi(_nama,
        {.teks = f.nama,
         .saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& b) { b.nama = t; }); },
         .galat = galat && f.nama.trimmed().isEmpty()});
    isi(_hp,
        {.teks = f.telepon,
         .saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& b) { b.telepon = t; }); },
         .petunjuk = QStringLiteral("08xx-xxxx-xxxx"),
         .gaya = kit::mono(12),
         .galat = galat && !form_pelanggan::teleponSah(f.telepon),
         .formatter = std::vector<PemformatIsian>{&FormatTelepon::terapkan}});
    isi(_alamat, {.teks = f.alamat, .saatUbah = [this](const QString& t) {
                      _s->ubah([&](FormPlg& b) { b.alamat = t; });
                  }});
    isi(_catatan,
        {.teks = f.catatan,
         .saatUbah = [this](const QString& t) { _s->ubah([&](FormPlg& b) { b.catatan = t; }); },
         .petunjuk = QStringLiteral("Preferensi, keluhan berulang, dll.")});
    std::vector<std::pair<qint64, QString>> tipe;
    for (const TipePelangganMaster& t : _s->tipe())
        tipe.emplace_back(t.id, t.nama);
    // Type and kind are set again whenever the fingerprint changes. A tipeId of 0 means no type is
    // chosen and shows the Pilih… hint.
    _tipe->atur({.nilai = f.tipeId == 0 ? std::nullopt : std::optional<qint64>(f.tipeId),
                 .pilihan = tipe,
                 .saatUbah = [this](const qint64& id) { _s->ubah([&](FormPlg& b) { b.tipeId = id; }); },
                 .tampilan = {.petunjuk = QStringLiteral("Pilih…")}});
    // Anything other than exactly perusahaan, including an empty value, shows as individu.
    _jenis->atur({.pilihan = {{QStringLiteral("individu"), QStringLiteral("Individu")},
                              {QStringLiteral("perusahaan"), QStringLiteral("Usaha")}},
                  .nilai = f.jenis == QLatin1String("perusahaan") ? QStringLiteral("perusahaan")
                                                                  : QStringLiteral("individu"),
                  .saatUbah = [this](const QString& j) { _s->ubah([&](FormPlg& b) { b.jenis = j; }); }});

    // With no selected vehicle, or one marked deleted, the editor is hidden and its fields keep
    // what they last showed.
    const FormKend* k = _s->kendaraanForm();
    _editor->setVisible(k && !k->dihapus);
    if (!k || k->dihapus)
        return;
    const auto setK = [this](auto g) {
        return [this, g](const QString& t) { _s->ubahK([&](FormKend& v) { g(v, t); }); };
    };
    // A blank plate is an error only when the vehicle is not kosong(), so a vehicle that was added
    // and left entirely empty does not mark it.
    isi(_plat,
        {.teks = k->plat,
         .saatUbah = setK([](FormKend& v, const QString& t) { v.plat = t.toUpper(); }),
         .petunjuk = QStringLiteral("B 1234 ABC"),
         .gaya = kit::mono(12, 700),
         .galat = galat && k->plat.trimmed().isEmpty() && !k->kosong(),
         .kapital = true});
    isi(_merek,
        {.teks = k->merek,
         .saatUbah = setK([](FormKend& v, const QString& t) { v.merek = t; }),
         .petunjuk = QStringLiteral("Toyota")});
    isi(_model,
        {.teks = k->model,
         .saatUbah = setK([](FormKend& v, const QString& t) { v.model = t; }),
         .petunjuk = QStringLiteral("Avanza 1.3 G")});
    isi(_tahun,
        {.teks = k->tahun,
         .saatUbah = setK([](FormKend& v, const QString& t) { v.tahun = form_pelanggan::saringTahun(t); }),
         .gaya = kit::mono(12)});
    isi(_km,
        {.teks = k->km,
         .saatUbah = setK([](FormKend& v, const QString& t) { v.km = form_pelanggan::saringKm(t); }),
         .gaya = kit::mono(12),
         .rata = Qt::AlignRight,
         .angka = true,
         .maks = bulat::jumlahMaks});
    isi(_catatanKend,
        {.teks = k->catatan, .saatUbah = setK([](FormKend& v, const QString& t) { v.catatan = t; })});
    // Stores a bool that is true only when the chosen value is mobil.
    _jenisKend->atur({.pilihan = {{QStringLiteral("motor"), QStringLiteral("Motor")},
                                  {QStringLiteral("mobil"), QStringLiteral("Mobil")}},
                      .nilai = k->mobil ? QStringLiteral("mobil") : QStringLiteral("motor"),
                      .saatUbah = [this](const QString& j) {
                          _s->ubahK([&](FormKend& v) { v.mobil = j == QLatin1String("mobil"); });
                      }});
}

// The header holds the code, the type badge, the inactive badge, the unsaved mark and the
// right-hand text; _segarkanKepala changes only their text, colours and visibility.
QWidget* PanelDetailPelanggan::_bangunKepala()
{
    _kode = ringkas::tx(QString(), kit::mono(12, 700));
    _lencanaTipe = new Lencana({});
    _lencanaNonaktif = new Lencana({.teks = QStringLiteral("NONAKTIF"),
                                    .warnaIsi = kit::rgba(warna::isiRedup),
                                    .warnaTeks = kit::rgba(warna::teksRedup)});
    _tandaKotor = ringkas::tx(QStringLiteral("● Belum disimpan"), kit::t(11, 600, kit::rgba(warna::peringatan)));
    _kananKepala = ringkas::tx(QString(), kit::t(11, 400, kit::rgba(warna::teksRedup)));
    auto* w = new KepalaPanel({_kode, _lencanaTipe, _lencanaNonaktif, _tandaKotor}, _kananKepala);
    w->setObjectName(QStringLiteral("kepalaDetail"));
    return w;
}

void PanelDetailPelanggan::_segarkanKepala()
{
    const FormPlg& f = *_s->form();
    _kode->aturTeks(_s->baru() ? QStringLiteral("BARU") : f.kode);
    // A new customer takes the peringatan tone, and a saved one the tone nadaTipe gives for its
    // type name; warna::nada turns the tone into fill and text colours.
    const auto isiTeks =
        warna::nada(_s->baru() ? Nada::peringatan : detail_pelanggan::nadaTipe(_s->namaTipe()));
    _lencanaTipe->atur({.teks = _s->baru() ? QStringLiteral("BARU") : _s->namaTipe().toUpper(),
                        .warnaIsi = kit::rgba(isiTeks.first),
                        .warnaTeks = kit::rgba(isiTeks.second)});
    // The inactive badge shows only for a saved customer whose aktif is false. The unsaved mark is
    // shown while kotor() holds, and pool_baris::tampilkan is also given the object name it
    // carries then.
    _lencanaNonaktif->setVisible(!_s->baru() && !f.aktif);
    pool_baris::tampilkan(_tandaKotor, QStringLiteral("tandaKotor"), _s->kotor());
    // A saved customer shows the size of f.kendaraan through format::angka, e.g. "3 kendaraan".
    _kananKepala->aturTeks(_s->baru() ? QStringLiteral("Pelanggan baru")
                                      : format::angka(f.kendaraan.size()) + QStringLiteral(" kendaraan"));
}

// The third cell stacks three prebuilt cells: active status, inactive status and receivable.
// _segarkanRingkasan leaves exactly one of them visible.
QWidget* PanelDetailPelanggan::_bangunRingkasan()
{
    auto* kunjungan = new QWidget;
    kunjungan->setAutoFillBackground(true);
    auto* kl = tataKotak<QVBoxLayout>(kunjungan, {10, 4, 10, 4}, 0);
    kl->addWidget(ringkas::tx(QStringLiteral("Kunjungan"), kit::t(10, 400, kit::rgba(warna::sekunder))));
    auto* angka = new QHBoxLayout;
    angka->setSpacing(4);
    _kunjungan = ringkas::txLepas(QString(), kit::mono(15, 700));
    angka->addWidget(_kunjungan);
    _terakhir = ringkas::txLepas(QString(), kit::mono(10, 400, kit::rgba(warna::teksLemah)));
    angka->addWidget(_terakhir);
    angka->addStretch(1);
    kl->addLayout(angka);
    _belanja = selAngka(QStringLiteral("Total belanja"), QString(), warna::judul);
    // The third cell: the status, or the receivable when there is one.
    auto* ketiga = new QWidget;
    auto* lk = tataKotak<QVBoxLayout>(ketiga, {}, 0);
    _aktif = selAngka(QStringLiteral("Status"), QStringLiteral("Aktif"), warna::sukses);
    _nonaktif = selAngka(QStringLiteral("Status"), QStringLiteral("Nonaktif"), warna::teksRedup);
    _piutang = selAngka(QStringLiteral("Piutang"), QString(), warna::galat);
    for (QWidget* w : {_aktif, _nonaktif, _piutang})
        lk->addWidget(w);
    _ringkasan = new KisiInfo(3, {kunjungan, _belanja, ketiga});
    return _ringkasan;
}

void PanelDetailPelanggan::_segarkanRingkasan()
{
    const PelangganRuvo* row = _s->barisTerpilih();
    // Hidden for a new customer, or when barisTerpilih() finds no row.
    const bool tampil = !_s->baru() && row;
    pool_baris::tampilkan(_ringkasan, QStringLiteral("ringkasanPelanggan"), tampil);
    if (!tampil)
        return;
    _kunjungan->aturTeks(format::angka(row->jumlahKunjungan) + QStringLiteral("× "));
    // Without a last-visit date the old text is left in place but hidden.
    if (row->kunjunganTerakhir)
        _terakhir->aturTeks(QStringLiteral("terakhir ") +
                            format::tglPendekTahun(row->kunjunganTerakhir->date()));
    _terakhir->setVisible(row->kunjunganTerakhir.has_value());
    _belanja->aturNilai(format::rp(row->totalBelanja));
    // tampilPiutang decides from the receivable whether it replaces the status. When it does not,
    // the status shows Aktif or Nonaktif according to the form being edited.
    const bool piutang = detail_pelanggan::tampilPiutang(row->piutang);
    _piutang->aturNilai(format::rp(row->piutang));
    _piutang->setVisible(piutang);
    _aktif->setVisible(!piutang && _s->form()->aktif);
    _nonaktif->setVisible(!piutang && !_s->form()->aktif);
}

QWidget* PanelDetailPelanggan::_bangunJudulKendaraan()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {12, 10, 12, 4}, 12);
    _judulKend = new JudulBagian(QString());
    l->addWidget(_judulKend);
    l->addStretch(1);
    // Sends the form as it is at click time, and does nothing if no form is loaded by then.
    _pengingat = new TautanKecil(QStringLiteral("Pengingat servis WA"), [this] {
        if (_s->form())
            _s->kirimPengingat(*_s->form());
    });
    l->addWidget(_pengingat);
    auto* tambah = new TautanKecil(QStringLiteral("+ Tambah kendaraan"), [this] { _s->tambahKendaraan(); });
    tambah->setObjectName(QStringLiteral("tautanTambahKend"));
    l->addWidget(tambah);
    return w;
}

void PanelDetailPelanggan::_segarkanKendaraan()
{
    const FormPlg& f = *_s->form();
    // The title counts jumlahTampil(). The reminder link and the no-vehicles text are shown or
    // hidden together with the object names they carry while shown.
    _judulKend->aturTeks(QStringLiteral("KENDARAAN ") + format::angka(f.jumlahTampil()));
    pool_baris::tampilkan(_pengingat, QStringLiteral("tautanPengingat"), _s->bisaKirimPengingat());
    pool_baris::tampilkan(_tanpaKendaraan, QStringLiteral("teksTanpaKendaraan"), f.jumlahTampil() == 0);
    const FormKend* pilih = _s->kendaraanForm();
    // Each vehicle not marked deleted becomes one item holding a copy of it. dipilih compares
    // addresses, so it is true only if kendaraanForm() points into this same f.kendaraan.
    QList<BarisKendaraanPlg::Isi> isi;
    for (const FormKend& k : f.kendaraan)
        if (!k.dihapus)
            isi.append({k, pilih == &k});
    // The factory is called only when the pool needs a new row; each click selects by the key that
    // row holds at that moment.
    const auto buat = [this] {
        return new BarisKendaraanPlg([this](qint64 kunci) { _s->pilihKendaraanForm(kunci); });
    };
    pool_baris::isi(_barisKend, isi, buat, _tataKend, nullptr);
}

// Builds the history section: a title, a link to the full history menu, a header grid with the row
// columns, and the layout that pooled rows are added to later.
QWidget* PanelDetailPelanggan::_bangunRiwayat()
{
    _riwayat = new QWidget;
    _tataRiwayat = tataKotak<QVBoxLayout>(_riwayat, {12, 10, 12, 0}, 0);
    auto* judul = new QHBoxLayout;
    _judulRiwayat = ringkas::tx(QString(), gayaKecilAbu());
    _judulRiwayat->setObjectName(QStringLiteral("judulRiwayat"));
    judul->addWidget(_judulRiwayat, 1);
    judul->addWidget(
        new TautanKecil(QStringLiteral("Semua riwayat"), [this] { _s->bukaMenu(Menu::riwayatServis); }));
    _tataRiwayat->addLayout(judul);
    const kit::Gaya kepala = kit::t(9.5, 600, kit::rgba(warna::samar), 0.5);
    _tataRiwayat->addWidget(new Grid(BarisRiwayatPlg::kolom(),
                                     {ringkas::tx(QStringLiteral("TANGGAL"), kepala),
                                      ringkas::tx(QStringLiteral("NO. WO"), kepala),
                                      ringkas::tx(QStringLiteral("KELUHAN · MEKANIK"), kepala),
                                      ringkas::txKanan(QStringLiteral("TOTAL"), kepala)}));
    _tataRiwayat->addSpacing(0);
    return _riwayat;
}

void PanelDetailPelanggan::_segarkanRiwayat()
{
    // Hidden for a new customer or an empty history. The title's object name is cleared while
    // hidden, so it carries that name only while the section shows.
    const bool tampil = !_s->baru() && !_s->riwayat().isEmpty();
    pool_baris::tampilkan(_riwayat, QStringLiteral("bagianRiwayat"), tampil);
    _judulRiwayat->setObjectName(tampil ? QStringLiteral("judulRiwayat") : QString());
    if (!tampil)
        return;
    const FormKend* k = _s->kendaraanForm();
    // The title names the selected vehicle's plate when there is one.
    _judulRiwayat->aturTeks(k ? QStringLiteral("RIWAYAT SERVIS · ") + k->plat
                              : QStringLiteral("RIWAYAT SERVIS"));
    // Rows come from BarisRiwayatPlg::buat when more are needed and are filled by their atur.
    pool_baris::isi(_barisRiwayat, _s->riwayat(), &BarisRiwayatPlg::buat, _tataRiwayat, nullptr);
}

// The status and cancel labels, and the whole save parameter set, are left empty here and supplied
// by _segarkanKaki.
QWidget* PanelDetailPelanggan::_bangunKaki()
{
    _buatWo = new Tbl({.label = QStringLiteral("Buat WO"),
                       .saatTekan = [this] { _s->bukaMenu(Menu::workOrder); },
                       .gaya = GayaTombol::garis,
                       .tinggi = 28});
    _status = new Tbl({.saatTekan = [this] { _s->ubahStatus(); }, .gaya = GayaTombol::garis, .tinggi = 28});
    _galat = ringkas::tx(QString(), kit::t(11, 500, kit::rgba(warna::galat)));
    _batal = new Tbl({.saatTekan = [this] { _s->batalUbah(); }, .gaya = GayaTombol::abu, .tinggi = 28});
    _batal->setObjectName(QStringLiteral("tombolBatal"));
    _simpan = new Tbl({});
    _simpan->setObjectName(QStringLiteral("tombolSimpan"));
    return new KakiPanel({_buatWo, _status, _galat}, {_batal, _simpan});
}

void PanelDetailPelanggan::_segarkanKaki()
{
    const FormPlg& f = *_s->form();
    // detail_pelanggan::kaki works out from these flags which buttons show, what the status,
    // cancel and save buttons read, and whether save is dimmed.
    const detail_pelanggan::Kaki k =
        detail_pelanggan::kaki({.baru = _s->baru(),
                                .id = f.id,
                                .aktif = f.aktif,
                                .bolehUbah = _s->boleh(QStringLiteral("pelanggan.update")),
                                .menyimpan = _s->menyimpan(),
                                .kotor = _s->kotor()});
    pool_baris::tampilkan(_buatWo, QStringLiteral("tombolBuatWo"), k.buatWo);
    pool_baris::tampilkan(_status, QStringLiteral("tombolStatus"), k.ubahStatus);
    // The status and cancel buttons start from their current parameters and change only the label,
    // plus the text colour for status, so the handler and style from _bangunKaki stay.
    // aturBilaBerubah is given the whole result.
    Tbl::Param st = _status->param();
    st.label = k.labelStatus;
    st.warnaTeks = kit::rgba(f.aktif ? warna::galat : warna::sukses);
    _status->aturBilaBerubah(std::move(st));
    // The form error text appears only while tampilGalat() holds and galatForm returns something.
    const QString galat = _s->tampilGalat() ? form_pelanggan::galatForm(f) : QString();
    _galat->aturTeks(galat);
    pool_baris::tampilkan(_galat, QStringLiteral("galatForm"), !galat.isEmpty());
    Tbl::Param b = _batal->param();
    b.label = k.labelBatal;
    _batal->aturBilaBerubah(std::move(b));
    // The save parameters are built whole each time, handler and Ctrl+S shortcut included. Dimming
    // only swaps the fill and border for the accent-off colour.
    Tbl::Param simpan{.label = k.labelSimpan,
                      .saatTekan = [this] { _s->simpan(); },
                      .gaya = GayaTombol::merah,
                      .pintasan = QStringLiteral("Ctrl+S"),
                      .tinggi = 28};
    if (k.simpanRedup) {
        simpan.warnaIsi = kit::aksenMati();
        simpan.warnaBingkai = kit::aksenMati();
    }
    _simpan->aturBilaBerubah(std::move(simpan));
}

#include "panel_detail_pelanggan.moc"
