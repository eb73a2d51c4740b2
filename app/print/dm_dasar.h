#pragma once
// The dot-matrix form drawn as PDF: a 9.5-inch continuous form (full or half
// sheet) in JetBrains Mono, with the blocks of the dot-matrix text layouts as
// page elements and a page flow with a continuation header and page numbers.
#include "print/pdf/dokumen_pdf.h"
#include "data/atur_cetak.h"

#include <QCoroTask>
#include <QPair>

// How a text of the form is set; the size defaults to the base size.
struct OpsiTeksDm {
    pdf::Rata rata = pdf::Rata::kiri;
    bool tebal = false;
    std::optional<double> ukuran = std::nullopt;
};

class DmDasar {
public:
    // Loads the monospace fonts (once per run) over the given settings.
    // Fails with font_pdf::GagalMuatFont when a font is unreadable.
    static QCoro::Task<DmDasar> muat(PengaturanCetak atur);
    // The same over given settings, at once.
    static DmDasar dengan(PengaturanCetak atur);

    PengaturanCetak atur;
    QString font;
    QString fontTebal;
    double ukuranDasar = 9;

    const IsiDokumen& isi() const { return atur.isi; }

    pdf::Elemen teks(const QString& isi, const OpsiTeksDm& opsi = {}) const;
    // The height of a vertical gap: as given on full sheets, 0.55 of it to
    // the nearest whole point on half sheets.
    double tinggiJarak(double tinggi) const;
    pdf::Elemen jarak(double tinggi) const;
    pdf::Elemen garis(bool putus = false) const;
    pdf::Elemen satuBlok(QList<pdf::Elemen> isi) const;
    pdf::Elemen kotak(bool dicentang) const;
    pdf::Elemen kolomTtd(const QString& label, double lebar = 150, const QString& nama = {}) const;
    pdf::Elemen dataSatuBaris(const QString& label, const QString& nilai, double lebarLabel = 80) const;
    QList<pdf::Elemen> dataDuaKolom(const QList<QPair<QString, QString>>& pasangan, double lebarLabel = 80) const;
    QList<pdf::Elemen> kop(const QString& alamat, const QString& judul, const QString& namaToko,
                           const QString& telp, const QString& npwp = {}) const;

    // The page of this form: 684 points wide, 11 or 5.5 inches high.
    pdf::Format format() const;
    // The elements over as many pages as they need; from page 2 on a
    // "<kode> (lanjutan)" header, and "hal i/n" footers when there is more
    // than one page.
    QCoro::Task<QByteArray> dokumen(QList<pdf::Elemen> isi, QString kode = {}) const;
    QByteArray dokumenSekarang(const QList<pdf::Elemen>& isi, const QString& kode = {}) const;
};
