#pragma once
// The segmented control: one segment per option in one row; the selected
// one dark.
#include "theme/warna_tetap.h"
#include "widgets/kit.h"
#include "widgets/opsi.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A segment's content: its label in 12 px, white on the chosen segment,
// after a small dot of the given colour (none: no dot).
QWidget* labelSegmenTitik(const QString& label, bool dipilih, std::optional<QColor> titik);

class SegmenDasar : public QWidget {
    Q_OBJECT
public:
    struct Tampilan {
        int tinggi = 26;
        double sudut = 3;
        bool penuh = false;
        double ukuran = 12;
        int tebal = 500;
        bool mono = false;
        int padH = 9;
        QColor warnaPemisah = QColor::fromRgba(warna::garis);
        QColor warnaPilih = QColor::fromRgba(warna::judul);
        QColor warnaIsi = Qt::white;
    };
    // Custom content of a segment: (index, label, selected) -> element.
    using PembangunIndeks = std::function<QWidget*(int, const QString&, bool)>;

    // The segment widgets, in order (for their geometry).
    std::vector<QWidget*> segmen() const { return _segmen; }

protected:
    explicit SegmenDasar(QWidget* parent);
    void aturDasar(QStringList label, int terpilih, std::function<void(int)> saatIndeks, Tampilan t,
        PembangunIndeks pembangun);
    void paintEvent(QPaintEvent*) override;

private:
    QStringList _label;
    int _terpilih = -1;
    Tampilan _t;
    std::vector<QWidget*> _segmen;
};

template <typename T>
class Segmen : public SegmenDasar {
public:
    using Opsi = std::pair<T, QString>;
    struct Param {
        std::vector<Opsi> pilihan{};
        std::optional<T> nilai{};
        std::function<void(const T&)> saatUbah{}; // absent = read-only
        Tampilan tampilan{};
        std::function<QWidget*(const T&, const QString&, bool)> pembangun{};
    };

    explicit Segmen(Param p, QWidget* parent = nullptr) : SegmenDasar(parent) { atur(std::move(p)); }

    void atur(Param p)
    {
        _p = p;
        std::function<void(int)> saatIndeks;
        if (p.saatUbah)
            saatIndeks = [pilihan = p.pilihan, saat = p.saatUbah](int i) { saat(pilihan[size_t(i)].first); };
        PembangunIndeks bangun;
        if (p.pembangun)
            bangun = [pilihan = p.pilihan, b = p.pembangun](int i, const QString& l, bool dipilih) {
                return b(pilihan[size_t(i)].first, l, dipilih);
            };
        aturDasar(opsi::label(p.pilihan), opsi::indeks(p.pilihan, p.nilai), saatIndeks, p.tampilan, bangun);
    }
    // The chosen value set in place: the segments are redrawn only when the
    // choice changes.
    void aturNilai(const std::optional<T>& nilai)
    {
        if (opsi::indeks(_p.pilihan, nilai) == opsi::indeks(_p.pilihan, _p.nilai))
            return;
        Param p = _p;
        p.nilai = nilai;
        atur(std::move(p));
    }

private:
    Param _p;
};
