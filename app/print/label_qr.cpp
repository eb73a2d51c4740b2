// QR symbols of label codes, the QR layout's measures and the readability
// check of a code at a label size.
#include "print/label_cetak.h"

#include "utils/code128.h"

#include <qrencode.h>

#include <cmath>
#include <memory>

namespace label_cetak {

std::optional<SimbolQr> buatQr(const QString& teks, LevelQr level)
{
    // Encoding runs on the UTF-8 bytes, so non-ASCII text costs more than one byte per character.
    const QByteArray utf8 = teks.toUtf8();
    // Version 0: the smallest that holds the data; the mask by the penalty rule.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeData(static_cast<int>(utf8.size()),
                          reinterpret_cast<const unsigned char*>(utf8.constData()), 0,
                          level == LevelQr::m ? QR_ECLEVEL_M : QR_ECLEVEL_L),
        &QRcode_free);
    if (!qr)
        return std::nullopt;
    SimbolQr s;
    s.n = qr->width;
    // In libqrencode's output, bit 0 of each byte marks a dark module; the other bits are dropped.
    s.gelap.resize(static_cast<std::size_t>(s.n) * static_cast<std::size_t>(s.n));
    for (std::size_t i = 0; i < s.gelap.size(); ++i)
        s.gelap[i] = (qr->data[i] & 1) != 0;
    return s;
}

std::optional<QrLabel> susunQr(const QString& teks, double sisi)
{
    // `!(sisi > 0)` also rejects NaN, which a plain `sisi <= 0` would let through.
    if (teks.isEmpty() || !(sisi > 0))
        return std::nullopt;
    std::optional<QrLabel> calon;
    for (LevelQr level : {LevelQr::m, LevelQr::l}) {
        std::optional<SimbolQr> s = buatQr(teks, level);
        if (!s)
            continue;
        // For example, `sisi` 184 with a 25-module symbol gives floor(184 / 29) = 6 dots per
        // module. A result of 0 is raised to 1 below.
        const int modul = static_cast<int>(std::floor(sisi / (s->n + 4)));
        if (modul >= 2)
            return QrLabel{std::move(*s), modul};
        // Level M is tried first and wins outright at 2 dots or more. Otherwise the strict `>`
        // keeps M on a tie, so L replaces it only when L's modules are larger.
        if (!calon || std::max(modul, 1) > calon->modul)
            calon = QrLabel{std::move(*s), std::max(modul, 1)};
    }
    return calon;
}

PetaQr petaQr(const OpsiLabel& opsi, const DataLabel& data, double w, double h)
{
    // The layout's tops and heights stack: the shop band, a 2% gap, the name, a 1% gap, then the
    // QR area down to 0.8 of a margin above the bottom.
    const bool lebar = h < w / 2;
    const bool toko = opsi.bengkel && !data.toko.isEmpty();
    PetaQr p;
    p.tepi = 0.045 * w;
    p.atasToko = 0.55 * p.tepi;
    p.tinggiToko = toko ? (lebar ? 0.15 : 0.17) * h : 0;
    p.atasNama = p.atasToko + p.tinggiToko + (toko ? 0.02 * h : 0);
    p.tinggiNama = opsi.nama ? (lebar ? 0.17 : 0.24) * h : 0;
    p.atasArea = p.atasNama + p.tinggiNama + (opsi.nama ? 0.01 * h : 0);
    p.tinggiArea = h - p.atasArea - 0.8 * p.tepi;
    // The QR square is limited both by the area's height and by 46% of the width, which leaves
    // room for the text column.
    p.sisiQr = std::min(p.tinggiArea, 0.46 * w);
    return p;
}

std::optional<bool> kodeTerbaca(const QString& kode, const OpsiLabel& opsi)
{
    const QSize t = opsi.titik();
    const double w = t.width();
    if (opsi.jenisKode == JenisKode::qr) {
        if (kode.isEmpty())
            return std::nullopt;
        // The shop band counts whenever its switch is on.
        const PetaQr peta = petaQr(opsi, DataLabel{QStringLiteral("-"), QString(), kode, 0}, w, t.height());
        const std::optional<QrLabel> qr = susunQr(kode, peta.sisiQr);
        return qr && qr->modul >= 2;
    }
    const std::optional<Code128> c = code128::code128(kode);
    if (!c)
        return std::nullopt;
    // Two quiet zones of 10 modules each.
    return std::floor((w - 2 * 0.045 * w) / (c->modul + 20)) >= 2;
}

} // namespace label_cetak
