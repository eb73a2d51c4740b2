/*
 * Builds the line-discount dialog. It chooses between percent and nominal, takes a value and shows
 * a preview and any error, all computed by the diskon_baris helpers against the line's value. The
 * state lives in _tipe, _nilai and _galatTeks, and each change calls _segarkan, which resets the
 * segment, the field, the preview and the error row from that state. "Terapkan" and Enter answer
 * with a Diskon only when diskon_baris::terapkan accepts the input. "Hapus diskon" answers with a
 * zero discount without a type. Batal, Esc or a click outside gives none.
 */
#include "screens/wo/dialog_diskon_baris.h"

#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/enter_aksi.h"
#include "widgets/isian.h"
#include "widgets/kotak_modal.h"
#include "widgets/ringkas.h"
#include "widgets/ruang_tetap.h"
#include "widgets/segmen.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The value's characters, and no digit past the largest amount's twelve.
std::vector<PemformatIsian> pemformatNilai()
{
    // The character filter runs first, then the amount cap.
    return {Isian::saring(&diskon_baris::karakterBoleh), BatasAngka::sampai(BatasAngka::maksUang)};
}

class IsiDiskonBaris : public QWidget {
    Q_OBJECT
public:
    // Without a type from before, the dialog opens on "persen"; the starting value is turned into
    // field text by diskon_baris::teksAwal.
    IsiDiskonBaris(const QString& nama, qint64 nilaiBaris, const std::optional<QString>& tipeAwal,
                   double nilaiAwal)
        : _nilaiBaris(nilaiBaris), _tipe(tipeAwal.value_or(QStringLiteral("persen"))),
          _nilai(diskon_baris::teksAwal(nilaiAwal))
    {
        auto* kolom = tataKotak<QVBoxLayout>(this, {}, 8);
        kolom->addWidget(new Teks(QStringLiteral("Diskon baris"), kit::t(16, 700, kit::rgba(warna::judul))));
        kolom->addWidget(new Teks(nama + QStringLiteral(" · nilai baris ") + format::rp(nilaiBaris),
                                  kit::t(12, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft,
                                  Teks::Mode::lepas));
        auto* baris = new QHBoxLayout;
        baris->setSpacing(8);
        // Created empty; _segarkan fills in its two options and its callback.
        _segmen = new Segmen<QString>({});
        _segmen->setObjectName(QStringLiteral("diskon-baris-tipe"));
        baris->addWidget(_segmen);
        _isian = new Isian(
            {.teks = _nilai,
             .saatUbah = [this](const QString& t) { _ubah(t); },
             .saatKirim = [this](const QString&) { _terapkan(); },
             .rata = Qt::AlignRight,
             .autofokus = true,
             .formatter = pemformatNilai()});
        _isian->setObjectName(QStringLiteral("diskon-baris-nilai"));
        baris->addWidget(_isian, 1);
        kolom->addLayout(baris);
        _pratinjau = new Teks(QString(), kit::t(12, 400, kit::rgba(warna::sekunder)));
        _pratinjau->setObjectName(QStringLiteral("diskon-baris-pratinjau"));
        kolom->addWidget(_pratinjau);
        _galat = ruang_tetap::tahan(
            new Teks(QString(), kit::t(12, 400, kit::rgba(warna::galat)), Qt::AlignLeft, Teks::Mode::lepas));
        _galat->setObjectName(QStringLiteral("diskon-baris-galat"));
        kolom->addWidget(_galat);
        auto* kaki = new QHBoxLayout;
        kaki->setSpacing(6);
        // Shown only when the line already had a discount type; it answers Diskon{0, nullopt} at
        // once, with no check.
        if (tipeAwal) {
            auto* hapus = new TautanKecil(QStringLiteral("Hapus diskon"), [this] {
                dialog::jawab(this, diskon_baris::Diskon{0, std::nullopt});
            });
            hapus->setObjectName(QStringLiteral("diskon-baris-hapus"));
            kaki->addWidget(hapus);
        }
        kaki->addStretch(1);
        kaki->addWidget(
            new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { dialog::tutup(this); }}));
        auto* terapkan = new Tbl({.label = QStringLiteral("Terapkan"),
                                  .saatTekan = [this] { _terapkan(); },
                                  .gaya = GayaTombol::merah});
        terapkan->setObjectName(QStringLiteral("diskon-baris-terapkan"));
        kaki->addWidget(terapkan);
        kolom->addLayout(kaki);
        // Must run after every widget above exists, since it sets the segment, the field, the
        // preview and the error from the starting state.
        _segarkan();
    }

    // terapkan returns either a discount or an error text. On failure the error shows until the
    // next edit or type change clears it.
    void _terapkan()
    {
        const diskon_baris::Hasil h = diskon_baris::terapkan(_tipe, _nilai, _nilaiBaris);
        if (!h.diskon) {
            _galatTeks = h.galat;
            _segarkan();
            return;
        }
        dialog::jawab(this, *h.diskon);
    }

private:
    // Any edit clears the last error before refreshing.
    void _ubah(const QString& t)
    {
        _nilai = t;
        _galatTeks.clear();
        _segarkan();
    }

    // Each refresh hands the segment its options and callback again, and gives the field the same
    // text with a hint that follows the type: "0–100" for percent, "nominal" otherwise.
    void _segarkan()
    {
        _segmen->atur({.pilihan = {{QStringLiteral("persen"), QStringLiteral("%")},
                                   {QStringLiteral("nominal"), QStringLiteral("Rp")}},
                       .nilai = _tipe,
                       .saatUbah = [this](const QString& tipe) {
                           // Switching the type keeps the typed value, so the same digits are read
                           // under the new type.
                           _tipe = tipe;
                           _galatTeks.clear();
                           _segarkan();
                       }});
        const bool persen = _tipe == QLatin1String("persen");
        _isian->atur({.teks = _nilai,
                      .saatUbah = [this](const QString& t) { _ubah(t); },
                      .saatKirim = [this](const QString&) { _terapkan(); },
                      .petunjuk = persen ? QStringLiteral("0–100") : QStringLiteral("nominal"),
                      .rata = Qt::AlignRight,
                      .formatter = pemformatNilai()});
        // The preview is recomputed on every refresh from the current type, the text and the line
        // value.
        _pratinjau->aturTeks(diskon_baris::pratinjau(_tipe, _nilai, _nilaiBaris));
        _galat->aturTeks(_galatTeks);
        // An empty error text hides the row.
        _galat->setVisible(!_galatTeks.isEmpty());
    }

    qint64 _nilaiBaris;
    QString _tipe;
    QString _nilai;
    QString _galatTeks;
    Segmen<QString>* _segmen;
    Isian* _isian;
    Teks* _pratinjau;
    Teks* _galat;
};

} // namespace

namespace dialog_diskon_baris {

QCoro::Task<std::optional<diskon_baris::Diskon>> tampilkanDialogDiskonBaris(QWidget* konteks, QString nama,
                                                                            qint64 nilaiBaris,
                                                                            std::optional<QString> tipeAwal,
                                                                            double nilaiAwal)
{
    auto* isi = new IsiDiskonBaris(nama, nilaiBaris, tipeAwal, nilaiAwal);
    // Enter anywhere in the dialog runs the same _terapkan as the button, including its error
    // path.
    auto* badan = new EnterAksi([isi] { isi->_terapkan(); }, false, isi);
    // Resolves to the Diskon passed to dialog::jawab, or to none when the dialog is closed without
    // an answer.
    return dialog::buka<diskon_baris::Diskon>(
        konteks, new TutupDenganEsc(new KotakModal({.lebar = 400, .anak = badan})),
        {.tutupEsc = true, .tutupLuar = true});
}

} // namespace dialog_diskon_baris

#include "dialog_diskon_baris.moc"
