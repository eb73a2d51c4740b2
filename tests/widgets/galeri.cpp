// The control gallery: every control of the kit, in every theme and in its
// main states, rendered to PNG sheets (one per theme and family). Each
// control is checked against the size it must have; a mismatch is reported
// and the program exits with 1.
//
//   build/galeri <folder>
#include "services/fon.h"

#include "theme/palet.h"
#include "theme/pilihan_tema.h"
#include "theme/tema.h"
#include "widgets/bar_status.h"
#include "widgets/baris_pilih.h"
#include "widgets/chip.h"
#include "widgets/dialog/overlay.h"
#include "widgets/garis_putus.h"
#include "widgets/grid.h"
#include "widgets/ikon.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/kbd.h"
#include "widgets/kotak_modal.h"
#include "widgets/label.h"
#include "widgets/lencana.h"
#include "widgets/paginasi.h"
#include "widgets/panel.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/saklar.h"
#include "widgets/segmen.h"
#include "widgets/stepper.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <vector>

namespace {

// One gallery sample. `lukisLembar` calls `buat` for a fresh widget on every sheet, then compares
// the widget's laid-out size with whichever of `lebar`, `tinggi` and `tinggiMin` are set.
struct Contoh {
    QString nama;
    // The returned widget is placed into a cell of the sheet and lives only as long as that sheet.
    std::function<QWidget*()> buat;
    std::optional<int> lebar{};    // exact width it must have
    std::optional<int> tinggi{};   // exact height it must have
    std::optional<int> tinggiMin{}; // least height
    bool sorot = false;            // shown hovered
    bool fokus = false;            // shown focused
};

// One family of samples, drawn as one PNG sheet per theme, `galeri_<tema>_<nama>.png`.
struct Keluarga {
    QString nama;
    std::vector<Contoh> contoh;
};

// Turns an `0xAARRGGBB` literal into a colour, alpha included.
QColor c(QRgb v) { return QColor::fromRgba(v); }
// A no-op action, passed so a control has something to call. The samples meant to have no action
// pass none instead.
Aksi tiada() { return [] {}; }

// A dark ground for the light key hint.
QWidget* diAtasGelap(QWidget* w)
{
    // The hint is placed on a widget filled with a dark `Window` colour, with 8/4 px margins. The
    // stretch keeps the hint at its own width at the left.
    auto* bg = new QWidget;
    bg->setAutoFillBackground(true);
    QPalette pal = bg->palette();
    pal.setColor(QPalette::Window, c(0xFF14161A));
    bg->setPalette(pal);
    auto* l = new QHBoxLayout(bg);
    l->setContentsMargins(8, 4, 8, 4);
    l->addWidget(w);
    l->addStretch(1);
    return bg;
}

// Two fixed columns (40 and 80) and two flexible ones weighted 1 and 1.15. `KepalaTabel` and
// `Grid` share these so their columns line up.
std::vector<Kol> kolomContoh() { return {Kol::tetap(40), Kol::fleks(1), Kol::fleks(1.15), Kol::tetap(80)}; }

// Family order here is the order the sheets are drawn in, and sample order is row order within a
// sheet.
std::vector<Keluarga> semuaContoh()
{
    std::vector<Keluarga> k;

    // Makes one 30 px button sample. The lambda copies its arguments, so every call of `buat`
    // builds a new button with the same settings. Width is not checked, and `sorot` is passed
    // through to the hover flag.
    auto tbl = [](QString nama, GayaTombol g, QString pintasan = {}, bool mati = false, bool sorot = false) {
        return Contoh{nama, [=] {
                          return new Tbl({.label = QStringLiteral("Simpan"), .saatTekan = tiada(), .gaya = g,
                              .pintasan = pintasan, .mati = mati});
                      },
            std::nullopt, 30, std::nullopt, sorot};
    };
    // Each button style appears plain and hovered, and the red one also disabled.
    k.push_back({QStringLiteral("tombol"),
        {
            tbl("Tbl merah F12", GayaTombol::merah, "F12"),
            tbl("Tbl merah disorot", GayaTombol::merah, "F12", false, true),
            tbl("Tbl merah mati", GayaTombol::merah, {}, true),
            tbl("Tbl merah mati disorot", GayaTombol::merah, {}, true, true),
            tbl("Tbl garis F4", GayaTombol::garis, "F4"),
            tbl("Tbl garis disorot", GayaTombol::garis, "F4", false, true),
            tbl("Tbl abu", GayaTombol::abu),
            tbl("Tbl abu disorot", GayaTombol::abu, {}, false, true),
            tbl("Tbl gelap Ctrl+S", GayaTombol::gelap, "Ctrl+S"),
            tbl("Tbl gelap disorot", GayaTombol::gelap, "Ctrl+S", false, true),
            tbl("Tbl merahGaris", GayaTombol::merahGaris),
            tbl("Tbl merahGaris disorot", GayaTombol::merahGaris, {}, false, true),
            tbl("Tbl bahaya", GayaTombol::bahaya),
            tbl("Tbl bahaya disorot", GayaTombol::bahaya, {}, false, true),
            {"Tbl 26 dengan ikon", [] {
                 // Height 26 is overridden with a narrower padding and an icon. Only that height
                 // is checked.
                 return new Tbl({.label = QStringLiteral("Tambah"), .saatTekan = tiada(), .gaya = GayaTombol::abu,
                     .tinggi = 26, .padH = 10, .ikon = new Ikon(JenisIkon::tambah, 13, c(0xFF3A3F47))});
             },
                std::nullopt, 26},
            {"Tbl penuh", [] {
                 // `penuh` is expected to fill the 560 px cell, so the width check equals the cell
                 // width set in `lukisLembar`.
                 return new Tbl({.label = QStringLiteral("Bayar"), .saatTekan = tiada(), .gaya = GayaTombol::merah,
                     .pintasan = QStringLiteral("F9"), .tinggi = 34, .penuh = true});
             },
                560, 34},
            {"Tbl warnaTeks disorot", [] {
                 return new Tbl({.label = QStringLiteral("Hapus"), .saatTekan = tiada(), .gaya = GayaTombol::garis,
                     .warnaTeks = c(0xFFC8262D)});
             },
                std::nullopt, 30, std::nullopt, true},
            {"Tbl tanpa aksi", [] { return new Tbl({.label = QStringLiteral("Tidak aktif")}); }, std::nullopt, 30},
            {"TombolUtama", [] { return new TombolUtama(TombolUtama::teks(QStringLiteral("Masuk")), tiada(), 40); },
                560, 40},
            {"TombolUtama disorot", [] { return new TombolUtama(TombolUtama::teks(QStringLiteral("Masuk")), tiada(), 40); },
                560, 40, std::nullopt, true},
            {"TombolUtama mati", [] { return new TombolUtama(TombolUtama::teks(QStringLiteral("Masuk")), {}, 40); },
                560, 40},
            {"Tautan", [] { return new Tautan(QStringLiteral("Lihat semua"), tiada()); }},
            {"Tautan disorot", [] { return new Tautan(QStringLiteral("Lihat semua"), tiada()); }, std::nullopt,
                std::nullopt, std::nullopt, true},
            {"TautanKecil", [] { return new TautanKecil(QStringLiteral("Ubah"), tiada(), 11); }},
            {"TautanKecil disorot", [] { return new TautanKecil(QStringLiteral("Ubah"), tiada(), 11); }, std::nullopt,
                std::nullopt, std::nullopt, true},
            {"TandaHapus", [] { return new TandaHapus(tiada(), 12); }},
            {"TandaHapus disorot", [] { return new TandaHapus(tiada(), 12); }, std::nullopt, std::nullopt,
                std::nullopt, true},
            {"Kbd", [] { return new Kbd(QStringLiteral("F2")); }},
            {"Kbd terang", [] { return diAtasGelap(new Kbd(QStringLiteral("Enter"), true)); }},
            {"KbdAbu", [] { return new KbdAbu(QStringLiteral("F2"), 10); }},
        }});

    k.push_back({QStringLiteral("isian"),
        {
            {"KotakIsian 32 petunjuk", [] { return new KotakIsian({.petunjuk = QStringLiteral("Nama pelanggan"), .tinggi = 32}); },
                std::nullopt, 32},
            {"KotakIsian fokus", [] { return new KotakIsian({.petunjuk = QStringLiteral("Nama pelanggan"), .tinggi = 32}); },
                std::nullopt, 32, std::nullopt, false, true},
            {"KotakIsian galat fokus", [] { return new KotakIsian({.galat = true, .tinggi = 32}); }, std::nullopt, 32,
                std::nullopt, false, true},
            {"KotakIsian sandi", [] {
                 // Text is set after construction so the masked field has content to show.
                 auto* k = new KotakIsian({.sandi = true, .tinggi = 34});
                 k->aturTeks(QStringLiteral("rahasia"));
                 return k;
             },
                std::nullopt, 34},
            {"KotakIsian 3 baris", [] {
                 // A three-line field with its own padding and a fixed 72 px height.
                 auto* k = new KotakIsian({.petunjuk = QStringLiteral("Catatan"), .tinggi = 72, .pad = {6, 5, 6, 5}, .baris = 3});
                 k->aturTeks(QStringLiteral("Baris satu\nBaris dua"));
                 return k;
             },
                std::nullopt, 72},
            {"KotakIsian tidak aktif", [] {
                 // A disabled field with a fill colour and fixed text.
                 auto* k = new KotakIsian({.tinggi = 26, .warnaIsi = c(0xFFF5F6F8), .aktif = false});
                 k->aturTeks(QStringLiteral("Tetap"));
                 return k;
             },
                std::nullopt, 26},
            {"Isian", [] { return new Isian({.teks = QStringLiteral("12.500")}); }, std::nullopt, 26},
            {"Isian awalan Rp", [] {
                 return new Isian({.teks = QStringLiteral("25.000"), .tinggi = 34,
                     .awalan = ringkas::txLepas(QStringLiteral("Rp"), kit::t(12, 400, c(0xFF6B717B)))});
             },
                std::nullopt, 34},
            {"KolomCari F2", [] {
                 // The search field's width comes from `.lebar`, so both width and the 26 px
                 // height are checked.
                 return new KolomCari({.lebar = 240, .petunjuk = QStringLiteral("Cari barang…"), .pintasan = QStringLiteral("F2")});
             },
                240, 26},
            {"KolomCari info", [] {
                 return new KolomCari({.lebar = 300, .petunjuk = QStringLiteral("Cari"), .warnaIsi = c(0xFFECEEF1),
                     .pintasan = QStringLiteral("F2"), .info = QStringLiteral("24 hasil")});
             },
                300, 26},
            {"StepperQty", [] { return new StepperQty(3, tiada(), tiada()); }, std::nullopt, 20},
            {"StepperQtyKetik 24", [] { return new StepperQtyKetik({.teks = QStringLiteral("1,5"), .desimal = true}); },
                std::nullopt, 24},
            {"StepperQtyKetik 20", [] { return new StepperQtyKetik({.teks = QStringLiteral("12"), .tinggi = 20}); },
                std::nullopt, 20},
            {"LabelIsian", [] { return new LabelIsian(QStringLiteral("Nama pelanggan"), true, QStringLiteral("(opsional)")); }},
            {"LabelKolom", [] { return new LabelKolom(QStringLiteral("Harga satuan")); }},
        }});

    k.push_back({QStringLiteral("tabel"),
        {
            {"KepalaTabel", [] {
                 // `.judul` mixes plain strings with a sortable heading widget. `.kanan = {3}`
                 // names the fourth column, TOTAL, which lines up with the right-aligned amount in
                 // the `Grid` sample.
                 return new KepalaTabel({.kolom = kolomContoh(),
                     .judul = {"NO.", "KETERANGAN", new KepalaUrut(QStringLiteral("WAKTU"), QStringLiteral("↓"), tiada()), "TOTAL"},
                     .kanan = {3}});
             }},
            {"Grid", [] {
                 // One row with a cell for each of the four shared columns.
                 return new Grid(kolomContoh(),
                     {ringkas::tx("1", kit::mono(12)), ringkas::tx("Oli mesin 1L", kit::t(12)),
                         ringkas::tx("14.05", kit::mono(12)), ringkas::txKanan("Rp 55.000", kit::mono(12, 700))});
             }},
            {"BarisRincian", [] {
                 return new BarisRincian(28, new BarisNilai(QStringLiteral("Subtotal"), QStringLiteral("Rp 125.000")));
             },
                std::nullopt, 28},
            {"DuaPanel", [] {
                 auto* a = new SelInfo(QStringLiteral("Panel kiri"), QStringLiteral("Daftar nota"));
                 auto* b = new SelInfo(QStringLiteral("Panel kanan"), QStringLiteral("Rincian"));
                 // Two panels sized by a flexible column and a fixed 160 px one.
                 return new DuaPanel({a, b}, {Kol::fleks(), Kol::tetap(160)});
             }},
            {"KepalaPanel", [] {
                 // The panel header is checked only against a least height of 34.
                 return new KepalaPanel({new JudulBagian(QStringLiteral("1 · KENDARAAN")), new PemisahTegak},
                     new Tbl({.label = QStringLiteral("Baru"), .saatTekan = tiada(), .tinggi = 22, .padH = 8}));
             },
                std::nullopt, std::nullopt, 34},
            {"KakiPanel", [] {
                 return new KakiPanel({new Tbl({.label = QStringLiteral("Batal"), .saatTekan = tiada(), .tinggi = 26})},
                     {new Tbl({.label = QStringLiteral("Simpan"), .saatTekan = tiada(), .gaya = GayaTombol::merah, .tinggi = 26})});
             }},
            {"PemisahTegak", [] { return new PemisahTegak; }, 1, 14},
            {"Paginasi 10 hal., hal. 4", [] {
                 // `.halaman` is zero-based, so 3 is shown as page 4, as in the sample name.
                 return new Paginasi({.info = QStringLiteral("46–60 dari 143"), .halaman = 3, .jumlahHalaman = 10,
                     .saatHalaman = [](int) {}, .ukuran = 15, .saatUkuran = [](int) {}, .ujung = true});
             }},
            {"Paginasi kosong", [] {
                 // Only the info text and callbacks are given; paging fields keep their defaults.
                 return new Paginasi({.info = QStringLiteral("0 data"), .saatHalaman = [](int) {}, .saatUkuran = [](int) {}});
             }},
            {"BarStatus galat", [] {
                 // This sample differs from the success sample by the leading `QChar(1)` in its
                 // message and by its two hints.
                 return new BarStatus({"F2 Cari", "F5 Muat ulang"}, QString(QChar(1)) + QStringLiteral("Gagal menyimpan"));
             },
                std::nullopt, 22},
            {"BarStatus sukses", [] { return new BarStatus({"F2 Cari"}, QStringLiteral("Tersimpan")); }, std::nullopt, 22},
            {"BarStatus kanan", [] {
                 // No message, but a widget on the right and a white colour.
                 return new BarStatus({"F2 Cari"}, QString(), ringkas::txLepas(QStringLiteral("v1.0"), kit::mono(10)), Qt::white);
             },
                std::nullopt, 22},
            {"KisiInfo 3 kolom", [] {
                 // Four cells for three columns, one with a long value.
                 return new KisiInfo(3,
                     {new SelInfo(QStringLiteral("Pelanggan"), QStringLiteral("Budi Santoso")),
                         new SelInfo(QStringLiteral("Kendaraan"), QStringLiteral("B 1234 XYZ")),
                         new SelInfo(QStringLiteral("Mekanik"), QStringLiteral("Andi")),
                         new SelInfo(QStringLiteral("Catatan"), QStringLiteral("Ganti oli dan periksa rem depan sekalian"))});
             }},
            {"Statistik", [] { return new Statistik(QStringLiteral("Omzet hari ini"), QStringLiteral("Rp 4.250.000"), c(0xFF1D8A52), tiada()); }},
            {"BatangKecil 65%", [] { return new BatangKecil(65, c(0xFF22995A), 6); }, std::nullopt, 6},
            {"BatangKecil 130%", [] { return new BatangKecil(130, c(0xFFD9A520), 4); }, std::nullopt, 4},
            {"Kosong", [] { return new Kosong(QStringLiteral("Memuat…"), 16); }},
        }});

    using PilihTeks = Pilih<QString>;
    using SegmenTeks = Segmen<QString>;
    // Value/label pairs shared by the `Pilih` and `Segmen` samples. Each lambda captures its own
    // copy.
    const std::vector<std::pair<QString, QString>> opsi{{"tunai", "Tunai"}, {"transfer", "Transfer"}, {"qris", "QRIS"}};
    k.push_back({QStringLiteral("pilih"),
        {
            {"Pilih", [opsi] { return new PilihTeks({.nilai = QStringLiteral("transfer"), .pilihan = opsi, .saatUbah = [](const QString&) {}}); },
                std::nullopt, 26},
            {"Pilih petunjuk", [opsi] {
                 return new PilihTeks({.pilihan = opsi, .saatUbah = [](const QString&) {}, .tampilan = {.petunjuk = QStringLiteral("Pilih…")}});
             },
                std::nullopt, 26},
            {"Pilih bingkai merah", [opsi] {
                 return new PilihTeks({.pilihan = opsi, .saatUbah = [](const QString&) {},
                     .tampilan = {.petunjuk = QStringLiteral("Pilih…"), .warnaBingkai = c(0xFFC8262D)}});
             },
                std::nullopt, 26},
            {"Segmen", [opsi] { return new SegmenTeks({.pilihan = opsi, .nilai = QStringLiteral("tunai"), .saatUbah = [](const QString&) {}}); },
                std::nullopt, 26},
            {"Segmen penuh mono", [opsi] {
                 // With `penuh` set the segment row must span the 560 px cell.
                 return new SegmenTeks({.pilihan = opsi, .nilai = QStringLiteral("qris"), .saatUbah = [](const QString&) {},
                     .tampilan = {.sudut = 2, .penuh = true, .ukuran = 11, .mono = true}});
             },
                560, 26},
            {"Segmen hanya baca", [opsi] { return new SegmenTeks({.pilihan = opsi, .nilai = QStringLiteral("x")}); }, std::nullopt, 26},
            {"ChipSaring aktif", [] { return new ChipSaring(QStringLiteral("Lunas"), true, tiada()); }, std::nullopt, 26},
            {"ChipSaring", [] { return new ChipSaring(QStringLiteral("Belum lunas"), false, tiada(), c(0xFFEEF0F3)); }, std::nullopt, 26},
            {"TabHitung aktif", [] { return new TabHitung({.label = QStringLiteral("Antre"), .jumlah = QStringLiteral("12"), .aktif = true, .saatTekan = tiada()}); }},
            {"TabHitung titik", [] {
                 return new TabHitung({.label = QStringLiteral("Dikerjakan"), .jumlah = QStringLiteral("0"), .saatTekan = tiada(),
                     .warnaTitik = c(0xFFD9A520)});
             }},
            {"TabHitung tanpa jumlah", [] { return new TabHitung({.label = QStringLiteral("Semua"), .jumlah = QStringLiteral("  "), .saatTekan = tiada()}); }},
            {"Saklar hidup", [] { return new Saklar(true); }, 26, 14},
            {"Saklar mati", [] { return new Saklar(false); }, 26, 14},
            {"SaklarLabel", [] { return new SaklarLabel(true, tiada(), ringkas::tx(QStringLiteral("Cetak otomatis"), kit::t(12))); }, std::nullopt, 20},
            {"Centang", [] { return new Centang(true); }, 12, 12},
            {"Centang kosong", [] { return new Centang(false); }, 12, 12},
            {"CentangLabel", [] { return new CentangLabel(true, tiada(), QStringLiteral("Pakai deposit")); }, std::nullopt, 20},
            {"BarisPilih", [] {
                 return new BarisPilih({.saatTekan = tiada(), .anak = ringkas::tx(QStringLiteral("Oli mesin 1L"), kit::t(12))});
             },
                std::nullopt, 26},
            {"BarisPilih dipilih", [] {
                 return new BarisPilih({.dipilih = true, .saatTekan = tiada(), .anak = ringkas::tx(QStringLiteral("Kampas rem"), kit::t(12))});
             },
                std::nullopt, 26},
            {"BarisPilih disorot", [] {
                 // This row uses height 28 and is shown hovered.
                 return new BarisPilih({.tinggi = 28, .saatTekan = tiada(), .anak = ringkas::tx(QStringLiteral("Busi"), kit::t(12))});
             },
                std::nullopt, 28, std::nullopt, true},
            {"BarisPilih dipilih 0,55", [] {
                 // A selected row drawn at 0.55 opacity.
                 return new BarisPilih({.dipilih = true, .saatTekan = tiada(),
                     .anak = ringkas::tx(QStringLiteral("Nota dibatalkan"), kit::t(12)), .opasitas = 0.55});
             },
                std::nullopt, 26},
        }});

    k.push_back({QStringLiteral("lencana"),
        {
            {"Lencana", [] { return new Lencana({.teks = QStringLiteral("LUNAS"), .warnaIsi = c(0xFFE3F4EA), .warnaTeks = c(0xFF1D8A52)}); }},
            {"Lencana mono", [] { return new Lencana({.teks = QStringLiteral("WO-0042"), .mono = true}); }},
            {"LencanaTipe PART", [] { return new LencanaTipe(QStringLiteral("PART")); }},
            {"LencanaTipe JASA", [] { return new LencanaTipe(QStringLiteral("JASA"), c(0xFFFFF3D6), c(0xFF9A6B00)); }},
            {"Titik", [] { return new Titik(c(0xFF22995A), 7); }, 7, 7},
            {"Titik 6", [] { return new Titik(c(0xFFD8323A), 6); }, 6, 6},
            {"JudulBagian", [] { return new JudulBagian(QStringLiteral("1 · KENDARAAN")); }},
            {"KotakModal", [] {
                 // The modal's content is a zero-margin column of title, label and field. Only the
                 // 380 px width is checked, since the height follows the content.
                 auto* isi = new QWidget;
                 auto* l = new QVBoxLayout(isi);
                 l->setContentsMargins(0, 0, 0, 0);
                 l->addWidget(ringkas::tx(QStringLiteral("Diskon nota"), kit::t(14, 700, c(0xFF14161A))));
                 l->addWidget(new LabelIsian(QStringLiteral("Nominal"), true));
                 l->addWidget(new Isian({.teks = QStringLiteral("10.000"), .tinggi = 34}));
                 return new KotakModal({.lebar = 380, .anak = isi});
             },
                380},
            {"KotakModal tanpa bayangan 120", [] {
                 // With a fixed height and no shadow, both 380 and 120 are checked.
                 return new KotakModal({.lebar = 380, .tinggi = 120, .bayangan = false, .anak = new Kosong(QStringLiteral("Isi"), 16)});
             },
                380, 120},
            {"KotakPutus", [] {
                 return new KotakPutus(new Kosong(QStringLiteral("Tarik berkas ke sini"), 16), c(0xFFD9A520));
             }},
            {"GarisPutus", [] { return new GarisPutus; }, std::nullopt, 1},
        }});
    return k;
}

// Runs a local event loop for `ms` milliseconds so timers, animations and posted events get
// processed. A plain sleep would block them.
void tunggu(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The red theme has its own palette. Every other choice is built from its accent colour.
Palet paletUntuk(PilihanTema p) { return p == PilihanTema::merah ? Palet::merah() : Palet::dari(pilihan_tema::aksen(p)); }

// One sheet: names at the left, controls at the right, 420 px wide cells.
int lukisLembar(const Keluarga& kel, const QString& tema, const QDir& keluaran, QTextStream& galat)
{
    // The sheet lives on the stack and owns every sample through its layout. All of them are
    // destroyed when this function returns, so each theme gets new widgets.
    QWidget lembar;
    lembar.setAutoFillBackground(true);
    QPalette pal = lembar.palette();
    pal.setColor(QPalette::Window, c(0xFFFAFAFB));
    lembar.setPalette(pal);
    auto* g = new QGridLayout(&lembar);
    // The right and bottom margins are wider than the top and left.
    g->setContentsMargins(16, 16, 48, 48);
    g->setHorizontalSpacing(16);
    g->setVerticalSpacing(10);
    // Column 1 is held at the same 560 px as each fixed-width cell below.
    g->setColumnMinimumWidth(1, 560);
    // Pairs each sample's expectations with its widget so the hover, focus and size passes after
    // `show` can reach both. The pointers into `kel.contoh` stay valid while `kel` exists.
    std::vector<std::pair<const Contoh*, QWidget*>> dibuat;
    int baris = 0;
    for (const Contoh& ct : kel.contoh) {
        auto* nama = new QLabel(ct.nama);
        // Plain text, so a sample name is never read as markup.
        nama->setTextFormat(Qt::PlainText);
        nama->setFont(kit::t(11, 400, c(0xFF6B717B)).font);
        g->addWidget(nama, baris, 0, Qt::AlignTop);
        auto* sel = new QWidget;
        sel->setFixedWidth(560);
        auto* sl = new QHBoxLayout(sel);
        sl->setContentsMargins(0, 0, 0, 0);
        QWidget* w = ct.buat();
        sl->addWidget(w, 0, Qt::AlignTop);
        // A widget that does not expand gets a trailing stretch and keeps its own width. An
        // expanding one fills the 560 px cell, which is what the full-width samples expect.
        if (w->sizePolicy().horizontalPolicy() != QSizePolicy::Expanding)
            sl->addStretch(1);
        g->addWidget(sel, baris, 1);
        dibuat.emplace_back(&ct, w);
        ++baris;
    }
    // Showing the sheet and processing events lets the layouts run, so sizes are real before
    // hover, focus or checks.
    lembar.show();
    QApplication::processEvents();
    for (auto& [ct, w] : dibuat) {
        if (ct->sorot) {
            // A synthetic enter event at (2, 2) puts the widget in its hover state without moving
            // the real cursor.
            QEnterEvent masuk(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QApplication::sendEvent(w, &masuk);
        }
        if (ct->fokus) {
            // Samples other than `KotakIsian` ignore `fokus`. The event goes to the inner editor,
            // not the outer box.
            if (auto* k = qobject_cast<KotakIsian*>(w)) {
                QFocusEvent fokus(QEvent::FocusIn);
                QApplication::sendEvent(k->editor(), &fokus);
            }
        }
    }
    tunggu(200); // colour animations settle
    int salah = 0;
    for (auto& [ct, w] : dibuat) {
        // Sizes are read after the 200 ms wait, once layout and animations are done.
        const QSize s = w->size();
        // Writes theme / family / sample, what was measured and what was required, and counts one
        // mismatch.
        auto laporkan = [&](const char* apa, int harus, int ada) {
            galat << tema << " / " << kel.nama << " / " << ct->nama << ": " << apa << " " << ada << ", harus " << harus << "\n";
            ++salah;
        };
        if (ct->lebar && s.width() != *ct->lebar)
            laporkan("lebar", *ct->lebar, s.width());
        if (ct->tinggi && s.height() != *ct->tinggi)
            laporkan("tinggi", *ct->tinggi, s.height());
        // `tinggiMin` is a lower bound only; taller passes.
        if (ct->tinggiMin && s.height() < *ct->tinggiMin)
            laporkan("tinggi minimal", *ct->tinggiMin, s.height());
        // Every sample is checked for an empty size, even one with no expected size. For those
        // samples this is the only check.
        if (s.isEmpty())
            laporkan("kosong", 1, 0);
    }
    // The sheet is rendered as one image into the output folder, named after theme and family.
    lembar.grab().save(keluaran.filePath(QStringLiteral("galeri_%1_%2.png").arg(tema, kel.nama)));
    return salah;
}

// A small window with a dialog open over it.
void lukisDialog(const QString& tema, const QDir& keluaran)
{
    QWidget jendela;
    // A 560 × 320 window with a header, free space and a status bar, as the scene behind the
    // dialog.
    jendela.resize(560, 320);
    auto* l = new QVBoxLayout(&jendela);
    l->addWidget(new KepalaPanel({new JudulBagian(QStringLiteral("DAFTAR NOTA"))}));
    l->addStretch(1);
    l->addWidget(new BarStatus({"F2 Cari", "Esc Tutup"}, QString()));
    // The window is shown before the dialog is opened on it.
    jendela.show();
    auto* isi = new QWidget;
    auto* il = new QVBoxLayout(isi);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(8);
    il->addWidget(ringkas::tx(QStringLiteral("Hapus baris?"), kit::t(14, 700, c(0xFF14161A))));
    il->addWidget(ringkas::tx2(QStringLiteral("Baris Oli mesin 1L akan dihapus dari nota."), kit::t(12)));
    auto* tombol = new QHBoxLayout;
    tombol->addStretch(1);
    tombol->addWidget(new Tbl({.label = QStringLiteral("Batal"), .saatTekan = tiada(), .pintasan = QStringLiteral("Esc")}));
    tombol->addWidget(new Tbl({.label = QStringLiteral("Hapus"), .saatTekan = tiada(), .gaya = GayaTombol::merah, .pintasan = QStringLiteral("Enter")}));
    il->addLayout(tombol);
    // The dialog content is a 360 px modal box, opened over `jendela`.
    RuteDialog::buka(&jendela, new KotakModal({.lebar = 360, .anak = isi}));
    // A short wait lets events run before the window is captured.
    tunggu(50);
    jendela.grab().save(keluaran.filePath(QStringLiteral("galeri_%1_dialog.png").arg(tema)));
}

// A drop-down field with its menu open (the menu is a window of its own).
void lukisMenu(const QString& tema, const QDir& keluaran)
{
    QWidget jendela;
    jendela.resize(360, 320);
    // The field is a child of `jendela`, placed by hand since the window has no layout. Its menu
    // is set 240 px wide, wider than the 180 px field.
    auto* p = new Pilih<int>({.nilai = 2, .pilihan = {{1, "Tunai"}, {2, "Transfer bank"}, {3, "QRIS"}, {4, "Kartu debit"}},
        .saatUbah = [](const int&) {}, .tampilan = {.lebarMenu = 240}}, &jendela);
    p->setGeometry(16, 16, 180, 26);
    jendela.show();
    // A click on the field opens the menu. If `menu()` returns null, no menu PNG is written for
    // this theme.
    QTest::mouseClick(p, Qt::LeftButton);
    if (QWidget* menu = p->menu()) {
        // The window capture does not include the menu's separate window, so both are painted into
        // one image. The fill comes first because a new `QImage` starts with undefined pixels.
        QImage gambar(jendela.size(), QImage::Format_ARGB32);
        gambar.fill(c(0xFFFAFAFB));
        QPainter cat(&gambar);
        cat.drawPixmap(0, 0, jendela.grab());
        // The menu's top-left is mapped from global to window coordinates so it lands where it
        // sits on screen.
        cat.drawPixmap(jendela.mapFromGlobal(menu->mapToGlobal(QPoint(0, 0))), menu->grab());
        cat.end();
        gambar.save(keluaran.filePath(QStringLiteral("galeri_%1_menu.png").arg(tema)));
        // Closing the menu keeps it from staying open once this window is gone.
        menu->close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Fonts are loaded before any widget is built, so text measured for the size checks uses them.
    fon::muatFon(fon::folderFon());
    // The output folder is the first argument, or `galeri` when none is given. `mkpath` creates it
    // with any missing parents.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("galeri");
    QDir().mkpath(folder);
    const QDir keluaran(folder);
    QTextStream galat(stderr);
    int salah = 0;
    // The samples are described once. Their factories build new widgets for every theme.
    const auto keluarga = semuaContoh();
    for (PilihanTema p : pilihan_tema::semua()) {
        // The automatic choice shows the green or the red palette.
        if (p == PilihanTema::otomatis)
            continue;
        // The theme's palette is made active before its sheets, dialog and menu are drawn.
        Tema::aktif().atur(paletUntuk(p));
        const QString tema = pilihan_tema::nama(p);
        for (const Keluarga& k : keluarga)
            salah += lukisLembar(k, tema, keluaran, galat);
        lukisDialog(tema, keluaran);
        lukisMenu(tema, keluaran);
    }
    // A summary goes to stderr with the mismatch count and the absolute output path.
    galat << (salah ? "ukuran salah: " : "semua ukuran benar, ") << salah << " / lembar di " << keluaran.absolutePath() << "\n";
    // Any size mismatch makes the program exit with 1; otherwise it exits with 0.
    return salah ? 1 : 0;
}
