/*
 * Builds the content of the reason dialog and the one-field edit dialog. Each content widget is
 * wrapped in a modal box that closes on Esc and is opened through dialogAksi. The content answers
 * through dialog::jawab, while dialog::tutup closes without an answer, which the caller sees as
 * none. An EnterAksi wrapper, which runs the same submit step as the confirm button, always
 * surrounds the reason dialog. It surrounds the edit dialog only when the edit is single-line.
 */
#include "screens/wo/dialog_aksi_wo.h"

#include "utils/bulat.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/enter_aksi.h"
#include "widgets/isian.h"
#include "widgets/kotak_modal.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Title and subtitle of both dialogs.
void kepalaAksi(QVBoxLayout* kolom, const QString& judul, const QString& keterangan)
{
    // The title is followed by 2 px of space, the wrapping subtitle, and then 12 px before the
    // field.
    kolom->addWidget(
        new Teks(judul, kit::t(16, 700, kit::rgba(warna::judul)), Qt::AlignLeft, Teks::Mode::lepas));
    kolom->addSpacing(2);
    // The subtitle wraps: a refund's question runs over two lines.
    kolom->addWidget(new Paragraf(keterangan, kit::t(12, 400, kit::rgba(warna::sekunder))));
    kolom->addSpacing(12);
}

// The reason dialog's content.
class IsiAlasan : public QWidget {
    Q_OBJECT
public:
    // wajib makes an empty reason rejected with an error. bahaya picks the danger button style;
    // without it the button is red.
    IsiAlasan(const QString& judul, const QString& keterangan, const QString& petunjuk,
              const QString& labelTombol, bool wajib, bool bahaya)
        : _wajib(wajib)
    {
        auto* kolom = tataKotak<QVBoxLayout>(this, {}, 0);
        kepalaAksi(kolom, judul, keterangan);
        // Submitting from the field goes through the same _kirim as the confirm button, so both
        // obey wajib.
        _isian = new KotakIsian({.petunjuk = petunjuk,
                                 .tinggi = 26,
                                 .saatKirim = [this](const QString&) { _kirim(); },
                                 .autofokus = true});
        _isian->setObjectName(QStringLiteral("alasan-isian"));
        kolom->addWidget(_isian);
        // Hidden until a required reason is sent empty. Nothing here hides it again, so it stays
        // until the dialog closes.
        _galat = new Teks(QStringLiteral("Alasan wajib diisi."), kit::t(11.5, 400, kit::rgba(warna::galat)));
        _galat->setObjectName(QStringLiteral("alasan-galat"));
        _galat->hide();
        kolom->addSpacing(4);
        kolom->addWidget(_galat);
        kolom->addSpacing(14);
        auto* kaki = new QHBoxLayout;
        kaki->setSpacing(6);
        kaki->addStretch(1);
        kaki->addWidget(new Tbl({.label = QStringLiteral("Kembali"),
                                 .saatTekan = [this] { dialog::tutup(this); },
                                 .gaya = GayaTombol::garis}));
        auto* konfirmasi = new Tbl({.label = labelTombol,
                                    .saatTekan = [this] { _kirim(); },
                                    .gaya = bahaya ? GayaTombol::bahaya : GayaTombol::merah});
        konfirmasi->setObjectName(QStringLiteral("alasan-kirim"));
        kaki->addWidget(konfirmasi);
        kolom->addLayout(kaki);
    }

    // The text is trimmed before the check, so "   " counts as empty. When not wajib, an empty
    // string is still an answer, unlike none on dismissal.
    void _kirim()
    {
        const QString alasan = _isian->teks().trimmed();
        if (_wajib && alasan.isEmpty()) {
            _galat->show();
            return;
        }
        dialog::jawab(this, alasan);
    }

private:
    bool _wajib;
    KotakIsian* _isian;
    Teks* _galat;
};

// The one-field edit dialog's content.
class IsiUbahTeks : public QWidget {
    Q_OBJECT
public:
    // baris below 2 means single-line, where Enter saves. More lines make the field baris·24 px
    // high (3 lines → 72 px), and Enter then does not save. baris of 0 or less is shown as one
    // line.
    IsiUbahTeks(const QString& judul, const QString& keterangan, const QString& nilai, bool angka, int baris)
        : _v(nilai)
    {
        auto* kolom = tataKotak<QVBoxLayout>(this, {}, 0);
        kepalaAksi(kolom, judul, keterangan);
        const bool satuBaris = baris < 2;
        _isian =
            new Isian({.teks = nilai,
                       .saatUbah = [this](const QString& t) { _v = t; },
                       .saatKirim = satuBaris ? AksiTeks([this](const QString&) { _simpan(); }) : AksiTeks(),
                       .tinggi = satuBaris ? 26 : baris * 24,
                       .rata = angka ? Qt::AlignRight : Qt::AlignLeft,
                       .angka = angka,
                       // The only number it takes is the kilometres.
                       .maks = bulat::jumlahMaks,
                       .baris = std::max(1, baris),
                       .autofokus = true});
        _isian->setObjectName(QStringLiteral("ubah-teks-isian"));
        kolom->addWidget(_isian);
        kolom->addSpacing(14);
        auto* kaki = new QHBoxLayout;
        kaki->setSpacing(6);
        kaki->addStretch(1);
        kaki->addWidget(new Tbl({.label = QStringLiteral("Batal"),
                                 .saatTekan = [this] { dialog::tutup(this); },
                                 .gaya = GayaTombol::garis}));
        kaki->addWidget(new Tbl({.label = QStringLiteral("Simpan"),
                                 .saatTekan = [this] { _simpan(); },
                                 .gaya = GayaTombol::merah}));
        kolom->addLayout(kaki);
    }

    // The answer is always trimmed and always sent, even when the text is unchanged.
    void _simpan() { dialog::jawab(this, _v.trimmed()); }

private:
    QString _v;
    Isian* _isian;
};

// Reason dialogs use 400 px and edit dialogs use 420 px.
QWidget* bingkai(QWidget* isi, int lebar)
{
    return new TutupDenganEsc(new KotakModal({.lebar = lebar, .anak = isi}));
}

} // namespace

namespace dialog_aksi_wo {

QCoro::Task<std::optional<QString>> tampilkanDialogAlasan(QWidget* konteks, QString judul, QString keterangan,
                                                          QString petunjuk, QString labelTombol, bool wajib,
                                                          bool bahaya)
{
    auto* isi = new IsiAlasan(judul, keterangan, petunjuk, labelTombol, wajib, bahaya);
    // Enter anywhere inside the wrapper runs the same _kirim, with its wajib check.
    return dialogAksi<QString>(konteks, bingkai(new EnterAksi([isi] { isi->_kirim(); }, false, isi), 400));
}

QCoro::Task<std::optional<QString>> tampilkanDialogUbahTeks(QWidget* konteks, QString nilai, QString judul,
                                                            QString keterangan, bool angka, int baris)
{
    auto* isi = new IsiUbahTeks(judul, keterangan, nilai, angka, baris);
    QWidget* badan = isi;
    // A multi-line edit gets no EnterAksi, so Enter stays in the field as a line break.
    if (baris < 2)
        badan = new EnterAksi([isi] { isi->_simpan(); }, false, isi);
    return dialogAksi<QString>(konteks, bingkai(badan, 420));
}

} // namespace dialog_aksi_wo

#include "dialog_aksi_wo.moc"
