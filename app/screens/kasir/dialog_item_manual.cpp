/*
 * Builds the manual-item dialog body and opens it as a modal that answers with a note line.
 * IsiItemManual keeps everything typed in one kasir::IsianItemManual (_isi): each field's change
 * handler writes straight into it, and _segarkan redraws the widgets from it. The redraw switches
 * the labels, the hint and which optional blocks show according to the service/part choice. simpan
 * hands _isi to kasir::barisManual; a built line closes the dialog as its answer, otherwise the
 * returned error text is shown and the dialog stays open.
 */
#include "screens/kasir/dialog_item_manual.h"

#include "data/kasir_manual.h"
#include "theme/warna.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/enter_aksi.h"
#include "widgets/isian.h"
#include "widgets/kotak_modal.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const kit::Gaya gayaLabelItemManual = kit::t(11.5, 600);

// Zero or a negative amount shows as an empty field rather than "0", so an unset money field stays
// blank on a redraw; e.g. 15000 shows as format::angka(15000) and 0 shows as nothing.
QString teksUang(qint64 n) { return n > 0 ? format::angka(n) : QString(); }

class IsiItemManual : public QWidget {
    Q_OBJECT

public:
    // _bolehKomisi is fixed for the dialog's life: it decides whether the commission block can
    // show and is also passed to barisManual when saving.
    explicit IsiItemManual(bool bolehKomisi) : _bolehKomisi(bolehKomisi)
    {
        auto* l = tataKotak<QVBoxLayout>(this, {}, 8);
        l->addWidget(ringkas::tx(QStringLiteral("Item manual"), kit::t(16, 700, kit::rgba(warna::judul))));
        l->addWidget(ringkas::tx2(QStringLiteral("Jasa atau part yang tidak ada di katalog. Tidak memotong stok."),
            kit::t(12, 400, kit::rgba(warna::sekunder))));
        // Created without choices; its choices, current value and change handler are supplied by
        // _segarkan.
        _jenis = new Segmen<bool>({});
        _jenis->setObjectName(QStringLiteral("manualJenis"));
        l->addWidget(_jenis);
        l->addWidget(ringkas::tx(QStringLiteral("Nama item"), gayaLabelItemManual));
        // The name field takes focus when shown; _segarkan later sets the same handler again,
        // together with the current text and a hint that depends on the kind.
        _nama = new Isian({.saatUbah = [this](const QString& t) { _isi.nama = t; }, .autofokus = true});
        _nama->setObjectName(QStringLiteral("manualNama"));
        l->addWidget(_nama);

        auto* baris = new QHBoxLayout;
        baris->setSpacing(8);
        auto* kiri = new QVBoxLayout;
        // The label texts start empty and are filled by _segarkan, since they differ for a service
        // (rate per FRT) and a part (selling price per unit).
        _labelHarga = ringkas::tx(QString(), gayaLabelItemManual);
        kiri->addWidget(_labelHarga);
        _harga = uang(&kasir::IsianItemManual::harga, QStringLiteral("manualHarga"));
        kiri->addWidget(_harga);
        baris->addLayout(kiri, 1);
        auto* kanan = new QWidget;
        kanan->setFixedWidth(110);
        auto* lk = new QVBoxLayout(kanan);
        lk->setContentsMargins(0, 0, 0, 0);
        _labelJumlah = ringkas::tx(QString(), gayaLabelItemManual);
        lk->addWidget(_labelJumlah);
        _jumlah = new Isian({.saatUbah = [this](const QString& t) { _isi.jumlah = t; },
            .gaya = kit::mono(12, 500), .rata = Qt::AlignRight});
        _jumlah->setObjectName(QStringLiteral("manualJumlah"));
        lk->addWidget(_jumlah);
        baris->addWidget(kanan);
        l->addLayout(baris);

        _blokModal = new QWidget;
        auto* lm = new QVBoxLayout(_blokModal);
        lm->setContentsMargins(0, 0, 0, 0);
        lm->addWidget(ringkas::tx(QStringLiteral("Harga beli per satuan (Rp) — opsional, untuk laporan laba"), gayaLabelItemManual));
        _modal = uang(&kasir::IsianItemManual::modal, QStringLiteral("manualModal"));
        lm->addWidget(_modal);
        l->addWidget(_blokModal);

        _blokKomisi = new QWidget;
        auto* lko = new QVBoxLayout(_blokKomisi);
        lko->setContentsMargins(0, 0, 0, 0);
        lko->addWidget(ringkas::tx(QStringLiteral("Komisi mekanik — opsional"), gayaLabelItemManual));
        auto* bk = new QHBoxLayout;
        _komisi = uang(&kasir::IsianItemManual::komisi, QStringLiteral("manualKomisi"));
        bk->addWidget(_komisi, 1);
        // The rupiah/percent choice only writes _isi.komisiPersen; _segarkan never resets it, so
        // it keeps its value across a kind switch.
        _komisiPersen = new Segmen<bool>({.pilihan = {{false, QStringLiteral("Rp / FRT")}, {true, QStringLiteral("% nilai")}},
            .nilai = false,
            .saatUbah = [this](const bool& v) { _isi.komisiPersen = v; }});
        _komisiPersen->setFixedWidth(150);
        bk->addWidget(_komisiPersen);
        lko->addLayout(bk);
        l->addWidget(_blokKomisi);

        _galat = ringkas::tx2(QString(), kit::t(12, 500, kit::rgba(warna::galat)));
        _galat->setObjectName(QStringLiteral("manualGalat"));
        l->addWidget(_galat);
        auto* kaki = new QHBoxLayout;
        kaki->addStretch(1);
        kaki->addWidget(new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { dialog::tutup(this); }}));
        auto* tambah = new Tbl({.label = QStringLiteral("Tambahkan"), .saatTekan = [this] { simpan(); },
            .gaya = GayaTombol::merah});
        tambah->setObjectName(QStringLiteral("manualTambahkan"));
        kaki->addWidget(tambah);
        l->addLayout(kaki);
        // The first redraw fills the labels, gives the kind selector its choices and hides the
        // blocks that do not apply.
        _segarkan();
    }

    // Public so the Enter handler built in tampilkanDialogItemManual runs the same check as the
    // "Tambahkan" button.
    void simpan()
    {
        // Validation and building both happen in barisManual; an empty baris means the input was
        // rejected and galat says why.
        const kasir::HasilItemManual h = kasir::barisManual(_isi, _bolehKomisi);
        if (!h.baris) {
            _galatTeks = h.galat;
            _segarkan();
            return;
        }
        dialog::jawab(this, *h.baris);
    }

private:
    // A money field: digits and "." only; typing stores the digits, the
    // text is set again only on a redraw.
    Isian* uang(qint64 kasir::IsianItemManual::*nilai, const QString& nama)
    {
        auto* i = new Isian({.saatUbah = [this, nilai](const QString& t) { _isi.*nilai = format::digit(t); },
            .gaya = kit::mono(12, 500),
            .rata = Qt::AlignRight,
            .angka = true});
        i->setObjectName(nama);
        return i;
    }

    // Rebuilds every widget's state from _isi and _galatTeks. It runs at construction, after a
    // failed save and after each kind switch, not on every keystroke.
    void _segarkan()
    {
        const bool jasa = _isi.jasa;
        _jenis->atur({.pilihan = {{true, QStringLiteral("Jasa")}, {false, QStringLiteral("Part")}},
            .nilai = jasa,
            .saatUbah = [this](const bool& v) {
                _isi.jasa = v;
                // The quantity means FRT for a service and units for a part, so switching kinds
                // resets it to 1 and clears the old error before redrawing.
                _isi.jumlah = QStringLiteral("1");
                _galatTeks.clear();
                _segarkan();
            }});
        _nama->atur({.teks = _isi.nama,
            .saatUbah = [this](const QString& t) { _isi.nama = t; },
            .petunjuk = jasa ? QStringLiteral("mis. Antar mobil ke pelanggan") : QStringLiteral("mis. Sekrup custom")});
        _labelHarga->aturTeks(jasa ? QStringLiteral("Tarif per FRT (Rp)") : QStringLiteral("Harga jual per satuan (Rp)"));
        _labelJumlah->aturTeks(jasa ? QStringLiteral("Jumlah (FRT)") : QStringLiteral("Jumlah"));
        _jumlah->atur({.teks = _isi.jumlah,
            .saatUbah = [this](const QString& t) { _isi.jumlah = t; },
            .gaya = kit::mono(12, 500),
            .rata = Qt::AlignRight});
        aturUang(_harga, &kasir::IsianItemManual::harga);
        aturUang(_modal, &kasir::IsianItemManual::modal);
        aturUang(_komisi, &kasir::IsianItemManual::komisi);
        // The purchase price is offered only for a part, and the commission only for a service
        // when _bolehKomisi is set; a hidden field's value stays in _isi and is still there when
        // saving.
        _blokModal->setVisible(!jasa);
        _blokKomisi->setVisible(jasa && _bolehKomisi);
        _galat->aturTeks(_galatTeks);
        _galat->setVisible(!_galatTeks.isEmpty());
    }

    // Re-applies the same settings as uang, with the current value as the text, so after a redraw
    // each amount shows formatted.
    void aturUang(Isian* i, qint64 kasir::IsianItemManual::*nilai)
    {
        i->atur({.teks = teksUang(_isi.*nilai),
            .saatUbah = [this, nilai](const QString& t) { _isi.*nilai = format::digit(t); },
            .gaya = kit::mono(12, 500),
            .rata = Qt::AlignRight,
            .angka = true});
    }

    bool _bolehKomisi;
    // The single source of the form's values; the widgets only mirror it.
    kasir::IsianItemManual _isi;
    // Error text from the last failed save; empty hides the error label.
    QString _galatTeks;
    Segmen<bool>* _jenis;
    Isian* _nama;
    Teks* _labelHarga;
    Isian* _harga;
    Teks* _labelJumlah;
    Isian* _jumlah;
    QWidget* _blokModal;
    Isian* _modal;
    QWidget* _blokKomisi;
    Isian* _komisi;
    Segmen<bool>* _komisiPersen;
    Teks* _galat;
};

} // namespace

namespace dialog_item_manual {

// The task resolves with the line passed to dialog::jawab in simpan.
QCoro::Task<std::optional<BarisNota>> tampilkanDialogItemManual(QWidget* konteks, bool bolehKomisi)
{
    auto* isi = new IsiItemManual(bolehKomisi);
    isi->setObjectName(QStringLiteral("dialogItemManual"));
    // Enter anywhere in the body runs simpan.
    auto* badan = new EnterAksi([isi] { isi->simpan(); }, false, isi);
    // The body sits in a 420-wide modal box wrapped in TutupDenganEsc, so Esc closes the dialog
    // with no answer.
    return dialog::buka<BarisNota>(konteks, new TutupDenganEsc(new KotakModal({.lebar = 420, .anak = badan})));
}

} // namespace dialog_item_manual

#include "dialog_item_manual.moc"
