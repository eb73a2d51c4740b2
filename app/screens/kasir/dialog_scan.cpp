/*
 * A modal with a code field, an add button and a history list. Each code is sent with Enter or
 * with the button, trimmed, then handed to the caller's scan routine. While that runs, the button
 * shows "…" and is disabled, and further sends are dropped. The answer goes to the top of the
 * history with a tick or a cross, the placeholder line hides, and the field clears and takes focus
 * again. Closing the dialog ends the awaiting call, which returns nothing.
 */
#include "screens/kasir/dialog_scan.h"

#include "theme/warna.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/isian.h"
#include "widgets/kotak_modal.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

class IsiScan : public QWidget {
    Q_OBJECT

public:
    explicit IsiScan(dialog_scan::Pindai pindai) : _pindai(std::move(pindai))
    {
        auto* l = tataKotak<QVBoxLayout>(this, {}, 8);
        l->addWidget(ringkas::tx(QStringLiteral("Pindai barcode"), kit::t(16, 700, kit::rgba(warna::judul))));
        l->addWidget(ringkas::tx2(
            QStringLiteral("Arahkan scanner ke kolom di bawah, atau ketik kode barang / kode jasa lalu Enter."),
            kit::t(12, 400, kit::rgba(warna::sekunder))));
        l->addWidget(ringkas::tx(QStringLiteral("Kode"), kit::t(11.5, 600)));
        auto* baris = new QHBoxLayout;
        baris->setSpacing(6);
        _kode = new Isian({.saatKirim = [this](const QString&) { _kirim(); },
            .tinggi = 34,
            .petunjuk = QStringLiteral("barcode / SKU / kode jasa"),
            .autofokus = true});
        _kode->setObjectName(QStringLiteral("scanKode"));
        baris->addWidget(_kode, 1);
        _tambah = new Tbl({.label = QStringLiteral("Tambah"), .saatTekan = [this] { _kirim(); },
            .gaya = GayaTombol::merah, .tinggi = 34});
        _tambah->setObjectName(QStringLiteral("scanTambah"));
        baris->addWidget(_tambah);
        l->addLayout(baris);

        auto* gulir = new QScrollArea;
        gulir->setFrameShape(QFrame::NoFrame);
        gulir->setWidgetResizable(true);
        // The history is capped at 180 px; longer lists scroll inside it.
        gulir->setMaximumHeight(180);
        gulir->setFocusPolicy(Qt::NoFocus);
        auto* isi = new QWidget;
        _riwayat = tataKotak<QVBoxLayout>(isi, {}, 3);
        _kosong = ringkas::tx(QStringLiteral("Belum ada yang dipindai."),
                              kit::t(11.5, 400, kit::rgba(warna::samar)));
        _riwayat->addWidget(_kosong);
        // The stretch keeps the rows at the top of the list.
        _riwayat->addStretch(1);
        gulir->setWidget(isi);
        l->addWidget(gulir);

        auto* kaki = new QHBoxLayout;
        kaki->addStretch(1);
        kaki->addWidget(new Tbl({.label = QStringLiteral("Selesai"), .saatTekan = [this] { dialog::tutup(this); }}));
        l->addLayout(kaki);
    }

    // The answers listed, newest first (tests).
    QStringList riwayat() const { return _teks; }

private:
    QCoro::Task<void> _kirim()
    {
        const QString kode = _kode->teks().trimmed();
        // _sibuk drops a second send while one is awaited, including one made with Enter in the
        // field, which does not pass the disabled button.
        if (kode.isEmpty() || _sibuk)
            co_return;
        _aturSibuk(true);
        QPointer<IsiScan> self(this);
        const std::pair<bool, QString> jawab = co_await _pindai(kode);
        // The dialog may have closed during the wait; then nothing more is touched.
        if (!self)
            co_return;
        _aturSibuk(false);
        const QString teks = (jawab.first ? QStringLiteral("✓ ") : QStringLiteral("✕ ")) + jawab.second;
        // _teks keeps the same order as the rows shown, newest first.
        _teks.prepend(teks);
        auto* baris = ringkas::tx2(teks, kit::t(12, 500, kit::rgba(jawab.first ? warna::sukses : warna::galat)));
        baris->setObjectName(QStringLiteral("scanRiwayat"));
        // Inserted at index 0, so the newest answer sits above older ones and the hidden
        // placeholder.
        _riwayat->insertWidget(0, baris);
        _kosong->hide();
        // Ready for the next code, without a click.
        _kode->aturTeks(QString());
        _kode->fokuskan();
    }

    void _aturSibuk(bool sibuk)
    {
        _sibuk = sibuk;
        // Starts from the button's current parameters, so only the label and the disabled state
        // change.
        Tbl::Param p = _tambah->param();
        p.label = sibuk ? QStringLiteral("…") : QStringLiteral("Tambah");
        p.mati = sibuk;
        _tambah->atur(p);
    }

    dialog_scan::Pindai _pindai;
    Isian* _kode;
    Tbl* _tambah;
    QVBoxLayout* _riwayat;
    Teks* _kosong;
    QStringList _teks;
    bool _sibuk = false;
};

} // namespace

namespace dialog_scan {

QCoro::Task<void> tampilkanDialogScan(QWidget* konteks, Pindai pindai)
{
    auto* isi = new IsiScan(std::move(pindai));
    isi->setObjectName(QStringLiteral("dialogScan"));
    // The dialog's result is ignored; TutupDenganEsc lets Esc close it.
    co_await dialog::buka<bool>(konteks, new TutupDenganEsc(new KotakModal({.lebar = 420, .anak = isi})));
}

} // namespace dialog_scan

#include "dialog_scan.moc"
