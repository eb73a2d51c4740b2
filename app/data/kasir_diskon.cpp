/*
 * Checks and applies cashier discounts: a line's discount from its dialog, and the manual discount
 * on the whole note. Both checks compute the cut the same way (potonganBaris for a line,
 * dasarDiskon for the note's base). Without full permission they compare that cut with
 * batasDiskonManual. terapkanDiskonBaris writes an accepted answer into the line, and diskonManual
 * builds the note discount.
 */
#include "data/kasir_diskon.h"

#include "data/nota_kasir.h"
#include "data/ubah_item_wo.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/frt.h"

#include <algorithm>

namespace kasir {

double nilaiDiskonTeks(const QString& teks) { return diskon_baris::angka(teks).value_or(0); }

QString pratinjauDiskonBaris(const QString& tipe, double nilai, qint64 nilaiBaris)
{
    const qint64 p = potonganBaris(nilaiBaris, tipe, nilai);
    // The line value minus the cut from potonganBaris; a 10.000 cut on 80.000 reads "baris menjadi
    // Rp 70.000".
    return QStringLiteral("Potongan ") + format::rp(p) + QStringLiteral(" · baris menjadi ") + format::rp(nilaiBaris - p);
}

std::optional<QString> tolakDiskonBaris(const QString& tipe, double nilai, qint64 nilaiBaris, bool izinPenuh)
{
    // Checks run in order: a value not above 0 (NaN included), percent above 100, rupiah above the
    // line value, then the cap when izinPenuh is false.
    if (!(nilai > 0))
        return QStringLiteral("Isi nilai diskon, atau pilih Hapus diskon.");
    if (tipe == QLatin1String("persen") && nilai > 100)
        return QStringLiteral("Diskon persen maksimal 100%.");
    if (tipe == QLatin1String("nominal") && nilai > double(nilaiBaris))
        return QStringLiteral("Diskon tidak boleh melebihi nilai baris (") + format::rp(nilaiBaris) + QStringLiteral(").");
    const qint64 batas = batasDiskonManual(nilaiBaris);
    if (!izinPenuh && potonganBaris(nilaiBaris, tipe, nilai) > batas)
        return QStringLiteral("Tanpa izin Ubah Kasir diskon baris maksimal 10% (") + format::rp(batas) + QStringLiteral(").");
    return std::nullopt;
}

void terapkanDiskonBaris(BarisNota& b, const PilihanDiskonBaris& p)
{
    // pulihkan only clears the removed mark and leaves kind and value. No kind clears the discount
    // and marks a line that qualifies for an automatic discount as removed. A kind sets the typed
    // discount and marks the line neither automatic nor removed.
    if (p.pulihkan) {
        b.otomatisDibuang = false;
    } else if (!p.tipe) {
        b.tipeDiskon.reset();
        b.nilaiDiskon = 0;
        // Removed by hand: the automatic discount does not come back by itself.
        if (b.layakOtomatis())
            b.otomatisDibuang = true;
    } else {
        b.tipeDiskon = p.tipe;
        b.nilaiDiskon = p.nilai;
        b.otomatisDibuang = false;
        b.otomatis = false;
    }
    b.sinkronDd();
}

std::optional<QString> tolakDiskonNota(
    ModeDiskon mode, qint64 v, CakupanDiskon cakupan, qint64 jasa, qint64 part, bool izinPenuh)
{
    if (v <= 0)
        return QStringLiteral("Isi nilai diskon.");
    if (mode == ModeDiskon::persen && v > 100)
        return QStringLiteral("Diskon persen maksimal 100%.");
    // With full permission only the value and the 100% limit apply.
    if (izinPenuh)
        return std::nullopt;
    const qint64 dasar = dasarDiskon(cakupan, jasa, part);
    // Percent becomes rupiah of the base through bulat::utuh, while rupiah is capped at the base.
    // 15% of 200.000 is 30.000, which fails whenever the cap is lower.
    const qint64 jumlah = mode == ModeDiskon::persen ? bulat::utuh(double(v) * double(dasar) / 100.0) : std::min(v, dasar);
    const qint64 batas = batasDiskonManual(dasar);
    if (jumlah > batas)
        return QStringLiteral("Tanpa izin Ubah Kasir diskon manual maksimal 10% (") + format::rp(batas)
            + QStringLiteral("). Minta persetujuan atasan.");
    return std::nullopt;
}

DiskonNota diskonManual(ModeDiskon mode, qint64 v, CakupanDiskon cakupan, std::optional<qint64> alasanId,
    std::optional<QString> alasanLabel)
{
    DiskonNota d;
    d.mode = mode;
    d.nilai = v;
    d.cakupan = cakupan;
    d.alasanId = alasanId;
    d.alasanLabel = std::move(alasanLabel);
    return d;
}

} // namespace kasir
