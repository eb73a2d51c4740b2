#pragma once
// The frame of every menu page: it binds the page's shortcuts, takes the
// focus for the page the first time it is shown, takes it back on a click
// on an empty part of the page, and again whenever the focus has fallen to
// nothing while the page is the visible one. A page's function keys thus
// work without a click.
//
//   auto* kerangka = new KerangkaHalaman(fokus, {
//       {Qt::Key_F2, [this] { _cari(); }},
//       {Qt::CTRL | Qt::Key_S, [this] { _simpan(); }},
//   }, isi, this);
#include "screens/shell/fokus_halaman.h"

#include <QKeyCombination>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

class KerangkaHalaman : public QWidget {
    Q_OBJECT
public:
    using Pintasan = QList<std::pair<QKeyCombination, std::function<void()>>>;

    // fokus belongs to the shell and outlives the frame; isi is taken over.
    KerangkaHalaman(FokusHalaman* fokus, Pintasan pintasan, QWidget* isi, QWidget* parent = nullptr);
    ~KerangkaHalaman() override;

    FokusHalaman* fokus() const { return _fokus; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void _fokusBerubah();
    void _pulihkanFokus();

    QPointer<FokusHalaman> _fokus;
    Pintasan _pintasan;
    bool _pernahTampil = false;
    bool _dijadwalkan = false;
    QMetaObject::Connection _pantauFokus;
};
