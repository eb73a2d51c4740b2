/*
 * Builds the bank-fee block: a label and a right-aligned field that accepts only digits, dots and
 * commas, above a note line. atur stores the Param, refills the field with the typed text or the
 * formatted default percent, and sets the note's text and colour. While the typed text is
 * rejected, the note turns bold in the error colour. PilihAsalKartu is a full-width, two-option
 * switch between the own bank (false) and another bank (true).
 */
#include "widgets/blok_potongan.h"

#include "data/bayar_nota.h"
#include "data/kasir.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/isian.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

BlokPotongan::BlokPotongan(Param p, QWidget* parent) : QWidget(parent)
{
    auto* l = tataKotak<QVBoxLayout>(this, {}, 3);
    auto* baris = new QHBoxLayout;
    baris->setSpacing(6);
    baris->addWidget(
        ringkas::tx(QStringLiteral("Potongan bank (%)"), kit::t(11.5, 500, kit::rgba(warna::teksNetral))), 1);
    // The constructor gives the field only its look; atur below supplies the text, the change
    // callback and the error flag.
    _isi = new Isian({.tinggi = p.tinggi,
        .petunjuk = QStringLiteral("0"),
        .rata = Qt::AlignRight,
        .formatter = std::vector<PemformatIsian>{
            Isian::saring([](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u','; })}});
    _isi->setFixedWidth(74);
    _isi->setObjectName(QStringLiteral("isianPotongan"));
    baris->addWidget(_isi);
    l->addLayout(baris);
    _catatan = ringkas::tx2(QString(), kit::t(10.5, 400, kit::rgba(warna::sekunder)));
    l->addWidget(_catatan);
    atur(std::move(p));
}

bool BlokPotongan::salah(const std::optional<QString>& teks) { return bayar_nota::potonganSalah(teks); }

double BlokPotongan::persen(double bawaan, const std::optional<QString>& teks)
{
    // No typed text means the default; typed text that does not parse counts as 0, e.g. "abc"
    // gives 0, not the default.
    if (!teks)
        return bawaan;
    return kasir::bacaPersenIsian(*teks).value_or(0);
}

void BlokPotongan::atur(Param p)
{
    _p = std::move(p);
    const bool galat = salah(_p.teks);
    // With nothing typed, the field shows the default percent in the same text form the cashier
    // would type.
    const QString teks = _p.teks.value_or(kasir::teksPersenIsian(_p.bawaan));
    Isian::Param ip{.teks = teks,
        .saatUbah = _p.saatUbah,
        .tinggi = _p.tinggi,
        .petunjuk = QStringLiteral("0"),
        .rata = Qt::AlignRight,
        .galat = galat,
        .formatter = std::vector<PemformatIsian>{
            Isian::saring([](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u','; })}};
    _isi->atur(std::move(ip));
    _catatan->aturTeks(teksCatatan());
    _catatan->aturGaya(kit::t(10.5, galat ? 600 : 400, kit::rgba(galat ? warna::galat : warna::sekunder)));
}

QString BlokPotongan::teksCatatan() const
{
    // The upper bound in the message goes through the same formatter as the field.
    if (salah(_p.teks))
        return QStringLiteral("Isi angka 0 sampai ") + kasir::teksPersenIsian(10) + QStringLiteral("%.");
    const double pr = persen(_p.bawaan, _p.teks);
    // E.g. with jumlah 100000 and a 0.7 percent fee, the note shows the fee from
    // bayar_nota::potongan and 100000 minus that fee as what the bank pays in.
    if (pr > 0) {
        const qint64 fee = bayar_nota::potongan(_p.jumlah, pr);
        QString s = QStringLiteral("Potongan ≈ ") + format::rp(fee) + QStringLiteral(" — bank menyetor ≈ ")
            + format::rp(_p.jumlah - fee);
        if (_p.teks)
            s += QStringLiteral(" (diubah manual)");
        return s;
    }
    // The under-limit note is shown only for the default; a typed 0 gets the plain no-fee note.
    if (_p.diBawahBatas && !_p.teks)
        return QStringLiteral("Di bawah batas nominal potongan QRIS — tanpa potongan.");
    return QStringLiteral("Tanpa potongan bank.");
}

PilihAsalKartu::PilihAsalKartu(bool bankLain, std::function<void(bool)> saatUbah, int tinggi, QWidget* parent)
    : Segmen<bool>({}, parent)
{
    atur(bankLain, std::move(saatUbah), tinggi);
}

void PilihAsalKartu::atur(bool bankLain, std::function<void(bool)> saatUbah, int tinggi)
{
    Segmen<bool>::atur({.pilihan = {{false, QStringLiteral("Bank sendiri")}, {true, QStringLiteral("Bank lain")}},
        .nilai = bankLain,
        .saatUbah = [saatUbah](const bool& v) { saatUbah(v); },
        .tampilan = {.tinggi = tinggi, .penuh = true, .ukuran = 11.5}});
}
