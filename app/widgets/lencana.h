#pragma once
// Badges, dots and section titles.
#include "widgets/kit.h"

#include "theme/warna_tetap.h"

#include <QMarginsF>
#include <QWidget>

#include <optional>

class QPainter;

class Lencana : public QWidget {
    Q_OBJECT
public:
    // A badge painted into a list row's cell (17 high, centred, bold 10 px),
    // at the cell's left or, with kanan, its right; answers its width.
    static double lukis(QPainter& p, const QRect& sel, const QString& teks, const QColor& isi,
                        const QColor& warnaTeks, bool kanan = false);
    // "JASA" in the accent's colours or "PART" in blue on pale blue.
    static Lencana* jenis(bool jasa);

    struct Param {
        QString teks{};
        QColor warnaIsi = QColor::fromRgba(warna::isiNetral);
        QColor warnaTeks = QColor::fromRgba(warna::teksNetral);
        double ukuran = 10;
        int tebal = 700;
        QMarginsF pad{6, 1, 6, 2};
        bool mono = false;
        bool operator==(const Param&) const = default;
    };
    explicit Lencana(Param p, QWidget* parent = nullptr);
    // The kind badge's look, for jenis() and for a badge that changes kind.
    static Param paramJenis(bool jasa);
    // Shows other text or colours; nothing repaints when they are the same.
    void atur(Param p);
    const QString& teks() const { return _p.teks; }
    // The padding as drawn: with mono, top and bottom become their average.
    QMarginsF padTampil() const;
    QSize sizeHint() const override;
    // A badge is never narrower than its text.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    kit::Gaya gaya() const;
    Param _p;
};

// The kind badge ("PART", "JASA").
class LencanaTipe : public QWidget {
    Q_OBJECT
public:
    LencanaTipe(const QString& teks, QColor warnaIsi = QColor::fromRgba(warna::isiInfo),
                QColor warnaTeks = QColor::fromRgba(warna::teksInfo), QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    kit::Gaya gaya() const;
    QString _teks;
    QColor _isi, _warnaTeks;
};

class Titik : public QWidget {
    Q_OBJECT
public:
    Titik(QColor warna, int ukuran = 7, QWidget* parent = nullptr);
    void aturWarna(QColor warna);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor _warna;
};

// An upper-case section title; the accent when no colour is given.
class JudulBagian : public QWidget {
    Q_OBJECT
public:
    explicit JudulBagian(const QString& teks, std::optional<QColor> warna = std::nullopt, QWidget* parent = nullptr);
    void aturTeks(const QString& teks);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    kit::Gaya gaya() const;
    QString _teks;
    std::optional<QColor> _warna;
};
