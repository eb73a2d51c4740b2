/*
 * Holds the state of the purchase form (its item rows, paying source and account, and extra costs)
 * and derives totals, validation messages and the rows to send from it. A FormBelanja is started
 * empty with baru, from a saved purchase with dari, or as a copy with salinanDari. The ketik,
 * masukkan, tambah, hapus and aturSumber methods then edit it in place. The form_belanja helpers
 * pick the accounts that fit a source and word the hints and save messages, and tersimpan tells
 * whether a saved purchase already matches the form.
 */
#include "data/form_belanja.h"

#include "data/stok.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/format_isian.h"

namespace form_belanja {

namespace {
const QString pribadi = QStringLiteral("pribadi");
const QString kas = QStringLiteral("kas");
} // namespace

QString teksWaktu(const QDateTime& waktu)
{
    const QDate t = waktu.date();
    const QTime j = waktu.time();
    // Produces wall-clock text in the form YYYY-MM-DD HH:MM:SS, with every part but the year
    // padded to two digits.
    return QString::number(t.year()) + u'-' + format::duaDigit(t.month()) + u'-' + format::duaDigit(t.day()) + u' '
           + format::duaDigit(j.hour()) + u':' + format::duaDigit(j.minute()) + u':' + format::duaDigit(j.second());
}

QList<AkunDana> akunCocok(const QString& sumber, const QList<AkunDana>& akun)
{
    QList<AkunDana> hasil;
    // A pribadi source pays from no workshop account, so it matches none. kas matches cash
    // accounts, and any other source matches the non-cash ones.
    if (sumber == pribadi)
        return hasil;
    for (const AkunDana& a : akun)
        if (a.tunai() == (sumber == kas))
            hasil << a;
    return hasil;
}

std::optional<qint64> akunPertama(const QString& sumber, const QList<AkunDana>& akun)
{
    const QList<AkunDana> cocok = akunCocok(sumber, akun);
    if (cocok.isEmpty())
        return std::nullopt;
    return cocok.first().id;
}

QString labelAkun(const QString& sumber)
{
    return sumber == kas ? QStringLiteral("Akun kas") : QStringLiteral("Rekening bank");
}

QString petunjukAkun(const QString& sumber, const QList<AkunDana>& akun)
{
    if (!akunCocok(sumber, akun).isEmpty())
        return QStringLiteral("Pilih akun…");
    return QStringLiteral("Belum ada akun ") + (sumber == kas ? QStringLiteral("kas") : QStringLiteral("bank"))
           + QStringLiteral(" aktif");
}

QString keteranganSumber(const QString& sumber)
{
    if (sumber == kas)
        return QStringLiteral("Dari laci kasir / kas kecil — tercatat sebagai kas keluar");
    if (sumber == pribadi)
        return QStringLiteral("Staf menalangi — masuk Pencairan Dana (reimburse) untuk pemilik");
    return QStringLiteral("Dibayar via transfer dari rekening bengkel");
}

std::pair<QString, bool> pesanSimpan(qint64 total, int gagalUnggah, int takPastiUnggah)
{
    // Returns the message and whether it is a warning. Uncertain uploads take precedence: 1
    // uncertain and 2 failed give a warning that names both, while 0 of each gives the plain saved
    // message with the total.
    if (takPastiUnggah > 0)
        return {QStringLiteral("Draf disimpan; ") + format::angka(takPastiUnggah) +
                    QStringLiteral(" bukti mungkin sudah terunggah") +
                    (gagalUnggah > 0 ? QStringLiteral(", ") + format::angka(gagalUnggah) +
                             QStringLiteral(" gagal diunggah")
                                     : QString()) +
                    QStringLiteral(" — periksa lampiran di detail sebelum melampirkan lagi."),
                true};
    if (gagalUnggah == 0)
        return {QStringLiteral("Draf belanja disimpan · ") + format::rp(total), false};
    return {QStringLiteral("Draf disimpan, tetapi ") + format::angka(gagalUnggah)
                + QStringLiteral(" bukti gagal diunggah — lampirkan lagi dari detail."),
            true};
}

} // namespace form_belanja

qint64 BarisFormBelanja::jumlah() const
{
    return bulat::kali(qty, harga);
}

BarisFormBelanja BarisFormBelanja::dari(const BarisBelanja& b)
{
    // Rows from a saved purchase carry no SKU and no stock. They count as manual only when they
    // have no part id and were saved as manual.
    return {b.partId, b.satuanId, b.nama, b.satuan, QString(), b.qty, b.hargaBeli, !b.partId && b.manual,
            std::nullopt};
}

QString BarisFormBelanja::meta() const
{
    const QString s = teksStok();
    return s.isEmpty() ? metaKode() : metaKode() + QStringLiteral(" · ") + s;
}

QString BarisFormBelanja::metaKode() const
{
    // Non-catalogue rows show their unit and never their stock. Catalogue rows show SKU and unit,
    // or just the unit when the SKU is empty.
    if (nonKatalog())
        return QStringLiteral("Non-katalog · ") + satuan;
    return sku.isEmpty() ? satuan : sku + QStringLiteral(" · ") + satuan;
}

QString BarisFormBelanja::teksStok() const
{
    return stok && !nonKatalog() ? QStringLiteral("stok ") + format::angka(*stok) : QString();
}

FormBelanja FormBelanja::baru(const QList<AkunDana>& akun, const QDateTime& sekarang)
{
    FormBelanja f;
    // A new form starts with the first cash account chosen, or none if there are no cash accounts.
    f.akunId = form_belanja::akunPertama(form_belanja::kas, akun);
    f.waktu = form_belanja::teksWaktu(sekarang.toLocalTime());
    return f;
}

FormBelanja FormBelanja::dari(const DetailBelanja& d, const QDateTime& sekarang)
{
    FormBelanja f;
    f.id = d.id;
    f.kode = d.kode;
    f.toko = d.toko;
    f.noNota = d.noNota;
    f.keperluan = d.keperluan;
    f.sumber = d.sumber;
    f.catatan = d.catatan;
    f.akunId = d.akunId;
    f.ongkir = d.ongkir;
    f.pembulatan = d.pembulatan;
    // A saved purchase without a time takes the current moment; either one is shown in local time.
    f.waktu = form_belanja::teksWaktu((d.waktu ? *d.waktu : sekarang).toLocalTime());
    for (const BarisBelanja& b : d.baris)
        f.baris << BarisFormBelanja::dari(b);
    f.lampiran = d.lampiran;
    return f;
}

FormBelanja FormBelanja::salinanDari(const DetailBelanja& d, const QDateTime& sekarang)
{
    // The copy keeps store, purpose, source, account and rows. It takes no id, code, note number,
    // remarks, costs or attachments, is timed now, and keeps the original's code in asal. A
    // purpose of wo becomes stok.
    FormBelanja f;
    f.akunId = d.akunId;
    f.toko = d.toko;
    f.keperluan = d.keperluan == QLatin1String("wo") ? QStringLiteral("stok") : d.keperluan;
    f.sumber = d.sumber;
    f.waktu = form_belanja::teksWaktu(sekarang.toLocalTime());
    for (const BarisBelanja& b : d.baris)
        f.baris << BarisFormBelanja::dari(b);
    f.asal = d.kode;
    return f;
}

QList<BarisKirimBelanja> FormBelanja::kirimBaris() const
{
    QList<BarisKirimBelanja> hasil;
    for (const BarisFormBelanja& b : baris)
        hasil.append({b.partId, b.satuanId, b.partId ? std::nullopt : std::optional(b.nama), b.qty, b.harga});
    return hasil;
}

void FormBelanja::masukkanBarang(const BarangBeli& part)
{
    // Adding a part that is already listed raises its quantity by one instead of adding a second
    // row. Manual rows have no part id, so they are never matched.
    for (BarisFormBelanja& b : baris)
        if (b.partId == part.id) {
            b.qty = bulat::tambah(b.qty, 1);
            return;
        }
    baris << BarisFormBelanja{part.id, part.satuanId, part.nama, part.satuan, part.sku, 1, part.hargaBeli, false,
                              part.stok};
}

qint64 FormBelanja::subtotal() const
{
    qint64 s = 0;
    for (const BarisFormBelanja& b : baris)
        s = bulat::tambah(s, b.jumlah());
    return s;
}

qint64 FormBelanja::total() const
{
    // The total is subtotal plus shipping plus rounding, each step through bulat::tambah.
    return bulat::tambah(bulat::tambah(subtotal(), ongkir), pembulatan);
}

bool FormBelanja::lewatBatas() const
{
    for (const BarisFormBelanja& b : baris)
        if (bulat::lewatUang(b.jumlah()))
            return true;
    return bulat::lewatUang(subtotal()) || bulat::lewatUang(total());
}

qint64 FormBelanja::jumlahUnit() const
{
    qint64 n = 0;
    for (const BarisFormBelanja& b : baris)
        n = bulat::tambah(n, b.qty);
    return n;
}

QString FormBelanja::galat() const
{
    // Checks run in order and the first failure is returned; an empty text means the form may be
    // saved. A pribadi source needs no account, and every other source needs one.
    if (toko.trimmed().isEmpty())
        return QStringLiteral("Isi nama toko / penjual");
    if (baris.isEmpty())
        return QStringLiteral("Tambahkan minimal 1 barang");
    for (const BarisFormBelanja& b : baris)
        if (b.qty < 1 || b.harga < 1)
            return QStringLiteral("Jumlah dan harga wajib diisi");
    if (lewatBatas())
        return QString::fromUtf8(bulat::pesanLewatUang);
    if (sumber == form_belanja::pribadi || akunId)
        return {};
    return QStringLiteral("Pilih akun sumber dana");
}

QString FormBelanja::keperluanTampil() const
{
    return keperluan == QLatin1String("wo") ? QStringLiteral("stok") : keperluan;
}

QString FormBelanja::teksPosting() const
{
    // Only a purchase for stock with at least one row gets the posting note.
    if (keperluan != QLatin1String("stok") || baris.isEmpty())
        return {};
    return QStringLiteral("· Saat diposting: stok bertambah ") + format::angka(jumlahUnit())
           + QStringLiteral(" unit dan HPP dirata-ratakan");
}

void FormBelanja::aturSumber(const QString& s, const QList<AkunDana>& akun)
{
    sumber = s;
    // Changing the source always replaces the account with the first one that fits the new source,
    // or with none.
    akunId = form_belanja::akunPertama(s, akun);
}

void FormBelanja::ketikQty(int i, const QString& teks)
{
    // A quantity past the largest stock is not taken (the field refuses it).
    if (i >= 0 && i < baris.size() && !BatasAngka::lewat(teks, stok::jumlahMaks))
        baris[i].qty = format::digit(teks);
}

void FormBelanja::ketikHarga(int i, const QString& teks)
{
    // An index out of range is ignored, here as in ketikQty and hapusBaris.
    if (i >= 0 && i < baris.size())
        baris[i].harga = format::digit(teks);
}

void FormBelanja::hapusBaris(int i)
{
    if (i >= 0 && i < baris.size())
        baris.removeAt(i);
}

void FormBelanja::tambahManual(const BarisBelanja& b)
{
    baris << BarisFormBelanja{std::nullopt, b.satuanId, b.nama, b.satuan, QString(), b.qty, b.hargaBeli, true,
                              std::nullopt};
}

namespace form_belanja {

bool tersimpan(const DetailBelanja& d, const FormBelanja& f)
{
    // The saved store name is compared with the form's after simplified. A form without an id
    // never counts as saved.
    if (!f.id || d.id != *f.id || d.toko != f.toko.simplified() || d.noNota != f.noNota ||
        d.keperluan != f.keperluan || d.sumber != f.sumber || d.catatan != f.catatan ||
        d.akunId != f.akunId || d.ongkir != f.ongkir || d.pembulatan != f.pembulatan ||
        d.baris.size() != f.baris.size())
        return false;
    const QList<BarisKirimBelanja> dikirim = f.kirimBaris();
    // Rows are compared by position, in their send form, against the saved rows. Names are
    // compared only for rows without a part id.
    for (qsizetype i = 0; i < dikirim.size(); ++i) {
        const BarisKirimBelanja& a = dikirim.at(i);
        const BarisFormBelanja b = BarisFormBelanja::dari(d.baris.at(i));
        if (a.partId != b.partId || a.qty != b.qty || a.hargaBeli != b.harga ||
            (!a.partId && a.namaManual != b.nama))
            return false;
    }
    return true;
}

} // namespace form_belanja
