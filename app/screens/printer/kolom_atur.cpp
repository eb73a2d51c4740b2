/*
 * Builds the middle settings column for the document kind that PrinterPageState marks active. The
 * column has a header with the kind's name, its description and an unsaved marker, then a scroll
 * area with four sections (printer, paper, printing, content), then a footer with test print,
 * reset and save. Every control takes its starting value from _state->c(). When a control changes,
 * it calls back into the state through pilihPrinter, pilihKertas, or ubah with a function that
 * edits one Atur field. Nothing is updated in place: segarkan discards all three parts and builds
 * them again from the state, so the column shows new values only after it is called.
 */
#include "screens/printer/kolom_atur.h"

#include "screens/printer/bantu_printer.h"
#include "screens/printer/kartu_kertas.h"
#include "screens/printer/printer_page_state.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/paragraf.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/saklar.h"
#include "widgets/segmen.h"
#include "widgets/tata_alir.h"
#include "widgets/tata_kisi.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Tail appended to the cut and cash-drawer switch subtitles when no printer is chosen.
// _bagianPencetakan adds the dialog name and a closing parenthesis after it.
const QString lewatDialog = QStringLiteral(" — pilih printer dulu (tidak jalan lewat dialog ");

// Hints and notes wrap to as many lines as they need.
Paragraf* teksBungkus(const QString& s, const kit::Gaya& g)
{
    auto* t = new Paragraf(s, g);
    // With an Ignored horizontal policy the text takes the width the layout gives it. Its one-line
    // width therefore never widens the fixed-width column.
    t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return t;
}

QWidget* judulBagian(const QString& teks)
{
    return new Teks(teks, kit::t(10.5, 700, kit::rgba(warna::sekunder), 0.6));
}

// A section of the column: its small heading over its controls.
QVBoxLayout* bagianAtur(QWidget*& w, const QString& judul)
{
    // The new section widget is handed back through the reference and its layout is returned.
    // Callers add controls to the layout and finally return w.
    w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 8);
    l->addWidget(judulBagian(judul));
    return l;
}

QWidget* labelIsian(const QString& teks) { return new Teks(teks, kit::t(11, 600, kit::rgba(warna::sekunder))); }

// A labelled choice: the label above the segments.
template <typename T>
QWidget* pilihanBerlabel(const QString& label, typename Segmen<T>::Param p, const QString& nama)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 5);
    l->addWidget(labelIsian(label));
    // Every labelled choice is forced to full-width segments, whatever the caller set in p.
    p.tampilan.penuh = true;
    auto* seg = new Segmen<T>(std::move(p));
    seg->setObjectName(nama);
    l->addWidget(seg);
    return w;
}

// A switch row: the switch, the title and the grey subtitle; a click
// anywhere on the row flips it.
QWidget* barisSaklar(const QString& judul, const QString& sub, bool nilai, Aksi balik, const QString& nama)
{
    // The builder receives the sorot flag and bolds the title to 700 when the flag is set. The
    // switch shows nilai as it was captured, so a toggle appears only after the column is rebuilt.
    auto* s = new Sorot(
        [judul, sub, nilai](bool sorot) {
            auto* w = new QWidget;
            auto* l = tataKotak<QHBoxLayout>(w, {0, 6, 0, 6}, 10);
            l->addWidget(new Saklar(nilai), 0, Qt::AlignTop);
            auto* k = new QVBoxLayout;
            k->setSpacing(1);
            k->addWidget(new Teks(judul, kit::t(12.5, sorot ? 700 : 600)));
            k->addWidget(teksBungkus(sub, kit::t(11, 400, kit::rgba(warna::sekunder))));
            l->addLayout(k, 1);
            return w;
        },
        std::move(balik));
    s->setObjectName(nama);
    // The row itself is the clickable widget, so it also carries the title and subtitle as its
    // accessible name and description.
    s->setAccessibleName(judul);
    s->setAccessibleDescription(sub);
    return s;
}

// A content chip: a tick and accent colours when on, a plus and grey when off.
class ChipIsi : public Sorot {
    Q_OBJECT
public:
    // No builder is passed to Sorot; the chip paints itself in paintEvent. The click action is
    // attached with aturSaatTekan.
    ChipIsi(const QString& label, bool nyala, Aksi balik) : Sorot(nullptr), _label(label), _nyala(nyala)
    {
        aturSaatTekan(std::move(balik));
        setObjectName(QStringLiteral("chip"));
        setAccessibleName(label);
        setFixedHeight(26);
        // The width follows the label. Text starts at x 22 and gets width − 28, so a label 60
        // pixels wide makes a 98-pixel chip and leaves 10 pixels of slack after the text.
        setFixedWidth(int(Teks::lebarTeks(label, gaya()) + 38));
    }
    bool nyala() const { return _nyala; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the 1-pixel outline on pixel centres so it is not clipped at
        // the edges. Radius 13 is half the fixed height of 26, which gives fully round ends.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath jalur;
        jalur.addRoundedRect(r, 13, 13);
        // When on, the fill is pale accent. When off, it is the neutral fill while sorot() is set
        // and white otherwise.
        p.fillPath(jalur,
                   _nyala ? kit::aksenPucat() : (sorot() ? kit::rgba(warna::isiNetral) : QColor(Qt::white)));
        p.setPen(QPen(_nyala ? kit::aksen() : kit::rgba(warna::garis), 1));
        p.drawPath(jalur);
        const QColor c = _nyala ? kit::aksenTua() : kit::rgba(warna::sekunder);
        p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The icon is centred at x 11 and at mid-height. It is a tick polyline when on, and a plus
        // of two 8-pixel strokes when off.
        const double x = 11, y = height() / 2.0;
        if (_nyala) {
            p.drawPolyline(QPolygonF({QPointF(x - 4, y), QPointF(x - 1, y + 3), QPointF(x + 4, y - 3)}));
        } else {
            p.drawLine(QPointF(x - 4, y), QPointF(x + 4, y));
            p.drawLine(QPointF(x, y - 4), QPointF(x, y + 4));
        }
        Teks::lukis(p, QRectF(22, 0, width() - 28, height()), _label, kit::denganWarna(gaya(), c), Qt::AlignLeft);
    }

private:
    // The style depends on _nyala, so the constructor measures the width with the same weight that
    // paintEvent draws with.
    kit::Gaya gaya() const { return kit::t(11.5, _nyala ? 600 : 400); }
    QString _label;
    bool _nyala;
};

} // namespace

KolomAtur::KolomAtur(PrinterPageState* state, QWidget* parent) : QWidget(parent), _state(state)
{
    // The fixed width bounds every wrapped hint and subtitle, because those ignore their own
    // one-line width.
    setFixedWidth(390);
    _tata = tataKotak<QVBoxLayout>(this, {}, 0);
    // Header, scroll area (stretch 1) and footer are added to _tata in this order, which keeps the
    // footer pinned under the scrolling sections. _kepalaW and _kakiW start out null, so these
    // first calls have no earlier widget to hand over.
    gantiWidget(_tata, _kepalaW, _kepala());
    _area = bantu_printer::areaGulir(this);
    _tata->addWidget(_area, 1);
    gantiWidget(_tata, _kakiW, _kaki());
    bantu_printer::gantiIsi(_area, _isi());
}

void KolomAtur::segarkan()
{
    // Rebuilds header, content and footer from the current state. The controls keep no state of
    // their own, so this is the only way a changed setting, a switched kind or a new printer list
    // reaches the screen.
    gantiWidget(_tata, _kepalaW, _kepala());
    bantu_printer::gantiIsi(_area, _isi());
    gantiWidget(_tata, _kakiW, _kaki());
}

QWidget* KolomAtur::_kepala()
{
    const QString kunci = _state->aktif();
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("kepalaAtur"));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(18, 14, 18, 12);
    auto* k = new QVBoxLayout;
    k->setSpacing(2);
    QString keterangan;
    // Takes the description of the entry whose kunci matches the active kind. If no entry matches,
    // the description stays empty and the wrapped line shows nothing.
    for (const printer_page::Dokumen& d : printer_page::dokumen())
        if (d.kunci == kunci)
            keterangan = d.keterangan;
    k->addWidget(ringkas::tx(printer_page::labelDokumen(kunci), kit::t(17, 700)));
    k->addWidget(teksBungkus(keterangan, kit::t(11.5, 400, kit::rgba(warna::sekunder))));
    l->addLayout(k, 1);
    // The unsaved marker appears only while the state reports the active kind as changed (kotor).
    if (_state->kotor(kunci)) {
        auto* belum = new Teks(QStringLiteral("● Belum disimpan"), kit::t(11, 600, kit::rgba(warna::teksBelumSiap)));
        belum->setObjectName(QStringLiteral("belumDisimpan"));
        l->addWidget(belum, 0, Qt::AlignTop);
    }
    return w;
}

QWidget* KolomAtur::_isi()
{
    auto* w = new QWidget;
    // Horizontal rules separate the four sections. The final stretch keeps them at the top when
    // the scroll area is taller than the content.
    auto* l = tataKotak<QVBoxLayout>(w, {18, 4, 18, 18}, 14);
    l->addWidget(_bagianPrinter());
    l->addWidget(bantu_printer::garis(false));
    l->addWidget(_bagianKertas());
    l->addWidget(bantu_printer::garis(false));
    l->addWidget(_bagianPencetakan());
    l->addWidget(bantu_printer::garis(false));
    l->addWidget(_bagianIsi());
    l->addStretch(1);
    return w;
}

QWidget* KolomAtur::_bagianPrinter()
{
    // c refers to the active kind's working settings and is read only while building. The
    // callbacks go through the state pointer rather than keeping c.
    const printer_page::Atur& c = _state->c();
    QWidget* w;
    QVBoxLayout* l = bagianAtur(w, QStringLiteral("PRINTER"));
    l->setSpacing(6);
    std::vector<std::pair<QString, QString>> pilihan;
    // Each printer becomes an (id, text) pair. An entry with an empty id shows only its name; the
    // others show name · keterangan.
    for (const printer_page::Printer& p : _state->daftar())
        pilihan.emplace_back(p.id, p.id.isEmpty() ? p.nama : p.nama + QStringLiteral(" · ") + p.keterangan);
    // Selecting an entry calls pilihPrinter with its id. The choice list is fixed when built, so a
    // fresh printer search shows up here only after a rebuild.
    auto* pilih = new Pilih<QString>({.nilai = c.printer,
                                      .pilihan = pilihan,
                                      .saatUbah = [s = _state](const QString& id) { s->pilihPrinter(id); },
                                      .tampilan = {.tinggi = 30}});
    pilih->setObjectName(QStringLiteral("pilihPrinter"));
    l->addWidget(pilih);
    // The chosen printer is held by value to describe it, listing its paper labels. For example,
    // kertas {"58", "80"} gives "jenis · mendukung <label 58>, <label 80> · status". The line
    // switches to the not-ready colour when p.ada is false.
    const printer_page::Printer p = _state->pr(c.printer);
    QStringList kertas;
    for (const QString& k : p.kertas)
        kertas << printer_page::labelKertas(k);
    auto* info = teksBungkus(p.jenis + QStringLiteral(" · mendukung ") + kertas.join(QStringLiteral(", "))
                                 + QStringLiteral(" · ") + p.status,
                             kit::t(11, 400, p.ada ? kit::rgba(warna::sekunder) : kit::rgba(warna::teksBelumSiap)));
    info->setObjectName(QStringLiteral("infoPrinter"));
    l->addWidget(info);
    return w;
}

QWidget* KolomAtur::_bagianKertas()
{
    const printer_page::Atur& c = _state->c();
    // A plain copy of the state pointer lets the lambdas below capture it without capturing this.
    PrinterPageState* s = _state;
    QWidget* w;
    QVBoxLayout* l = bagianAtur(w, QStringLiteral("UKURAN KERTAS"));
    auto* kartu = new QHBoxLayout;
    kartu->setSpacing(8);
    const printer_page::Printer p = _state->pr(c.printer);
    // One card per known paper size, all with equal stretch. Each card is told whether it is the
    // chosen size and whether the current printer lists it, and a click calls pilihKertas with
    // that size's key.
    for (const printer_page::PilihanKertas& k : printer_page::pilihanKertas())
        kartu->addWidget(new KartuKertas(k, c.kertas == k.kunci, p.kertas.contains(k.kunci),
                                         [s, kunci = k.kunci] { s->pilihKertas(kunci); }),
                         1);
    l->addLayout(kartu);
    // The state's paper message is shown, semi-bold in the not-ready colour, only when it is
    // non-empty.
    if (!_state->pesanKertas().isEmpty()) {
        auto* pesan = teksBungkus(_state->pesanKertas(), kit::t(11.5, 600, kit::rgba(warna::teksBelumSiap)));
        pesan->setObjectName(QStringLiteral("pesanKertas"));
        l->addWidget(pesan);
    }
    // Form and margin apply only to "dm" and "a4". "dm" gets both choices; "a4" gets only the
    // margin, so the grid then holds a single cell.
    const bool dm = c.kertas == u"dm";
    if (dm || c.kertas == u"a4") {
        // Side by side when both fit, else one above the other.
        auto* baris = new TataKisi(2, 12);
        if (dm)
            baris->addWidget(pilihanBerlabel<QString>(
                QStringLiteral("Continuous form"),
                {.pilihan = {{QStringLiteral("half"), QStringLiteral("½ (9,5×5,5\")")},
                             {QStringLiteral("full"), QStringLiteral("Penuh (9,5×11\")")}},
                 .nilai = c.formDm,
                 .saatUbah =
                     [s](const QString& v) { s->ubah([v](printer_page::Atur& a) { a.formDm = v; }); }},
                QStringLiteral("formDm")));
        // Each segment callback passes ubah a function that sets one Atur field to the picked
        // value. The value v is copied into that inner lambda so it outlives this call.
        baris->addWidget(pilihanBerlabel<QString>(
            QStringLiteral("Margin atas/bawah"),
            {.pilihan = {{QStringLiteral("s"), QStringLiteral("Sempit")},
                         {QStringLiteral("n"), QStringLiteral("Normal")},
                         {QStringLiteral("l"), QStringLiteral("Lebar")}},
             .nilai = c.margin,
             .saatUbah = [s](const QString& v) { s->ubah([v](printer_page::Atur& a) { a.margin = v; }); }},
            QStringLiteral("margin")));
        l->addLayout(baris);
    }
    // The mode choice appears only when c.adaModeCetak() holds. Its label names dot matrix for
    // "dm" and thermal for any other paper.
    if (c.adaModeCetak()) {
        l->addWidget(pilihanBerlabel<QString>(
            dm ? QStringLiteral("Mode cetak dot matrix") : QStringLiteral("Mode cetak thermal"),
            {.pilihan = {{QStringLiteral("teks"), QStringLiteral("Teks langsung (cepat)")},
                         {QStringLiteral("pdf"), QStringLiteral("PDF (grafis)")}},
             .nilai = c.mode,
             .saatUbah = [s](const QString& v) { s->ubah([v](printer_page::Atur& a) { a.mode = v; }); }},
            QStringLiteral("mode")));
        QString petunjuk;
        bool kuning = false;
        // The hint is chosen in this order. Any mode other than "teks" gets the PDF note. With
        // "teks" and no printer, the warning comes before the paper-specific notes: "teks" with an
        // empty printer on "dm" still gives the warning, semi-bold in the not-ready colour.
        if (c.mode != u"teks") {
            petunjuk = QStringLiteral("PDF: tampilan persis pratinjau, tetapi printer mencetak gambar sehingga lambat.");
        } else if (c.printer.isEmpty()) {
            petunjuk = QStringLiteral("Teks langsung butuh printer dipilih — lewat dialog ") + atur_cetak::namaDialog()
                + QStringLiteral(" tetap dicetak sebagai PDF.");
            kuning = true;
        } else if (dm) {
            petunjuk = QStringLiteral("Teks langsung: huruf bawaan printer (ESC/P), jauh lebih cepat; garis memakai "
                                      "karakter - dan =. Bila hasilnya kacau, kembali ke PDF.");
        } else {
            petunjuk = QStringLiteral("Teks langsung: huruf bawaan printer (ESC/POS), struk keluar seketika; potong & "
                                      "laci ikut dalam satu kiriman. Bila hasilnya kacau, kembali ke PDF.");
        }
        auto* t = teksBungkus(petunjuk, kit::t(11, kuning ? 600 : 400, kuning ? kit::rgba(warna::teksBelumSiap) : kit::rgba(warna::sekunder)));
        t->setObjectName(QStringLiteral("petunjukMode"));
        l->addWidget(t);
    }
    return w;
}

QWidget* KolomAtur::_bagianPencetakan()
{
    const printer_page::Atur& c = _state->c();
    const QString kunci = _state->aktif();
    PrinterPageState* s = _state;
    QWidget* w;
    QVBoxLayout* l = bagianAtur(w, QStringLiteral("PENCETAKAN"));
    auto* baris = new QHBoxLayout;
    baris->setSpacing(12);
    // Copies are limited to 1, 2 or 3. Font size is one of the keys "n" (Normal) and "s" (Kecil).
    // The two choices share one row with equal stretch.
    baris->addWidget(
        pilihanBerlabel<int>(
            QStringLiteral("Jumlah salinan"),
            {.pilihan = {{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {3, QStringLiteral("3")}},
             .nilai = c.salinan,
             .saatUbah = [s](const int& v) { s->ubah([v](printer_page::Atur& a) { a.salinan = v; }); }},
            QStringLiteral("salinan")),
        1);
    baris->addWidget(
        pilihanBerlabel<QString>(
            QStringLiteral("Ukuran huruf"),
            {.pilihan = {{QStringLiteral("n"), QStringLiteral("Normal")},
                         {QStringLiteral("s"), QStringLiteral("Kecil")}},
             .nilai = c.ukuranHuruf,
             .saatUbah =
                 [s](const QString& v) { s->ubah([v](printer_page::Atur& a) { a.ukuranHuruf = v; }); }},
            QStringLiteral("ukuranHuruf")),
        1);
    l->addLayout(baris);

    // There is no automatic-print switch for "po" and "sj". Of the other kinds, "struk", "wo" and
    // "kk" get their own subtitle, and any other key gets the estimate subtitle.
    if (kunci != u"po" && kunci != u"sj") {
        const QString sub = kunci == u"struk" ? QStringLiteral("Langsung cetak setelah pembayaran selesai")
            : kunci == u"wo"                  ? QStringLiteral("Langsung cetak saat WO baru disimpan")
            : kunci == u"kk"                  ? QStringLiteral("Langsung cetak bukti saat pengeluaran dicatat")
                                              : QStringLiteral("Cetak saat estimasi disimpan");
        l->addWidget(barisSaklar(
            QStringLiteral("Cetak otomatis"), sub, c.otomatis,
            [s] { s->ubah([](printer_page::Atur& a) { a.otomatis = !a.otomatis; }); },
            QStringLiteral("saklar-otomatis")));
    }
    // Thermal means paper "58" or "80". The cut switch appears on any thermal paper; the
    // cash-drawer switch appears only for "struk" on thermal paper.
    const bool thermal = c.kertas == u"58" || c.kertas == u"80";
    // With no printer chosen, both switch subtitles gain the lewatDialog tail, the dialog name and
    // ')'. Otherwise the suffix is empty.
    const QString tanpaPrinter =
        c.printer.isEmpty() ? lewatDialog + atur_cetak::namaDialog() + QLatin1Char(')') : QString();
    if (thermal)
        l->addWidget(barisSaklar(
            QStringLiteral("Potong kertas"),
            QStringLiteral("Kirim perintah potong (ESC/POS) setelah tiap salinan") + tanpaPrinter, c.potong,
            [s] { s->ubah([](printer_page::Atur& a) { a.potong = !a.potong; }); },
            QStringLiteral("saklar-potong")));
    if (thermal && kunci == u"struk")
        l->addWidget(barisSaklar(
            QStringLiteral("Buka laci kas"),
            QStringLiteral("Denyut laci kas lewat printer setelah struk tercetak") + tanpaPrinter, c.laci,
            [s] { s->ubah([](printer_page::Atur& a) { a.laci = !a.laci; }); },
            QStringLiteral("saklar-laci")));
    return w;
}

QWidget* KolomAtur::_bagianIsi()
{
    const printer_page::Atur& c = _state->c();
    const QString kunci = _state->aktif();
    PrinterPageState* s = _state;
    // "struk" and "est" share the widest set of chips and the server footer box.
    const bool strukEst = kunci == u"struk" || kunci == u"est";
    QWidget* w;
    QVBoxLayout* l = bagianAtur(w, QStringLiteral("ISI DOKUMEN"));
    l->addWidget(teksBungkus(QStringLiteral("Pratinjau memakai data contoh; hasil cetak memakai data transaksi asli. "
                                            "Tombol yang menyala = bagian itu ikut tercetak."),
                             kit::t(11, 400, kit::rgba(warna::teksBelumSiap))));
    auto* alir = new QWidget;
    auto* tata = new TataAlir(6, 6, alir);
    // chip captures tata by reference and is only called within this function while tata exists.
    // The click lambda keeps copies of s and a pointer to a bool member of Atur, so one lambda
    // shape can toggle whichever field a chip stands for.
    auto chip = [&](const QString& label, bool nyala, bool printer_page::Atur::*bidang) {
        tata->addWidget(new ChipIsi(label, nyala, [s, bidang] {
            s->ubah([bidang](printer_page::Atur& a) { a.*bidang = !(a.*bidang); });
        }));
    };
    // Logo, address, staff name and signature chips are always present. NPWP appears only for
    // struk/est, and vehicle data for struk/est/wo. The staff chip says kasir only for struk.
    chip(QStringLiteral("Logo (A4)"), c.logo, &printer_page::Atur::logo);
    chip(QStringLiteral("Alamat & WA"), c.alamat, &printer_page::Atur::alamat);
    if (strukEst)
        chip(QStringLiteral("NPWP"), c.npwp, &printer_page::Atur::npwp);
    chip(kunci == u"struk" ? QStringLiteral("Nama kasir") : QStringLiteral("Nama staf"), c.staf,
         &printer_page::Atur::staf);
    if (strukEst || kunci == u"wo")
        chip(QStringLiteral("Data kendaraan"), c.kendaraan, &printer_page::Atur::kendaraan);
    chip(strukEst ? QStringLiteral("Kolom tanda tangan (A4 & dot matrix)")
                  : QStringLiteral("Kolom tanda tangan"),
         c.ttd, &printer_page::Atur::ttd);
    l->addWidget(alir);

    if (strukEst) {
        l->addSpacing(4);
        l->addWidget(labelIsian(QStringLiteral("Catatan kaki")));
        // The footer is checked for presence first. An absent footer shows a loading text; one
        // that is blank after trimming shows a not-filled note; otherwise its own text is shown.
        const auto& footer = _state->footerServer();
        const QString teks = !footer                          ? QStringLiteral("Memuat dari server…")
            : footer->trimmed().isEmpty()                     ? QStringLiteral("(belum diisi di server)")
                                                              : *footer;
        auto* kotak = new QWidget;
        kotak->setObjectName(QStringLiteral("catatanKaki"));
        // WA_StyledBackground lets the stylesheet paint the rounded neutral box behind a plain
        // QWidget. The selector relies on the object name set just above.
        kotak->setAttribute(Qt::WA_StyledBackground);
        kotak->setStyleSheet(QStringLiteral("#catatanKaki { background: %1; border-radius: 3px; }")
                                 .arg(warna::css(warna::isiNetral)));
        auto* lk = new QVBoxLayout(kotak);
        lk->setContentsMargins(10, 8, 10, 8);
        auto* t = new Teks(teks, kit::t(11.5, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft, Teks::Mode::duaBaris);
        t->setObjectName(QStringLiteral("teksCatatanKaki"));
        lk->addWidget(t);
        l->addWidget(kotak);
        l->addWidget(teksBungkus(QStringLiteral("Diatur di web (Pengaturan › Aplikasi › Nota) per cabang; di sini hanya "
                                                "ditampilkan."),
                                 kit::t(10.5, 400, kit::rgba(warna::sekunder))));
    }
    return w;
}

QWidget* KolomAtur::_kaki()
{
    PrinterPageState* s = _state;
    // Whether the active kind has unsaved changes affects only how Simpan looks, not what it does.
    const bool kotor = _state->kotor(_state->aktif());
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("kakiAtur"));
    auto* l = tataKotak<QHBoxLayout>(w, {18, 10, 18, 10}, 8);
    // Each footer button forwards straight to the state: cetakUji, reset and simpan.
    auto* uji = new Tbl({.label = QStringLiteral("Cetak Uji"), .saatTekan = [s] { s->cetakUji(); }});
    uji->setObjectName(QStringLiteral("cetakUji"));
    l->addWidget(uji);
    l->addStretch(1);
    auto* reset = new Tbl({.label = QStringLiteral("Reset"), .saatTekan = [s] { s->reset(); }, .gaya = GayaTombol::abu});
    reset->setObjectName(QStringLiteral("reset"));
    l->addWidget(reset);
    Tbl::Param simpan{.label = QStringLiteral("Simpan"),
                      .saatTekan = [s] { s->simpan(); },
                      .gaya = GayaTombol::merah,
                      .pintasan = QStringLiteral("Ctrl+S")};
    if (!kotor) {
        // Greyed while nothing changed; a click still saves.
        simpan.warnaIsi = kit::aksenMati();
        simpan.warnaBingkai = kit::aksenMati();
    }
    auto* tSimpan = new Tbl(simpan);
    tSimpan->setObjectName(QStringLiteral("simpan"));
    l->addWidget(tSimpan);
    return w;
}

#include "kolom_atur.moc"
