#pragma once
// The sales history's list panel: the column header, the day headers and
// notes (ModelRiwayat painted by DelegasiRiwayat), the loading, empty and
// error texts, and beside the pager the total of the notes shown; the rest
// is PanelDaftar. Also the status badges' colours, which the detail shares.
#include "data/riwayat.h"
#include "screens/shell/panel_daftar.h"
#include "widgets/delegasi_hari.h"
#include "widgets/kit_fwd.h"

#include <QColor>

#include <utility>

class ModelRiwayat;
class RiwayatPageState;

namespace tampilan_riwayat {

// Fill and text colour of a status badge ("LUNAS", "PIUTANG", "BATAL") and
// of the "RETUR" badge.
std::pair<QColor, QColor> warnaStatus(const QString& label);
std::pair<QColor, QColor> warnaRetur();

} // namespace tampilan_riwayat

class DelegasiRiwayat : public DelegasiHari {
    Q_OBJECT
public:
    explicit DelegasiRiwayat(QObject* parent = nullptr);

protected:
    void lukisBaris(QPainter& p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

class DaftarRiwayat : public PanelDaftar {
    Q_OBJECT
public:
    explicit DaftarRiwayat(RiwayatPageState* s, QWidget* parent = nullptr);
    ModelRiwayat* model() const;
    // "Rp …" after "Total tampil" beside the pager.
    QString teksTotalTampil() const;

private:
    void _segarkanTotal();

    RiwayatPageState* _s;
    Teks* _total;
};
