/*
 * Implements the day-grouped history delegate. Both sizeHint and paint read the model's
 * PeranKepala role to tell a header from a row. paint draws headers itself and hands rows to the
 * subclass's lukisBaris, between a save and a restore of the painter.
 */
#include "widgets/delegasi_hari.h"

#include "theme/warna_tetap.h"
#include "ui_state/model_daftar_hari.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QPainter>

namespace {

void lukisKepala(QPainter& p, const QRect& r, const KepalaHari& k, const QString& satuan, const QMargins& pad)
{
    p.fillRect(r, kit::rgba(warna::latarJendela));
    // The separator takes the header's last pixel row.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kit::rgba(warna::garisPanel));
    const QRect isi = r.marginsRemoved(pad);
    QString hari = format::tglPanjang(k.hari);
    // Today is judged by the local date of jam::sekarang().
    if (k.hari == jam::sekarang().toLocalTime().date())
        hari += QStringLiteral(" · Hari ini");
    const kit::Gaya tebal = kit::t(11, 700, kit::rgba(warna::teksNetral));
    const double lebarHari = Teks::lebarTeks(hari, tebal);
    // The count starts 10 px after the measured date, in a 120 px box; the rupiah value is
    // right-aligned across the whole content box.
    Teks::lukis(p, QRectF(isi.left(), isi.top(), lebarHari + 2, isi.height()), hari, tebal, Qt::AlignLeft);
    Teks::lukis(p, QRectF(isi.left() + lebarHari + 10, isi.top(), 120, isi.height()),
                format::angka(k.jumlah) + u' ' + satuan, kit::t(11, 400, kit::rgba(warna::sekunder)),
                Qt::AlignLeft);
    Teks::lukis(p, isi, QStringLiteral("Rp ") + format::angka(k.nilai),
                kit::mono(11, 700, kit::rgba(warna::teksNetral)), Qt::AlignRight);
}

} // namespace

DelegasiHari::DelegasiHari(QString satuan, QMargins pad, QObject* parent)
    : QStyledItemDelegate(parent), _satuan(std::move(satuan)), _pad(pad)
{}

QSize DelegasiHari::sizeHint(const QStyleOptionViewItem&, const QModelIndex& i) const
{
    return {200, i.data(ModelDaftarDasar::PeranKepala).toBool() ? 24 : 34};
}

void DelegasiHari::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    // An invalid index paints nothing and leaves the painter untouched.
    if (!i.isValid())
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (i.data(ModelDaftarDasar::PeranKepala).toBool())
        lukisKepala(*p, o.rect, i.data(ModelDaftarDasar::PeranHari).value<KepalaHari>(), _satuan, _pad);
    else
        lukisBaris(*p, o, i);
    // restore undoes the antialias hint and anything lukisBaris changed, so the next item starts
    // from the view's painter state.
    p->restore();
}
