/*
 * Shows the user's closed cash sessions in a dialog body built from a header, three total tiles, a
 * list, an error line and a footer. IsiRiwayatShift owns a RiwayatShiftState, starts its first
 * load on first show, and reruns _segarkan whenever the state or its paged list changes. _segarkan
 * chooses between the list and a centred loading, empty or error text, fills the tiles once a page
 * is present, and drives the "Muat lebih banyak" button. DelegasiRiwayatShift paints each session
 * in the seven columns that the header also uses, with the optional note wrapped below. The note
 * is wrapped to the view's width, so the view has to be handed to the delegate.
 */
#include "screens/shift/isi_riwayat_shift.h"

#include "print/struk_teks.h"
#include "screens/shift/riwayat_shift_state.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/jarak_kit.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Column widths shared by the header and the delegate so that the header titles sit over the
// cells; the two time columns flex and the five number columns are fixed.
const std::vector<Kol> kolomShift{Kol::fleks(),   Kol::fleks(),   Kol::tetap(44), Kol::tetap(92),
                             Kol::tetap(92), Kol::tetap(92), Kol::tetap(88)};
// Height of the band holding the seven cells; a note adds its wrapped height plus 6 below this.
constexpr int tinggiBaris = 30;

kit::Gaya gayaCatatan()
{
    return kit::t(10.5, 400, kit::rgba(warna::teksLemah));
}

// Dereferences the note, so callers must first check that s.catatan is set.
QString catatanBaris(const ShiftSelesai& s)
{
    return QStringLiteral("Catatan: ") + *s.catatan;
}

// The note's lines at the row's width, wrapped at spaces.
int tinggiCatatan(const QString& teks, int lebar)
{
    // The 10000-high rect leaves room for any note; clamping the width to 1 keeps a zero or
    // negative width from producing an invalid rect.
    const QFontMetrics fm(gayaCatatan().font);
    return fm.boundingRect(QRect(0, 0, std::max(1, lebar), 10000), Qt::TextWordWrap, teks).height();
}

QString waktuAtauStrip(const std::optional<QDateTime>& w)
{
    return w ? struk::tanggalWaktuWeb(*w) : QStringLiteral("—");
}

QString angkaAtau(std::optional<qint64> n)
{
    return n ? format::angka(*n) : QStringLiteral("—");
}

} // namespace

namespace tampilan_riwayat_shift {

// Zero gives "pas" in the success colour. Negative uses the minus sign U+2212 before the absolute
// amount in the error colour, so -2000 gives "−2.000". Positive gets '+' in the warning colour,
// and none gives a muted dash.
std::pair<QString, QColor> selisih(std::optional<qint64> n)
{
    if (!n)
        return {QStringLiteral("—"), kit::rgba(warna::teksLemah)};
    if (*n == 0)
        return {QStringLiteral("pas"), kit::rgba(warna::sukses)};
    if (*n < 0)
        return {QStringLiteral("−") + format::ribuanMutlak(*n), kit::rgba(warna::galat)};
    return {QLatin1Char('+') + format::angka(*n), kit::rgba(warna::peringatan)};
}

// Same sign rule as selisih but in rupiah, and zero shows plainly as Rp 0 in the normal text
// colour. Example: -15000 gives "−Rp 15.000" in the error colour.
std::pair<QString, QColor> totalSelisih(qint64 n)
{
    if (n == 0)
        return {format::rp(0), kit::rgba(warna::teks)};
    if (n < 0)
        return {QStringLiteral("−Rp ") + format::ribuanMutlak(n), kit::rgba(warna::galat)};
    return {QLatin1Char('+') + format::rp(n), kit::rgba(warna::peringatan)};
}

} // namespace tampilan_riwayat_shift

// A row without a note is one 30-high band. With a note, its width is the viewport's width less
// the row's side padding, and the height is 30, plus the note wrapped to that width, plus a 6 gap.
// The view turns off uniform item sizes so that each row's own height is used.
QSize DelegasiRiwayatShift::sizeHint(const QStyleOptionViewItem&, const QModelIndex& i) const
{
    const auto* m = modelDari<ShiftSelesai>(i);
    // A missing model or an index past the last row gets a plain one-band height instead of
    // touching a row that does not exist.
    if (!m || i.row() >= m->rowCount())
        return {200, tinggiBaris};
    const ShiftSelesai& s = m->baris(i.row());
    if (!s.catatan)
        return {200, tinggiBaris};
    // 700 is only used before aturTampilan has given the delegate its view.
    const int lebar = (_tampilan ? _tampilan->viewport()->width() : 700) - kit::padBaris.left() - kit::padBaris.right();
    return {200, tinggiBaris + tinggiCatatan(catatanBaris(s), lebar) + 6};
}

void DelegasiRiwayatShift::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = modelDari<ShiftSelesai>(i);
    if (!m || i.row() >= m->rowCount())
        return;
    const ShiftSelesai& s = m->baris(i.row());
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    TampilanDaftar::latarBaris(*p, o.rect, false, false);
    // Cells are laid out only in the top band, so a note row's extra height does not stretch or
    // shift them.
    const QRect atas(o.rect.left(), o.rect.top(), o.rect.width(), tinggiBaris);
    const auto k = grid::selKolom(kolomShift, kit::jarakKolom, kit::padBaris, atas);
    const kit::Gaya biasa = kit::t(11.5);
    const kit::Gaya angka = kit::mono(11);
    Teks::lukis(*p, k[0], waktuAtauStrip(s.dibuka), biasa, Qt::AlignLeft);
    Teks::lukis(*p, k[1], waktuAtauStrip(s.ditutup), biasa, Qt::AlignLeft);
    Teks::lukis(*p, k[2], format::angka(s.jumlahNota), angka, Qt::AlignRight);
    Teks::lukis(*p, k[3], format::angka(s.kasAwal), angka, Qt::AlignRight);
    Teks::lukis(*p, k[4], angkaAtau(s.kasDiharapkan), angka, Qt::AlignRight);
    Teks::lukis(*p, k[5], angkaAtau(s.kasTutup), kit::mono(11, 600), Qt::AlignRight);
    const auto [teksSelisih, warnaSelisih] = tampilan_riwayat_shift::selisih(s.selisih);
    Teks::lukis(*p, k[6], teksSelisih, kit::mono(11, 700, warnaSelisih), Qt::AlignRight);
    if (s.catatan) {
        const kit::Gaya g = gayaCatatan();
        p->setFont(g.font);
        p->setPen(g.c);
        // The note starts just under the band and ends 6 above the row's bottom, matching the 6
        // that sizeHint adds.
        const QRect r(o.rect.left() + kit::padBaris.left(), atas.bottom() + 1,
                      o.rect.width() - kit::padBaris.left() - kit::padBaris.right(), o.rect.bottom() - atas.bottom() - 6);
        p->drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, catatanBaris(s));
    }
    p->restore();
}

IsiRiwayatShift::IsiRiwayatShift(QWidget* parent) : QWidget(parent), _s(new RiwayatShiftState(this))
{
    // Strong focus lets this widget receive the scrolling keys that keyPressEvent handles.
    setFocusPolicy(Qt::StrongFocus);
    auto* kolomUtama = tataKotak<QVBoxLayout>(this, {}, 0);
    kolomUtama->addWidget(
        new Teks(QStringLiteral("Riwayat shift"), kit::t(16, 700, kit::rgba(warna::judul))));
    kolomUtama->addSpacing(2);
    kolomUtama->addWidget(
        ringkas::tx(QStringLiteral("Shift kas milik kamu yang sudah ditutup, terbaru di atas."),
                    kit::t(11.5, 400, kit::rgba(warna::sekunder))));
    kolomUtama->addSpacing(12);

    // The tiles stay hidden until the state has a page carrying the totals.
    _ubin = new QWidget;
    _ubin->setObjectName(QStringLiteral("riwayat-shift-total"));
    auto* ubin = tataKotak<QHBoxLayout>(_ubin, {0, 0, 0, 12}, 0);
    _ditutup = new Statistik(QStringLiteral("Shift ditutup"), QString());
    _cocok = new Statistik(QStringLiteral("Kas pas"), QString(), kit::rgba(warna::sukses));
    _selisih = new Statistik(QStringLiteral("Total selisih"), QString());
    _selisih->setObjectName(QStringLiteral("riwayat-shift-total-selisih"));
    for (Statistik* t : {_ditutup, _cocok, _selisih}) {
        t->setFixedHeight(44);
        ubin->addWidget(t, 1);
    }
    _ubin->hide();
    kolomUtama->addWidget(_ubin);

    // The titles follow the cell order painted as k[0] to k[6]; columns 2–6 are right-aligned like
    // their numbers.
    std::vector<Unsur> judul{"DIBUKA", "DITUTUP", "NOTA", "KAS AWAL", "DIHARAPKAN", "HITUNG", "SELISIH"};
    // The header stops where the list's scroll bar begins, so that its
    // columns stand over the rows' columns.
    auto* wadahKepala = new QWidget;
    auto* tataKepala = tataKotak<QHBoxLayout>(wadahKepala, {}, 0);
    tataKepala->addWidget(new KepalaTabel({.kolom = kolomShift,
                                           .judul = judul,
                                           .jarak = kit::jarakKolom,
                                           .kanan = {2, 3, 4, 5, 6},
                                           .tengah = {},
                                           .pad = {10, 4, 10, 4}}));
    kolomUtama->addWidget(wadahKepala);

    auto* badan = new QWidget;
    _tumpuk = new QStackedLayout(badan);
    _kosong = new Teks(QString(), kit::t(12, 400, kit::rgba(warna::teksLemah)), Qt::AlignCenter);
    _kosong->setObjectName(QStringLiteral("riwayat-shift-kosong"));
    auto* model = new ModelDaftar<ShiftSelesai>(_s->daftar(), this);
    auto* delegasi = new DelegasiRiwayatShift(this);
    auto* tampilan = new TampilanDaftar(QStringLiteral("riwayat-shift-daftar"), model, delegasi);
    tampilan->setUniformItemSizes(false);
    delegasi->aturTampilan(tampilan);
    _tampilan = tampilan;
    QScrollBar* gulir = tampilan->verticalScrollBar();
    // When the list can scroll (maximum above 0), the header is inset by the scroll bar's width,
    // so its columns end where the rows' columns end.
    connect(gulir, &QScrollBar::rangeChanged, wadahKepala, [tataKepala, gulir](int, int maks) {
        tataKepala->setContentsMargins(0, 0, maks > 0 ? gulir->sizeHint().width() : 0, 0);
    });
    // Page 0 is the empty, loading or error text, and page 1 is the list; _segarkan picks between
    // them by whether any row exists.
    _tumpuk->addWidget(_kosong);
    _tumpuk->addWidget(_tampilan);
    kolomUtama->addWidget(badan, 1);

    // Only used for an error that arrives while rows are already shown; with no rows, the error
    // goes into the centred text instead.
    _galat = new Paragraf(QString(), kit::t(12, 400, kit::rgba(warna::galat)));
    _galat->setObjectName(QStringLiteral("riwayat-shift-galat"));
    _galat->hide();
    kolomUtama->addSpacing(6);
    kolomUtama->addWidget(_galat);
    kolomUtama->addSpacing(10);

    auto* kaki = new QHBoxLayout;
    _lagi = new Tbl({.label = QStringLiteral("Muat lebih banyak"), .saatTekan = [this] { _s->muat(true); }});
    _lagi->setObjectName(QStringLiteral("riwayat-shift-lagi"));
    _lagi->hide();
    kaki->addWidget(_lagi);
    kaki->addStretch(1);
    auto* tutup = new Tbl({.label = QStringLiteral("Tutup"), .saatTekan = [this] { dialog::tutup(this); }});
    tutup->setObjectName(QStringLiteral("riwayat-shift-tutup"));
    kaki->addWidget(tutup);
    kolomUtama->addLayout(kaki);

    connect(_s->daftar(), &DaftarBerhalaman::barisBerubah, this, &IsiRiwayatShift::_segarkan);
    connect(_s, &RiwayatShiftState::berubah, this, &IsiRiwayatShift::_segarkan);
    _segarkan();
}

// Keys that reach this widget move the list's vertical scroll bar, and any other key goes to
// QWidget's handling unaccepted.
void IsiRiwayatShift::keyPressEvent(QKeyEvent* e)
{
    // The arrows and page keys scroll the sessions.
    QScrollBar* g = _tampilan->verticalScrollBar();
    switch (e->key()) {
    case Qt::Key_Down:
        g->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Up:
        g->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_PageDown:
        g->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_PageUp:
        g->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_Home:
        g->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        g->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}

// The load starts once, on the first show, so hiding and showing the dialog again does not reload
// the list.
void IsiRiwayatShift::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (_dimulai)
        return;
    _dimulai = true;
    _s->muat();
}

// With no rows, the centred text is the error in red if there is one, else "Memuat riwayat…"
// during the first load, else the empty message.
void IsiRiwayatShift::_segarkan()
{
    const DaftarBaris<ShiftSelesai>* d = _s->daftar();
    const bool adaBaris = d->jumlahBaris() > 0;
    const std::optional<QString>& galat = d->galat();
    if (!adaBaris) {
        if (galat)
            _kosong->aturTeks(*galat);
        else
            _kosong->aturTeks(_s->memuatAwal() ? QStringLiteral("Memuat riwayat…")
                                               : QStringLiteral("Belum ada shift yang ditutup."));
        _kosong->aturGaya(kit::t(12, 400, kit::rgba(galat ? warna::galat : warna::teksLemah)));
    }
    _tumpuk->setCurrentIndex(adaBaris ? 1 : 0);
    // Rows appended by "Muat lebih banyak": the first new one comes into view.
    if (d->jumlahBaris() > _jumlahTampil && _jumlahTampil > 0)
        _tampilan->scrollTo(_tampilan->model()->index(_jumlahTampil, 0), QAbstractItemView::PositionAtTop);
    _jumlahTampil = d->jumlahBaris();
    _galat->aturTeks(adaBaris && galat ? *galat : QString());
    _galat->setVisible(adaBaris && galat);

    // The tiles are filled from each new page and shown; once shown they are not hidden again
    // here.
    if (const auto& h = _s->halaman()) {
        _ditutup->aturNilai(format::angka(h->totalSesi));
        _cocok->aturNilai(format::angka(h->sesiCocok), kit::rgba(warna::sukses));
        const auto [teks, warnaTeks] = tampilan_riwayat_shift::totalSelisih(h->totalSelisih);
        _selisih->aturNilai(teks, warnaTeks);
        _ubin->show();
    }
    // The button is visible only while another page exists; during that load it reads "Memuat…"
    // and is disabled.
    _lagi->setVisible(_s->adaBerikut());
    _lagi->aturBilaBerubah(
        {.label = _s->memuatLagi() ? QStringLiteral("Memuat…") : QStringLiteral("Muat lebih banyak"),
         .saatTekan = [this] { _s->muat(true); },
         .mati = _s->memuatLagi()});
}
