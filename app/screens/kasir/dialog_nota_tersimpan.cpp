/*
 * Shows the cashier page's saved notes as a searchable list beside a detail panel, and answers
 * with the note the cashier chooses to continue. The list comes from KasirPageState and is rebuilt
 * in full by _segarkan whenever the search text, the highlight or the state's draft list changes.
 * The highlight is an id (_idSorot) plus a _sorotTetap flag, resolved against the filtered list by
 * nota_tersimpan::terpilih. The detail panel fetches a note's items from the service once per id
 * and caches either the items or the error. Keys typed in the search box move the highlight,
 * continue or delete, and notes from a work order cannot be continued here.
 */
#include "screens/kasir/dialog_nota_tersimpan.h"

#include "data/baca_json.h"
#include "data/nota_tersimpan.h"
#include "screens/kasir/kasir_page_state.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "theme/tema.h"
#include "theme/warna_tetap.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/geser_daftar.h"
#include "utils/jam.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "widgets/kbd.h"
#include "widgets/kotak_modal.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// One row of the list: a click highlights, a double click continues.
class BarisDraf : public QWidget {
    Q_OBJECT

public:
    // klikGanda may be empty, in which case a double click does nothing.
    BarisDraf(bool pilih, std::function<void()> klik, std::function<void()> klikGanda, QWidget* parent = nullptr)
        : QWidget(parent), _pilih(pilih), _klik(std::move(klik)), _klikGanda(std::move(klikGanda))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // A highlighted row gets a pale accent fill with a 3-pixel accent bar on the left; every row
    // gets a 1-pixel divider along its bottom.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (_pilih) {
            p.fillRect(rect(), W::aksenPucat());
            p.fillRect(QRect(0, 0, 3, height()), W::aksen());
        }
        p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::isiNetral));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // The handler runs on the next event-loop pass, after this event has returned, because it
        // rebuilds the list that holds this row.
        if (e->button() == Qt::LeftButton)
            QTimer::singleShot(0, this, _klik);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && _klikGanda)
            QTimer::singleShot(0, this, _klikGanda);
    }

private:
    bool _pilih;
    std::function<void()> _klik;
    std::function<void()> _klikGanda;
};

// The same 12/6 padding and 8 spacing are used by the header, the search bar and every row, so the
// columns line up.
QHBoxLayout* barisKolom(QWidget* w)
{
    auto* l = tataKotak<QHBoxLayout>(w, {12, 6, 12, 6}, 8);
    return l;
}

} // namespace

IsiNotaTersimpan::IsiNotaTersimpan(KasirPageState* state, bool simpanOtomatis, QWidget* parent)
    : QWidget(parent), _state(state), _simpanOtomatis(simpanOtomatis)
{
    setObjectName(QStringLiteral("isiNotaTersimpan"));
    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 0);

    auto* kepala = new QWidget;
    auto* lk = barisKolom(kepala);
    lk->addWidget(ringkas::txLepas(QStringLiteral("Nota Tersimpan"), kit::t(14, 700)));
    _judul = ringkas::tx(QString(), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    _judul->setObjectName(QStringLiteral("ringkasNotaTersimpan"));
    lk->addWidget(_judul, 1);
    lk->addWidget(new Kbd(QStringLiteral("Esc")));
    auto* tutup = new Tbl({.label = QStringLiteral("×"), .saatTekan = [this] { dialog::tutup(this); },
        .gaya = GayaTombol::garis, .padH = 6});
    lk->addWidget(tutup);
    kolom->addWidget(kepala);

    auto* baris = new QWidget;
    baris->setAutoFillBackground(true);
    QPalette pal = baris->palette();
    pal.setColor(QPalette::Window, kit::rgba(warna::hover));
    baris->setPalette(pal);
    auto* lc = barisKolom(baris);
    _kolomCari = new KolomCari({.lebar = 320, .petunjuk = QStringLiteral("Cari nama nota / pelanggan"),
        .saatUbah = [this](const QString& t) {
            _cari = t;
            _segarkan();
        }});
    _kolomCari->setObjectName(QStringLiteral("cariNotaTersimpan"));
    // The key filter goes on the line edit inside KolomCari so arrows, Enter and Delete are seen
    // before the edit handles them; if none is found these keys are not handled.
    _edit = _kolomCari->findChild<QLineEdit*>();
    if (_edit)
        _edit->installEventFilter(this);
    lc->addWidget(_kolomCari);
    lc->addStretch(1);
    lc->addWidget(ringkas::txLepas(QStringLiteral("Part di nota tersimpan ikut ditahan, tidak bisa dijual ke orang lain"),
        kit::t(10.5, 400, kit::rgba(warna::sekunder))));
    kolom->addWidget(baris);

    auto* dua = new QHBoxLayout;
    dua->setSpacing(0);
    auto* kiri = new QVBoxLayout;
    kiri->setSpacing(0);
    _gulir = new QScrollArea;
    _gulir->setFrameShape(QFrame::NoFrame);
    _gulir->setWidgetResizable(true);
    auto* daftar = new QWidget;
    // _daftar is emptied and refilled on every _segarkan while the scroll area keeps the same
    // inner widget.
    _daftar = tataKotak<QVBoxLayout>(daftar, {}, 0);
    _gulir->setWidget(daftar);
    kiri->addWidget(_gulir, 1);
    kiri->addWidget(ringkas::tx(QStringLiteral("Klik untuk melihat · klik ganda untuk lanjutkan"),
        kit::t(10.5, 400, kit::rgba(warna::sekunder))));
    dua->addLayout(kiri, 1);
    auto* pemisah = new QWidget;
    pemisah->setFixedWidth(1);
    pemisah->setAutoFillBackground(true);
    QPalette pg = pemisah->palette();
    pg.setColor(QPalette::Window, kit::rgba(warna::garisPanel));
    pemisah->setPalette(pg);
    dua->addWidget(pemisah);
    _panelDetail = new QWidget;
    _panelDetail->setFixedWidth(320);
    // Holds only the one widget built by _detail, replaced on every redraw.
    _kolomDetail = new QVBoxLayout(_panelDetail);
    _kolomDetail->setContentsMargins(0, 0, 0, 0);
    dua->addWidget(_panelDetail);
    kolom->addLayout(dua, 1);

    auto* luar = new QVBoxLayout(this);
    luar->setContentsMargins(0, 0, 0, 0);
    luar->addWidget(new KotakModal({.lebar = 880, .tinggi = 520, .pad = {0, 0, 0, 0}, .bayangan = false, .anak = isi}));

    // Any change in the state's draft list, including the reload after a delete, redraws the
    // dialog.
    connect(_state, &KasirPageState::drafBerubah, this, [this] { _segarkan(); });
    _segarkan();
    // Focus is set after one event-loop pass, once the dialog has been shown.
    QTimer::singleShot(0, this, [this] {
        if (_edit)
            _edit->setFocus();
    });
}

// Recomputed from the state on every call; no filtered list is kept.
QList<RingkasanDraft> IsiNotaTersimpan::tersaring() const { return nota_tersimpan::saring(_state->daftarDraf(), _cari); }

std::optional<RingkasanDraft> IsiNotaTersimpan::terpilih() const
{
    // Resolved against the filtered list, so a search can change which note is highlighted without
    // _idSorot changing.
    return nota_tersimpan::terpilih(tersaring(), _idSorot, _sorotTetap);
}

// Moves the highlight langkah places through the filtered list from the note highlighted now; when
// geserDaftar returns nothing the highlight stays.
void IsiNotaTersimpan::geser(int langkah)
{
    const auto t = terpilih();
    const auto baru = panah_hasil::geserDaftar(tersaring(),
        [&t](const RingkasanDraft& d) { return t && d.id == t->id; }, langkah);
    if (baru)
        sorot(baru->id);
}

// A highlight from a click or an arrow key is a loose one (_sorotTetap false); the state is told
// of it before the redraw.
void IsiNotaTersimpan::sorot(qint64 id)
{
    _idSorot = id;
    _sorotTetap = false;
    _state->dipilihDraf(id);
    _segarkan();
}

void IsiNotaTersimpan::lanjutkan(const RingkasanDraft& d)
{
    // A work-order note is never answered, so Enter, a double click and the button all do nothing
    // for it.
    if (!d.kodeWo)
        dialog::jawab(this, d);
}

QCoro::Task<void> IsiNotaTersimpan::hapus(RingkasanDraft d)
{
    // self guards each use of this after an await, since the dialog can be closed and destroyed
    // meanwhile.
    QPointer<IsiNotaTersimpan> self(this);
    // Whatever the reload lists, the next Delete or "Hapus" meets this note
    // or none, never the one listed after it.
    // Named before awaiting: GCC 12 destroys a lambda of an awaited
    // expression twice.
    std::function<void()> semat = [self, id = d.id] {
        if (!self)
            return;
        self->_idSorot = id;
        self->_sorotTetap = true;
    };
    auto tugas = _state->hapusDraf(d, std::move(semat));
    co_await std::move(tugas);
    // Focus goes back to the search box once the delete has finished, if the dialog still exists.
    if (self && _edit)
        _edit->setFocus();
}

bool IsiNotaTersimpan::eventFilter(QObject* o, QEvent* e)
{
    if (o == _edit && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Any modifier other than the keypad flag leaves the key to the line edit.
        if (k->modifiers() & ~Qt::KeypadModifier)
            return QWidget::eventFilter(o, e);
        switch (k->key()) {
        // The arrow keys are consumed so the cursor in the search text does not move.
        case Qt::Key_Down:
            geser(1);
            return true;
        case Qt::Key_Up:
            geser(-1);
            return true;
        // Enter is consumed even when nothing is highlighted or the note is from a work order.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (const auto d = terpilih())
                lanjutkan(*d);
            return true;
        case Qt::Key_Delete:
            // Delete with nothing after the cursor deletes the highlighted
            // note, after a question.
            if (const auto d = terpilih(); d && _edit->cursorPosition() == _edit->text().size()) {
                // Copied so the question and the delete work on this note even if the list is
                // rebuilt while the question is open.
                const RingkasanDraft nota = *d;
                QPointer<IsiNotaTersimpan> self(this);
                // An immediately invoked coroutine takes self and nota as parameters, which keeps
                // them in its own frame; the filter returns without waiting for the answer.
                [](QPointer<IsiNotaTersimpan> self, RingkasanDraft nota) -> QCoro::Task<void> {
                    const bool ya = co_await dialog_pembelian::tampilkanKonfirmasi(self,
                        QStringLiteral("Nota \"%1\" dihapus dari daftar tersimpan.").arg(nota.judul()),
                        QStringLiteral("Hapus nota tersimpan?"), QStringLiteral("Hapus"));
                    // Confirming deletes through hapus, which restores focus itself; declining or
                    // closing the question puts focus back in the search box.
                    if (ya && self)
                        co_await self->hapus(nota);
                    else if (self && self->_edit)
                        self->_edit->setFocus();
                }(self, nota);
                return true;
            }
            // Delete with text after the cursor, or with nothing highlighted, goes on to the line
            // edit as an ordinary delete.
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

QCoro::Task<void> IsiNotaTersimpan::_muatIsi(qint64 id)
{
    // Marks the id as loading so _detail does not start a second fetch while this one is pending.
    _memuat[id] = true;
    QPointer<IsiNotaTersimpan> self(this);
    try {
        DraftKasir isi = co_await kasir_api::muatDraft(id);
        if (!self)
            co_return;
        _isi.insert(id, std::move(isi));
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        // The error message is cached per id, so that note is not fetched again while the dialog
        // is open.
        _galatIsi.insert(id, layanan::pesanGalat(e));
    }
    // Reached after either branch; the redraw shows the items or the error.
    _memuat.remove(id);
    _segarkan();
}

void IsiNotaTersimpan::_segarkan()
{
    const QList<RingkasanDraft>& semua = _state->daftarDraf();
    // The header counts and totals every draft, not only those matching the search; e.g. notes of
    // 50,000, 20,000 and 30,000 give 3 notes and a total of 100,000 through format::rp.
    qint64 total = 0;
    for (const RingkasanDraft& d : semua)
        total += d.total;
    _judul->aturTeks(QStringLiteral("%1 nota · total %2").arg(semua.size()).arg(format::rp(total)));

    // Old rows are hidden at once and deleted later, since this can run from a row's own queued
    // click.
    while (QLayoutItem* it = _daftar->takeAt(0)) {
        if (QWidget* w = it->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete it;
    }
    const QList<RingkasanDraft> daftar = tersaring();
    const auto pilih = terpilih();
    const QDateTime sekarang = jam::sekarang();
    QWidget* barisPilih = nullptr;
    auto* kepala = new QWidget;
    auto* lh = barisKolom(kepala);
    const kit::Gaya gk = kit::t(10, 600, kit::rgba(warna::sekunder));
    // Sets the column widths for the header and every row alike: note name and customer share the
    // stretch 11:10, while time (84), item count (34) and total (86) are fixed.
    const auto kolomLebar = [](QHBoxLayout* l, QWidget* nota, QWidget* jamW, QWidget* plg, QWidget* item, QWidget* total) {
        l->addWidget(nota, 11);
        jamW->setFixedWidth(84);
        l->addWidget(jamW);
        l->addWidget(plg, 10);
        item->setFixedWidth(34);
        l->addWidget(item);
        total->setFixedWidth(86);
        l->addWidget(total);
    };
    kolomLebar(lh, ringkas::tx(QStringLiteral("NOTA"), gk), ringkas::tx(QStringLiteral("JAM"), gk),
        ringkas::tx(QStringLiteral("PELANGGAN"), gk), ringkas::txKanan(QStringLiteral("ITEM"), gk),
        ringkas::txKanan(QStringLiteral("TOTAL"), gk));
    _daftar->addWidget(kepala);
    if (daftar.isEmpty()) {
        auto* kosong = ringkas::tx(QStringLiteral("Tidak ada nota tersimpan."), kit::t(12, 400, kit::rgba(warna::sekunder)), Qt::AlignCenter);
        kosong->setObjectName(QStringLiteral("teksNotaKosong"));
        _daftar->addWidget(kosong);
    }
    for (const RingkasanDraft& d : daftar) {
        const bool dipilih = pilih && pilih->id == d.id;
        const qint64 id = d.id;
        auto* row = new BarisDraf(dipilih, [this, id] { sorot(id); },
            d.kodeWo ? std::function<void()>() : std::function<void()>([this, d] { lanjutkan(d); }));
        row->setObjectName(QStringLiteral("barisDraf-%1").arg(d.id));
        auto* l = barisKolom(row);
        auto* plg = new QWidget;
        auto* lp = tataKotak<QVBoxLayout>(plg, {}, 0);
        lp->addWidget(ringkas::tx(d.labelPelanggan.value_or(QStringLiteral("—")), kit::t(11.5)));
        // The customer cell's second line is the WO code with a pointer to the WO queue for a
        // work-order note, otherwise the employee name; it is left out when empty.
        const QString bawah = d.kodeWo ? QStringLiteral("Dari ") + *d.kodeWo + QStringLiteral(" · tagih dari antrean WO")
                                       : d.namaPegawai.value_or(QString());
        if (!bawah.isEmpty())
            lp->addWidget(ringkas::tx2(bawah, kit::t(10, 400, kit::rgba(warna::sekunder))));
        auto* jamW = ringkas::tx(nota_tersimpan::jam(d.diubah, sekarang), kit::mono(11));
        jamW->setObjectName(QStringLiteral("jamDraf"));
        kolomLebar(l, ringkas::tx2(d.judul(), kit::t(12, 600)), jamW, plg,
                   ringkas::txKanan(format::angka(d.jumlahItem), kit::t(11.5)),
                   ringkas::txKanan(format::angka(d.total), kit::mono(11.5, 700)));
        _daftar->addWidget(row);
        if (dipilih)
            barisPilih = row;
    }
    _daftar->addStretch(1);
    // Scrolling to the highlighted row waits one pass so the new layout has its geometry; the
    // QPointer skips it if a later rebuild already deleted the row.
    if (barisPilih) {
        QPointer<QWidget> b(barisPilih);
        QTimer::singleShot(0, this, [this, b] {
            if (b)
                _gulir->ensureWidgetVisible(b, 0, 8);
        });
    }

    while (QLayoutItem* it = _kolomDetail->takeAt(0)) {
        if (QWidget* w = it->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete it;
    }
    // Built for the current highlight, or an empty widget when nothing is highlighted.
    _kolomDetail->addWidget(_detail(pilih));
}

QWidget* IsiNotaTersimpan::_detail(const std::optional<RingkasanDraft>& d)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("detailNotaTersimpan"));
    if (!d)
        return w;
    // Items are fetched only for a non-WO note with no cached items, no cached error and no fetch
    // in progress; the task is started without waiting, and it redraws when done.
    if (!d->kodeWo && !_isi.contains(d->id) && !_galatIsi.contains(d->id) && !_memuat.value(d->id))
        _muatIsi(d->id);

    auto* k = tataKotak<QVBoxLayout>(w, {}, 0);
    auto* kepala = new QWidget;
    kepala->setAutoFillBackground(true);
    QPalette pal = kepala->palette();
    pal.setColor(QPalette::Window, kit::rgba(warna::hover));
    kepala->setPalette(pal);
    auto* lk = new QVBoxLayout(kepala);
    lk->setContentsMargins(12, 8, 12, 8);
    auto* atas = new QHBoxLayout;
    atas->addWidget(ringkas::tx(d->judul(), kit::t(12.5, 700)), 1);
    atas->addWidget(ringkas::txLepas(nota_tersimpan::jam(d->diubah, jam::sekarang()), kit::mono(11)));
    lk->addLayout(atas);
    QString sub = d->labelPelanggan.value_or(QStringLiteral("Tanpa pelanggan"));
    if (d->namaPegawai)
        sub += QStringLiteral(" · ") + *d->namaPegawai;
    lk->addWidget(ringkas::tx(sub, kit::t(11, 400, kit::rgba(warna::sekunder))));
    k->addWidget(kepala);

    auto* badan = new QWidget;
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 8, 12, 8}, 0);
    const auto pesan = [lb](const QString& t) {
        auto* x = ringkas::tx2(t, kit::t(11.5, 400, kit::rgba(warna::sekunder)));
        x->setObjectName(QStringLiteral("pesanDetail"));
        lb->addWidget(x);
    };
    // A work-order notice comes first, then a cached error, then the loading text, and only
    // otherwise the items.
    if (d->kodeWo) {
        pesan(QStringLiteral("Nota ini berasal dari Work Order — bayar langsung dari antrean WO di atas layar Kasir."));
    } else if (_galatIsi.contains(d->id)) {
        pesan(_galatIsi.value(d->id));
    } else if (!_isi.contains(d->id)) {
        pesan(QStringLiteral("Memuat isi nota…"));
    } else {
        for (const Json& item : _isi.value(d->id).items()) {
            auto* row = new QWidget;
            auto* lr = new QHBoxLayout(row);
            // Service items are indented by 6 pixels.
            lr->setContentsMargins(baca::teksAtau(item, "type") == QLatin1String("jasa") ? 6 : 0, 4, 0, 4);
            const Json* nama = baca::anggota(item, "name");
            const Json* qty = baca::anggota(item, "qty");
            // A missing or non-numeric qty counts as 1 and a missing price as 0; the amount is
            // price × qty rounded by bulat::utuh, e.g. 12,500 × 1.5 gives 18,750.
            const double q = qty && qty->is_number() ? qty->get<double>() : 1.0;
            const Json* harga = baca::anggota(item, "price");
            const double h = harga && harga->is_number() ? harga->get<double>() : 0.0;
            lr->addWidget(ringkas::tx(nama ? baca::bentukTeks(*nama) : QString(), kit::t(11.5)), 1);
            lr->addWidget(ringkas::txLepas(QStringLiteral("×") + (qty ? baca::bentukTeks(*qty) : QStringLiteral("1")),
                kit::mono(11, 400, kit::rgba(warna::sekunder))));
            lr->addWidget(ringkas::txLepas(format::angka(bulat::utuh(h * q)), kit::mono(11.5, 600)));
            lb->addWidget(row);
        }
    }
    lb->addStretch(1);
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setWidgetResizable(true);
    gulir->setWidget(badan);
    k->addWidget(gulir, 1);

    auto* kaki = new QWidget;
    auto* lf = tataKotak<QVBoxLayout>(kaki, {12, 8, 12, 10}, 6);
    auto* baris = new QHBoxLayout;
    baris->addWidget(ringkas::txLepas(QStringLiteral("Perkiraan total"), kit::t(11.5, 400, kit::rgba(warna::sekunder))));
    baris->addStretch(1);
    // The summary's own total, not a sum of the fetched items.
    baris->addWidget(ringkas::txLepas(format::rp(d->total), kit::mono(16, 700)));
    lf->addLayout(baris);
    auto* tombol = new QHBoxLayout;
    tombol->setSpacing(6);
    const RingkasanDraft nota = *d;
    // Disabled for a work-order note, matching lanjutkan, which ignores such notes.
    auto* lanjut = new Tbl({.label = QStringLiteral("Lanjutkan Transaksi"), .saatTekan = [this, nota] { lanjutkan(nota); },
        .gaya = GayaTombol::merah, .mati = nota.kodeWo.has_value(), .penuh = true});
    lanjut->setObjectName(QStringLiteral("tombolLanjutkan"));
    tombol->addWidget(lanjut, 1);
    // The button deletes straight away, without the question the Delete key asks, and its task is
    // not awaited.
    auto* hapusT = new Tbl({.label = QStringLiteral("Hapus"),
                            .saatTekan = [this, nota] { hapus(nota); },
                            .gaya = GayaTombol::abu,
                            .warnaTeks = kit::rgba(warna::galat)});
    hapusT->setFixedWidth(64);
    hapusT->setObjectName(QStringLiteral("tombolHapusDraf"));
    tombol->addWidget(hapusT);
    lf->addLayout(tombol);
    // Only tells the cashier the current note will be saved automatically; nothing here saves it.
    if (_simpanOtomatis)
        lf->addWidget(ringkas::tx2(QStringLiteral("Nota aktif saat ini akan otomatis disimpan."), kit::t(10.5, 400, kit::rgba(warna::sekunder))));
    k->addWidget(kaki);
    return w;
}

namespace dialog_nota_tersimpan {

QCoro::Task<std::optional<RingkasanDraft>> tampilkan(QWidget* konteks, KasirPageState* state, bool simpanOtomatis)
{
    // IsiNotaTersimpan brings its own modal box and answers through dialog::jawab in lanjutkan.
    return dialog::buka<RingkasanDraft>(konteks, new IsiNotaTersimpan(state, simpanOtomatis));
}

} // namespace dialog_nota_tersimpan

#include "dialog_nota_tersimpan.moc"
