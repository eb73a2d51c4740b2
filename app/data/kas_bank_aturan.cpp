/*
 * Rules of the cash-and-bank page computed from the loaded accounts and transfers alone, with no
 * service call. cariAkun looks an id up in the offered list; the title and default pickers build
 * on it, so an id that is not offered counts as not chosen. The remaining functions compose the
 * missing-entry list and the Indonesian texts for the form, the cancellation prompt and the ledger
 * footer.
 */
#include "data/kas_bank_aturan.h"

#include "utils/format.h"

namespace kas_bank_aturan {

QString jenis(bool dariTunai, bool keTunai)
{
    // Two cash accounts or two non-cash accounts both give "Transfer".
    if (dariTunai && !keTunai)
        return QStringLiteral("Setoran");
    if (!dariTunai && keTunai)
        return QStringLiteral("Tarik tunai");
    return QStringLiteral("Transfer");
}

const AkunKas* cariAkun(const QList<AkunKas>& akun, std::optional<qint64> id)
{
    if (!id)
        return nullptr;
    // A linear scan; with duplicate ids the first wins. The pointer points into akun and is valid
    // only while the list is unchanged.
    for (const AkunKas& a : akun)
        if (a.id == *id)
            return &a;
    return nullptr;
}

QString judulForm(const QList<AkunKas>& akun, std::optional<qint64> dari, std::optional<qint64> ke)
{
    const AkunKas* a = cariAkun(akun, dari);
    const AkunKas* b = cariAkun(akun, ke);
    // Unlike jenis, both ids must be found among the offered accounts before the kind can be
    // named.
    if (!a || !b)
        return QStringLiteral("Setoran / transfer baru");
    if (a->tunai && !b->tunai)
        return QStringLiteral("Setoran ke bank");
    if (!a->tunai && b->tunai)
        return QStringLiteral("Tarik tunai");
    return QStringLiteral("Transfer antar akun");
}

QStringList kurang(std::optional<qint64> dari, std::optional<qint64> ke, qint64 jumlah)
{
    QStringList k;
    if (!dari)
        k << QStringLiteral("Akun asal");
    if (!ke)
        k << QStringLiteral("Akun tujuan");
    // Comparing the optionals directly means a missing target never matches. For example, dari 3,
    // ke 3 and jumlah 0 give "Akun asal ≠ tujuan" and "Jumlah".
    if (dari && dari == ke)
        k << kurangSama;
    if (jumlah < 1)
        k << QStringLiteral("Jumlah");
    return k;
}

QString labelAkun(const AkunKas& a)
{
    QString t = a.nama;
    // A branch is shown only for a bank account, so "Kas" with a branch stays "Kas"; a known
    // balance is then appended through format::angka.
    if (!a.tunai && a.cabang)
        t += QStringLiteral(" · ") + *a.cabang;
    if (a.saldo)
        t += QStringLiteral(" · saldo Rp ") + format::angka(*a.saldo);
    return t;
}

std::optional<qint64> asalBawaan(const QList<AkunKas>& akun, std::optional<qint64> akunKasId)
{
    // The shop's cash account id counts only when it is among the offered accounts.
    if (const AkunKas* a = cariAkun(akun, akunKasId))
        return a->id;
    for (const AkunKas& a : akun)
        if (a.tunai)
            return a.id;
    return std::nullopt;
}

std::optional<qint64> tujuanBawaan(const QList<AkunKas>& akun)
{
    for (const AkunKas& a : akun)
        if (!a.tunai)
            return a.id;
    return std::nullopt;
}

std::optional<qint64> akunMutasiBawaan(const QList<AkunKas>& akun, std::optional<qint64> akunKasId)
{
    if (const std::optional<qint64> id = asalBawaan(akun, akunKasId))
        return id;
    // When there is no cash account at all, the first account is used whatever its kind.
    if (!akun.isEmpty())
        return akun.first().id;
    return std::nullopt;
}

QString judulBatal(const TransferRuvo& t)
{
    return QStringLiteral("Batalkan transfer #") + QString::number(t.id) + u'?';
}

QString teksBatal(const TransferRuvo& t)
{
    // The money goes back from the target to the source, which is why keLabel comes before
    // dariLabel.
    QString s = format::rp(t.jumlah) + QStringLiteral(" dikembalikan dari ") + t.keLabel + QStringLiteral(" ke ") +
                t.dariLabel;
    if (t.biayaAdmin >= 1)
        s += QStringLiteral("; biaya admin ") + format::rp(t.biayaAdmin) + QStringLiteral(" ikut dihapus");
    return s + QStringLiteral(". Riwayat tetap tercatat.");
}

QString teksJumlahMutasi(qint64 totalBaris, bool terpotong, qint64 diterima)
{
    QString s = QString::number(totalBaris) + QStringLiteral(" mutasi");
    if (terpotong)
        s += QStringLiteral(" · hanya ") + QString::number(diterima) +
             QStringLiteral(" terbaru ditampilkan (persempit periode)");
    return s;
}

} // namespace kas_bank_aturan
