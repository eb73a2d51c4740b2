#pragma once
// The success box after a sale: the note number, total and change, the
// print status, "Cetak Struk" and "Transaksi Baru (Enter)", over a dimmed
// layer that covers the whole cashier page and takes every click.
#include <QWidget>

class KasirPage;
class QVBoxLayout;

class KotakSelesai : public QWidget {
public:
    explicit KotakSelesai(KasirPage* page);
    void segarkan();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    KasirPage* _page;
    QWidget* _kotak = nullptr;
};
