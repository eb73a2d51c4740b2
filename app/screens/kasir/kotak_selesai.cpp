/*
 * Builds the full-page overlay shown after a sale. The constructor only prepares an empty margin
 * layout and keyboard focus. Each segarkan builds the box content from the state's hasil(),
 * struk(), pilihan() and statusCetak(), so it may be called only while the state holds a result.
 * The new KotakModal replaces the previous one in place, so the layout holds one box at a time.
 * paintEvent dims the whole area and mousePressEvent swallows clicks.
 */
#include "screens/kasir/kotak_selesai.h"

#include "screens/kasir/kasir_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/kotak_modal.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"
#include "widgets/tukar_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

KotakSelesai::KotakSelesai(QWidget* parent, KasirPageState* state, std::function<void()> cetak)
    : QWidget(parent), _state(state), _cetakStruk(std::move(cetak))
{
    setObjectName(QStringLiteral("kotakSelesai"));
    // Holds the keyboard while it shows: the page's keys reach the page
    // from here, the panels under it get none.
    setFocusPolicy(Qt::StrongFocus);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(24, 24, 24, 24);
}

void KotakSelesai::segarkan()
{
    // Dereferenced without a check: the caller must only refresh while the state holds a sale
    // result.
    const auto& h = *_state->hasil();
    auto* isi = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(isi, {}, 8);
    l->addWidget(ringkas::tx(QStringLiteral("Transaksi berhasil"), kit::t(15, 700)));
    l->addWidget(ringkas::tx(QStringLiteral("Nota ") + h.kode + QStringLiteral(" tercatat."),
                             kit::t(12, 400, kit::rgba(warna::teksRedup))));
    // A one-pixel separator coloured through the palette's Window role; autoFillBackground is
    // needed, or the colour is never painted.
    auto garis = [] {
        auto* g = new QWidget;
        g->setFixedHeight(1);
        g->setAutoFillBackground(true);
        QPalette pal = g->palette();
        pal.setColor(QPalette::Window, kit::rgba(warna::garisPanel));
        g->setPalette(pal);
        return g;
    };
    l->addWidget(garis());
    l->addWidget(new BarisNilai(QStringLiteral("Total"), format::rp(h.total), std::nullopt, kit::mono(13, 700)));
    l->addWidget(garis());
    const auto& s = _state->struk();
    const bool satuMetode = !_state->pilihan().campuran;
    // Change is shown when positive, or for a single cash payment not settled from the deposit
    // even when it is zero. Example: exact cash gives kembalian 0 and the row shows 0; a QRIS sale
    // with 0 hides it.
    const bool tampilKembali = h.kembalian > 0
        || (satuMetode && _state->pilihan().metode == MetodeBayar::tunai && s && !s->lunasUangMuka);
    if (tampilKembali)
        l->addWidget(new BarisNilai(QStringLiteral("Kembalian"), format::rp(h.kembalian), kit::t(13, 600),
                                    kit::mono(20, 700, kit::rgba(warna::sukses))));
    // The print status line appears only when the state has text for it.
    if (!_state->statusCetak().isEmpty()) {
        auto* status = ringkas::tx2(_state->statusCetak(), kit::t(11.5, 500, kit::rgba(warna::teksRedup)));
        status->setObjectName(QStringLiteral("statusCetak"));
        l->addWidget(status);
    }
    // The lambdas capture this, so the buttons call the current state and print callback each
    // time.
    auto* cetak = new Tbl({.label = QStringLiteral("Cetak Struk"), .saatTekan = [this] { _cetakStruk(); }, .tinggi = 34, .penuh = true});
    cetak->setObjectName(QStringLiteral("tombolCetakStruk"));
    l->addWidget(cetak);
    auto* baru = new Tbl({.label = QStringLiteral("Transaksi Baru (Enter)"), .saatTekan = [this] { _state->transaksiBaru(); },
        .gaya = GayaTombol::merah, .tinggi = 38, .tebal = 700, .penuh = true});
    baru->setObjectName(QStringLiteral("tombolTransaksiBaru"));
    l->addWidget(baru);

    auto* kotak = new KotakModal({.lebar = 320, .anak = isi});
    // The first refresh adds the box centred; later ones swap the old box for the new one at the
    // same layout position.
    if (_kotak) {
        tukarWidget(layout(), _kotak, kotak);
    } else {
        static_cast<QVBoxLayout*>(layout())->addWidget(kotak, 0, Qt::AlignCenter);
    }
    _kotak = kotak;
}

void KotakSelesai::paintEvent(QPaintEvent*)
{
    // Paints the penghalang colour over the whole widget on every paint, giving the dimmed layer
    // under the box.
    QPainter(this).fillRect(rect(), QColor::fromRgba(warna::penghalang));
}

void KotakSelesai::mousePressEvent(QMouseEvent* e)
{
    // The dimmed layer closes nothing: the box leaves through its buttons.
    e->accept();
}
