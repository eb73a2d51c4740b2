#pragma once
// The pieces every report panel is made of: the card, its title, the KPI
// card and their row, the small grey note, and the colour of a tone.
#include "data/laporan_tampil.h"
#include "theme/warna_tetap.h"
#include "widgets/kit.h"
#include "widgets/kit_fwd.h"
#include "widgets/sorot.h"

#include <QMargins>
#include <QWidget>

#include <vector>

namespace bantu_lap {

QRgb warnaNada(laporan_page::Nada n);

// A card title, bold dark grey.
Teks* judulKartu(const QString& teks);
// Lays cards side by side, equal widths, 8 apart, as tall as the tallest.
QWidget* barisKpi(const std::vector<QWidget*>& kartu);

} // namespace bantu_lap

// A small grey note, 10 px at the sides and 6 above and below.
class CatatKecil : public QWidget {
    Q_OBJECT
public:
    explicit CatatKecil(const QString& teks = {}, QWidget* parent = nullptr);
    void aturTeks(const QString& teks);
    QString teks() const;

private:
    Paragraf* _p;
};

// A white box with a 1 px border and radius 3 around its content; with an
// action it is clickable, and a default border darkens under the pointer.
class KartuLap : public Sorot {
    Q_OBJECT
public:
    explicit KartuLap(QMargins pad = {10, 8, 10, 8}, QRgb bingkai = warna::garisBingkai,
        Aksi saatTekan = {}, QWidget* parent = nullptr);
    QBoxLayout* tata() const { return _tata; }
    void aturBingkai(QRgb bingkai);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QBoxLayout* _tata;
    QRgb _bingkai;
};

// A KPI card: the label (grey), the value (mono bold, one line) and, with
// a change, the change and the comparison text.
class KartuKpi : public KartuLap {
    Q_OBJECT
public:
    struct Isi {
        QString label;
        QString nilai;
        QString sub{};
        std::optional<laporan_page::Delta> delta{};
        QRgb warna = warna::judul;
    };
    explicit KartuKpi(Isi isi, QWidget* parent = nullptr);
    void atur(const Isi& isi);
    QString nilai() const;
    QString barisBawah() const; // empty without a change line

private:
    Teks* _label;
    Teks* _nilai;
    QWidget* _bawah;
    Teks* _delta;
    Teks* _sub;
};
