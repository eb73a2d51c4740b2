#include "widgets/tampilan_daftar.h"

#include "ui_state/model_daftar_hari.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QPainter>

TampilanDaftar::TampilanDaftar(const QString& nama, QAbstractItemModel* model, QAbstractItemDelegate* delegasi,
                               QWidget* parent)
    : QListView(parent)
{
    setObjectName(nama);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setModel(model);
    setItemDelegate(delegasi);
}

QColor TampilanDaftar::isiBaris(bool dipilih, bool sorot, QColor biasa)
{
    return dipilih ? kit::aksenPucat() : sorot ? kit::rgba(warna::hover) : biasa;
}

void TampilanDaftar::latarBaris(QPainter& p, const QRect& r, bool dipilih, bool sorot)
{
    if (dipilih || sorot)
        p.fillRect(r, isiBaris(dipilih, sorot));
    if (dipilih)
        p.fillRect(QRect(r.left(), r.top(), 2, r.height()), kit::aksen());
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kit::rgba(0xFFECEEF1));
}

void TampilanDaftar::lukisKepalaHari(QPainter& p, const QRect& r, const KepalaHari& k, const QString& satuan,
                                     const QMargins& pad)
{
    p.fillRect(r, kit::rgba(0xFFF3F4F6));
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kit::rgba(0xFFE4E6EA));
    const QRect isi = r.marginsRemoved(pad);
    QString hari = format::tglPanjang(k.hari);
    if (k.hari == jam::sekarang().toLocalTime().date())
        hari += QStringLiteral(" · Hari ini");
    const kit::Gaya tebal = kit::t(11, 700, kit::rgba(0xFF3A3F47));
    const double lebarHari = Teks::lebarTeks(hari, tebal);
    Teks::lukis(p, QRectF(isi.left(), isi.top(), lebarHari + 2, isi.height()), hari, tebal, Qt::AlignLeft);
    Teks::lukis(p, QRectF(isi.left() + lebarHari + 10, isi.top(), 120, isi.height()),
                QString::number(k.jumlah) + u' ' + satuan, kit::t(11, 400, kit::rgba(0xFF6B717B)),
                Qt::AlignLeft);
    Teks::lukis(p, isi, QStringLiteral("Rp ") + format::angka(k.nilai),
                kit::mono(11, 700, kit::rgba(0xFF3A3F47)), Qt::AlignRight);
}
