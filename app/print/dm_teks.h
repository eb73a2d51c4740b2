#pragma once
// Dot-matrix text documents: the line model, the layout builders of the
// recurring blocks, the pager and the ESC/P byte writer.
#include "data/atur_cetak.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// One segment of a printed line, printed with one set of attributes.
// Its text holds only characters 32 to 126.
struct PotongDm {
    QString teks;
    bool tebal = false;
    bool lebarGanda = false;
    bool operator==(const PotongDm&) const = default;
};

// One printed line; no segments is a blank line.
struct BarisDm {
    QList<PotongDm> potong;

    // One cleaned segment; an empty text gives a blank line.
    static BarisDm teks(const QString& teks, bool tebal = false);
    // Width in columns (double-width segments count twice).
    int kolom() const;
    // The line filled with spaces to at least n columns.
    BarisDm isiSampai(int n) const;
    bool operator==(const BarisDm&) const = default;
};

// A document before paging.
struct DokumenDmTeks {
    QList<BarisDm> baris; // body
    QList<BarisDm> kaki;  // footer block, kept on one sheet when it fits
    QString judul;        // continuation title of later sheets

    static DokumenDmTeks polos(const QStringList& teks);
};

using PasanganDm = QPair<QString, QString>;

// A rule: double ("="), broken ("- ") or plain ("-"), w columns wide
// (the engine's width when not given).
struct OpsiGarisDm {
    bool ganda = false;
    bool putus = false;
    std::optional<int> w = std::nullopt;
};

// The engine of one document over one kind's print settings.
class DmTeks {
public:
    explicit DmTeks(PengaturanCetak atur);

    const PengaturanCetak& atur() const { return _atur; }
    int lebarLabel() const { return _lebarLabel; }
    // Columns per line: 96 condensed, else 80.
    int lebar() const;
    // Lines per sheet: 66 on full forms, else 33.
    int barisLembar() const;
    // Blank lines at the top of every sheet.
    int marginBaris() const;

    // The text reduced to printable ASCII.
    static QString bersih(const QString& teks);
    static QString kiri(const QString& teks, int n);
    static QString kanan(const QString& teks, int n);
    // Word wrap at n columns (n at least 1).
    static QStringList bungkus(const QString& teks, int n);

    BarisDm teks(const QString& teks, bool tebal = false) const;
    using OpsiGaris = OpsiGarisDm;
    BarisDm garis(const OpsiGaris& opsi = {}) const;
    BarisDm nilai(const QString& label, const QString& nilai, int lebar, bool tebal = false) const;

    QList<BarisDm> jarak() const;
    QList<BarisDm> paragraf(const QString& teks, int indent = 0, std::optional<int> w = std::nullopt) const;
    QList<BarisDm> dataSatuBaris(const QString& label, const QString& nilai) const;
    QList<BarisDm> dataDuaKolom(const QList<PasanganDm>& pasangan);
    QList<BarisDm> kop(const QString& alamat, const QString& judul, const QString& namaToko,
                       const QString& telepon, const QString& npwp = {}) const;
    QList<BarisDm> berdampingan(QList<BarisDm> kiriB, int lebarKiri, QList<BarisDm> kananB,
                                int jeda = 2, bool rataBawah = false) const;
    QList<BarisDm> ttd(const QList<PasanganDm>& pasangan, const QList<BarisDm>& kiriB = {},
                       int wKiri = 0) const;

    // The document cut into sheets, ready to print.
    QList<QList<BarisDm>> lembar(const DokumenDmTeks& dok) const;
    // The whole ESC/P job for the given number of copies.
    QByteArray byte(const DokumenDmTeks& dok, int salinan) const;

private:
    QStringList _pasangan(const PasanganDm& p, int lebar, int lebarLabel) const;
    static int _lbl(const QList<PasanganDm>& pasangan);

    PengaturanCetak _atur;
    int _lebarLabel = 12;
};
