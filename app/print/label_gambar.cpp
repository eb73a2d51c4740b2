// The drawing of one label: the frame, then the QR layout, the compact
// layout of wide labels or the banded layout. Bars and QR modules are
// filled without antialiasing, so that a 1-bit raster of the picture keeps
// them whole dots.
#include "print/label_cetak.h"
#include "print/label_teks.h"

#include "utils/code128.h"
#include "utils/format.h"

#include <QPainter>

#include <cmath>
#include <utility>
#include <vector>

namespace label_cetak {
namespace {

const QString plex = QStringLiteral("IBM Plex Sans");
const QString mono = QStringLiteral("JetBrains Mono");

// The bands a layout can stack. `atas` is used only by the compact layout, for name and price
// sharing one row.
enum class Pita { bengkel, nama, atas, kode, harga };

// One band's placement: its top `y` and height `h`, in canvas dots.
struct PitaTempat {
    Pita pita;
    double y;
    double h;
};

// The bands share `tinggi` from `atas` in proportion to their weights.
std::vector<PitaTempat> bagiPita(const std::vector<std::pair<Pita, double>>& pita, double atas, double tinggi)
{
    // For example, with weights 0.13, 0.27, 0.38 and 0.22 (total 1.0), `tinggi` 100 and `atas` 5,
    // the bands get heights 13, 27, 38 and 22 and start at 5, 18, 45 and 83. With only 0.27 and
    // 0.38 the total is 0.65, giving 41.5 and 58.5. An empty list returns an empty result.
    double total = 0;
    for (const auto& [p, bobot] : pita)
        total += bobot;
    std::vector<PitaTempat> hasil;
    double y = atas;
    for (const auto& [p, bobot] : pita) {
        const double h = tinggi * bobot / total;
        hasil.push_back({p, y, h});
        y += h;
    }
    return hasil;
}

// Fills a black rounded rectangle without touching the caller's pen or brush, thanks to the
// save/restore pair.
void kotakHitam(QPainter& p, const QRectF& r, double sudut)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(r, sudut, sudut);
    p.restore();
}

// Antialiasing is switched off only inside this save/restore, so bar and module edges land on
// whole dots while the rest of the label stays smoothed.
void isiTanpaHalus(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, Qt::black);
    p.restore();
}

// A one-line text centred across the label and in [y, y + h).
void tengahBaris(QPainter& p, const TeksLabel& t, double w, double y, double h)
{
    // Centres horizontally on the full label width, not within the margins.
    t.lukis(p, QPointF((w - t.lebar()) / 2, y + (h - t.tinggi()) / 2));
}

// The shop name in white on a black rounded bar from `atas`, `tinggiBar`
// high, the text `ukuran` and spaced by `jarak`, within w - 3 m.
void barToko(QPainter& p, const QString& toko, double w, double m, double atas, double tinggiBar,
             double sudut, double ukuran, double jarak)
{
    // The bar runs from margin to margin, but the text is limited to w − 3m so it keeps some inset
    // from the rounded ends.
    kotakHitam(p, QRectF(QPointF(m, atas), QPointF(w - m, atas + tinggiBar)), sudut);
    const TeksLabel t = teksLabel(p, toko.toUpper(), Qt::AlignHCenter, ukuran, w - 3 * m,
                              {.jarakHuruf = jarak, .warna = Qt::white});
    tengahBaris(p, t, w, atas, tinggiBar);
}

// The code band: Code 128 bars over the code text, or the text alone when
// it cannot be encoded.
void _barcode(QPainter& p, const QString& kode, double w, double y, double h, double m)
{
    // Without a Code 128 encoding, the band falls back to the raw code, or to "TANPA KODE" when
    // the code is empty.
    const double tersedia = w - 2 * m;
    const std::optional<Code128> c = code128::code128(kode);
    if (!c) {
        const TeksLabel t = teksLabel(p, kode.isEmpty() ? QStringLiteral("TANPA KODE") : kode, Qt::AlignHCenter,
                                  0.3 * h, tersedia);
        t.lukis(p, QPointF(m + (tersedia - t.lebar()) / 2, y + (h - t.tinggi()) / 2));
        return;
    }
    // Each module is a whole number of dots (at least 1), leaving room for 20 quiet modules. For
    // example, w 400 gives m 18 and `tersedia` 364; a 90-module code gets floor(364 / 110) = 3
    // dots per module, so the bars span 270 dots.
    const double modul = std::max(1.0, std::floor(tersedia / (c->modul + 20)));
    // This centres the bars on the label: in the example above, drawing starts at (400 − 270) / 2
    // = 65.
    double x = (w - c->modul * modul) / 2;
    for (int i = 0; i < c->lebar.size(); ++i) {
        const double lebar = c->lebar.at(i) * modul;
        // Even entries of `lebar` are bars and are filled; odd entries are spaces and only advance
        // x.
        if (i % 2 == 0)
            isiTanpaHalus(p, QRectF(x, y, lebar, 0.7 * h));
        x += lebar;
    }
    // The bars take the top 70% of the band; the code text sits in the remaining 30%, at 0.74 of
    // that strip's height.
    const TeksLabel t = teksLabel(p, kode, Qt::AlignHCenter, 0.74 * 0.3 * h, tersedia,
                              {.berat = 600, .keluarga = mono, .jarakHuruf = 1});
    tengahBaris(p, t, w, y + 0.7 * h, 0.3 * h);
}

// The tall layout: one full-width band per switched-on part, stacked top to bottom with the
// weights below.
void banded(QPainter& p, double w, double h, double m, const DataLabel& d, const OpsiLabel& o)
{
    std::vector<std::pair<Pita, double>> pita;
    // The shop band is used only when both its switch is on and a shop name exists.
    if (o.bengkel && !d.toko.isEmpty())
        pita.emplace_back(Pita::bengkel, 0.13);
    if (o.nama)
        pita.emplace_back(Pita::nama, 0.27);
    if (o.kode)
        pita.emplace_back(Pita::kode, 0.38);
    if (o.harga)
        pita.emplace_back(Pita::harga, 0.22);
    // With every switch off, only the frame drawn by `gambarLabel` remains.
    if (pita.empty())
        return;
    // Bands fill the height minus 0.55m at the top and 0.55m at the bottom.
    for (const PitaTempat& t : bagiPita(pita, 0.55 * m, h - 1.1 * m)) {
        const double y = t.y;
        const double b = t.h;
        switch (t.pita) {
        case Pita::bengkel:
            barToko(p, d.toko, w, m, y, 0.86 * b, 0.3 * b, 0.5 * b, 0.03 * b);
            break;
        case Pita::nama: {
            const TeksLabel n =
                teksLabel(p, d.nama, Qt::AlignHCenter, (o.kode ? 0.4 : 0.46) * b, w - 2 * m, {.maksBaris = 2});
            n.lukis(p, QPointF(m + (w - 2 * m - n.lebar()) / 2, y + (b - n.tinggi()) / 2));
            break;
        }
        case Pita::kode:
            _barcode(p, d.kode, w, y, b, m);
            break;
        case Pita::harga: {
            // The price sits on a black pill inset 6% top and bottom of its band, with white text.
            kotakHitam(p, QRectF(QPointF(m, y + 0.06 * b), QPointF(w - m, y + 0.94 * b)), 0.44 * b);
            // The price is never cut: a long one is set smaller.
            const TeksLabel r = teksMuatLabel(p, format::rp(d.harga), 0.6 * b, w - 3 * m, 700, Qt::white);
            tengahBaris(p, r, w, y, b);
            break;
        }
        // `atas` is never added by this layout, so the case does nothing.
        case Pita::atas:
            break;
        }
    }
}

// The wide layout: name and price share one `atas` row above the barcode, with vertical margins
// taken from the height.
void ringkas(QPainter& p, double w, double h, double m, const DataLabel& d, const OpsiLabel& o)
{
    std::vector<std::pair<Pita, double>> pita;
    if (o.bengkel && !d.toko.isEmpty())
        pita.emplace_back(Pita::bengkel, 0.15);
    if (o.nama || o.harga)
        pita.emplace_back(Pita::atas, 0.34);
    if (o.kode)
        pita.emplace_back(Pita::kode, 0.51);
    if (pita.empty())
        return;
    // 6.6% of the height is left above and below the bands, e.g. 11.9 dots each on a label 180
    // dots high.
    for (const PitaTempat& t : bagiPita(pita, 0.066 * h, h - 0.132 * h)) {
        const double y = t.y;
        const double b = t.h;
        switch (t.pita) {
        case Pita::bengkel: {
            const TeksLabel s =
                teksLabel(p, d.toko.toUpper(), Qt::AlignHCenter, 0.62 * b, w - 2 * m, {.jarakHuruf = 0.03 * b});
            tengahBaris(p, s, w, y, b);
            break;
        }
        case Pita::atas: {
            double lebarHarga = 0;
            if (o.harga) {
                // The price is drawn first so the name can take whatever width the price leaves.
                // The price is capped at 45% of the width and shrinks to fit.
                const TeksLabel r = teksMuatLabel(p, format::rp(d.harga), 0.62 * b, 0.45 * w, 700);
                lebarHarga = r.lebar();
                // With a name, the price is right-aligned against the margin; alone, it is
                // centred.
                const double x = o.nama ? w - m - r.lebar() : (w - r.lebar()) / 2;
                r.lukis(p, QPointF(x, y + (b - r.tinggi()) / 2));
            }
            if (o.nama) {
                // Next to a price, the name keeps one margin of gap from it and is left-aligned.
                // Alone, it spans both margins and is centred.
                const double lebar = o.harga ? w - 3 * m - lebarHarga : w - 2 * m;
                const TeksLabel n = teksLabel(p, d.nama, o.harga ? Qt::AlignLeft : Qt::AlignHCenter,
                                          (o.harga ? 0.4 : 0.5) * b, lebar, {.maksBaris = 2});
                const double x = o.harga ? m : m + (w - 2 * m - n.lebar()) / 2;
                n.lukis(p, QPointF(x, y + (b - n.tinggi()) / 2));
            }
            break;
        }
        case Pita::kode:
            _barcode(p, d.kode, w, y, b, m);
            break;
        // `nama` and `harga` are not added by this layout; they are drawn inside `atas`.
        case Pita::nama:
        case Pita::harga:
            break;
        }
    }
}

// Draws the QR layout at the positions in `q`: the shop band, the name, the symbol, then a text
// column to the right with the code and an optional price pill.
void _gambarQr(QPainter& p, double w, double h, const DataLabel& d, const OpsiLabel& o, const PetaQr& q,
               const QrLabel& qr)
{
    // This is the same wide test as in `gambarLabel` and `petaQr`. A wide label sets the shop name
    // as plain text; a tall one uses the black bar.
    const bool lebar = h < 0.5 * w;
    if (q.tinggiToko > 0) {
        const double tt = q.tinggiToko;
        if (lebar) {
            const TeksLabel s = teksLabel(p, d.toko.toUpper(), Qt::AlignHCenter, 0.78 * tt, w - 2 * q.tepi,
                                      {.jarakHuruf = 0.03 * tt});
            tengahBaris(p, s, w, q.atasToko, tt);
        } else {
            barToko(p, d.toko, w, q.tepi, q.atasToko, 0.9 * tt, 0.3 * tt, 0.5 * tt, 0.03 * tt);
        }
    }
    if (q.tinggiNama > 0) {
        // The name size is capped at 34 dots so a large label does not get an oversized name.
        const double ukuran = std::min(q.tinggiNama * (lebar ? 0.72 : 0.4), 34.0);
        const TeksLabel n =
            teksLabel(p, d.nama, Qt::AlignHCenter, ukuran, w - 2 * q.tepi, {.maksBaris = lebar ? 1 : 2});
        n.lukis(p, QPointF((w - n.lebar()) / 2, q.atasNama + std::max(0.0, (q.tinggiNama - n.tinggi()) / 2)));
    }

    const int n = qr.gambar.n;
    const int sisi = n * qr.modul;
    // The symbol is centred in its square and area, with the corner rounded to whole dots so every
    // module edge lands on the dot grid.
    const double kiri = std::round(q.tepi + (q.sisiQr - sisi) / 2);
    const double atas = std::round(q.atasArea + (q.tinggiArea - sisi) / 2);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (qr.gambar.modulGelap(r, c))
                isiTanpaHalus(p, QRectF(kiri + c * qr.modul, atas + r * qr.modul, qr.modul, qr.modul));

    // For example, w 400 and h 240 with no shop or name give `tepi` 18 and `sisiQr` 184. The
    // column then starts at 216.4 and is 165.6 wide.
    const double x = q.tepi + q.sisiQr + 0.8 * q.tepi;
    const double kolom = w - x - q.tepi;
    // A column under 20 dots is too narrow for text, so the label shows only the symbol and the
    // bands above it.
    if (kolom < 20)
        return;
    const TeksLabel kode = teksLabel(p, d.kode, Qt::AlignLeft, std::min(0.17 * q.tinggiArea, 24.0), kolom,
                                 {.berat = 600, .keluarga = mono, .maksBaris = 2});
    // The code and the price pill are stacked as one block, which is then centred vertically in
    // the QR area.
    double tinggiBlok = kode.tinggi();
    const double celah = 0.06 * q.tinggiArea;
    std::optional<TeksLabel> harga;
    const double ph = std::min(0.27 * q.tinggiArea, 36.0);
    const double padX = 0.4 * ph;
    const double padY = 0.16 * ph;
    if (o.harga) {
        harga.emplace(teksMuatLabel(p, format::rp(d.harga), ph, kolom - 2 * padX, 800, Qt::white));
        tinggiBlok += celah + harga->tinggi() + 2 * padY;
    }
    const double atasBlok = q.atasArea + std::max(0.0, (q.tinggiArea - tinggiBlok) / 2);
    kode.lukis(p, QPointF(x, atasBlok));
    if (harga) {
        const double tinggiKotak = harga->tinggi() + 2 * padY;
        const QRectF kotak(x, atasBlok + kode.tinggi() + celah, harga->lebar() + 2 * padX, tinggiKotak);
        kotakHitam(p, kotak, 0.38 * tinggiKotak);
        harga->lukis(p, kotak.topLeft() + QPointF(padX, padY));
    }
}

} // namespace

// Paints a white background and a rounded frame, then one layout: QR when chosen, enabled and a
// symbol fits, else the compact or banded layout.
void gambarLabel(QPainter& p, QSizeF ukuran, const DataLabel& data, const OpsiLabel& opsi)
{
    const double w = ukuran.width();
    const double h = ukuran.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(QRectF(0, 0, w, h), Qt::white);
    // The frame is 0.8% of the width but at least 2 dots, e.g. 3.2 on a label 400 wide.
    QPen bingkai(Qt::black, std::max(0.008 * w, 2.0));
    p.setPen(bingkai);
    p.setBrush(Qt::NoBrush);
    // The 1.5-dot inset keeps the frame's stroke inside the canvas.
    p.drawRoundedRect(QRectF(QPointF(1.5, 1.5), QPointF(w - 1.5, h - 1.5)), 0.07 * h, 0.07 * h);

    if (opsi.jenisKode == JenisKode::qr && opsi.kode && !data.kode.isEmpty()) {
        const PetaQr q = petaQr(opsi, data, w, h);
        // When no symbol results (for example, a QR area of 0 or less, or a code too long),
        // drawing falls through to the text layouts with the barcode.
        if (const std::optional<QrLabel> qr = susunQr(data.kode, q.sisiQr)) {
            _gambarQr(p, w, h, data, opsi, q, *qr);
            p.restore();
            return;
        }
    }
    const double m = 0.045 * w;
    // A label less than half as high as it is wide (e.g. 400×180) gets the compact layout; 400×300
    // gets the banded one.
    if (h < 0.5 * w)
        ringkas(p, w, h, m, data, opsi);
    else
        banded(p, w, h, m, data, opsi);
    p.restore();
}

} // namespace label_cetak
