/*
 * One item row of a detail panel, laid out on a Grid with the caller's columns: a JASA or PART
 * badge, the wrapping name with an optional discount line under it, then quantity, price and
 * amount. The constructor builds the cells once, and atur fills them for an item. lepasNama clears
 * the object names that atur gave the quantity and amount cells.
 */
#include "widgets/baris_item_detail.h"

#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/kit.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

BarisItemDetail::BarisItemDetail(const std::vector<Kol>& kolom, QWidget* parent)
    : QWidget(parent), _jasa(new LencanaTipe(QStringLiteral("JASA"), kit::aksenPucat(), kit::aksenGelap())),
      _part(new LencanaTipe(QStringLiteral("PART"))), _nama(ringkas::tx2(QString(), kit::t(12))),
      _diskon(ringkas::tx(QString(), kit::t(10.5, 400, kit::rgba(warna::galat)))),
      _qty(ringkas::txKanan(QString(), kit::mono(11))),
      _harga(ringkas::txKanan(QString(), kit::mono(11, 400, kit::rgba(warna::teksRedup)))),
      _jumlah(ringkas::txKanan(QString(), kit::mono(11.5, 600)))
{
    // A long name wraps over the lines it needs.
    _nama->aturBarisMaks(0);
    auto* tipe = new QWidget;
    auto* lt = tataKotak<QHBoxLayout>(tipe, {}, 0);
    lt->addWidget(_jasa);
    lt->addWidget(_part);
    lt->addStretch(1);
    auto* nama = new QWidget;
    auto* ln = tataKotak<QVBoxLayout>(nama, {}, 0);
    ln->addWidget(_nama);
    ln->addWidget(_diskon);
    // Hidden until atur is given a discount.
    _diskon->hide();
    auto* l = tataKotak<QHBoxLayout>(this, {}, 0);
    l->addWidget(new Grid(kolom, {tipe, nama, _qty, _harga, _jumlah}, 6));
    // Grows with a name over more lines (its height for its width).
    setMinimumHeight(24);
}

void BarisItemDetail::atur(const Isi& i)
{
    // Exactly one of the two badges shows.
    _jasa->setVisible(i.jasa);
    _part->setVisible(!i.jasa);
    _nama->aturTeks(i.nama);
    // With no discount the old discount text stays; the line is only hidden.
    if (i.diskon)
        _diskon->aturTeks(*i.diskon);
    _diskon->setVisible(i.diskon.has_value());
    _qty->aturTeks(i.qty);
    _qty->setObjectName(QStringLiteral("qtyItem:") + i.nama);
    _harga->aturTeks(format::angka(i.harga));
    _jumlah->aturTeks(format::angka(i.jumlah));
    _jumlah->setObjectName(QStringLiteral("jumlahItem:") + i.nama);
    // 36 leaves room for the discount line under the name; 24 is used otherwise.
    setMinimumHeight(i.diskon ? 36 : 24);
}

void BarisItemDetail::lepasNama()
{
    _qty->setObjectName(QString());
    _jumlah->setObjectName(QString());
}
