/*
 * Builds the label list panel on top of CetakLabelState: a header with "Tambah part", a scrolled
 * box of pooled BarisPartLabel rows (or the empty-list text in their place), and three count
 * buttons. The panel never edits rows itself; each button, cross and count field calls the state,
 * and the state's signals bring the panel back to _segarkan, which refills the pool from fresh Isi
 * records. Each row knows only its index, so its closures are bound again on every refresh. When
 * the number of rows changes the panel emits urutanBerubah, and the owner then rebuilds the Tab
 * order from urutanFokus.
 */
#include "screens/label/daftar_label.h"

#include "screens/label/cetak_label_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/ikon.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kotak_garis.h"
#include "widgets/lencana.h"
#include "widgets/paragraf.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The cross that removes a row: red under the pointer, grey otherwise.
Sorot* tombolSilang(Aksi hapus)
{
    return new Sorot(
        [](bool sorot) {
            return new Teks(QStringLiteral("×"),
                            kit::t(16, 600, kit::rgba(sorot ? warna::galat : warna::samar)), Qt::AlignCenter,
                            Teks::Mode::lepas);
        },
        std::move(hapus));
}

} // namespace

void aturTombol(Tbl* t, KendaliFokus* k, std::function<void()> aksi, bool aktif)
{
    // p.saatTekan takes a copy of aksi before aksi is moved into the keyboard action; swapping the
    // two steps would leave the button with an empty action.
    Tbl::Param p = t->param();
    p.saatTekan = aktif ? aksi : Aksi{};
    // Disabling clears both the mouse and the keyboard action, so neither path can run the action.
    p.mati = !aktif;
    t->aturBilaBerubah(std::move(p));
    k->aturAksi({.tekan = aktif ? std::move(aksi) : std::function<void()>{}});
}

BarisPartLabel::BarisPartLabel(CetakLabelState* s, QWidget* parent) : Sorot(parent), _s(s)
{
    auto* l = tataKotak<QHBoxLayout>(this, {12, 7, 8, 7}, 8);
    auto* kiri = new QVBoxLayout;
    kiri->setSpacing(2);
    _nama =
        new Teks(QString(), kit::t(12, 600, kit::rgba(warna::judul)), Qt::AlignLeft, Teks::Mode::duaBaris);
    _kode = new Teks(QString(), kit::mono(10.5, 400, kit::rgba(warna::sekunder)));
    kiri->addWidget(_nama);
    kiri->addWidget(_kode);
    l->addLayout(kiri, 1);
    _jumlah = new Isian({.saatUbah =
                             [this](const QString& teks) {
                                 // The state clamps the count; the field is rewritten only when
                                 // the typed number is not what was stored, e.g. "1500" becomes
                                 // 999, while "007" stays as typed because it reads as 7 and an
                                 // empty field is left empty so the count can be retyped.
                                 const int n = _s->aturJumlah(_i, teks);
                                 // 1500 is stored as 999: the field shows what is stored.
                                 bool ok = false;
                                 if (teks.toLongLong(&ok) != n && !teks.isEmpty())
                                     _jumlah->aturTeks(frt::qtyTeks(n));
                             },
                         .tinggi = 28,
                         .rata = Qt::AlignCenter,
                         .formatter = std::vector<PemformatIsian>{
                             Isian::saring([](QChar c) { return c >= u'0' && c <= u'9'; })}});
    _jumlah->setFixedWidth(56);
    // The row watches its editor's focus in eventFilter to select itself.
    _jumlah->editor()->installEventFilter(this);
    l->addWidget(_jumlah, 0, Qt::AlignVCenter);
    // The cross has no action yet; atur binds it once the row has an index.
    _silang = new KendaliFokus(tombolSilang({}), {});
    l->addWidget(_silang, 0, Qt::AlignVCenter);
}

void BarisPartLabel::atur(const Isi& isi)
{
    const BarisLabel& b = *isi.baris;
    const int i = isi.i;
    // The row, its index and its object names follow the Isi, since a pooled widget may show
    // another row after each refresh.
    _i = i;
    setObjectName(QStringLiteral("label-baris-%1").arg(i));
    _jumlah->setObjectName(QStringLiteral("label-jumlah-%1").arg(i));
    _nama->aturTeks(b.part.nama);
    _kode->aturTeks(b.kode() + QStringLiteral(" · ") + format::rp(b.part.hargaJual) +
                    QStringLiteral(" · stok ") + format::angka(b.part.stok));
    bool ok = false;
    // The field is left alone while its text reads as the stored count, so a refresh caused by
    // typing does not overwrite the text in progress.
    const qint64 tertulis = _jumlah->teks().toLongLong(&ok);
    if (!(ok && tertulis == b.jumlah) && !(_jumlah->teks().isEmpty() && b.jumlah == 0))
        _jumlah->aturTeks(frt::qtyTeks(b.jumlah));
    // The index is captured by value, which is why these closures are rebound on every atur.
    aturSaatTekan([s = _s, i] { s->pilihBaris(i); });
    const auto hapus = [s = _s, i] { s->hapus(i); };
    // The cross is bound twice: on its Sorot for the mouse and on its KendaliFokus for the
    // keyboard.
    qobject_cast<Sorot*>(_silang->anak())->aturSaatTekan(hapus);
    _silang->aturAksi({.tekan = hapus});
    // Only a change of selection repaints here; hover repaints through sorotBerubah.
    if (_dipilih != isi.dipilih) {
        _dipilih = isi.dipilih;
        update();
    }
}

void BarisPartLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A selected row keeps its accent colour under the pointer too.
    if (_dipilih || sorot())
        p.fillRect(rect(), _dipilih ? kit::aksenPucat() : kit::rgba(warna::latarPanel));
    // The thin divider under every row.
    p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::isiNetral));
}

void BarisPartLabel::sorotBerubah()
{
    update();
}

bool BarisPartLabel::eventFilter(QObject* o, QEvent* e)
{
    // Typing in a row's count makes it the row shown in the preview.
    if (e->type() == QEvent::FocusIn && _i >= 0)
        _s->pilihBaris(_i);
    return Sorot::eventFilter(o, e);
}

DaftarLabel::DaftarLabel(CetakLabelState* s, std::function<void()> tambah, QWidget* parent)
    : QWidget(parent), _s(s)
{
    auto* l = tataKotak<QVBoxLayout>(this, {}, 8);
    auto* kepala = new QHBoxLayout;
    kepala->addWidget(new JudulBagian(QStringLiteral("DAFTAR LABEL")), 0, Qt::AlignVCenter);
    kepala->addStretch(1);
    // Kept so _segarkanStatus can bind the action again when printing ends.
    _aksiTambah = tambah;
    _tambah = new Tbl({.label = QStringLiteral("Tambah part"),
                       .saatTekan = tambah,
                       .gaya = GayaTombol::merah,
                       .pintasan = QStringLiteral("F2"),
                       .ikon = new Ikon(JenisIkon::tambah, 12, Qt::white)});
    _tambah->setObjectName(QStringLiteral("label-tambah"));
    _fokusTambah = new KendaliFokus(_tambah, {.tekan = tambah});
    kepala->addWidget(_fokusTambah);
    l->addLayout(kepala);

    auto* kotak = new KotakGaris(Qt::white, kit::rgba(warna::garis));
    auto* tataKotakDaftar = tataKotak<QVBoxLayout>(kotak, {1, 1, 1, 1}, 0);
    _gulir = new QScrollArea;
    _gulir->setFrameShape(QFrame::NoFrame);
    _gulir->setWidgetResizable(true);
    // The scroll area takes no focus itself; its key presses are filtered in eventFilter so Up and
    // Down move the selection.
    _gulir->setFocusPolicy(Qt::NoFocus);
    _gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* isi = new QWidget;
    latarPutih(isi);
    _tataBaris = tataKotak<QVBoxLayout>(isi, {}, 0);
    // The final stretch keeps the rows at the top of the box.
    _tataBaris->addStretch(1);
    _gulir->setWidget(isi);
    _gulir->installEventFilter(this);
    tataKotakDaftar->addWidget(_gulir);
    _kosong = new QWidget;
    auto* tataKosong = tataKotak<QVBoxLayout>(_kosong, {24, 12, 24, 12}, 0);
    tataKosong->addStretch(1);
    tataKosong->addWidget(new Paragraf(
        QStringLiteral("Belum ada part. Tekan \"Tambah part\", lalu atur jumlah label per part."),
        kit::t(12, 400, kit::rgba(warna::sekunder)), Qt::AlignHCenter));
    tataKosong->addStretch(1);
    tataKotakDaftar->addWidget(_kosong);
    l->addWidget(kotak, 1);

    auto* bawah = new QHBoxLayout;
    bawah->setSpacing(6);
    // Their actions come with the rows (_segarkan).
    for (const QString& label : {QStringLiteral("Jumlah sesuai stok"), QStringLiteral("Semua 1 label"),
                                 QStringLiteral("Kosongkan")}) {
        auto* t = new Tbl({.label = label, .tinggi = 28});
        _tombol.append({t, new KendaliFokus(t, {})});
        bawah->addWidget(_tombol.last().second);
    }
    bawah->addStretch(1);
    l->addLayout(bawah);

    connect(s, &CetakLabelState::barisBerubah, this, &DaftarLabel::_segarkan);
    connect(s, &CetakLabelState::pilihanBerubah, this, &DaftarLabel::_segarkanPilihan);
    connect(s, &CetakLabelState::statusBerubah, this, &DaftarLabel::_segarkanStatus);
    // Fills the list and the add button's state for the rows passed at opening.
    _segarkan();
    _segarkanStatus();
}

void DaftarLabel::_segarkan()
{
    const QList<BarisLabel>& baris = _s->baris();
    // The size before the refill tells whether the Tab order needs rebuilding.
    const qsizetype sebelum = _pool.size();
    QList<BarisPartLabel::Isi> isi;
    for (int i = 0; i < baris.size(); ++i)
        isi.append({i, &baris[i], i == _s->pilih()});
    QWidget* celah = nullptr; // before the stretch at the end
    pool_baris::isi(
        _pool, isi, [this] { return new BarisPartLabel(_s); }, _tataBaris, celah);
    // The box shows either the rows or the empty-list text, never both.
    _kosong->setVisible(baris.isEmpty());
    _gulir->setVisible(!baris.isEmpty());
    // The actions are in the order of the button labels, so aksi[k] belongs to _tombol[k].
    const QList<Aksi> aksi{[s = _s] { s->jumlahSesuaiStok(); }, [s = _s] { s->semuaSatu(); },
                           [s = _s] { s->kosongkan(); }};
    for (int k = 0; k < _tombol.size(); ++k)
        aturTombol(_tombol[k].first, _tombol[k].second, aksi[k], !baris.isEmpty());
    // Counts and texts alone do not change the Tab order, so only a change in row count is
    // signalled.
    if (_pool.size() != sebelum)
        Q_EMIT urutanBerubah();
}

void DaftarLabel::_segarkanPilihan()
{
    // The full refresh carries the new dipilih flags to the rows.
    _segarkan();
    const int i = _s->pilih();
    // Only a shown row of the pool is scrolled into view.
    if (i < _pool.size() && _pool[i]->isVisible())
        _gulir->ensureWidgetVisible(_pool[i], 0, 0);
}

void DaftarLabel::_segarkanStatus()
{
    aturTombol(_tambah, _fokusTambah, _aksiTambah, !_s->sibuk());
}

QList<QWidget*> DaftarLabel::urutanFokus() const
{
    // Tab goes from "Tambah part" through each row's count and cross, then the three count
    // buttons.
    QList<QWidget*> urut{_fokusTambah};
    for (BarisPartLabel* b : _pool)
        urut << b->isian()->editor() << b->silang();
    for (const auto& [t, k] : _tombol)
        urut << k;
    return urut;
}

void DaftarLabel::geser(int arah)
{
    // Without rows the clamp's upper bound would be -1, below its lower bound of 0.
    if (_s->baris().isEmpty())
        return;
    // E.g. three rows, row 2 selected and arah 1: the result stays 2.
    const int i = std::clamp(_s->pilih() + arah, 0, static_cast<int>(_s->baris().size()) - 1);
    _s->pilihBaris(i);
    fokuskan(i);
}

bool DaftarLabel::eventFilter(QObject* o, QEvent* e)
{
    if (o == _gulir && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Plain arrows and keypad arrows are taken; with any other modifier the scroll area
        // handles the key.
        if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && !(k->modifiers() & ~Qt::KeypadModifier)) {
            geser(k->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void DaftarLabel::fokuskan(int i)
{
    // Out-of-range or hidden rows are ignored, so fokuskan(0) on an empty list does nothing.
    if (i >= 0 && i < _pool.size() && _pool[i]->isVisible())
        _pool[i]->isian()->fokuskan();
}
