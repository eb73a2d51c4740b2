#pragma once
// A record as the user knows it, for the memory of writes whose answer was
// lost: what kind of name it is (a record's code, a plate, a phone, a
// supplier, a payer, a name), that name in one spelling, and the branch it
// belongs to. Each kind has one normaliser, so "b 9001 snm" and "B9001SNM"
// are one plate and "+62 812-3456" and "0812 3456" one phone, whichever
// screen typed it. Two keys name the same record when all four parts are
// equal. Widget-free.
#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

class KunciRekaman {
public:
    enum class Jenis : quint8 { kode, plat, hp, pemasok, pembayar, nama };

    KunciRekaman() = default;

    // A record's code ("WO-2412-0035", a part's SKU). `ruang` tells records
    // whose codes may look alike apart ("part", "jasa", "paket"); empty for
    // codes that carry their kind ("WO-", "PO-").
    static KunciRekaman kode(const QString& kode, const QString& ruang = {});
    // A vehicle's plate: its letters and digits, upper case, no blanks.
    static KunciRekaman plat(const QString& plat);
    // A phone: its digits, "62" at the start read as "0"; a system
    // placeholder ("TMP…") as it stands.
    static KunciRekaman hp(const QString& telepon);
    // A supplier, by its id.
    static KunciRekaman pemasok(qint64 id);
    // Who pays a deposit or owes a bill: `ruang` says which kind of payer
    // ("pelanggan", "wo", "umum"), `nilai` its id or typed name.
    static KunciRekaman pembayar(const QString& ruang, const QString& nilai);
    // A name or the values that name a new record in `ruang` (a new
    // part's name, an expense's category, account and amount): blanks
    // folded, case ignored.
    static KunciRekaman nama(const QString& ruang, const QString& nama);

    // The same key at a branch (the branch a write was sent at).
    KunciRekaman diCabang(const QString& cabang) const;

    Jenis jenis() const { return _jenis; }
    const QString& ruang() const { return _ruang; }
    const QString& nilai() const { return _nilai; }
    const QString& cabang() const { return _cabang; }
    // No name: names no record.
    bool kosong() const { return _nilai.isEmpty(); }

    bool operator==(const KunciRekaman&) const = default;

    Json keJson() const;
    // None for anything that is not a key this build writes.
    static std::optional<KunciRekaman> dariJson(const Json& j);

private:
    KunciRekaman(Jenis jenis, QString ruang, QString nilai);

    Jenis _jenis = Jenis::kode;
    QString _ruang;
    QString _nilai;
    QString _cabang;
};

// Whether two lists of keys share a record.
bool bersinggungan(const QList<KunciRekaman>& a, const QList<KunciRekaman>& b);
