/*
 * The kinds of line icons the kit can draw, and the widget that shows one at a fixed square size.
 */
#pragma once
// The few line icons the kit draws itself.
#include <QColor>
#include <QWidget>

// Each kind matches one case in Ikon::lukis.
enum class JenisIkon { cari, kurang, tambah, kiri, kanan, awal, akhir, bukaBawah };

class Ikon : public QWidget {
    Q_OBJECT
public:
    Ikon(JenisIkon jenis, int ukuran, QColor warna, QWidget* parent = nullptr);
    void aturWarna(QColor warna);
    QColor warna() const { return _warna; }
    // The hint matches the fixed square set in the constructor.
    QSize sizeHint() const override { return {_ukuran, _ukuran}; }
    static void lukis(QPainter& p, const QRectF& r, JenisIkon jenis, QColor warna);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    JenisIkon _jenis;
    int _ukuran;
    QColor _warna;
};
