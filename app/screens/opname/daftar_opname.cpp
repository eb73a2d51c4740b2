/*
 * Builds the opname list panel: the column widths shared by header and rows, a delegate that
 * paints each session row, and the panel with its header, model, texts and a session count label.
 * buatJumlah makes the count label, which is handed over as an extra widget and found again by
 * object name. The label is refreshed whenever the paged list reports changed rows. Clicking a row
 * opens the session whose id the model gives under PeranId.
 */
#include "screens/opname/daftar_opname.h"

#include "data/pembelian.h"
#include "screens/opname/opname_page_state.h"
#include "theme/warna.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"

#include <QPainter>

namespace {

// Seven columns, one for each of the seven header titles and each of k[0] to k[6] in paint. Only
// the note column stretches.
const std::vector<Kol> kolomOpname{Kol::tetap(110), Kol::tetap(110), Kol::fleks(1), Kol::tetap(110),
                             Kol::tetap(70),  Kol::tetap(80),  Kol::tetap(84)};

Teks* buatJumlah()
{
    // The constructor finds this label again by the object name set below, after PanelDaftar has
    // taken it.
    Teks* t = ringkas::tx(QString(), kit::t(11, 400, QColor::fromRgba(warna::sekunder)));
    t->setObjectName(QStringLiteral("jumlahSesiOpname"));
    return t;
}

} // namespace

QSize DelegasiOpname::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {200, 28}; }

void DelegasiOpname::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = modelDari<SesiOpnameRuvo>(i);
    // Nothing is painted without a SesiOpnameRuvo model, or for a row past its end.
    if (!m || i.row() >= m->rowCount())
        return;
    const SesiOpnameRuvo& s = m->baris(i.row());
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Hover shading follows the view's mouse-over state; the row is never drawn as selected.
    TampilanDaftar::latarBaris(*p, o.rect, false, o.state & QStyle::State_MouseOver);
    const auto k = grid::selKolom(kolomOpname, kit::jarakKolom, kit::padBaris, o.rect);
    // A session without a creation time shows a dash; otherwise the short date, a space, then the
    // time.
    const QString dibuat =
        s.dibuat ? format::tglRingkas(s.dibuat) + u' ' + format::jamTeks(s.dibuat) : QStringLiteral("—");
    const kit::Gaya biasa = kit::t(11.5);
    Teks::lukis(*p, k[0], s.kode, kit::mono(11, 700), Qt::AlignLeft);
    Teks::lukis(*p, k[1], dibuat, kit::t(11, 400, QColor::fromRgba(warna::sekunder)), Qt::AlignLeft);
    Teks::lukisRingkasan(*p, k[2], format::atauStrip(s.catatan), biasa, Qt::AlignLeft);
    Teks::lukisBungkus(*p, k[3], format::atauStrip(s.dibuatOleh), biasa, Qt::AlignLeft);
    Teks::lukis(*p, k[4], frt::qtyTeks(double(s.jumlahItem)), kit::mono(11), Qt::AlignRight);
    // A draft shows a dash in normal weight under SELISIH; a posted session shows its adjusted
    // count in bold.
    Teks::lukis(*p, k[5], s.draf ? QStringLiteral("—") : frt::qtyTeks(double(s.jumlahDisesuaikan)),
                kit::mono(11, s.draf ? 400 : 700), Qt::AlignRight);
    // The badge uses the warning colours for Draf and the success colours for Diposting.
    if (s.draf)
        Lencana::lukis(*p, k[6], QStringLiteral("Draf"), kit::rgba(warna::isiPeringatan),
                       QColor::fromRgba(warna::peringatan));
    else
        Lencana::lukis(*p, k[6], QStringLiteral("Diposting"), kit::rgba(warna::isiSukses),
                       QColor::fromRgba(warna::sukses));
    p->restore();
}

// Titles 4 and 5 (ITEM, SELISIH) are right-aligned like their numbers. _jumlah is looked up under
// the name buatJumlah gave, because PanelDaftar receives the label only through tambahan.
DaftarOpname::DaftarOpname(OpnamePageState* s, QWidget* parent)
    : PanelDaftar({.kepala = new KepalaTabel({.kolom = kolomOpname,
                                              .judul = {"KODE", "DIBUAT", "CATATAN", "OLEH", "ITEM", "SELISIH",
                                                        "STATUS"},
                                              .jarak = kit::jarakKolom,
                                              .kanan = {4, 5},
                                              .tengah = {},
                                              .pad = {10, 4, 10, 4}}),
                   .daftar = s->daftar(),
                   .model = new ModelDaftar<SesiOpnameRuvo>(s->daftar()),
                   .delegasi = new DelegasiOpname,
                   .namaDaftar = QStringLiteral("daftarOpname"),
                   .namaKosong = QStringLiteral("teksKosongOpname"),
                   .namaPaginasi = QStringLiteral("paginasiOpname"),
                   .teksMemuat = QStringLiteral("Memuat sesi opname…"),
                   .teksKosong = QStringLiteral("Belum ada sesi opname pada filter ini."),
                   .tambahan = {buatJumlah()},
                   .saatKlik = [s](const QModelIndex& i) { s->buka(i.data(ModelDaftarDasar::PeranId).toLongLong()); }},
                  parent),
      _jumlah(findChild<Teks*>(QStringLiteral("jumlahSesiOpname")))
{
    // Shows the list's total(), not the rows on the current page, followed by " sesi".
    const auto segarkan = [this, s] { _jumlah->aturTeks(frt::qtyTeks(double(s->daftar()->total())) + QStringLiteral(" sesi")); };
    connect(s->daftar(), &DaftarBerhalaman::barisBerubah, this, segarkan);
    // Run once now, so the label is filled before the first barisBerubah.
    segarkan();
}

ModelDaftar<SesiOpnameRuvo>* DaftarOpname::model() const
{
    // The cast holds because the constructor always hands PanelDaftar a
    // ModelDaftar<SesiOpnameRuvo>.
    return static_cast<ModelDaftar<SesiOpnameRuvo>*>(_modelDasar());
}
