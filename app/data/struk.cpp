/*
 * Fills and renders the printable form of a note. isiToko copies the shop header from the
 * cashier's shop record. The other DataStruk methods build the discount rows, the vehicle text and
 * the customer name from fields already set on the note, and the struk namespace turns a payment
 * method and a line discount into labels. Each method reads only DataStruk's own fields, so once
 * the fields are filled they may be called in any order.
 */
#include "data/struk.h"

#include "utils/format.h"

namespace {

// Trims an optional text. An absent one gives an empty string, so callers only need to test for
// emptiness.
QString rapi(const std::optional<QString>& s) { return s ? s->trimmed() : QString(); }

} // namespace

void DataStruk::isiToko(const std::optional<TokoKasir>& toko)
{
    // Without a shop record nothing is copied.
    if (!toko)
        return;
    namaToko = toko->nama;
    alamatToko = toko->alamat;
    teleponToko = toko->telepon;
    npwp = toko->npwp;
    footer = toko->footer;
}

bool DataStruk::sembunyikanPpn(bool estimasi) const
{
    // Both the amount and the percent must be zero. An estimate with a tax amount of 0 at 11%
    // still prints its tax line.
    return estimasi && ppn == 0 && persenPpn == 0.0;
}

QList<QPair<QString, qint64>> DataStruk::barisDiskonManual() const
{
    // No row is made for a discount below 1 rupiah.
    if (diskonManual < 1)
        return {};
    const QString kode = rapi(kodeVoucher);
    // A split discount prints one row for each side that has an amount. For example, voucher HEMAT
    // with 5000 on services and 0 on parts gives only "Voucher HEMAT · Jasa" 5000. A split with
    // both sides at zero falls through to the single row below.
    if (cakupanDiskon == QLatin1String("split") && diskonJasa + diskonPart > 0) {
        // Trimmed so that an empty code leaves just "Voucher".
        const QString kepala = (QStringLiteral("Voucher ") + kode).trimmed();
        QList<QPair<QString, qint64>> hasil;
        if (diskonJasa > 0)
            hasil.push_back({kepala + QStringLiteral(" · Jasa"), diskonJasa});
        if (diskonPart > 0)
            hasil.push_back({kepala + QStringLiteral(" · Sparepart"), diskonPart});
        return hasil;
    }
    // Otherwise one row carries the whole amount. The voucher code takes precedence over the
    // reason, and a scope suffix is added only for "jasa" or "part".
    QString label;
    if (!kode.isEmpty()) {
        label = QStringLiteral("Voucher ") + kode;
    } else {
        label = QStringLiteral("Diskon manual");
        const QString alasan = rapi(alasanDiskon);
        if (!alasan.isEmpty())
            label += QStringLiteral(" (") + alasan + QLatin1Char(')');
    }
    if (cakupanDiskon == QLatin1String("jasa"))
        label += QStringLiteral(" · khusus Jasa");
    else if (cakupanDiskon == QLatin1String("part"))
        label += QStringLiteral(" · khusus Sparepart");
    return {{label, diskonManual}};
}

QString DataStruk::unitDenganKm() const
{
    const QString u = rapi(unit);
    // An absent or zero reading gives no odometer text. For example, unit "Avanza · B 1234" with
    // km 12500 gives that unit, " · ", then format::angka's text of 12500 followed by " km".
    if (!km || *km < 1)
        return u;
    const QString teksKm = format::angka(*km) + QStringLiteral(" km");
    return u.isEmpty() ? teksKm : u + QStringLiteral(" · ") + teksKm;
}

QString DataStruk::namaPelanggan() const
{
    // A name that is only blanks counts as none.
    const QString n = rapi(pelanggan);
    return n.isEmpty() ? QStringLiteral("Pelanggan Umum") : n;
}

namespace struk {

QString labelMetode(MetodeBayar metode)
{
    switch (metode) {
    case MetodeBayar::tunai:
        return QStringLiteral("Tunai");
    case MetodeBayar::qris:
        return QStringLiteral("QRIS");
    case MetodeBayar::kartu:
        return QStringLiteral("Kartu Debit/Kredit");
    case MetodeBayar::transfer:
        return QStringLiteral("Transfer Bank");
    case MetodeBayar::tempo:
        return QStringLiteral("Tempo/Piutang");
    }
    // Reached only for a value outside the listed methods; it gives an empty label.
    return {};
}

std::optional<QString> labelDiskon(qint64 diskon, const std::optional<QString>& tipe, double nilai)
{
    if (diskon < 1)
        return std::nullopt;
    QString persen;
    // The percent is shown only for a "persen" type with a positive value. Any other type, or a
    // value of 0, gives "Diskon", the minus sign and the amount.
    if (tipe == QStringLiteral("persen") && nilai > 0)
        persen = format::persenTeks(nilai) + u' ';
    return QStringLiteral("Diskon ") + persen + QChar(0x2212) + format::rp(diskon);
}

} // namespace struk
