/*
 * Builds the frame shared by the stock page's forms (header, footer, a head-office lock over the
 * data section) plus a number cell and small layout helpers. KepalaFormStok and KakiFormStok keep
 * a StokPageState pointer and build their widgets once. Each atur call rereads that state (new
 * record, unsaved changes, mode, permission, saving) and updates labels, button styles and
 * visibility in place, so atur must be called again after the state changes. KunciMaster dims a
 * wrapped content widget and drops its mouse clicks while locked. SelAngka fits its figure to the
 * cell's width on every resize by shrinking the font.
 */
#include "screens/stok/bingkai_form_stok.h"

#include "screens/stok/stok_page_state.h"
#include "theme/warna.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/kendali_fokus.h"
#include "widgets/label.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/paragraf.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The footer's buttons sit close: the four of them, "Menyimpan…" on the
// save included, keep one row in the panel's width.
constexpr int padKaki = 6;

// Converts the two raw colours through kit::rgba and packs them with the text into one badge
// parameter set.
Lencana::Param badge(const QString& teks, QRgb isi, QRgb warnaTeks)
{
    return {.teks = teks, .warnaIsi = kit::rgba(isi), .warnaTeks = kit::rgba(warnaTeks)};
}

} // namespace

// The badge starts empty and the title and note start blank; atur fills them.
KepalaFormStok::KepalaFormStok(StokPageState* s, QWidget* parent)
    : QWidget(parent), _s(s), _judul(ringkas::txLepas(QString(), kit::mono(13, 700))),
      _lencana(new Lencana({})), _kotor(ringkas::txLepas(QStringLiteral("● Belum disimpan"),
                                                         kit::t(11, 600, kit::rgba(warna::peringatan)))),
      _catatan(ringkas::txKanan(QString(), kit::t(11, 400, kit::rgba(warna::sekunder))))
{
    _judul->setObjectName(QStringLiteral("judulFormStok"));
    _lencana->setObjectName(QStringLiteral("lencanaFormStok"));
    _catatan->setObjectName(QStringLiteral("catatanFormStok"));
    auto* l = tataKotak<QVBoxLayout>(this, {}, 0);
    // The title, badge and unsaved marker go on the left and the note on the right, in a 40 px
    // high panel.
    l->addWidget(new KepalaPanel({_judul, _lencana, _kotor}, _catatan, 40, {12, 8, 12, 8}));
}

void KepalaFormStok::atur(const QString& judul, std::optional<bool> aktif, const QString& catatan)
{
    _judul->aturTeks(judul);
    // A new record always shows BARU, whatever aktif says. Only an explicit false shows NONAKTIF,
    // so both nullopt and true fall through to AKTIF.
    if (_s->baru())
        _lencana->atur(badge(QStringLiteral("BARU"), warna::isiBaru, warna::peringatan));
    else if (aktif == false)
        _lencana->atur(badge(QStringLiteral("NONAKTIF"), warna::isiNetral, warna::sekunder));
    else
        _lencana->atur(badge(QStringLiteral("AKTIF"), warna::isiAktif, warna::sukses));
    // The "● Belum disimpan" marker shows only while the state reports unsaved changes.
    pool_baris::tampilkan(_kotor, QStringLiteral("tandaBelumDisimpan"), _s->kotor());
    _catatan->aturTeks(catatan);
}

// The status, branch and save buttons are each wrapped in a KendaliFokus given the same action, so
// a keyboard press does what a click does. Reset/cancel has no wrapper. Labels that depend on the
// state are left empty here for atur to fill.
KakiFormStok::KakiFormStok(StokPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    // The lambda reads _aktif when pressed, so it passes the value from the most recent atur call,
    // not the value at construction.
    const auto status = [this] { _s->ubahStatus(_aktif); };
    _status = new Tbl(
        {.saatTekan = status, .gaya = GayaTombol::garis, .tinggi = 28, .padH = padKaki, .ukuran = 11.5});
    _kunciStatus = new KendaliFokus(_status, {.tekan = status});
    const auto cabang = [this] { _s->aturCabang(); };
    _cabang = new Tbl({.label = QStringLiteral("Atur per Cabang"),
                       .saatTekan = cabang,
                       .gaya = GayaTombol::garis,
                       .tinggi = 28,
                       .padH = padKaki,
                       .ukuran = 11.5});
    _kunciCabang = new KendaliFokus(_cabang, {.tekan = cabang});
    _batal = new Tbl({.saatTekan = [this] { _s->batalUbah(); },
                      .gaya = GayaTombol::abu,
                      .tinggi = 28,
                      .padH = padKaki,
                      .ukuran = 11.5});
    const auto simpan = [this] { _s->simpan(); };
    _simpan = new Tbl({.saatTekan = simpan,
                       .gaya = GayaTombol::merah,
                       .tinggi = 28,
                       .padH = padKaki,
                       .ukuran = 11.5,
                       .tebal = 700});
    _kunciSimpan = new KendaliFokus(_simpan, {.tekan = simpan});
    _catatan = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    auto* l = tataKotak<QVBoxLayout>(this, {}, 0);
    l->addWidget(
        new KakiPanel({_kunciStatus, _kunciCabang}, {_batal, _kunciSimpan, _catatan}, {10, 8, 10, 8}));
}

// Status and branch buttons need an existing record that has an id and permission to edit the
// catalogue. Reset and save need bolehSimpanForm. When saving is not allowed, a note replaces
// reset and save.
void KakiFormStok::atur(bool adaId, std::optional<bool> aktif)
{
    _aktif = aktif;
    const bool ubah = !_s->baru() && adaId && _s->bolehUbahKatalog();
    Tbl::Param ps = _status->param();
    // Label cases: unknown status gives the two-way label, false gives "Aktifkan", true gives
    // "Nonaktifkan" or, once the state's yakinStatus is set, "Yakin?".
    ps.label = !aktif       ? QStringLiteral("Nonaktifkan / Aktifkan")
        : !*aktif           ? QStringLiteral("Aktifkan")
        : _s->yakinStatus() ? QStringLiteral("Yakin?")
                            : QStringLiteral("Nonaktifkan");
    // The danger style appears only together with the "Yakin?" label: the record is active and
    // yakinStatus is set.
    ps.gaya = aktif == true && _s->yakinStatus() ? GayaTombol::bahaya : GayaTombol::garis;
    _status->aturBilaBerubah(ps);
    pool_baris::tampilkan(_status, QStringLiteral("tombolStatusStok"), ubah);
    // The focus wrapper is hidden and shown with its button so both follow the same rule.
    _kunciStatus->setVisible(ubah);
    // The branch button follows the same rule as the status button but is also hidden in package
    // mode.
    const bool cabang = ubah && _s->mode() != StokPageState::modePaket;
    pool_baris::tampilkan(_cabang, QStringLiteral("tombolAturCabang"), cabang);
    _kunciCabang->setVisible(cabang);

    const bool simpan = _s->bolehSimpanForm();
    Tbl::Param pb = _batal->param();
    pb.label = _s->baru() ? QStringLiteral("Batal") : QStringLiteral("Reset");
    _batal->aturBilaBerubah(pb);
    pool_baris::tampilkan(_batal, QStringLiteral("tombolResetStok"), simpan);
    Tbl::Param pk = _simpan->param();
    // Precedence: a save in flight shows "Menyimpan…" even for a new record; otherwise a new
    // record shows "Tambahkan".
    pk.label = _s->mengirim(StokPageState::Tulisan::simpan) ? QStringLiteral("Menyimpan…")
        : _s->baru()                                        ? QStringLiteral("Tambahkan")
                                                            : QStringLiteral("Simpan");
    // Save stays visible but disabled with no unsaved changes or while the state is busy.
    pk.mati = !_s->kotor() || _s->sibuk();
    _simpan->aturBilaBerubah(pk);
    pool_baris::tampilkan(_simpan, QStringLiteral("tombolSimpanStok"), simpan);
    _kunciSimpan->setVisible(simpan);
    // The note says why the form is read-only: the master data is locked to head office, or the
    // user lacks edit permission.
    _catatan->aturTeks(_s->masterTerkunci() ? QStringLiteral("Data utama: Cabang Pusat")
                                            : QStringLiteral("Hanya lihat (tanpa izin ubah)"));
    pool_baris::tampilkan(_catatan, QStringLiteral("catatanKakiStok"), !simpan);
}

// The warning paragraph sits above the content. The opacity effect is created with _isi as its
// parent, set to 0.55 and left disabled, and aturKunci(false) then sets the unlocked state
// explicitly.
KunciMaster::KunciMaster(QWidget* isi, QWidget* parent)
    : QWidget(parent), _isi(isi),
      _catatan(
          new Paragraf(QStringLiteral("Cabang ini tidak mengubah data utama (berlaku semua cabang). Nama, "
                                      "kategori, barcode, harga & tarif utama diubah dari Cabang Pusat. "
                                      "Untuk harga, komisi, stok minimum & rak cabang ini pakai \"Atur per "
                                      "Cabang\"."),
                       kit::t(11, 500, kit::rgba(warna::peringatan))))
{
    auto* l = tataKotak<QVBoxLayout>(this, {}, 8);
    l->addWidget(_catatan);
    l->addWidget(_isi);
    auto* redup = new QGraphicsOpacityEffect(_isi);
    redup->setOpacity(0.55);
    redup->setEnabled(false);
    _isi->setGraphicsEffect(redup);
    aturKunci(false);
}

// Locking shows the warning, enables the dimming and makes _isi and its descendants ignore the
// mouse. Unlocking reverses all three.
void KunciMaster::aturKunci(bool terkunci)
{
    _terkunci = terkunci;
    pool_baris::tampilkan(_catatan, QStringLiteral("stok-master-terkunci"), terkunci);
    _isi->graphicsEffect()->setEnabled(terkunci);
    // The fields take no click; the keyboard still reaches them, and the
    // save refuses.
    _isi->setAttribute(Qt::WA_TransparentForMouseEvents, terkunci);
    // Only children that exist at this call are changed; widgets added to _isi later keep their
    // own setting until aturKunci runs again.
    for (QWidget* w : _isi->findChildren<QWidget*>())
        w->setAttribute(Qt::WA_TransparentForMouseEvents, terkunci);
}

namespace bingkai_stok {

QWidget* kolom(const QString& label, QWidget* isian, bool wajib)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 3);
    l->addWidget(new LabelIsian(label, wajib));
    l->addWidget(isian);
    return w;
}

QWidget* baris(std::initializer_list<std::pair<QWidget*, int>> isi)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 8);
    for (const auto& [x, regang] : isi)
        l->addWidget(x, regang);
    return w;
}

// Example: pinggir is 18. A hint measuring 71.3 px gives ceil 72 + 18 = 90, which beats a minimal
// of 80. An empty hint list returns minimal.
int lebarHarga(const QStringList& petunjuk, const kit::Gaya& gaya, int minimal)
{
    // A field's padding (6) and frame (1) at each side, and the 2 px Qt
    // keeps at each side of a line's text.
    constexpr int pinggir = 2 * (6 + 1 + 2);
    int lebar = minimal;
    for (const QString& t : petunjuk)
        lebar = std::max(lebar, int(std::ceil(Teks::lebarTeks(t, gaya))) + pinggir);
    return lebar;
}

QWidget* petunjuk(const QString& teks, const QString& nama)
{
    auto* w = new QWidget;
    // The stretches above and below centre the hint vertically inside 16 px margins.
    auto* l = tataKotak<QVBoxLayout>(w, {16, 16, 16, 16}, 0);
    auto* t = ringkas::tx2(teks, kit::t(12, 400, kit::rgba(warna::teksLemah)));
    t->aturRata(Qt::AlignHCenter);
    t->setObjectName(nama);
    l->addStretch(1);
    l->addWidget(t);
    l->addStretch(1);
    return w;
}

// Keeps the references' order, one id/name pair each; an empty list gives an empty vector.
std::vector<std::pair<qint64, QString>> pilihan(const QList<RefRuvo>& ref)
{
    std::vector<std::pair<qint64, QString>> out;
    for (const RefRuvo& r : ref)
        out.emplace_back(r.id, r.nama);
    return out;
}

// Trace with ids [5, 7, 9]. kini 7 with +1 finds index 1 and returns 9. No match with +1 starts at
// -1 and returns 5; with -1 it starts at 3 and returns 9. At either end the clamp keeps the same
// id. A nullopt kini never matches an id, and with duplicate ids the last match counts.
std::optional<qint64> geserRef(const QList<RefRuvo>& ref, std::optional<qint64> kini, int langkah)
{
    if (ref.isEmpty())
        return std::nullopt;
    int i = langkah > 0 ? -1 : int(ref.size());
    for (int k = 0; k < ref.size(); ++k)
        if (ref[k].id == kini)
            i = k;
    return ref[std::clamp(i + langkah, 0, int(ref.size()) - 1)].id;
}

} // namespace bingkai_stok

namespace {

// The cell's padding at each side, and the gap between figure and unit.
constexpr int padSelAngka = 10;
constexpr int selaSatuan = 4;

// The widest figure a cell keeps whole.
const QString& angkaUtuhTerlebar()
{
    // Built once on first use; both sizeHint and _muatkan measure against it as the widest figure
    // kept whole.
    static const QString teks = format::rp(9'999'999'999);
    return teks;
}

} // namespace

// Vertical stack: label, a row with the figure and a bottom-aligned unit pushed left by a stretch,
// the note, then a stretch.
SelAngka::SelAngka()
    : _label(ringkas::tx(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)))),
      // A figure too wide for the cell is cut, whole in its tooltip, as
      // the page's tiles do: the cell never widens the panel.
      _nilai(ringkas::txRingkasan(QString(), kit::mono(15, 700))),
      _satuan(ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)))),
      _catatan(ringkas::tx2(QString(), kit::t(10.5, 400, kit::rgba(warna::samar))))
{
    setAutoFillBackground(true);
    latarPutih(this);
    auto* l = tataKotak<QVBoxLayout>(this, {padSelAngka, 6, padSelAngka, 6}, 2);
    l->addWidget(_label);
    auto* nilai = new QWidget;
    auto* ln = tataKotak<QHBoxLayout>(nilai, {}, selaSatuan);
    ln->addWidget(_nilai);
    ln->addWidget(_satuan, 0, Qt::AlignBottom);
    ln->addStretch(1);
    l->addWidget(nilai);
    l->addWidget(_catatan);
    l->addStretch(1);
}

// Colour and size are stored because sizeHint and _muatkan measure with them later. updateGeometry
// runs because the preferred width follows the new texts.
void SelAngka::atur(const QString& label, const QString& nilai, const QString& satuan, const QString& catatan,
                     QColor warna, double ukuran)
{
    _label->aturTeks(label);
    _nilai->aturTeks(nilai);
    _warna = warna;
    _ukuran = ukuran;
    // A smaller figure keeps the line of its own size.
    _nilai->setMinimumHeight(int(std::ceil(Teks::tinggiBaris(kit::mono(ukuran, 700)))));
    _satuan->aturTeks(satuan);
    _satuan->setVisible(!satuan.isEmpty());
    _catatan->aturTeks(catatan);
    _catatan->setVisible(!catatan.isEmpty());
    _muatkan();
    updateGeometry();
}

// Example: figure 150 px capped at a widest of 140, plus 4 gap and a 30 px unit gives 174. A 90 px
// label does not exceed that, so the width is 174 + 2 × 10 = 194. The height stays the layout's
// own.
QSize SelAngka::sizeHint() const
{
    const kit::Gaya gaya = kit::mono(_ukuran, 700);
    // A figure past the widest kept whole asks no more room than it: it is
    // cut, and its neighbours keep theirs.
    double baris =
        std::min(Teks::lebarTeks(_nilai->teks(), gaya), Teks::lebarTeks(angkaUtuhTerlebar(), gaya));
    if (!_satuan->isHidden())
        baris += selaSatuan + _satuan->sizeHint().width();
    const double isi = std::max(baris, Teks::lebarTeks(_label->teks(), _label->gaya()));
    return {int(std::ceil(isi)) + 2 * padSelAngka, QWidget::sizeHint().height()};
}

// The figure's font depends on the width, so it is fitted again after every resize.
void SelAngka::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    _muatkan();
}

// Example at size 15 with 100 px available and a 120 px figure within the widest: the floor is
// 11.25. The first guess is max(11.25, 15 × 100 / 120) = 12.5. The loop then cuts 2 % per step
// while the measured text still overflows, because text width does not scale exactly with size.
void SelAngka::_muatkan()
{
    const kit::Gaya penuh = kit::mono(_ukuran, 700, _warna);
    double ada = width() - 2 * padSelAngka;
    if (!_satuan->isHidden())
        ada -= selaSatuan + _satuan->sizeHint().width();
    const double perlu = Teks::lebarTeks(_nilai->teks(), penuh);
    double ukuran = _ukuran;
    // Only a figure the cell keeps whole is set smaller; a longer one is
    // cut at its size.
    if (perlu > ada && ada > 0 && perlu <= Teks::lebarTeks(angkaUtuhTerlebar(), penuh) + 0.5) {
        const double terkecil = _ukuran * 0.75;
        ukuran = std::max(terkecil, _ukuran * ada / perlu);
        while (ukuran > terkecil && Teks::lebarTeks(_nilai->teks(), kit::mono(ukuran, 700)) > ada)
            ukuran = std::max(terkecil, ukuran * 0.98);
    }
    // Runs on every call so a colour change applies even when the size is unchanged.
    _nilai->aturGaya(kit::mono(ukuran, 700, _warna));
}
