/*
 * Shows search results for the caller's loader and lets the user pick them, either once to answer
 * the dialog or several times through saatPilih. Typing restarts a single-shot timer, and Enter
 * skips the wait. When the timer fires, _muat asks the loader for items matching the box's text.
 * Each load takes a new number, so an answer is applied only if it is the latest and the widget
 * still exists. _segarkan then fills a pool of painted rows that only grows, shows either a
 * message or the rows, and rewrites the footer hint.
 */
#include "widgets/dialog/isi_pencarian.h"

#include "services/api_klien.h"
#include "theme/warna_tetap.h"
#include "utils/catatan.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "widgets/kotak_modal.h"
#include "widgets/panah_fokus.h"
#include "widgets/panah_hasil.h"
#include "widgets/ringkas.h"
#include "widgets/tip_sel.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// These bound the row list's height when Param has no ukuran. For example, nine 34 px rows give
// 306 and pass unchanged, while eleven give 374 and are clamped to 340.
constexpr int tinggiMin = 60;
constexpr int tinggiMaks = 340;

QString tandaDipilih(bool bisaUlang)
{
    return bisaUlang ? QStringLiteral("✓ di daftar · pilih lagi +1") : QStringLiteral("✓ sudah ditambahkan");
}

} // namespace

// One result row, painted; the pool of rows is reused from load to load.
class BarisCari : public QWidget {
    Q_OBJECT
public:
    explicit BarisCari(IsiPencarian* isi) : _isi(isi)
    {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        tip_sel::pasang(this);
    }
    void atur(int i, const ItemCariDasar& item)
    {
        _i = i;
        _item = item;
        // A second line raises the row from 34 to 46 px, and _segarkan sums these heights to size
        // the list.
        setFixedHeight(item.keterangan.isEmpty() ? 34 : 46);
        setObjectName(QStringLiteral("hasil-") + QString::number(i));
        update();
    }

protected:
    // Accepting the press makes the release come to this row.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // A release outside the row picks nothing, so dragging off a row cancels the pick.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            _isi->pilih(_i);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QColor latar = Qt::white;
        // The keyboard highlight wins over hover.
        if (_isi->sorot()->indeks() == _i)
            latar = W::aksenPucat();
        else if (underMouse())
            latar = kit::rgba(warna::hover);
        p.fillRect(rect(), latar);
        p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::garisBaris));

        const bool dipilih = _isi->dipilih(_i);
        // Read from the dynamic property set in the IsiPencarian constructor.
        const bool bisaUlang = _isi->property("bisaUlang").toBool();
        QString kanan;
        kit::Gaya gayaKanan = kit::mono(12, 700);
        if (dipilih) {
            kanan = tandaDipilih(bisaUlang);
            gayaKanan = kit::t(11.5, 600, kit::rgba(warna::sukses));
        } else {
            kanan = _item.catatan;
        }
        // The right text gets its width plus a 12 px gap. The title takes what remains after the
        // 12 px margins on both sides.
        const double lebarKanan = kanan.isEmpty() ? 0 : Teks::lebarTeks(kanan, gayaKanan) + 12;
        const QRectF kiri(12, 0, width() - 24 - lebarKanan, height());
        // A picked row that cannot be picked again has its title dimmed.
        const QRgb warnaJudul = dipilih && !bisaUlang ? warna::samar : warna::teks;
        if (_item.keterangan.isEmpty()) {
            tip_sel::lukis(p, kiri, _item.judul, kit::t(13, 500, kit::rgba(warnaJudul)), Qt::AlignLeft);
        } else {
            tip_sel::lukis(p, QRectF(kiri.x(), 5, kiri.width(), 20), _item.judul,
                           kit::t(13, 500, kit::rgba(warnaJudul)), Qt::AlignLeft);
            tip_sel::lukis(p, QRectF(kiri.x(), 24, kiri.width(), 16), _item.keterangan,
                           kit::mono(11, 400, kit::rgba(_item.peringatan ? warna::galat : warna::sekunder)),
                           Qt::AlignLeft);
        }
        if (!kanan.isEmpty())
            Teks::lukis(p, QRectF(width() - 12 - lebarKanan, 0, lebarKanan, height()), kanan, gayaKanan,
                        Qt::AlignRight);
    }

private:
    // Not owned. insertWidget in _segarkan gives the row to the scroll area's content widget.
    IsiPencarian* _isi;
    int _i = -1;
    ItemCariDasar _item;
};

IsiPencarian::IsiPencarian(Param p, QWidget* parent) : QWidget(parent), _p(std::move(p))
{
    setObjectName(QStringLiteral("isi-pencarian"));
    setProperty("bisaUlang", _p.bisaUlang);
    _sorot = new PanahHasil(this);
    // Row backgrounds depend on the highlight index, so every row repaints when it changes.
    connect(_sorot, &PanahHasil::berubah, this, [this] {
        for (BarisCari* b : std::as_const(_baris))
            b->update();
    });
    _jeda = new QTimer(this);
    _jeda->setSingleShot(true);
    _jeda->setInterval(jedaKetikMs);
    connect(_jeda, &QTimer::timeout, this, [this] { _muat(); });

    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 10);
    kolom->addWidget(ringkas::tx(_p.judul, kit::t(15, 700, kit::rgba(warna::judul))));
    // Enter stops the pending timer and loads at once, so one edit does not load twice.
    _cari = new KotakIsian({.petunjuk = _p.petunjuk,
                            .saatUbah = [this](const QString&) { _ubah(); },
                            .saatKirim =
                                [this](const QString&) {
                                    _jeda->stop();
                                    _muat();
                                },
                            .autofokus = true});
    _cari->setObjectName(QStringLiteral("kotak-cari"));
    // The callbacks read the item count and the highlight index when they are called, not when
    // they are made.
    kolom->addWidget(new PanahFokus(
        _sorot, [this] { return jumlahItem(); }, [this] { pilih(_sorot->indeks()); }, _cari));

    _pesan = new Teks(QString(), kit::t(12, 400, kit::rgba(warna::sekunder)), Qt::AlignHCenter);
    _pesan->setObjectName(QStringLiteral("pesan-hasil"));
    _pesan->setMinimumHeight(tinggiMin);
    // A box of fixed size gives the result area the room left over.
    const int regang = _p.ukuran ? 1 : 0;
    kolom->addWidget(_pesan, regang);
    _gulir = new QScrollArea;
    _gulir->setObjectName(QStringLiteral("daftar-hasil"));
    _gulir->setWidgetResizable(true);
    _gulir->setFrameShape(QFrame::NoFrame);
    _gulir->setFocusPolicy(Qt::NoFocus);
    auto* dalam = new QWidget;
    _kolomBaris = tataKotak<QVBoxLayout>(dalam, {}, 0);
    // The stretch stays last because rows are inserted at index _baris.size(), in front of it.
    _kolomBaris->addStretch(1);
    _gulir->setWidget(dalam);
    kolom->addWidget(_gulir, regang);

    auto* kaki = new QHBoxLayout;
    kaki->setSpacing(8);
    for (const TombolKaki& t : _p.kaki) {
        auto* tombol = new Tbl({.label = t.label,
                                .saatTekan =
                                    [this, nilai = t.nilai] {
                                        if (RuteDialog* r = RuteDialog::dari(this))
                                            r->jawab(nilai(_cari->teks()));
                                    },
                                .gaya = t.gaya});
        tombol->setObjectName(QStringLiteral("kaki:") + t.label);
        kaki->addWidget(tombol);
    }
    _kaki = new Teks(QString(), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    _kaki->setObjectName(QStringLiteral("kaki-pencarian"));
    kaki->addWidget(_kaki, 1);
    // With multi-pick the dialog stays open after each pick, so this button finishes it.
    auto* tutup = new Tbl({.label = _p.saatPilih ? QStringLiteral("Selesai") : QStringLiteral("Tutup"),
                           .saatTekan = [this] { dialog::tutup(this); }});
    tutup->setObjectName(QStringLiteral("tombol-tutup-pencarian"));
    kaki->addWidget(tutup);
    kolom->addLayout(kaki);

    auto* luar = new QVBoxLayout(this);
    luar->setContentsMargins(0, 0, 0, 0);
    luar->addWidget(new KotakModal({.lebar = _p.ukuran ? _p.ukuran->width() : 520,
                                    .tinggi = _p.ukuran ? std::optional(_p.ukuran->height()) : std::nullopt,
                                    .anak = isi}));
    // _memuat starts true, so the loading text shows before the first answer arrives.
    _segarkan();
    _muat();
}

IsiPencarian::~IsiPencarian()
{
    _jeda->stop();
}

// The pool can hold more rows than there are items, and only the first _item.size() rows are
// returned.
QList<QWidget*> IsiPencarian::baris() const
{
    QList<QWidget*> hasil;
    for (int i = 0; i < _item.size(); ++i)
        hasil.append(_baris[i]);
    return hasil;
}

bool IsiPencarian::dipilih(int i) const
{
    // Returns false without a sudahDipilih callback or for an index outside the items.
    return _p.sudahDipilih && i >= 0 && i < _item.size() && _p.sudahDipilih(_item[i].nilai);
}

QString IsiPencarian::teksArea() const
{
    // This is empty only while the row list is the visible part. Before the widget is shown, both
    // widgets are invisible, so the message text is returned.
    return _pesan->isVisible() || !_gulir->isVisible() ? _pesan->teks() : QString();
}
QString IsiPencarian::teksKaki() const
{
    return _kaki->teks();
}

void IsiPencarian::_ubah()
{
    // Each keystroke restarts the timer, so a load runs jedaKetikMs after the last keystroke.
    _jeda->start();
}

QCoro::Task<void> IsiPencarian::_muat()
{
    // Loads started while this one awaits raise _nomor, which marks this answer as stale.
    const int nomor = ++_nomor;
    _memuat = true;
    // The old rows stay visible during a reload, because the loading text replaces them only when
    // there are no items.
    _segarkan();
    // The widget may be deleted while the coroutine is suspended, so only this guard is read after
    // the co_await.
    QPointer<IsiPencarian> diri(this);
    std::optional<QList<ItemCariDasar>> hasil;
    QString gagal;
    try {
        hasil = co_await _p.pemuat(_cari->teks());
    } catch (const ApiException& e) {
        gagal = e.message;
    } catch (const std::exception& e) {
        qCWarning(catatan::pencarian) << "pencarian gagal:" << e.what();
        gagal = QStringLiteral("Gagal memuat. Coba lagi.");
    }
    // A closed dialog or a newer load: this answer is no longer wanted.
    if (!diri || nomor != _nomor)
        co_return;
    // A stale answer returns above without clearing _memuat, and the newer load clears it.
    _memuat = false;
    if (hasil) {
        _item = std::move(*hasil);
        _galat.reset();
        _segarkan();
        // The highlight learns the new count only after the rows are refreshed.
        _sorot->atur(int(_item.size()));
    } else {
        // On failure _item keeps the previous results, but the error message hides the list.
        _galat = gagal;
        _segarkan();
    }
}

void IsiPencarian::_segarkan()
{
    // The pool only grows. Rows past the current item count are hidden, not deleted.
    while (_baris.size() < _item.size()) {
        auto* b = new BarisCari(this);
        _kolomBaris->insertWidget(int(_baris.size()), b);
        _baris.append(b);
    }
    int tinggi = 0;
    for (int i = 0; i < _baris.size(); ++i) {
        const bool dipakai = i < _item.size();
        if (dipakai) {
            _baris[i]->atur(i, _item[i]);
            _sorot->kunci(i).pasang(_baris[i]);
            // Only the rows in use add to the height that is clamped below.
            tinggi += _baris[i]->height();
        }
        _baris[i]->setVisible(dipakai);
    }
    QString pesan;
    QRgb warnaPesan = warna::sekunder;
    // The error comes first, then the loading text (only with no items), then the empty text. Any
    // message hides the list.
    if (_galat) {
        pesan = *_galat;
        warnaPesan = warna::galat;
    } else if (_memuat && _item.isEmpty()) {
        pesan = _p.teksMemuat;
    } else if (_item.isEmpty()) {
        pesan = _p.teksKosong;
    }
    _pesan->aturTeks(pesan);
    _pesan->aturGaya(kit::t(12, 400, kit::rgba(warnaPesan)));
    _pesan->setVisible(!pesan.isEmpty());
    _gulir->setVisible(pesan.isEmpty());
    // With a fixed ukuran the layout stretch sizes the list instead.
    if (!_p.ukuran)
        _gulir->setFixedHeight(std::clamp(tinggi, tinggiMin, tinggiMaks));

    // Single pick shows no hint. Multi-pick shows how to pick, then the running count.
    if (!_p.saatPilih)
        _kaki->aturTeks(QString());
    else if (_jumlahPilih == 0)
        _kaki->aturTeks(QStringLiteral("Klik atau ↓ + Enter untuk menambah; bisa pilih beberapa sekaligus."));
    else
        _kaki->aturTeks(format::angka(_jumlahPilih) +
                        QStringLiteral(" ditambahkan · lanjut pilih, atau Selesai"));
    // The footer turns green once anything has been picked.
    _kaki->aturGaya(kit::t(11.5, 400, kit::rgba(_jumlahPilih > 0 ? warna::sukses : warna::sekunder)));
}

void IsiPencarian::pilih(int i)
{
    // An index outside the items, such as -1 with no highlight, is ignored.
    if (i < 0 || i >= _item.size())
        return;
    // Single pick answers the enclosing dialog with the item's value, which closes it.
    if (!_p.saatPilih) {
        if (RuteDialog* r = RuteDialog::dari(this))
            r->jawab(_item[i].nilai);
        return;
    }
    // A repeat pick is allowed only with bisaUlang. Each allowed pick calls saatPilih again and
    // adds to the count.
    if (dipilih(i) && !_p.bisaUlang)
        return;
    _p.saatPilih(_item[i].nilai);
    // This counts picks, not distinct items.
    ++_jumlahPilih;
    _segarkan();
}

#include "isi_pencarian.moc"
