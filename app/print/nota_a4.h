#pragma once
// Shared building blocks of the A4 documents: the page format, the Roboto theme, text
// and cell styles with the document scale, the logo box and the recurring
// blocks. Designs are measured in px of 1/96 inch (× 0.75 gives points);
// gaps the documents add themselves are in points.
#include "data/atur_cetak.h"
#include "print/pdf/dokumen_pdf.h"
#include "print/warna_dokumen.h"

#include <QCoroTask>
#include <QPair>

namespace nota_a4 {

// The document scale: every text size is multiplied by it. Each A4 document
// sets it from its own settings (aturSkala) and styles all its texts before
// its first wait; the elements keep the sizes they were made with.
extern double skalaDok;
void aturSkala(const IsiDokumen& isi);

struct Tema {
    QString font;
    QString fontTebal;
};

// px to points.
inline double poin(double px) { return px * 0.75; }

// A4 with sides of `sisi` px and top and bottom of `atas` px, the latter
// halved for small margins ("s") and half as large again for large ("l").
pdf::Format formatA4(const QString& margin, double sisi, double atas);

// Roboto regular and bold, loaded once per run. Fails with
// font_pdf::GagalMuatFont when a font is unreadable.
QCoro::Task<Tema> muatTema();

struct OpsiGaya {
    std::optional<double> jarakHuruf = std::nullopt;
    bool tebal = false;
    std::optional<double> tinggi = std::nullopt;  // line height as a multiple of the size
    QColor warna = warna_dokumen::tinta;
    pdf::Rata rata = pdf::Rata::kiri;
    bool utuh = false;  // an amount: one line, smaller where it lacks room
    bool kode = false;  // a code: broken only after its hyphens
};
pdf::Gaya gayaDok(double ukuranPx, const OpsiGaya& opsi = {});
pdf::Elemen teksDok(const QString& teks, double ukuranPx, const OpsiGaya& opsi = {});

struct OpsiSel {
    double padKanan = 7;
    double padKiri = 7;
    double padV = 3;
    pdf::Rata rata = pdf::Rata::kiri;
    bool tebal = false;
    QColor warna = warna_dokumen::tinta;
    bool utuh = false;
    bool kode = false;
};
pdf::Elemen selDok(const QString& teks, double ukuranPx, const OpsiSel& opsi = {});

// The trimmed text, or "-" where it is empty or missing.
QString atauStrip(const QString& s);
QString atauStrip(const std::optional<QString>& s);

QString inisialToko(const QString& namaToko);
pdf::Elemen kotakLogo(const QString& namaToko, double ukuranPx);
pdf::Elemen judulKecil(const QString& teks);
pdf::Elemen tigaKolom(const QList<pdf::Elemen>& kolom);
pdf::Elemen blokPasangan(const QString& judul, const QList<QPair<QString, QString>>& baris, double lebarLabelPx);
pdf::Elemen kotakKecil();

} // namespace nota_a4
