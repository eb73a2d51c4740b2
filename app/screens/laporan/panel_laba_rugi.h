#pragma once
// "Laba Rugi": the period's income statement beside the previous range of
// as many days, with the change of every line; the footer names the
// previous range the figures were loaded with.
#include "data/laporan.h"
#include "widgets/kit_fwd.h"

#include <QList>
#include <QWidget>

#include <array>

class KartuLap;
class LaporanPageState;

// The statement's lines, painted: section bands, notes and figure lines.
class TabelLabaRugi : public QWidget {
    Q_OBJECT
public:
    struct Baris {
        enum class Jenis { band, catatan, angka } jenis = Jenis::angka;
        QString label;
        std::array<QString, 3> teks{}; // this period, the previous one, the change
        std::array<QRgb, 3> warna{};
        bool tebal = false;
        bool menjorok = false;
        bool kuat = false;
        bool sorot = false;
        bool besar = false;
    };
    explicit TabelLabaRugi(QWidget* parent = nullptr);
    void atur(const LabaRugiLap& kini, const LabaRugiLap& lalu);
    const QList<Baris>& baris() const { return _baris; }
    // The line of a label, or null.
    const Baris* cari(const QString& label) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    static int tinggi(const Baris& b);
    QList<Baris> _baris;
};

class PanelLabaRugi : public QWidget {
    Q_OBJECT
public:
    explicit PanelLabaRugi(LaporanPageState* s, QWidget* parent = nullptr);
    TabelLabaRugi* tabel() const { return _tabel; }
    QString teksKaki() const;

private:
    void _segarkan();

    LaporanPageState* _s;
    KartuLap* _kartu;
    QWidget* _kepala = nullptr;
    TabelLabaRugi* _tabel;
    Paragraf* _kaki;
};
