/*
 * Draws the top bar's branch button from the shared active-branch value in cabang_api, re-laying
 * out and repainting whenever that value changes. sizeHint and paintEvent use the same horizontal
 * run: 8 pixels of padding, an optional 6-pixel dot plus a 5-pixel gap, the name, a 2-pixel gap,
 * the 16-pixel arrow icon and 4 pixels of padding.
 */
#include "screens/cabang/pemilih_cabang.h"

#include "services/cabang_api.h"
#include "theme/warna_tetap.h"
#include "widgets/ikon.h"
#include "widgets/ringkas.h"

#include <QPainter>

#include <cmath>

namespace {

kit::Gaya gaya() { return kit::t(11.5, 600, Qt::white); }

} // namespace

PemilihCabang::PemilihCabang(Aksi saatTekan, QWidget* parent) : Sorot(parent)
{
    setObjectName(QStringLiteral("bar-pilih-cabang"));
    aturSaatTekan(std::move(saatTekan));
    setFixedHeight(22);
    connect(&cabang_api::cabangAktif(), &NilaiDasar::berubah, this, [this] { segarkan(); });
    segarkan();
}

bool PemilihCabang::lihatCabangLain() const
{
    const auto& d = cabang_api::cabangAktif().nilai();
    // Needs a loaded list whose active id is nonzero and differs from the home id; before loading
    // it is false.
    return d && d->idAktif != 0 && d->idAktif != d->idAsal;
}

QString PemilihCabang::teks() const
{
    const auto& d = cabang_api::cabangAktif().nilai();
    if (d) {
        if (const auto c = d->aktif())
            return c->nama;
    }
    // This fallback label is used while no list is loaded or the list has no active branch.
    return QStringLiteral("Cabang");
}

void PemilihCabang::segarkan()
{
    setToolTip(lihatCabangLain() ? QStringLiteral("Sedang melihat cabang lain — klik untuk ganti cabang")
                                 : QStringLiteral("Ganti cabang aktif"));
    // updateGeometry is needed because a new name changes the width that sizeHint reports.
    updateGeometry();
    update();
}

QSize PemilihCabang::sizeHint() const
{
    double w = 8 + Teks::lebarTeks(teks(), gaya()) + 2 + 16 + 4;
    if (lihatCabangLain())
        w += 6 + 5;
    return {int(std::ceil(w)), 22};
}

void PemilihCabang::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The translucent white fill is more opaque while hovered.
    p.setBrush(QColor(255, 255, 255, sorot() ? 71 : 41));
    p.drawRoundedRect(QRectF(rect()), 4, 4);
    double x = 8;
    if (lihatCabangLain()) {
        p.setBrush(kit::rgba(warna::titikMenunggu));
        p.drawEllipse(QRectF(x, height() / 2.0 - 3, 6, 6));
        x += 6 + 5;
    }
    const kit::Gaya g = gaya();
    const double lebar = Teks::lebarTeks(teks(), g);
    Teks::lukis(p, QRectF(x, 0, lebar + 1, height()), teks(), g, Qt::AlignLeft, false);
    Ikon::lukis(p, QRectF(x + lebar + 2, (height() - 16) / 2.0, 16, 16), JenisIkon::bukaBawah, Qt::white);
}
