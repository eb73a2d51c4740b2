#pragma once
// Shared building blocks of the A4 documents: the page format, the Roboto theme, text
// and cell styles with the document scale, the logo box and the recurring
// blocks. Designs are measured in px of 1/96 inch (× 0.75 gives points);
// gaps the documents add themselves are in points.
#include "data/atur_cetak.h"
#include "print/pdf/dokumen_pdf.h"
#include "theme/warna_tetap.h"

#include <QCoroTask>
#include <QPair>

namespace nota_a4 {

// Colours of the blocks.
namespace warna {
inline const QColor tinta = QColor::fromRgba(::warna::pasir880);
inline const QColor judul = QColor::fromRgba(::warna::kelabu665);
inline const QColor redup = QColor::fromRgba(::warna::kelabu735);
inline const QColor sekunder = QColor::fromRgba(::warna::kelabu600);
inline const QColor garisKotak = QColor::fromRgba(::warna::kelabu540);
inline const QColor logo = QColor::fromRgba(::warna::hitam);
inline const QColor inisial = QColor::fromRgba(::warna::putih);
} // namespace warna

// The document scale: every text size is multiplied by it. Each A4 document
// sets it from its own settings (aturSkala) and styles all its texts before
// its first wait; the elements keep the sizes they were made with.
extern double _skala;
void aturSkala(const IsiDokumen& isi);

struct Tema {
    QString font;
    QString fontTebal;
};

// px to points.
inline double _p(double px) { return px * 0.75; }

// A4 with sides of `sisi` px and top and bottom of `atas` px, the latter
// halved for small margins ("s") and half as large again for large ("l").
pdf::Format _formatA4(const QString& margin, double sisi, double atas);

// Roboto regular and bold, loaded once per run. Fails with
// font_pdf::GagalMuatFont when a font is unreadable.
QCoro::Task<Tema> _tema();

struct OpsiGaya {
    std::optional<double> jarakHuruf = std::nullopt;
    bool tebal = false;
    std::optional<double> tinggi = std::nullopt;  // line height as a multiple of the size
    QColor warna = warna::tinta;
    pdf::Rata rata = pdf::Rata::kiri;
};
pdf::Gaya _gaya(double ukuranPx, const OpsiGaya& opsi = {});
pdf::Elemen _teks(const QString& teks, double ukuranPx, const OpsiGaya& opsi = {});

struct OpsiSel {
    double padKanan = 7;
    double padKiri = 7;
    double padV = 3;
    pdf::Rata rata = pdf::Rata::kiri;
    bool tebal = false;
    QColor warna = warna::tinta;
};
pdf::Elemen _sel(const QString& teks, double ukuranPx, const OpsiSel& opsi = {});

QString _inisial(const QString& namaToko);
pdf::Elemen _kotakLogo(const QString& namaToko, double ukuranPx);
pdf::Elemen _judulKecil(const QString& teks);
pdf::Elemen _tigaKolom(const QList<pdf::Elemen>& kolom);
pdf::Elemen _blokInfo(const QString& judul, const QList<QPair<QString, QString>>& baris, double lebarLabelPx);
pdf::Elemen _kotakKecil();

} // namespace nota_a4
