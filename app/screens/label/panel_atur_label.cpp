/*
 * Builds the settings panel of the label dialog on top of a CetakLabelState. Each control is
 * created empty, wrapped in a KendaliFokus for the keyboard, and gets its options and value only
 * in _segarkan. A click and an arrow or Space key both end in the same lambda, which calls s->ubah
 * with one field set. The state's aturBerubah and printerBerubah signals then call _segarkan
 * again. _segarkan compares the new settings with the last shown copy in _tampil and rebuilds only
 * the controls whose field, or whose printer list, changed.
 */
#include "screens/label/panel_atur_label.h"

#include "data/atur_cetak.h"
#include "screens/label/cetak_label_state.h"
#include "widgets/bantu_panel.h"
#include "widgets/kendali_fokus.h"
#include "widgets/label.h"
#include "widgets/paragraf.h"
#include "widgets/saklar.h"
#include "widgets/tata_alir.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

// The first option has an empty QString as its value, standing for "ask each time" through the
// print dialog. Every printer name then follows as both value and text. ubahPrinter turns the
// empty value back into no printer.
opsi::Daftar<QString> pilihanPrinter(const QStringList& printer)
{
    opsi::Daftar<QString> d{
        {QString(),
         QStringLiteral("Tanya tiap kali (dialog ") + atur_cetak::namaDialog() + QLatin1Char(')')}};
    for (const QString& p : printer)
        d.emplace_back(p, p);
    return d;
}

// One option per language, in the order BahasaLabel::semua gives them.
opsi::Daftar<BahasaLabel::Nilai> pilihanBahasa()
{
    opsi::Daftar<BahasaLabel::Nilai> d;
    for (BahasaLabel b : BahasaLabel::semua())
        d.emplace_back(b, b.label());
    return d;
}

opsi::Daftar<PemisahLabel::Nilai> pilihanPemisah()
{
    opsi::Daftar<PemisahLabel::Nilai> d;
    for (PemisahLabel p : PemisahLabel::semua())
        d.emplace_back(p, p.label());
    return d;
}

// The values are indices into UkuranLabel::semua, not millimetres. The text is the size's label
// with every " mm" removed.
opsi::Daftar<int> pilihanUkuran()
{
    opsi::Daftar<int> d;
    for (int i = 0; i < int(UkuranLabel::semua().size()); ++i)
        d.emplace_back(i, QString(UkuranLabel::pada(i).label).remove(QStringLiteral(" mm")));
    return d;
}

opsi::Daftar<JenisKode::Nilai> pilihanJenis()
{
    opsi::Daftar<JenisKode::Nilai> d;
    for (JenisKode j : JenisKode::semua())
        d.emplace_back(j, j.label());
    return d;
}

// Fixed choices: the gap between stickers in mm (0 shows as "Tanpa"), the ESC/POS paper width in
// mm, and the printer resolution in dpi.
const opsi::Daftar<double> pilihanCelah{{0.0, QStringLiteral("Tanpa")},
                                        {2.0, QStringLiteral("2 mm")},
                                        {3.0, QStringLiteral("3 mm")},
                                        {5.0, QStringLiteral("5 mm")}};
const opsi::Daftar<int> pilihanKertas{{58, QStringLiteral("58 mm")}, {80, QStringLiteral("80 mm")}};
const opsi::Daftar<int> pilihanDpi{{203, QStringLiteral("203 dpi (umum)")}, {300, QStringLiteral("300 dpi")}};

// The option `arah` steps from the current one (the first when the current
// one is not offered); nothing past either end.
template <typename T>
void geser(const opsi::Daftar<T>& pilihan, const T& sekarang, int arah,
           const std::function<void(const T&)>& pilih)
{
    // A negative index means the current value is not offered, so any direction picks the first
    // option. Example: with the four gaps and the current 3.0 at index 2, arah +1 gives 3 and
    // picks 5.0. At index 3, +1 clamps back to 3, equals i, and nothing is sent.
    const int i = opsi::indeks(pilihan, std::optional<T>(sekarang));
    const int j = i < 0 ? 0 : std::clamp(i + arah, 0, int(pilihan.size()) - 1);
    if (j != i)
        pilih(pilihan[size_t(j)].first);
}

// Parameters for a Segmen control: the given options and value, full width, text size 11.5.
template <typename T>
typename Segmen<T>::Param segmen(const opsi::Daftar<T>& pilihan, T nilai, std::function<void(const T&)> ubah)
{
    return {.pilihan = pilihan,
            .nilai = nilai,
            .saatUbah = std::move(ubah),
            .tampilan = {.penuh = true, .ukuran = 11.5}};
}

// Parameters for a Pilih drop-down: the given value and options, 30 px tall.
template <typename T>
typename Pilih<T>::Param pilih(const opsi::Daftar<T>& pilihan, T nilai, std::function<void(const T&)> ubah)
{
    return {.nilai = nilai, .pilihan = pilihan, .saatUbah = std::move(ubah), .tampilan = {.tinggi = 30}};
}

// The change each control makes, the same for a click and for a key.
std::function<void(const QString&)> ubahPrinter(CetakLabelState* s)
{
    // An empty value clears the printer (no value), which is the ask-each-time option. Any other
    // text is stored as the printer name.
    return [s](const QString& p) {
        s->ubah({.printer = p.isEmpty() ? std::optional<QString>() : std::optional<QString>(p)});
    };
}
// Each of these sends a change with only its own field given.
std::function<void(const BahasaLabel::Nilai&)> ubahBahasa(CetakLabelState* s)
{
    return [s](const BahasaLabel::Nilai& b) { s->ubah({.bahasa = b}); };
}
std::function<void(const double&)> ubahCelah(CetakLabelState* s)
{
    return [s](const double& c) { s->ubah({.celah = c}); };
}
std::function<void(const int&)> ubahKertas(CetakLabelState* s)
{
    return [s](const int& k) { s->ubah({.kertasMm = k}); };
}
std::function<void(const PemisahLabel::Nilai&)> ubahPemisah(CetakLabelState* s)
{
    return [s](const PemisahLabel::Nilai& p) { s->ubah({.pemisah = p}); };
}
std::function<void(const int&)> ubahUkuran(CetakLabelState* s)
{
    return [s](const int& u) { s->ubah({.ukuran = u}); };
}
std::function<void(const int&)> ubahDpi(CetakLabelState* s)
{
    return [s](const int& d) { s->ubah({.dpi = d}); };
}
std::function<void(const JenisKode::Nilai&)> ubahJenis(CetakLabelState* s)
{
    return [s](const JenisKode::Nilai& j) { s->ubah({.jenisKode = j}); };
}

// Adds a section to l with a field label on top and returns it. Its layout is a QVBoxLayout with
// spacing 5, which tataDari later reads back to append controls.
QWidget* bagianAturLabel(QVBoxLayout* l, const QString& label)
{
    auto* w = new QWidget;
    auto* t = tataKotak<QVBoxLayout>(w, {}, 5);
    t->addWidget(new LabelIsian(label));
    l->addWidget(w);
    return w;
}

// The static_cast holds only for widgets whose layout is a QVBoxLayout, such as those from
// bagianAturLabel and tataKotak<QVBoxLayout>.
QVBoxLayout* tataDari(QWidget* w)
{
    return static_cast<QVBoxLayout*>(w->layout());
}

// Notes in the warning colour are drawn at weight 500, all others at 400.
Paragraf* catatanAturLabel(const QString& teks, QRgb warna)
{
    return new Paragraf(teks, kit::t(10.5, warna == warna::peringatan ? 500 : 400, kit::rgba(warna)));
}

} // namespace

PanelAturLabel::PanelAturLabel(CetakLabelState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    // The controls get their options and values in _segarkan.
    auto* l = tataKotak<QVBoxLayout>(this, {0, 0, 4, 0}, 14);

    // 1. The printer.
    QWidget* b = bagianAturLabel(l, QStringLiteral("Printer label"));
    _printer = new Pilih<QString>({});
    _printer->setObjectName(QStringLiteral("label-printer"));
    // The arrows step from the stored printer, where no printer maps to the ask-each-time option
    // at index 0. The list is rebuilt from the state's printers on each key press.
    tataDari(b)->addWidget(_fokuskan(_printer, [s](int arah) {
        geser<QString>(pilihanPrinter(s->pilihanPrinter()), s->atur().printer.value_or(QString()), arah,
                       ubahPrinter(s));
    }));

    // 2. The language and its note.
    b = bagianAturLabel(l, QStringLiteral("Bahasa printer"));
    _bahasa = new Pilih<BahasaLabel::Nilai>({});
    _bahasa->setObjectName(QStringLiteral("label-bahasa"));
    tataDari(b)->addWidget(_fokuskan(_bahasa, [s](int arah) {
        geser<BahasaLabel::Nilai>(pilihanBahasa(), s->atur().bahasa, arah, ubahBahasa(s));
    }));
    // Its text is set per language in _segarkan. It and the warning below are never both visible.
    _ketBahasa = catatanAturLabel(QString(), warna::sekunder);
    _peringatanBahasa =
        catatanAturLabel(QStringLiteral("Kirim langsung butuh printer dipilih (tidak bisa lewat dialog ") +
                    atur_cetak::namaDialog() + QStringLiteral(")."),
                warna::peringatan);
    _peringatanBahasa->setObjectName(QStringLiteral("label-peringatan-bahasa"));
    tataDari(b)->addWidget(_ketBahasa);
    tataDari(b)->addWidget(_peringatanBahasa);

    // 3. The options of each language; one shows.
    _opsiTspl = bagianAturLabel(l, QStringLiteral("Jarak antar label (celah kertas)"));
    _celah = new Segmen<double>({});
    _celah->setObjectName(QStringLiteral("label-celah"));
    tataDari(_opsiTspl)->addWidget(_fokuskan(
        _celah, [s](int arah) { geser<double>(pilihanCelah, s->atur().celah, arah, ubahCelah(s)); }));
    tataDari(_opsiTspl)->addWidget(
        catatanAturLabel(QStringLiteral("Ukur celah di antara dua stiker; \"Tanpa\" untuk gulungan tanpa celah."),
                warna::sekunder));
    // Each toggle reads the current flag from the state and sends its negation, so a click and
    // Space or Enter share one action. Both rotate boxes, TSPL and ZPL, change the same putar
    // field.
    const auto balikPutar = [s] { s->ubah({.putar = !s->atur().putar}); };
    const auto balikWarna = [s] { s->ubah({.balik = !s->atur().balik}); };
    const QString putar = QStringLiteral("Putar 180° (bila hasil terbalik)");
    // Check boxes start unchecked here; _segarkan sets their real values.
    _putarTspl = new CentangLabel(false, balikPutar, putar);
    _balik = new CentangLabel(false, balikWarna, QStringLiteral("Balik hitam-putih (bila hasil negatif)"));
    // Check boxes get no arrow action (empty geser), only the press.
    tataDari(_opsiTspl)->addWidget(_fokuskan(_putarTspl, {}, balikPutar));
    tataDari(_opsiTspl)->addWidget(_fokuskan(_balik, {}, balikWarna));

    // The ZPL group has no title and only the rotate box.
    _opsiZpl = new QWidget;
    _putarZpl = new CentangLabel(false, balikPutar, putar);
    tataKotak<QVBoxLayout>(_opsiZpl, {}, 0)->addWidget(_fokuskan(_putarZpl, {}, balikPutar));
    l->addWidget(_opsiZpl);

    // ESC/POS puts paper width and the separator side by side, with equal stretch.
    _opsiEscpos = new QWidget;
    auto* sisi = tataKotak<QHBoxLayout>(_opsiEscpos, {}, 10);
    auto* kiri = new QVBoxLayout;
    kiri->setSpacing(5);
    kiri->addWidget(new LabelIsian(QStringLiteral("Lebar kertas")));
    _kertas = new Segmen<int>({});
    _kertas->setObjectName(QStringLiteral("label-kertas"));
    kiri->addWidget(_fokuskan(
        _kertas, [s](int arah) { geser<int>(pilihanKertas, s->atur().kertasMm, arah, ubahKertas(s)); }));
    auto* kanan = new QVBoxLayout;
    kanan->setSpacing(5);
    kanan->addWidget(new LabelIsian(QStringLiteral("Antar label")));
    _pemisah = new Pilih<PemisahLabel::Nilai>({});
    _pemisah->setObjectName(QStringLiteral("label-pemisah"));
    kanan->addWidget(_fokuskan(_pemisah, [s](int arah) {
        geser<PemisahLabel::Nilai>(pilihanPemisah(), s->atur().pemisah, arah, ubahPemisah(s));
    }));
    sisi->addLayout(kiri, 1);
    sisi->addLayout(kanan, 1);
    l->addWidget(_opsiEscpos);

    // 4–6. Size, resolution, code kind.
    b = bagianAturLabel(l, QStringLiteral("Ukuran label (gulungan)"));
    _ukuran = new Segmen<int>({});
    _ukuran->setObjectName(QStringLiteral("label-ukuran"));
    tataDari(b)->addWidget(_fokuskan(
        _ukuran, [s](int arah) { geser<int>(pilihanUkuran(), s->atur().ukuran, arah, ubahUkuran(s)); }));
    // This whole section, title included, is hidden for ESC/POS in _segarkan.
    _bagianDpi = bagianAturLabel(l, QStringLiteral("Resolusi printer"));
    _bagianDpi->setObjectName(QStringLiteral("label-dpi"));
    _dpi = new Segmen<int>({});
    tataDari(_bagianDpi)->addWidget(_fokuskan(_dpi, [s](int arah) {
        geser<int>(pilihanDpi, s->atur().dpi, arah, ubahDpi(s));
    }));
    b = bagianAturLabel(l, QStringLiteral("Jenis kode"));
    _jenis = new Segmen<JenisKode::Nilai>({});
    _jenis->setObjectName(QStringLiteral("label-jenis"));
    tataDari(b)->addWidget(_fokuskan(_jenis, [s](int arah) {
        geser<JenisKode::Nilai>(pilihanJenis(), s->atur().jenisKode, arah, ubahJenis(s));
    }));

    // 7. The contents, side by side, wrapping.
    b = bagianAturLabel(l, QStringLiteral("Isi label"));
    auto* alir = new QWidget;
    auto* tataAlir = new TataAlir(14, 6, alir);
    // The order of this list fixes the _isi indices that _segarkan uses: 0 workshop name, 1 part
    // name, 2 code, 3 price. Each object name is "label-isi-" plus the second field.
    const QList<std::tuple<QString, const char*, std::function<void()>>> isi{
        {QStringLiteral("Nama bengkel"), "bengkel", [s] { s->ubah({.bengkel = !s->atur().bengkel}); }},
        {QStringLiteral("Nama part"), "nama", [s] { s->ubah({.nama = !s->atur().nama}); }},
        {QStringLiteral("Kode (barcode/QR)"), "kode", [s] { s->ubah({.kode = !s->atur().kode}); }},
        {QStringLiteral("Harga jual"), "harga", [s] { s->ubah({.harga = !s->atur().harga}); }},
    };
    for (const auto& [label, nama, aksi] : isi) {
        _isi << new CentangLabel(true, aksi, label);
        _isi.last()->setObjectName(QStringLiteral("label-isi-") + QLatin1String(nama));
        tataAlir->addWidget(_fokuskan(_isi.last(), {}, aksi));
    }
    tataDari(b)->addWidget(alir);
    l->addStretch(1);

    // The first _segarkan call fills every control, since _tampil is still empty then.
    connect(s, &CetakLabelState::aturBerubah, this, &PanelAturLabel::_segarkan);
    connect(s, &CetakLabelState::printerBerubah, this, &PanelAturLabel::_segarkan);
    _segarkan();
}

// Without geser, the back and forward actions stay unset, so arrows do nothing on that control.
// The order of calls to this method is the Tab order kept in _fokus.
KendaliFokus* PanelAturLabel::_fokuskan(QWidget* kontrol, std::function<void(int)> geser,
                                        std::function<void()> tekan)
{
    KendaliFokus::Aksi aksi{.tekan = std::move(tekan)};
    if (geser) {
        aksi.mundur = [geser] { geser(-1); };
        aksi.maju = [geser] { geser(1); };
    }
    auto* k = new KendaliFokus(kontrol, std::move(aksi));
    _fokus << k;
    return k;
}

void PanelAturLabel::_segarkan()
{
    const PengaturanLabel& a = _s->atur();
    // a refers to the state's settings. _tampil now keeps a copy, and lama the previous copy,
    // which is empty on the first run. Empty makes berubah true for every field.
    const std::optional<PengaturanLabel> lama = std::exchange(_tampil, a);
    const auto berubah = [&](auto medan) { return !lama || (*lama).*medan != a.*medan; };
    CetakLabelState* s = _s;

    // The drop-down is rebuilt when the stored printer changes, when the state's list of printer
    // names differs from the one last shown, or on the first run.
    if (berubah(&PengaturanLabel::printer) || _printerTampil != s->pilihanPrinter() || !lama) {
        _printerTampil = s->pilihanPrinter();
        _printer->atur(
            pilih<QString>(pilihanPrinter(_printerTampil), a.printer.value_or(QString()), ubahPrinter(s)));
    }
    if (berubah(&PengaturanLabel::bahasa))
        _bahasa->atur(pilih<BahasaLabel::Nilai>(pilihanBahasa(), a.bahasa, ubahBahasa(s)));
    // Any language but PDF with no printer chosen shows the warning in place of the language note.
    // Example: TSPL with "ask each time" hides the note and shows the warning.
    const bool perluPrinter = a.bahasa != BahasaLabel::pdf && !a.printer;
    _ketBahasa->aturTeks(a.bahasa.keterangan());
    _ketBahasa->setVisible(!perluPrinter);
    _peringatanBahasa->setVisible(perluPrinter);
    // At most one language group is visible. For a language other than TSPL, ZPL or ESC/POS, none
    // of the three shows.
    _opsiTspl->setVisible(a.bahasa == BahasaLabel::tspl);
    _opsiZpl->setVisible(a.bahasa == BahasaLabel::zpl);
    _opsiEscpos->setVisible(a.bahasa == BahasaLabel::escpos);
    _bagianDpi->setVisible(a.bahasa != BahasaLabel::escpos);

    if (berubah(&PengaturanLabel::celah))
        _celah->atur(segmen<double>(pilihanCelah, a.celah, ubahCelah(s)));
    if (berubah(&PengaturanLabel::kertasMm))
        _kertas->atur(segmen<int>(pilihanKertas, a.kertasMm, ubahKertas(s)));
    if (berubah(&PengaturanLabel::pemisah))
        _pemisah->atur(pilih<PemisahLabel::Nilai>(pilihanPemisah(), a.pemisah, ubahPemisah(s)));
    if (berubah(&PengaturanLabel::ukuran))
        _ukuran->atur(segmen<int>(pilihanUkuran(), a.ukuran, ubahUkuran(s)));
    if (berubah(&PengaturanLabel::dpi))
        _dpi->atur(segmen<int>(pilihanDpi, a.dpi, ubahDpi(s)));
    if (berubah(&PengaturanLabel::jenisKode))
        _jenis->atur(segmen<JenisKode::Nilai>(pilihanJenis(), a.jenisKode, ubahJenis(s)));
    // Check box states are pushed on every call, without the change test the other controls use.
    _putarTspl->atur(a.putar);
    _putarZpl->atur(a.putar);
    _balik->atur(a.balik);
    _isi[0]->atur(a.bengkel);
    _isi[1]->atur(a.nama);
    _isi[2]->atur(a.kode);
    _isi[3]->atur(a.harga);
}
