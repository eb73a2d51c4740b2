#pragma once
// The form of a direct purchase: the seller, the receipt number, the
// purpose, where the money came from with its account, the lines (catalog
// parts or non-catalog items), shipping, rounding, the note and the proofs
// picked while editing. No widgets; the direct-purchase view holds one
// while the form is open, and the rules here decide its totals, what is
// still missing and which account a fund source takes.
#include "data/belanja.h"
#include "data/pembelian.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace form_belanja {

// "2025-03-10 14:05:09" in the time's own zone (local for the form).
QString teksWaktu(const QDateTime& waktu);

// The accounts that suit a fund source, in their order: cash accounts for
// "kas", every other account for "transfer", none for "pribadi".
QList<AkunDana> akunCocok(const QString& sumber, const QList<AkunDana>& akun);
// The first suitable account's id; none when there is none.
std::optional<qint64> akunPertama(const QString& sumber, const QList<AkunDana>& akun);
// "Akun kas" or "Rekening bank".
QString labelAkun(const QString& sumber);
// "Pilih akun…" when the source has suitable accounts, else
// "Belum ada akun kas aktif" / "Belum ada akun bank aktif".
QString petunjukAkun(const QString& sumber, const QList<AkunDana>& akun);
// The line under the fund-source switch.
QString keteranganSumber(const QString& sumber);

// The message after a save: the total when every proof went up, else how
// many failed, and how many may be up though their answer was lost (those
// are not to be attached again unseen). The bool is true for the error kind.
std::pair<QString, bool> pesanSimpan(qint64 total, int gagalUnggah, int takPastiUnggah = 0);

} // namespace form_belanja

// One line of the form.
struct BarisFormBelanja {
    std::optional<qint64> partId; // none: a non-catalog item
    std::optional<qint64> satuanId;
    QString nama;
    QString satuan; // the unit's name
    QString sku; // empty for non-catalog items and lines of a saved purchase
    qint64 qty = 0;
    qint64 harga = 0; // per unit
    bool manual = false;
    std::optional<qint64> stok; // as the part search answered, shown only

    // A line of a saved purchase; "manual" only counts without a part.
    static BarisFormBelanja dari(const BarisBelanja& b);
    bool nonKatalog() const { return manual && !partId; }
    qint64 jumlah() const;
    // The small grey line under the name: "Non-katalog · pcs", or the SKU
    // and unit with " · stok N" when the stock is known.
    QString meta() const;
    // The same in two parts: the SKU and unit (or "Non-katalog · unit"),
    // and "stok N" when the stock is known (else "").
    QString metaKode() const;
    QString teksStok() const;
    bool operator==(const BarisFormBelanja&) const = default;
};

// A file picked in the form; it goes up once the draft is saved.
struct BerkasTunda {
    QString nama;
    QByteArray isi;
    bool operator==(const BerkasTunda&) const = default;
};

struct FormBelanja {
    std::optional<qint64> id; // none until the draft was saved
    QString kode;
    QString toko;
    QString noNota;
    QString keperluan = QStringLiteral("stok");
    QString sumber = QStringLiteral("kas");
    QString catatan;
    std::optional<qint64> akunId;
    qint64 ongkir = 0;
    qint64 pembulatan = 0; // may be negative on a loaded draft
    QString waktu; // "YYYY-MM-DD HH:MM:SS", local
    QList<BarisFormBelanja> baris;
    QList<LampiranBelanja> lampiran; // proofs already on the service
    QList<BerkasTunda> berkasTunda;
    // The code of the purchase a copy was made from ("Catat lagi
    // (duplikat)"); empty for any other form.
    QString asal;

    // A blank form made now, paying from the first cash account.
    static FormBelanja baru(const QList<AkunDana>& akun, const QDateTime& sekarang);
    // "Ubah Draf": the draft as saved, its own time kept to the second
    // (now when it has none).
    static FormBelanja dari(const DetailBelanja& d, const QDateTime& sekarang);
    // "Catat lagi (duplikat)": a new purchase made now with the copy's
    // seller, purpose ("stok" for a work-order one), fund source, account
    // and lines, and the copied purchase's code; no receipt number, note,
    // shipping, rounding or proofs.
    static FormBelanja salinanDari(const DetailBelanja& d, const QDateTime& sekarang);

    qint64 subtotal() const;
    qint64 total() const;
    // Whether a line, the subtotal or the total passes the largest amount
    // (bulat::uangMaks): such a purchase is not saved.
    bool lewatBatas() const;
    // The sum of the lines' quantities.
    qint64 jumlahUnit() const;
    // The first rule that fails, or "" when the form may be saved.
    QString galat() const;
    // The purpose the switch shows: a work-order purchase shows "stok".
    QString keperluanTampil() const;
    // "· Saat diposting: stok bertambah N unit dan HPP dirata-ratakan" for
    // a purchase for stock with lines; "" otherwise.
    QString teksPosting() const;

    // A new fund source; every source but "pribadi" takes its first
    // suitable account, "pribadi" none.
    void aturSumber(const QString& s, const QList<AkunDana>& akun);
    // The lines as they are sent: a catalog part by its id, else by name.
    QList<BarisKirimBelanja> kirimBaris() const;
    // A part from the search: one more on its line (the price kept), else
    // a new line of 1 at its cost price.
    void masukkanBarang(const BarangBeli& part);
    // A typed quantity or price: its digits, 0 when there are none.
    void ketikQty(int i, const QString& teks);
    void ketikHarga(int i, const QString& teks);
    void hapusBaris(int i);
    // A line from the non-catalog item dialog; never merged with another.
    void tambahManual(const BarisBelanja& b);
};

namespace form_belanja {

// Whether the stored purchase d holds what form f sends: its seller as
// sent, receipt number, purpose, fund source, account, note, shipping,
// rounding and lines.
bool tersimpan(const DetailBelanja& d, const FormBelanja& f);

} // namespace form_belanja
