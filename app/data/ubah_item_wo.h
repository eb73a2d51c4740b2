#pragma once
// Editing the lines of one work order or estimate: the editor's lines with
// their limits and values, the rules of quantities, catalog additions and
// discounts, and the replace request's lines. An estimate's editor has no
// discounts, no finished lines and no stock figures; a repeated pick adds one
// step of the line's unit, a part's typed quantity keeps only its digits, and
// a new line says where its price comes from.
#include "data/estimasi.h"
#include "data/kasir.h"
#include "data/work_order.h"
#include "utils/frt.h"
#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

// One line of a replace-lines request.
struct BarisUbahItemWo {
    bool jasa = false;
    std::optional<qint64> katalogId;
    std::optional<qint64> idBaris; // the work-order line
    double qty = 1;
    bool kirimDiskon = false;
    std::optional<QString> tipeDiskon;
    double nilaiDiskon = 0;
    std::optional<QString> nama; // only for a new manual item
    qint64 harga = 0;
    std::optional<qint64> modal;
    std::optional<qint64> komisi;
    QString komisiTipe = QStringLiteral("nominal");

    Json json() const;
};

// One line of the item editor.
struct BarisEditorItem {
    bool jasa = false;
    std::optional<qint64> katalogId;
    std::optional<qint64> id; // none for a line added in the editor
    QString nama;
    qint64 harga = 0;
    double qtyAwal = 0; // 0 for an added line
    bool selesai = false;
    std::optional<qint64> paketId;
    std::optional<qint64> stokBebas; // of an added catalog part, when known
    double qty = 1;
    std::optional<QString> tipeDiskonAwal;
    double nilaiDiskonAwal = 0;
    std::optional<QString> tipeDiskon; // "persen" or "nominal"
    double nilaiDiskon = 0;
    bool diskonBerubah = false;
    std::optional<qint64> modal;
    std::optional<qint64> komisi;
    QString komisiTipe = QStringLiteral("nominal");
    int urut = 0; // tells apart new lines without id or catalog id

    // A done line cannot go below what it had; else 0.1 (service) or 1 (part).
    double qtyBawah() const;
    double qtyAtas() const { return frt::qtyMaks(jasa); }
    double langkah() const { return jasa ? 0.1 : 1; }
    qint64 kotor() const;
    // The gross less the line discount, within 0 .. gross.
    qint64 nilaiBersih() const;
};

// What the editor edits: a work order's or an estimate's lines, with the
// header it shows and the kind of vehicle the catalog is searched for.
struct SumberUbahItem {
    bool estimasi = false;
    qint64 id = 0;
    QString kode;
    QString plat;
    QString kendaraan;
    std::optional<QString> jenisKendaraan;
    QList<BarisEditorItem> baris;

    static SumberUbahItem dariWo(const WoRuvo& wo);
    static SumberUbahItem dariEstimasi(const EstimasiRuvo& e);
};

namespace ubah_item {

// The next serial number of an editor line (one counter for the whole run).
int urutBerikut();

// The editor's lines of a work order as it opens.
QList<BarisEditorItem> dariWo(const WoRuvo& wo);
// The editor's lines of an estimate as it opens (no cost or commission).
QList<BarisEditorItem> dariEstimasi(const EstimasiRuvo& e);
// Something differs from the opening lines: count, a new line, a quantity or a discount.
bool berubah(const QList<BarisEditorItem>& baris, qsizetype jumlahAwal);
bool berubah(const QList<BarisEditorItem>& baris, const WoRuvo& wo);

// Sets the quantity asked for, held within the line's limits and rounded
// to its unit.
void ubahQty(BarisEditorItem& b, double diminta);

// A typed quantity: a service with a decimal comma or point; a part in
// whole digits only (for an estimate: the digits of the text, others
// dropped). None when the text reads as no quantity.
std::optional<double> bacaQtyKetik(bool jasa, const QString& teks, bool estimasi = false);
inline constexpr const char* pesanQtyPart = "Jumlah sparepart harus bilangan bulat 1–999.";

// Adds a catalog item: one more unit (for an estimate one step of the
// line's unit) on the line of that item, else a new line.
void tambahKatalog(QList<BarisEditorItem>& baris, const ItemKatalog& item, bool estimasi = false);
// A manual item from the manual-item dialog.
void tambahManual(QList<BarisEditorItem>& baris, const BarisNota& manual);

// Takes the discount dialog's answer; setting back the opening discount is no change.
void aturDiskon(BarisEditorItem& b, std::optional<QString> tipe, double nilai);
// "Diskon", "2,5%" or "-Rp 5.000".
QString teksDiskon(const BarisEditorItem& b);
// The small note under a line's name (and whether it warns).
QString catatanBaris(const BarisEditorItem& b, bool estimasi = false);
bool catatanMemperingatkan(const BarisEditorItem& b);

QList<BarisUbahItemWo> permintaan(const QList<BarisEditorItem>& baris);

// The stored lines of a record in one sentence, for the question after a
// lost save of its lines, whose words name the record: "WO itu sekarang
// berisi Servis CVT ×1,1."
QString teksIsi(const SumberUbahItem& sumber);
// Whether the stored lines are the lines sent, in any order: the same
// items (by catalog id, a manual one by name and price) with the same
// quantities and line discounts.
bool samaIsi(const QList<BarisEditorItem>& dikirim, const QList<BarisEditorItem>& tersimpan);

// After a save whose answer was lost: the lines sent as the record read
// again holds them, when it holds exactly those (each line kept, by its id,
// or added, by its item or typed name, with the quantity and discount
// sent, and no other line): each the stored line, with its id and its
// values as where it starts, in the order sent and keeping its serial
// number. None when the record holds something else (the save did not
// reach it, or the record changed since).
std::optional<QList<BarisEditorItem>> sebagaiTersimpan(const QList<BarisEditorItem>& dikirim,
                                                       const QList<BarisEditorItem>& tersimpan);

// The line a save is refused with when a rupiah discount is larger than its
// line (the quantity lowered after the discount was set); none when every
// discount fits its line.
std::optional<QString> diskonLewatBaris(const QList<BarisEditorItem>& baris);

} // namespace ubah_item

// The line-discount dialog's rules.
namespace diskon_baris {

struct Diskon {
    double nilai = 0;
    std::optional<QString> tipe; // none: no discount
    bool operator==(const Diskon&) const = default;
};

// The value field as it opens: "" for none, "5000", "2,5".
QString teksAwal(double nilaiAwal);
// The field's characters: digits and a decimal point or comma.
bool karakterBoleh(QChar c);
// The typed value: 0 when blank; none when it is no number.
std::optional<double> angka(const QString& teks);
// What the discount takes off a line of nilaiBaris.
qint64 potongan(const QString& tipe, const QString& teks, qint64 nilaiBaris);
// "Potongan Rp 375 → baris menjadi Rp 14.625" or "Kosong / 0 = tanpa diskon.".
QString pratinjau(const QString& tipe, const QString& teks, qint64 nilaiBaris);
// The answer, or the refusal's text.
struct Hasil {
    std::optional<Diskon> diskon;
    QString galat;
};
Hasil terapkan(const QString& tipe, const QString& teks, qint64 nilaiBaris);

} // namespace diskon_baris
