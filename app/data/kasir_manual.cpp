/*
 * Turns the manual-item form into a note line, or else into the first message saying why it cannot
 * be one.
 */
#include "data/kasir_manual.h"

#include "utils/frt.h"

namespace kasir {

HasilItemManual barisManual(const IsianItemManual& isi, bool bolehKomisi)
{
    const QString nama = isi.nama.trimmed();
    if (nama.isEmpty())
        return {std::nullopt, QStringLiteral("Nama item wajib diisi.")};
    // The 150-character limit counts the name after trimming.
    if (nama.size() > 150)
        return {std::nullopt, QStringLiteral("Nama maksimal 150 karakter.")};
    if (isi.harga <= 0)
        return {std::nullopt, QStringLiteral("Harga harus lebih dari nol.")};
    // A service's quantity is read as FRT text, a part's as a whole number. Both must lie in the
    // kind's range, with 1e-9 slack so rounding right at an edge still passes.
    const std::optional<double> qty = isi.jasa ? frt::parseFrt(isi.jumlah) : frt::bacaUtuh(isi.jumlah.trimmed());
    const double min = frt::qtyMin(isi.jasa);
    const double max = frt::qtyMaks(isi.jasa);
    if (!qty || *qty < min - 1e-9 || *qty > max + 1e-9)
        return {std::nullopt, isi.jasa ? QStringLiteral("Jumlah jasa (FRT) 0,1 sampai 999,9.")
                                       : QStringLiteral("Jumlah part bilangan bulat 1 sampai 999.")};
    if (isi.komisiPersen && isi.komisi > 100)
        return {std::nullopt, QStringLiteral("Komisi persen maksimal 100.")};
    ItemKatalog it;
    // Manual lines carry id 0; the held cart writes them by position instead.
    it.id = 0;
    it.jasa = isi.jasa;
    it.nama = nama;
    it.grup = QStringLiteral("Manual");
    it.harga = isi.harga;
    OpsiBarisNota o;
    o.manual = true;
    // Cost is kept only for parts at 1 or more. Commission is kept only for services, when allowed
    // and above 0. The commission kind is always set.
    if (!isi.jasa && isi.modal >= 1)
        o.modal = isi.modal;
    if (isi.jasa && bolehKomisi && isi.komisi > 0)
        o.komisi = isi.komisi;
    o.komisiTipe = isi.komisiPersen ? QStringLiteral("persen") : QStringLiteral("nominal");
    return {BarisNota(it, *qty, o), QString()};
}

} // namespace kasir
