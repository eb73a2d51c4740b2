/*
 * Draws the preview's sample sheet as a tree of fixed-size widgets. lembar picks one of three
 * layouts from the paper key: thermal roll, dot matrix continuous form, or A4. Each layout reads
 * the sample content for the document kind from pratinjau, filters it with saring using the
 * settings, and turns the logo, address, NPWP and signature flags into optional blocks. Texts are
 * single-line Teks cells or word-wrapped QLabels that ignore their own width, so fixed widths set
 * the sheet's width. The height is then measured for that width with tinggiUntuk.
 */
#include "screens/printer/lembar_pratinjau.h"

#include "print/contoh_pratinjau.h"
#include "print/struk_teks.h"
#include "screens/printer/bantu_printer.h"
#include "screens/printer/kartu_kertas.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/garis_putus.h"
#include "widgets/ringkas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

TandaLogo::TandaLogo(QColor warna, int diameter, double cincin, QWidget* parent)
    : QWidget(parent), _warna(warna), _cincin(cincin)
{
    setFixedSize(diameter, diameter);
}

void TandaLogo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = width();
    p.setPen(QPen(_warna, _cincin));
    p.setBrush(Qt::NoBrush);
    // The ring's rectangle is inset by half the stroke so the whole stroke stays inside the
    // widget.
    p.drawEllipse(QRectF(_cincin / 2, _cincin / 2, d - _cincin, d - _cincin));
    p.setPen(Qt::NoPen);
    p.setBrush(_warna);
    // The centre dot's radius is 0.27 of the outer radius. Diameter 22 with ring 2.5 draws the
    // ring from 1.25 to 20.75 and a dot of radius about 2.97.
    const double r = 0.27 * d / 2;
    p.drawEllipse(QPointF(d / 2, d / 2), r, r);
}

namespace lembar_pratinjau {

namespace {

// Text of a sheet: monospace or proportional, in a size and weight.
struct Huruf {
    // The defaults give monospace text at line height 1.45, as on thermal sheets. Dot matrix uses
    // 1.5 and A4 uses proportional text.
    bool mono = true;
    double tinggi = 1.45;

    kit::Gaya gaya(double ukuran, int tebal = 400, QColor c = kit::rgba(warna::teks)) const
    {
        // Picks monospace or proportional at the given size, weight and colour, then applies this
        // struct's line height.
        kit::Gaya g = mono ? kit::mono(ukuran, tebal, c) : kit::t(ukuran, tebal, c);
        return kit::denganTinggi(g, tinggi);
    }
};

Teks* tx(const QString& s, const kit::Gaya& g, Qt::Alignment rata = Qt::AlignLeft)
{
    auto* t = new Teks(s, g, rata, Teks::Mode::satuBaris);
    // An Ignored width means the layout or a fixed width decides the cell's width, so long text
    // cannot stretch the sheet.
    t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return t;
}

// A text wrapped over as many lines as it needs (shown as plain text).
QLabel* txBungkus(const QString& s, const kit::Gaya& g, Qt::Alignment rata = Qt::AlignLeft)
{
    auto* t = new QLabel(s);
    // Plain text format stops sample strings from being read as rich text. The Maximum vertical
    // policy keeps the label from growing past its wrapped height.
    t->setTextFormat(Qt::PlainText);
    t->setWordWrap(true);
    t->setAlignment(rata | Qt::AlignTop);
    t->setFont(g.font);
    QPalette p = t->palette();
    p.setColor(QPalette::WindowText, g.c);
    t->setPalette(p);
    t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Maximum);
    return t;
}

// The sheet's height for its fixed width, wrapped texts included.
int tinggiUntuk(QWidget* w, int lebar)
{
    QLayout* l = w->layout();
    // Word-wrapped labels make a layout's height depend on its width. In that case the height for
    // the given width is used; otherwise the plain size hint is used.
    return l->hasHeightForWidth() ? l->totalHeightForWidth(lebar) : l->totalSizeHint().height();
}

// A cell of a fixed width (a text's own width is ignored elsewhere).
void lebarTetap(QWidget* w, int lebar)
{
    w->setFixedWidth(lebar);
    // Only the horizontal policy becomes Fixed; the vertical policy the widget already had is
    // kept.
    w->setSizePolicy(QSizePolicy::Fixed, w->sizePolicy().verticalPolicy());
}

QVBoxLayout* kolom(QWidget* w, int jarak = 0)
{
    auto* l = tataKotak<QVBoxLayout>(w, {}, jarak);
    return l;
}

QHBoxLayout* baris(int jarak = 0)
{
    auto* l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(jarak);
    return l;
}

// Label left, value right.
QHBoxLayout* kiriKanan(const QString& kiri, const QString& kanan, const kit::Gaya& g, int jarak = 6)
{
    auto* l = baris(jarak);
    auto* label = tx(kiri, g);
    // The label keeps its preferred width. The value takes the rest with stretch 1 and is
    // right-aligned, so values line up at the right edge.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    l->addWidget(label);
    auto* k = tx(kanan, g, Qt::AlignRight);
    l->addWidget(k, 1);
    return l;
}

void putus(QVBoxLayout* l, int atas, int bawah)
{
    l->addSpacing(atas);
    l->addWidget(new GarisPutus(kit::rgba(warna::sekunder)));
    l->addSpacing(bawah);
}

QWidget* putih(QWidget* w, QColor warna = Qt::white)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, warna);
    w->setPalette(p);
    return w;
}

QString judulSalinan(const Masukan& m)
{
    // Returns an empty title for a single copy. m.salinan is zero-based, so with salinan 3 and
    // m.salinan 1 the title is "Lembar 2/3 · " plus the second name from labelSalinan, or nothing
    // after the dot if that list is shorter.
    if (m.atur.salinan < 2)
        return {};
    return QStringLiteral("Lembar %1/%2 · %3")
        .arg(m.salinan + 1)
        .arg(m.atur.salinan)
        .arg(pratinjau::labelSalinan(m.kunci).value(m.salinan));
}

} // namespace

QWidget* thermal(const Masukan& m)
{
    const pratinjau::Isi& isi = pratinjau::isiContoh(m.kunci);
    const pratinjau::Saringan s = pratinjau::saring(m.kunci, m.atur);
    const bool k58 = m.atur.kertas == u"58";
    // The base size is 11, one less for paper "58" and one less again for font "s". So "58" with
    // "s" gives 9, and "80" with "n" gives 11.
    const double dasar = 11 - (k58 ? 1 : 0) - (m.atur.ukuranHuruf == u"s" ? 1 : 0);
    const double besar = k58 ? 11 : 12.5;
    const Huruf h;
    const pratinjau::Toko& t = pratinjau::toko();

    auto* w = putih(new QWidget);
    w->setObjectName(QStringLiteral("lembarThermal"));
    // Width is 200 for "58" and 286 otherwise. The 10-pixel side margins set below reduce the
    // usable width by 20.
    w->setFixedWidth(k58 ? 200 : 286);
    QVBoxLayout* l = kolom(w);
    l->setContentsMargins(10, 14, 10, 10);
    if (m.atur.logo) {
        l->addWidget(new TandaLogo(kit::rgba(warna::teks), 22, 2.5), 0, Qt::AlignHCenter);
        l->addSpacing(3);
    }
    l->addWidget(tx(t.nama.toUpper(), h.gaya(besar, 700), Qt::AlignHCenter));
    if (m.atur.alamat) {
        l->addWidget(txBungkus(t.alamat, h.gaya(dasar), Qt::AlignHCenter));
        l->addWidget(tx(QStringLiteral("WA ") + t.wa, h.gaya(dasar), Qt::AlignHCenter));
    }
    if (m.atur.npwp)
        l->addWidget(tx(QStringLiteral("NPWP ") + t.npwp, h.gaya(dasar), Qt::AlignHCenter));
    putus(l, 4, 4);
    if (!isi.judulThermal.isEmpty()) {
        l->addWidget(tx(isi.judulThermal, h.gaya(besar, 700), Qt::AlignHCenter));
        l->addSpacing(2);
    }
    // Info pairs come from the filtered sample, each with its label on the left and its value on
    // the right.
    for (const auto& [label, nilai] : s.info)
        l->addLayout(kiriKanan(label, nilai, h.gaya(dasar)));
    for (const pratinjau::Catatan& c : isi.catatan) {
        l->addSpacing(3);
        l->addWidget(tx(c.label, h.gaya(dasar, 700)));
        l->addWidget(txBungkus(c.teks, h.gaya(dasar)));
    }
    putus(l, 4, 4);
    for (const pratinjau::Kelompok& k : isi.kelompok) {
        l->addWidget(tx(k.judul, h.gaya(dasar, 700)));
        for (const pratinjau::Item& i : k.item) {
            l->addWidget(txBungkus(i.nama, h.gaya(dasar)));
            // A priced item shows "qty x price", with price × qty on the right. An item without a
            // price shows "qty n" and leaves the right side empty. Both rows are indented by 8
            // pixels.
            const QString qty = i.harga ? frt::qtyTeks(i.qty) + QStringLiteral(" x ") + format::angka(*i.harga)
                                        : QStringLiteral("qty ") + frt::qtyTeks(i.qty);
            auto* r = kiriKanan(qty, i.harga ? format::angka(double(*i.harga) * i.qty) : QString(), h.gaya(dasar));
            r->setContentsMargins(8, 0, 0, 0);
            l->addLayout(r);
        }
        l->addSpacing(3);
    }
    if (!s.total.isEmpty()) {
        putus(l, 2, 4);
        for (const pratinjau::Total& tot : s.total)
            l->addLayout(kiriKanan(tot.label, tot.nilai,
                                   tot.tebal ? h.gaya(k58 ? 12 : 13, 700) : h.gaya(dasar)));
    }
    if (m.atur.ttd) {
        l->addSpacing(10);
        for (const QString& label : isi.ttd) {
            l->addWidget(tx(label, h.gaya(dasar)));
            l->addSpacing(22);
            auto* garis = bantu_printer::garis(false, kit::rgba(warna::teks));
            // w already has its fixed width here, so the signature line is 70% of the width inside
            // the margins: 286 gives 186 and 200 gives 126.
            garis->setFixedWidth(int((w->width() - 20) * 0.7));
            l->addWidget(garis);
            l->addSpacing(14);
        }
    }
    putus(l, 6, 3);
    l->addWidget(
        txBungkus(pratinjau::footerPratinjau(m.kunci, m.footerServer), h.gaya(dasar), Qt::AlignHCenter));
    // Room the wrapped texts were measured for but do not take stays below.
    l->addStretch(1);
    // The height is fixed to what the layout needs at this width, wrapped lines included.
    w->setFixedHeight(tinggiUntuk(w, w->width()));
    return w;
}

QWidget* dotMatrix(const Masukan& m)
{
    const pratinjau::Isi& isi = pratinjau::isiContoh(m.kunci);
    const pratinjau::Saringan s = pratinjau::saring(m.kunci, m.atur);
    const double dasar = m.atur.ukuranHuruf == u"s" ? 9.5 : 10.5;
    const Huruf h{true, 1.5};
    const pratinjau::Toko& t = pratinjau::toko();
    const bool strukEst = m.kunci == u"struk" || m.kunci == u"est";

    // The outer widget carries the form colour. Inside it, a strip of holes and a vertical line
    // sit on each side of the 560-pixel content.
    auto* luar = putih(new QWidget, kit::rgba(warna::kertasDm));
    luar->setObjectName(QStringLiteral("lembarDm"));
    auto* lb = tataKotak<QHBoxLayout>(luar, {}, 0);
    lb->addWidget(new StripLubang);
    lb->addWidget(bantu_printer::garis(true, kit::rgba(warna::garisKertas)));
    auto* w = new QWidget;
    w->setFixedWidth(560);
    lb->addWidget(w);
    lb->addWidget(bantu_printer::garis(true, kit::rgba(warna::garisKertas)));
    lb->addWidget(new StripLubang);
    // The minimum height follows the form: 404 for "half" and 808 for any other value. It is
    // raised at the end if the content needs more.
    luar->setMinimumHeight(m.atur.formDm == u"half" ? 404 : 808);

    QVBoxLayout* l = kolom(w);
    l->setContentsMargins(18, 16, 18, 16);
    // Heading: the shop at the left, the title and the copy at the right.
    auto* kepala = baris(12);
    auto* kiri = new QWidget;
    QVBoxLayout* lk = kolom(kiri);
    lk->addWidget(tx(t.nama.toUpper(), h.gaya(12, 700)));
    if (m.atur.alamat)
        lk->addWidget(tx(t.alamat + QStringLiteral(" · WA ") + t.wa, h.gaya(dasar)));
    if (m.atur.npwp)
        lk->addWidget(tx(QStringLiteral("NPWP ") + t.npwp, h.gaya(dasar)));
    kepala->addWidget(kiri, 1);
    auto* kanan = new QWidget;
    QVBoxLayout* lkn = kolom(kanan);
    lkn->addWidget(tx(isi.judul, h.gaya(12, 700), Qt::AlignRight));
    auto* lembar = tx(judulSalinan(m), h.gaya(dasar), Qt::AlignRight);
    lembar->setObjectName(QStringLiteral("barisLembar"));
    lkn->addWidget(lembar);
    kepala->addWidget(kanan, 1, Qt::AlignTop);
    l->addLayout(kepala);
    putus(l, 6, 6);

    auto* info = new QGridLayout;
    info->setHorizontalSpacing(18);
    info->setVerticalSpacing(0);
    // Info pairs fill a two-column grid by index, at row i/2 and column i%2. Five pairs take rows
    // 0, 0, 1, 1 and 2, with the last one alone on the left. Each cell is 253 wide with a 96-pixel
    // label.
    for (int i = 0; i < s.info.size(); ++i) {
        auto* sel = new QWidget;
        sel->setFixedWidth(253);
        auto* ls = tataKotak<QHBoxLayout>(sel, {}, 0);
        auto* label = tx(s.info[i].first, h.gaya(dasar));
        lebarTetap(label, 96);
        ls->addWidget(label);
        ls->addWidget(tx(QStringLiteral(": ") + s.info[i].second, h.gaya(dasar)), 1);
        info->addWidget(sel, i / 2, i % 2);
    }
    l->addLayout(info);
    for (const pratinjau::Catatan& c : isi.catatan) {
        l->addSpacing(6);
        auto* r = baris();
        auto* label = tx(c.label, h.gaya(dasar));
        lebarTetap(label, 96);
        r->addWidget(label, 0, Qt::AlignTop);
        r->addWidget(txBungkus(QStringLiteral(": ") + c.teks, h.gaya(dasar)), 1);
        l->addLayout(r);
    }
    putus(l, 6, 6);
    // There are five columns: 24 pixels, a flexible description, then 36, 78 and 86 pixels, with
    // the last three right-aligned. A bold row bolds only the number and description, unless its
    // qty cell is empty, in which case every cell is bold.
    auto barisTabel = [&](const QStringList& sel, bool tebal) {
        auto* r = baris(6);
        const int lebar[] = {24, 0, 36, 78, 86};
        for (int i = 0; i < 5; ++i) {
            auto* c = tx(sel.value(i), h.gaya(dasar, tebal && (i < 2 || sel.value(2).isEmpty()) ? 700 : 400),
                         i >= 2 ? Qt::AlignRight : Qt::AlignLeft);
            if (lebar[i])
                lebarTetap(c, lebar[i]);
            r->addWidget(c, lebar[i] ? 0 : 1);
        }
        return r;
    };
    l->addLayout(barisTabel({QStringLiteral("NO"), QStringLiteral("URAIAN"), QStringLiteral("QTY"), QStringLiteral("HARGA"),
                             QStringLiteral("JUMLAH")},
                            true));
    putus(l, 6, 6);
    // Group rows (kelompok) are passed as bold. Every row is followed by 6 pixels of space.
    for (const pratinjau::BarisDatar& b : pratinjau::barisDatar(m.kunci)) {
        l->addLayout(barisTabel({b.no, b.teks, b.qty, b.harga, b.jumlah}, b.kelompok));
        l->addSpacing(6);
    }
    putus(l, 0, 6);

    // Totals: for notes and estimates up to the grand total at the right,
    // the amount in words and the rest at the left.
    QList<pratinjau::Total> kananT = s.total, kiriT;
    // For struk and est the totals are split after the first bold entry. [a, b, c(bold), d] keeps
    // a, b and c on the right and moves d to the left. Other kinds, or a list with no bold entry,
    // keep every total on the right.
    if (strukEst) {
        for (int i = 0; i < s.total.size(); ++i)
            if (s.total[i].tebal) {
                kananT = s.total.mid(0, i + 1);
                kiriT = s.total.mid(i + 1);
                break;
            }
    }
    auto* bawahTotal = baris(18);
    auto* kiriW = new QWidget;
    QVBoxLayout* lki = kolom(kiriW);
    if (strukEst) {
        // The amount in words is built from totalBesar of the filtered totals. Estimates get the
        // fixed disclaimer line before it.
        QString kata = struk::formatTerbilang(pratinjau::totalBesar(s.total));
        if (m.kunci == u"est")
            kata = QStringLiteral("Estimasi ini bukan nota dan bukan bukti pembayaran.\n") + kata;
        auto* terbilang = txBungkus(kata, h.gaya(dasar));
        terbilang->setObjectName(QStringLiteral("terbilang"));
        lki->addWidget(terbilang);
        if (!kiriT.isEmpty()) {
            lki->addSpacing(6);
            for (const pratinjau::Total& tot : kiriT) {
                auto* r = kiriKanan(tot.label, tot.nilai, h.gaya(dasar));
                auto* wr = new QWidget;
                wr->setFixedWidth(200);
                wr->setLayout(r);
                lki->addWidget(wr);
            }
        }
    }
    lki->addStretch(1);
    bawahTotal->addWidget(kiriW, 1);
    auto* kananW = new QWidget;
    kananW->setFixedWidth(220);
    QVBoxLayout* lka = kolom(kananW);
    for (const pratinjau::Total& tot : kananT)
        lka->addLayout(kiriKanan(tot.label, tot.nilai, h.gaya(dasar, tot.tebal ? 700 : 400)));
    lka->addStretch(1);
    bawahTotal->addWidget(kananW);
    l->addLayout(bawahTotal);

    // This stretch absorbs the spare height of the form's minimum height, so the footer and
    // signatures sit at the bottom of the form.
    l->addStretch(1);
    putus(l, 8, 6);
    auto* kaki = baris(0);
    kaki->addWidget(txBungkus(pratinjau::footerPratinjau(m.kunci, m.footerServer), h.gaya(dasar)), 1,
                    Qt::AlignBottom);
    if (m.atur.ttd)
        for (const QString& label : isi.ttd) {
            kaki->addSpacing(18);
            auto* k = new QWidget;
            k->setFixedWidth(100);
            QVBoxLayout* lt = kolom(k);
            lt->addWidget(tx(label, h.gaya(dasar), Qt::AlignHCenter));
            lt->addSpacing(26);
            // Each signature block is 100 pixels wide, with its label, a 26-pixel gap and a dotted
            // name line, all bottom-aligned beside the footer text.
            lt->addWidget(tx(QStringLiteral("(.............)"), h.gaya(dasar), Qt::AlignHCenter));
            kaki->addWidget(k, 0, Qt::AlignBottom);
        }
    l->addLayout(kaki);
    // The content height at 560 pixels can only raise the form's minimum height; it never lowers
    // it below 404 or 808.
    luar->setMinimumHeight(std::max(luar->minimumHeight(), tinggiUntuk(w, 560)));
    return luar;
}

QWidget* a4(const Masukan& m)
{
    const pratinjau::Isi& isi = pratinjau::isiContoh(m.kunci);
    const pratinjau::Saringan s = pratinjau::saring(m.kunci, m.atur);
    // The base size is 8 for font "s" and 9 otherwise, which is smaller than the other sheets
    // because the A4 page is drawn scaled down to 440 pixels.
    const double dasar = m.atur.ukuranHuruf == u"s" ? 8 : 9;
    // Margin key "s" gives 18, "l" gives 40, and any other key 28 pixels, applied on all four
    // sides.
    const int tepi = m.atur.margin == u"s" ? 18 : m.atur.margin == u"l" ? 40 : 28;
    const Huruf h{false, 1.45};
    const pratinjau::Toko& t = pratinjau::toko();
    const bool wo = m.kunci == u"wo";

    auto* w = putih(new QWidget);
    w->setObjectName(QStringLiteral("lembarA4"));
    w->setFixedWidth(440);
    // At least 622 tall; the end of the function may raise this to fit the content.
    w->setMinimumHeight(622);
    QVBoxLayout* l = kolom(w);
    l->setContentsMargins(tepi, tepi, tepi, tepi);

    auto* kepala = baris(0);
    if (m.atur.logo) {
        kepala->addWidget(new TandaLogo(kit::rgba(warna::teks), 26, 3), 0, Qt::AlignTop);
        kepala->addSpacing(8);
    }
    auto* toko = new QWidget;
    QVBoxLayout* lt = kolom(toko);
    lt->addWidget(tx(t.nama.toUpper(), kit::denganTinggi(kit::t(12, 700, kit::rgba(warna::teks), 0.48), 1.3)));
    if (m.atur.alamat)
        lt->addWidget(tx(t.alamat + QStringLiteral(" · WA ") + t.wa, h.gaya(dasar, 400, kit::rgba(warna::sekunder))));
    if (m.atur.npwp)
        lt->addWidget(tx(QStringLiteral("NPWP ") + t.npwp, h.gaya(dasar, 400, kit::rgba(warna::sekunder))));
    kepala->addWidget(toko, 1);
    kepala->addSpacing(12);
    auto* judul = new QWidget;
    QVBoxLayout* lj = kolom(judul);
    lj->addWidget(tx(isi.judul, h.gaya(15, 700), Qt::AlignRight));
    lj->addWidget(tx(isi.nomor, kit::denganTinggi(kit::mono(dasar, 400, kit::rgba(warna::sekunder)), 1.45), Qt::AlignRight));
    judul->setFixedWidth(150);
    kepala->addWidget(judul, 0, Qt::AlignTop);
    l->addLayout(kepala);
    l->addSpacing(8);
    l->addWidget(bantu_printer::garis(false, kit::rgba(warna::teks)));
    // The rule just added is the layout's last item, and its height is set to 2 pixels here.
    l->itemAt(l->count() - 1)->widget()->setFixedHeight(2);

    l->addSpacing(10);
    auto* info = new QGridLayout;
    info->setHorizontalSpacing(3);
    info->setVerticalSpacing(4);
    // Uses the same two-column fill as dot matrix (row i/2, column i%2), with a smaller grey label
    // above a semi-bold value.
    for (int i = 0; i < s.info.size(); ++i) {
        auto* sel = new QWidget;
        QVBoxLayout* ls = kolom(sel);
        ls->addWidget(tx(s.info[i].first, h.gaya(dasar * 0.85, 400, kit::rgba(warna::sekunder))));
        ls->addWidget(tx(s.info[i].second, h.gaya(dasar, 600)));
        info->addWidget(sel, i / 2, i % 2);
    }
    l->addLayout(info);
    for (const pratinjau::Catatan& c : isi.catatan) {
        l->addSpacing(10);
        l->addWidget(tx(c.label, h.gaya(dasar, 700)));
        l->addWidget(txBungkus(c.teks, h.gaya(dasar)));
    }
    l->addSpacing(10);

    const int lebar[] = {20, 0, 30, 64, 70};
    // Each row is a widget with its own background. Its five cells share the lebar widths, and the
    // description column takes the remaining width.
    auto barisTabel = [&](const QStringList& sel, const kit::Gaya& g, QColor latar, bool kotakSelesai) {
        auto* r = putih(new QWidget, latar);
        auto* lr = tataKotak<QHBoxLayout>(r, {4, 3, 4, 3}, 6);
        for (int i = 0; i < 5; ++i) {
            QWidget* c;
            // On work-order item rows the last cell is an empty 9-pixel box instead of text, drawn
            // by a stylesheet border.
            if (i == 4 && kotakSelesai) {
                auto* wadah = new QWidget;
                auto* lw = new QHBoxLayout(wadah);
                lw->setContentsMargins(0, 0, 0, 0);
                auto* kotak = new QWidget;
                kotak->setObjectName(QStringLiteral("kotakSelesai"));
                kotak->setFixedSize(9, 9);
                kotak->setStyleSheet(QStringLiteral("border: 1px solid %1;").arg(warna::css(warna::teks)));
                kotak->setAttribute(Qt::WA_StyledBackground);
                lw->addWidget(kotak, 0, Qt::AlignCenter);
                c = wadah;
            } else {
                // Number and description align left. The last column is centred on work orders; it
                // and the other columns are right-aligned otherwise. The number cell is grey only
                // on white rows, so the header and group ribbons keep their text colour.
                const Qt::Alignment rata = i < 2 ? Qt::AlignLeft : (i == 4 && wo) ? Qt::AlignHCenter : Qt::AlignRight;
                c = tx(sel.value(i), i == 0 && latar == Qt::white ? kit::denganWarna(g, kit::rgba(warna::sekunder)) : g, rata);
            }
            if (lebar[i])
                lebarTetap(c, lebar[i]);
            lr->addWidget(c, lebar[i] ? 0 : 1);
        }
        return r;
    };
    l->addWidget(barisTabel({QStringLiteral("NO"),
                             wo ? QStringLiteral("URAIAN PEKERJAAN & PART") : QStringLiteral("URAIAN JASA & SPAREPART"),
                             QStringLiteral("QTY"), wo ? QStringLiteral("ESTIMASI") : QStringLiteral("HARGA"),
                             wo ? QStringLiteral("SELESAI") : QStringLiteral("JUMLAH")},
                            h.gaya(dasar, 700, Qt::white), kit::rgba(warna::teks), false));
    for (const pratinjau::BarisDatar& b : pratinjau::barisDatar(m.kunci)) {
        // Group rows show only the upper-cased title in the description column, on the ribbon
        // colour at 0.9 of the base size. Every row is followed by a thin rule.
        if (b.kelompok)
            l->addWidget(barisTabel({QString(), b.teks.toUpper()}, h.gaya(dasar * 0.9, 700), kit::rgba(warna::pitaKelompok), false));
        else
            l->addWidget(barisTabel({b.no, b.teks, b.qty, b.harga, b.jumlah}, h.gaya(dasar), Qt::white, wo));
        l->addWidget(bantu_printer::garis(false));
    }
    if (!s.total.isEmpty()) {
        l->addSpacing(10);
        auto* kolomTotal = new QWidget;
        kolomTotal->setFixedWidth(200);
        QVBoxLayout* lk = kolom(kolomTotal);
        for (const pratinjau::Total& tot : s.total) {
            // Totals sit in a 200-wide column aligned right. Each bold total gets a dark rule
            // above it and a size of 1.15 × the base size.
            if (tot.tebal)
                lk->addWidget(bantu_printer::garis(false, kit::rgba(warna::teks)));
            auto* r = kiriKanan(tot.label, tot.nilai, tot.tebal ? h.gaya(dasar * 1.15, 700) : h.gaya(dasar));
            r->setContentsMargins(0, 2, 0, 2);
            lk->addLayout(r);
        }
        l->addWidget(kolomTotal, 0, Qt::AlignRight);
    }
    if (m.atur.ttd) {
        l->addSpacing(18);
        auto* r = baris(14);
        // Signature blocks share the row with equal stretch. Each has its label, a 28-pixel gap
        // and a line.
        for (const QString& label : isi.ttd) {
            auto* k = new QWidget;
            QVBoxLayout* lk = kolom(k);
            lk->addWidget(tx(label, h.gaya(dasar, 400, kit::rgba(warna::sekunder))));
            lk->addSpacing(28);
            lk->addWidget(bantu_printer::garis(false, kit::rgba(warna::teks)));
            r->addWidget(k, 1);
        }
        l->addLayout(r);
    }
    // The stretch pushes the footer down to the bottom of the page's minimum height.
    l->addStretch(1);
    l->addSpacing(10);
    l->addWidget(bantu_printer::garis(false));
    l->addSpacing(8);
    l->addWidget(
        txBungkus(pratinjau::footerPratinjau(m.kunci, m.footerServer), h.gaya(dasar * 0.9, 400, kit::rgba(warna::sekunder))));
    // The content height at 440 pixels can raise the page above 622 but never shrink it below
    // that.
    w->setMinimumHeight(std::max(622, tinggiUntuk(w, 440)));
    return w;
}

QWidget* lembar(const Masukan& m)
{
    // Paper "80" or "58" gives the thermal sheet and "dm" the dot matrix form. Any other key,
    // empty included, falls through to A4.
    if (m.atur.kertas == u"80" || m.atur.kertas == u"58")
        return thermal(m);
    if (m.atur.kertas == u"dm")
        return dotMatrix(m);
    return a4(m);
}

} // namespace lembar_pratinjau
