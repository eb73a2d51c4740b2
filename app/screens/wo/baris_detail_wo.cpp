/*
 * Builds and refills the rows of the work-order detail panel. Each row is created once with empty
 * texts and filled by its atur method, so one widget can show other content later. The heading has
 * a right-hand text that shows only when it is non-empty. The service row stores the line it
 * shows, and a click hands that line to the callback given at construction. aturBisaCentang turns
 * the row's tick box, its click action and its pointer highlight on and off together.
 */
#include "screens/wo/baris_detail_wo.h"

#include "data/pembelian.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/saklar.h"

#include <QHBoxLayout>

namespace {

// Built once on the first call, then shared by every heading.
const kit::Gaya& gayaJudul()
{
    static const kit::Gaya g = kit::t(10, 600, kit::rgba(warna::teksLemah), 0.6);
    return g;
}

} // namespace

JudulDetailWo::JudulDetailWo(const QString& teks, QWidget* tautan, QWidget* parent)
    : QWidget(parent), _teks(ringkas::tx2(teks, gayaJudul())),
      _kanan(ringkas::txLepas(QString(), kit::mono(10, 400, kit::rgba(warna::teksLemah))))
{
    // A long title (a work order on hold names its reason) wraps; the text
    // and the link at the right keep their room.
    QHBoxLayout* l = tataKotak<QHBoxLayout>(this, {0, 6, 0, 4}, 8);
    // Stretch 1 gives the title all the spare width, so the right-hand text and the link stay at
    // their natural size.
    l->addWidget(_teks, 1);
    l->addWidget(_kanan);
    // Stays hidden until aturKanan gets non-empty text.
    _kanan->hide();
    if (tautan)
        l->addWidget(tautan);
}

void JudulDetailWo::aturTeks(const QString& teks)
{
    _teks->aturTeks(teks);
}

void JudulDetailWo::aturKanan(const QString& kanan)
{
    _kanan->aturTeks(kanan);
    _kanan->setVisible(!kanan.isEmpty());
}

BarisJasaWo::BarisJasaWo(std::function<void(const ItemWoRuvo&)> saatTekan, QWidget* parent)
    : Sorot(parent), _saatTekan(std::move(saatTekan)),
      _centang(new Centang(false, kit::rgba(warna::titikSiap))), _nama(ringkas::tx(QString(), kit::t(12))),
      _jumlah(ringkas::txLepas(QString(), kit::mono(11.5)))
{
    // Needed for the Window colour that sorotBerubah sets in the palette to be painted at all.
    setAutoFillBackground(true);
    QHBoxLayout* l = tataKotak<QHBoxLayout>(this, {2, 4, 2, 4}, 8);
    l->addWidget(_centang);
    l->addWidget(_nama, 1);
    l->addWidget(_jumlah);
    // Goes through aturBisaCentang so the tick box, the click action and the background are set in
    // one place.
    aturBisaCentang(true);
}

void BarisJasaWo::aturBisaCentang(bool bisa)
{
    // Nothing changes when the state is already right; the only action this row ever sets is the
    // one below, so adaAksi() serves as the current tickable state.
    if (bisa == adaAksi())
        return;
    _centang->setVisible(bisa);
    // The lambda reads _baris when the click happens, so it reports the line last given to atur,
    // not the one shown when the action was set.
    aturSaatTekan(bisa ? Aksi([this] { _saatTekan(_baris); }) : Aksi());
    // The background depends on adaAksi(), so it must be recomputed after the action changes.
    sorotBerubah();
}

void BarisJasaWo::atur(const ItemWoRuvo& b)
{
    // Kept as a copy for the click callback.
    _baris = b;
    // Each service row gets its own name, "jasa:" followed by the line's name, so it can be found
    // by that name.
    setObjectName(QStringLiteral("jasa:") + b.nama);
    _centang->atur(b.selesai);
    _nama->aturTeks(b.nama);
    // Done lines are drawn in the faint text colour and open lines in the strong one.
    _nama->aturGaya(kit::t(12, 400, kit::rgba(b.selesai ? warna::teksLemah : warna::teksTegas)));
    _jumlah->aturTeks(format::angka(b.jumlah()));
}

void BarisJasaWo::sorotBerubah()
{
    QPalette pal = palette();
    // Lit only when the pointer is over the row and the row is clickable; an untickable row stays
    // white under the pointer.
    pal.setColor(QPalette::Window, sorot() && adaAksi() ? kit::rgba(warna::latarJendela) : QColor(Qt::white));
    setPalette(pal);
}

BarisPartWo::BarisPartWo(QWidget* parent)
    : QWidget(parent), _nama(ringkas::tx(QString(), kit::t(12))),
      _qty(ringkas::txLepas(QString(), kit::mono(11, 400, kit::rgba(warna::sekunder)))),
      _jumlah(ringkas::txLepas(QString(), kit::mono(11.5)))
{
    // Name and quantity share an inner widget so the amount stays pinned to the right edge.
    auto* kiri = new QWidget;
    QHBoxLayout* lk = tataKotak<QHBoxLayout>(kiri, {}, 8);
    lk->addWidget(_nama, 1);
    lk->addWidget(_qty);
    QHBoxLayout* l = tataKotak<QHBoxLayout>(this, {0, 3, 0, 3}, 8);
    l->addWidget(kiri, 1);
    l->addWidget(_jumlah);
}

void BarisPartWo::atur(const ItemWoRuvo& b)
{
    _nama->aturTeks(b.nama);
    // The quantity is prefixed with "×".
    _qty->aturTeks(QStringLiteral("×") + frt::qtyTeksTitik(b.qty));
    _jumlah->aturTeks(format::angka(b.jumlah()));
}

BarisCatatanWo::BarisCatatanWo(QWidget* parent)
    : QWidget(parent), _jam(ringkas::txLepas(QString(), kit::mono(10.5, 400, kit::rgba(warna::teksLemah)))),
      _titik(new Titik(kit::rgba(warna::samar), 7)), _isi(ringkas::tx2(QString(), kit::t(11.5)))
{
    QHBoxLayout* l = tataKotak<QHBoxLayout>(this, {0, 3, 0, 3}, 6);
    // The fixed width keeps the note texts lined up from row to row, whatever the time text's
    // width.
    _jam->setFixedWidth(38);
    l->addWidget(_jam, 0, Qt::AlignTop);
    l->addWidget(_titik, 0, Qt::AlignTop);
    l->addWidget(_isi, 1);
}

void BarisCatatanWo::atur(const CatatanWoRuvo& c)
{
    _jam->aturTeks(format::jamTeks(c.waktu));
    // Manual notes get the accent-coloured dot; all other notes keep the faint one.
    _titik->aturWarna(c.manual ? kit::aksen() : kit::rgba(warna::samar));
    // The author follows the text after "  — ".
    _isi->aturTeks(c.teks + QStringLiteral("  — ") + c.oleh);
}

