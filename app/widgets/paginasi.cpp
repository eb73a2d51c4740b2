/*
 * Builds the pager band from a Param: grey info text, one box per page size, any extra widgets,
 * then a stretch, the arrow boxes and the page boxes. Each box is a KotakPager whose action, when
 * set, calls back with the chosen size or page index; an icon box without an action is drawn in
 * the faint colour. atur empties and refills the one horizontal layout on every call, so the row
 * shows only the latest Param. It also records, in _teksNomor, the page labels it showed.
 */
#include "widgets/paginasi.h"

#include "theme/warna_tetap.h"
#include "utils/nomor_halaman.h"
#include "widgets/bantu_panel.h"
#include "widgets/ikon.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A box of the pager: 20 high, at least 22 wide, a number or an icon; no
// hover look; without an action it is disabled.
class KotakPager : public Sorot {
    Q_OBJECT
public:
    KotakPager(QString teks, int tebal, bool dipilih, Aksi aksi)
        : _teks(std::move(teks)), _tebal(tebal), _dipilih(dipilih)
    {
        aturSaatTekan(std::move(aksi));
        setObjectName(QStringLiteral("kotakHalaman"));
        // The width is the text width rounded up plus 5 px of padding on each side, but never
        // under 22; for example, a text 8.3 px wide gives 9 + 10 = 19, which becomes 22.
        setFixedSize(std::max(22, int(std::ceil(Teks::lebarTeks(_teks, gaya()))) + 10), 20);
    }
    KotakPager(JenisIkon ikon, Aksi aksi) : _ikon(ikon)
    {
        aturSaatTekan(std::move(aksi));
        setObjectName(QStringLiteral("kotakIkon"));
        // The 14 px icon plus the same 5 px of padding on each side.
        setFixedSize(14 + 10, 20);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Only the chosen box is filled with the accent colour; the others use the neutral fill.
        p.setBrush(_dipilih ? kit::aksen() : kit::rgba(warna::isiNetral));
        p.drawRoundedRect(QRectF(rect()), 2, 2);
        if (_ikon) {
            const QColor c = kit::rgba(adaAksi() ? warna::teksNetral : warna::samar);
            Ikon::lukis(p, QRectF(5, 3, 14, 14), *_ikon, c);
        } else {
            Teks::lukis(p, QRectF(rect()).adjusted(5, 0, -5, 0), _teks, gaya(), Qt::AlignHCenter, false);
        }
    }

private:
    kit::Gaya gaya() const
    {
        return kit::mono(11, _tebal, _dipilih ? QColor(Qt::white) : kit::rgba(warna::teksNetral));
    }

    QString _teks;
    int _tebal = 400;
    bool _dipilih = false;
    std::optional<JenisIkon> _ikon;
};

} // namespace

// Which pages appear, and where the gaps go, is decided entirely by nomor_halaman::tampil.
std::vector<int> Paginasi::nomorTampil(int jumlah, int halaman) { return nomor_halaman::tampil(jumlah, halaman); }

Paginasi::Paginasi(Param p, QWidget* parent)
    : Pita(Qt::transparent, {.atas = kit::rgba(warna::garisBingkai), .bawah = std::nullopt}, parent)
{
    tataKotak<QHBoxLayout>(this, tepi({10, 3, 10, 3}), 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    atur(std::move(p));
}

void Paginasi::atur(Param p)
{
    auto* l = static_cast<QHBoxLayout*>(layout());
    // Called from a box's own click as often as not: old boxes go later.
    while (QLayoutItem* it = l->takeAt(0)) {
        if (QWidget* w = it->widget()) {
            // Widgets in the new tambahan are kept alive, because they are added back below; every
            // other old widget is hidden now and deleted later.
            if (std::find(p.tambahan.begin(), p.tambahan.end(), w) == p.tambahan.end()) {
                w->hide();
                w->deleteLater();
            }
        }
        // Only the layout item is freed here; the widget it held was dealt with above.
        delete it;
    }
    auto kotak = [l](QWidget* w) {
        l->addSpacing(2);
        l->addWidget(w, 0, Qt::AlignVCenter);
    };
    const kit::Gaya abu = kit::mono(11, 400, kit::rgba(warna::sekunder));
    l->addWidget(ringkas::txLepas(p.info, abu), 0, Qt::AlignVCenter);
    l->addSpacing(8);
    l->addWidget(ringkas::txLepas(QStringLiteral("Per hal."), kit::t(11, 400, kit::rgba(warna::sekunder))), 0,
                 Qt::AlignVCenter);
    l->addSpacing(1);
    for (int u : p.ukuranPilihan) {
        auto saat = p.saatUkuran;
        // The lambda captures a copy of the callback, so it stays valid after p is gone; without
        // saatUkuran, the size boxes get no action.
        kotak(new KotakPager(QString::number(u), 400, u == p.ukuran, saat ? Aksi([saat, u] { saat(u); }) : Aksi()));
    }
    for (QWidget* w : p.tambahan) {
        l->addSpacing(8);
        l->addWidget(w, 0, Qt::AlignVCenter);
    }
    l->addStretch(1);

    const int n = p.jumlahHalaman;
    // Builds the action for a box that goes to page i. There is none without saatHalaman;
    // otherwise i is clamped to the pages, so with n = 10, ke(12) calls saatHalaman(9), and with n
    // = 0 every index gives 0.
    auto ke = [saat = p.saatHalaman, n](int i) -> Aksi {
        if (!saat)
            return {};
        const int tujuan = std::clamp(i, 0, std::max(0, n - 1));
        return [saat, tujuan] { saat(tujuan); };
    };
    const bool bisaMundur = p.halaman > 0;
    // With jumlahHalaman 0 and halaman 0, both flags are false, so every arrow box is left without
    // an action.
    const bool bisaMaju = p.halaman < n - 1;
    if (p.ujung)
        kotak(new KotakPager(JenisIkon::awal, bisaMundur ? ke(0) : Aksi()));
    kotak(new KotakPager(JenisIkon::kiri, bisaMundur ? ke(p.halaman - 1) : Aksi()));
    QStringList teks;
    for (int i : nomorTampil(n, p.halaman)) {
        // A gap is a plain ellipsis label rather than a box, but it still counts in teksNomor.
        if (i == nomor_halaman::jeda) {
            auto* jeda = ringkas::txLepas(QStringLiteral("…"), kit::mono(11, 400, kit::rgba(warna::samar)));
            jeda->setContentsMargins(3, 0, 3, 0);
            l->addWidget(jeda, 0, Qt::AlignVCenter);
            teks << QStringLiteral("…");
            continue;
        }
        // Page boxes show the 1-based number in bold, and only the current page is marked as
        // chosen.
        kotak(new KotakPager(QString::number(i + 1), 700, i == p.halaman, ke(i)));
        teks << QString::number(i + 1);
    }
    kotak(new KotakPager(JenisIkon::kanan, bisaMaju ? ke(p.halaman + 1) : Aksi()));
    if (p.ujung)
        kotak(new KotakPager(JenisIkon::akhir, bisaMaju ? ke(n - 1) : Aksi()));
    _teksNomor = teks.join(QLatin1Char(' '));
    // The number of boxes changes from call to call, so the size hint has to be recomputed.
    updateGeometry();
}

QString Paginasi::teksNomor() const { return _teksNomor; }

#include "paginasi.moc"
