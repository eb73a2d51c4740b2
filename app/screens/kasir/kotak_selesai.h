#pragma once
// The success box after a sale: the note number, total and change, the
// print status, "Cetak Struk" and "Transaksi Baru (Enter)", over a dimmed
// layer that covers the whole cashier page and takes every click.
#include "widgets/kit_fwd.h"

#include <QWidget>

#include <functional>

class KasirPageState;

class KotakSelesai : public QWidget {
    Q_OBJECT

public:
    // cetak: prints the receipt again ("Cetak Struk").
    KotakSelesai(QWidget* parent, KasirPageState* state, std::function<void()> cetak);
    void segarkan();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    KasirPageState* _state;
    std::function<void()> _cetakStruk;
    QWidget* _kotak = nullptr;
};
