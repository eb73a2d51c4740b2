/*
 * Shows this computer's kept writes in a modal with a title, an explanation, a scrolling list of
 * rows and a Tutup button. IsiTakPasti rebuilds its rows from daftar_tak_pasti::susun each time
 * IngatanTakPasti::aplikasi() emits berubah. It reuses row widgets through pool_baris and shows an
 * empty notice when there are no entries. Each BarisTakPasti keeps a copy of its entry. Its
 * check-off button runs periksa, which may ask for confirmation first and then tells the shared
 * store to check the entry off.
 */
#include "screens/shell/dialog_tak_pasti.h"

#include "theme/warna_tetap.h"
#include "ui_state/daftar_tak_pasti.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isi_gulir.h"
#include "widgets/kotak_modal.h"
#include "widgets/paragraf.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Checks an entry off, after the question a kept sale asks (the cashier
// then frees the note it locked).
QCoro::Task<void> periksa(QPointer<QWidget> konteks, daftar_tak_pasti::Entri e)
{
    // tanyaPeriksa yields a question only for entries that need one; with none, the entry is
    // checked off straight away.
    if (const auto t = daftar_tak_pasti::tanyaPeriksa(e)) {
        auto tanya = dialog_pembelian::tampilkanKonfirmasi(konteks, t->pesan, t->judul, t->tombol, true);
        const bool ya = co_await std::move(tanya);
        // A declined question ends here without a check-off. So does a context widget destroyed
        // during the await, since the QPointer is then null.
        if (!ya || !konteks)
            co_return;
    }
    IngatanTakPasti::aplikasi().periksa(e.id);
}

// One entry: what was sent, when, what is known, and its check-off.
class BarisTakPasti : public QWidget {
    Q_OBJECT
public:
    explicit BarisTakPasti(QWidget* parent = nullptr) : QWidget(parent)
    {
        auto* baris = tataKotak<QHBoxLayout>(this, {4, 10, 4, 10}, 12);
        auto* kolom = new QVBoxLayout;
        kolom->setSpacing(3);
        _kiriman = new Paragraf(QString(), kit::t(12.5, 700, kit::rgba(warna::judul)));
        _dikirim = new Paragraf(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
        _keadaan = new Paragraf(QString(), kit::t(11.5, 400, kit::rgba(warna::teksNetral)), Qt::AlignLeft, 1.3);
        kolom->addWidget(_kiriman);
        kolom->addWidget(_dikirim);
        kolom->addWidget(_keadaan);
        baris->addLayout(kolom, 1);
        // The button skips entries still being sent; atur also hides it for them, so both guard
        // the same case.
        _periksa = new Tbl({.label = QStringLiteral("Sudah saya periksa"), .saatTekan = [this] {
                                if (_entri && !_entri->masihDikirim)
                                    periksa(this, *_entri);
                            }});
        _periksa->setObjectName(QStringLiteral("tombol-periksa"));
        baris->addWidget(_periksa, 0, Qt::AlignTop);
    }

    void atur(const daftar_tak_pasti::Entri& e)
    {
        // The entry is copied so the button's callback reads the current entry after the row is
        // reused for another one.
        _entri = e;
        // The object name follows the entry id, e.g. id "42" gives "kiriman-42".
        setObjectName(QStringLiteral("kiriman-") + e.id);
        _kiriman->aturTeks(e.kiriman);
        _dikirim->aturTeks(e.dikirim);
        _keadaan->aturTeks(e.keadaan);
        _periksa->setVisible(!e.masihDikirim);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // This paints only a 1-px separator along the bottom edge; the row's texts are drawn by
        // its child widgets.
        p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::garisBaris));
    }

private:
    std::optional<daftar_tak_pasti::Entri> _entri;
    Paragraf* _kiriman;
    Paragraf* _dikirim;
    Paragraf* _keadaan;
    Tbl* _periksa;
};

class IsiTakPasti : public QWidget {
    Q_OBJECT
public:
    IsiTakPasti()
    {
        setObjectName(QStringLiteral("daftar-tak-pasti"));
        auto* isi = new QWidget;
        auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 8);
        kolom->addWidget(ringkas::tx(QStringLiteral("Kiriman belum jelas"), kit::t(15, 700, kit::rgba(warna::judul))));
        kolom->addWidget(new Paragraf(
            QStringLiteral("Jawaban kiriman ini tidak sampai ke komputer ini, jadi mungkin sudah tersimpan. "
                           "Periksa datanya di layar; bila sudah jelas, tandai “Sudah saya periksa”."),
            kit::t(12, 400, kit::rgba(warna::teksNetral)), Qt::AlignLeft, 1.4));
        // The list scrolls vertically only. Its content is resized to follow the viewport, and the
        // list never gets shorter than 220 px.
        auto* gulir = new QScrollArea;
        gulir->setFrameShape(QFrame::NoFrame);
        gulir->setWidgetResizable(true);
        gulir->setMinimumHeight(220);
        gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // On the dialog's white, as its other texts.
        QPalette putih = gulir->palette();
        putih.setColor(QPalette::Window, kit::rgba(warna::putih));
        gulir->setPalette(putih);
        gulir->viewport()->setPalette(putih);
        auto* daftar = new IsiGulir;
        daftar->setPalette(putih);
        _tata = tataKotak<QVBoxLayout>(daftar, {}, 0);
        _kosong = new Paragraf(QStringLiteral("Tidak ada kiriman yang belum jelas di komputer ini."),
                               kit::t(12, 400, kit::rgba(warna::sekunder)));
        _kosong->setObjectName(QStringLiteral("daftar-tak-pasti-kosong"));
        _tata->addWidget(_kosong);
        _tata->addStretch(1);
        gulir->setWidget(daftar);
        kolom->addWidget(gulir, 1);
        auto* kaki = new QHBoxLayout;
        kaki->addStretch(1);
        auto* tutup = new Tbl({.label = QStringLiteral("Tutup"), .saatTekan = [this] { dialog::tutup(this); }});
        tutup->setObjectName(QStringLiteral("tombol-tutup"));
        kaki->addWidget(tutup);
        kolom->addLayout(kaki);
        auto* luar = tataKotak<QVBoxLayout>(this, {}, 0);
        luar->addWidget(new KotakModal({.lebar = 600, .tinggi = 480, .anak = isi}));
        // Whether or not muatUlang emits berubah, the explicit _segarkan right after it fills the
        // list at least once.
        connect(&IngatanTakPasti::aplikasi(), &IngatanTakPasti::berubah, this, [this] { _segarkan(); });
        // Another window of the app may have ended some meanwhile.
        IngatanTakPasti::aplikasi().muatUlang();
        _segarkan();
    }

private:
    void _segarkan()
    {
        // Each refresh rebuilds the whole list from the store's current state.
        const QList<daftar_tak_pasti::Entri> semua = daftar_tak_pasti::susun(IngatanTakPasti::aplikasi());
        pool_baris::isi(_baris, semua, [] { return new BarisTakPasti; }, _tata, _kosong);
        // The empty notice shows only when there are no entries.
        _kosong->setVisible(semua.isEmpty());
    }

    QVBoxLayout* _tata;
    Paragraf* _kosong;
    QList<BarisTakPasti*> _baris;
};

} // namespace

namespace dialog_tak_pasti {

QCoro::Task<void> tampilkan(QWidget* konteks)
{
    // The content is opened through dialog::buka with a bool result that is then discarded, so any
    // way of closing simply completes the task.
    co_await dialog::buka<bool>(konteks, new IsiTakPasti);
}

} // namespace dialog_tak_pasti

#include "dialog_tak_pasti.moc"
