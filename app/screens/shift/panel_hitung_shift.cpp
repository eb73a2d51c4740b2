/*
 * Builds the counting view of the closing dialog from a TutupShiftState that already holds a
 * running session, and keeps its widgets in step with that state. The constructor lays out
 * everything once: the summary box, the counted-cash field, the denomination grid, the difference
 * row, the note, the error line and the footer buttons. After that, changes go one way. Widget
 * callbacks call the state's setters, the state emits hitungBerubah or pecahanBerubah, and
 * _segarkan or _segarkanPecahan rewrite the widgets from the state. Every callback holds the raw
 * state pointer, so the state must outlive the panel.
 */
#include "screens/shift/panel_hitung_shift.h"

#include "screens/shift/tutup_shift_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/garis_putus.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/kotak_garis.h"
#include "widgets/label.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/stepper.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

// One amount row of the shaded box.
BarisNilai* baris(const QString& label, qint64 jumlah, bool minus = false, bool tebal = false)
{
    // Deductions take the error colour in the amount only. A bold row also lifts its label from
    // the dimmed text colour to the plain one.
    const QColor c = minus ? kit::rgba(warna::galat) : kit::rgba(warna::teks);
    return new BarisNilai(
        label, teks_tutup_shift::nilai(jumlah, minus),
        kit::t(12, tebal ? 700 : 400, tebal ? kit::rgba(warna::teks) : kit::rgba(warna::teksRedup)),
        kit::mono(12, tebal ? 700 : 400, c));
}

} // namespace

PanelHitungShift::PanelHitungShift(TutupShiftState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    // Precondition: s->shift() must hold a session, because dereferencing an empty optional is
    // undefined.
    const ShiftBerjalan& shift = *s->shift();
    auto* kolom = tataKotak<QVBoxLayout>(this, {}, 0);
    kolom->addWidget(new Teks(QStringLiteral("Tutup shift"), kit::t(16, 700, kit::rgba(warna::judul))));
    kolom->addSpacing(2);
    auto* info = new Paragraf(QStringLiteral("Dibuka ") + teks_tutup_shift::waktu(shift.dibuka) +
                                  QStringLiteral(" · ") + format::angka(shift.jumlahNota) +
                                  QStringLiteral(" nota · omzet ") + format::rp(shift.omzet()),
                              kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    info->setObjectName(QStringLiteral("tutup-shift-info"));
    kolom->addWidget(info);
    kolom->addSpacing(12);
    kolom->addWidget(_bangunRingkasan());
    kolom->addSpacing(14);

    kolom->addWidget(new LabelIsian(QStringLiteral("Kas hitung fisik (uang di laci)"), true));
    kolom->addSpacing(4);
    // Autofocus and the "Rp" prefix are set only here. _segarkan later passes _paramFisik()
    // without them.
    Isian::Param fisik = _paramFisik();
    fisik.autofokus = true;
    fisik.awalan = ringkas::txLepas(QStringLiteral("Rp"), kit::mono(14, 600, kit::rgba(warna::sekunder)));
    _fisik = new Isian(std::move(fisik));
    _fisik->setObjectName(QStringLiteral("tutup-shift-fisik"));
    kolom->addWidget(_fisik);
    kolom->addSpacing(6);
    // The link only flips the state's flag. Its text and the grid's visibility change in
    // _segarkanPecahan when pecahanBerubah arrives.
    _tautanPecahan = new TautanKecil(QStringLiteral("Hitung per pecahan"),
                                     [s] { s->aturTampilPecahan(!s->tampilPecahan()); });
    _tautanPecahan->setObjectName(QStringLiteral("tutup-shift-tautan-pecahan"));
    kolom->addWidget(_tautanPecahan, 0, Qt::AlignLeft);
    _pecahan = _bangunPecahan();
    kolom->addWidget(_pecahan);

    _barisSelisih = new QWidget;
    // Its room is kept while it is hidden: the box does not grow, and the
    // steppers do not move, when the first count brings it.
    QSizePolicy tetap = _barisSelisih->sizePolicy();
    tetap.setRetainSizeWhenHidden(true);
    _barisSelisih->setSizePolicy(tetap);
    auto* selisih = tataKotak<QHBoxLayout>(_barisSelisih, {0, 10, 0, 0}, 8);
    _selisih = ringkas::txLepas(QString(), kit::t(13, 700));
    _selisih->setObjectName(QStringLiteral("tutup-shift-selisih"));
    selisih->addWidget(_selisih);
    selisih->addStretch(1);
    selisih->addWidget(
        ringkas::txLepas(QStringLiteral("selisih terhadap kas diharapkan"), kit::t(11, 400, kit::rgba(warna::sekunder))));
    kolom->addWidget(_barisSelisih);
    kolom->addSpacing(14);

    kolom->addWidget(
        new LabelIsian(QStringLiteral("Catatan"), false, QStringLiteral("(opsional, mis. alasan selisih)")));
    kolom->addSpacing(4);
    // The note goes straight into the state. aturCatatan emits no signal, so typing a note redraws
    // nothing.
    auto* catatan = new Isian({.saatUbah = [s](const QString& t) { s->aturCatatan(t); }, .tinggi = 32});
    catatan->setObjectName(QStringLiteral("tutup-shift-catatan"));
    kolom->addWidget(catatan);

    _galat = new Paragraf(QString(), kit::t(12, 400, kit::rgba(warna::galat)));
    _galat->setObjectName(QStringLiteral("tutup-shift-galat"));
    kolom->addSpacing(8);
    kolom->addWidget(_galat);
    kolom->addSpacing(10);

    auto* kaki = new QHBoxLayout;
    kaki->setSpacing(8);
    kaki->addStretch(1);
    // Cancel answers the dialog with false, closing it without a close request.
    _batal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { dialog::jawab(this, false); }});
    _batal->setObjectName(QStringLiteral("tutup-shift-batal"));
    kaki->addWidget(_batal);
    _tutup = new Tbl({.label = QStringLiteral("Tutup Shift"), .gaya = GayaTombol::merah});
    _tutup->setObjectName(QStringLiteral("tutup-shift-tutup"));
    kaki->addWidget(_tutup);
    kolom->addLayout(kaki);

    connect(s, &TutupShiftState::hitungBerubah, this, &PanelHitungShift::_segarkan);
    connect(s, &TutupShiftState::pecahanBerubah, this, &PanelHitungShift::_segarkanPecahan);
    // Both refreshes run once here, so the first paint already matches the state, for example a
    // count or an error set before the panel existed.
    _segarkan();
    _segarkanPecahan();
}

Isian::Param PanelHitungShift::_paramFisik() const
{
    TutupShiftState* s = _s;
    // The field shows kasFisik reformatted through format::angka, and stays blank while teksFisik
    // is empty. Enter goes to tutup, so the first Enter only arms and a second Enter sends.
    return {.teks = s->teksFisik().isEmpty() ? QString() : format::angka(s->kasFisik()),
            .saatUbah = [s](const QString& t) { s->ketikFisik(t); },
            .saatKirim = [s](const QString&) { s->tutup(); },
            .tinggi = 44,
            .petunjuk = QStringLiteral("0"),
            .gaya = kit::mono(20, 700, kit::rgba(warna::judul)),
            .rata = Qt::AlignRight,
            .angka = true,
            .padH = 12};
}

QWidget* PanelHitungShift::fokusAwal() const
{
    return _fisik->editor();
}

QWidget* PanelHitungShift::_bangunRingkasan()
{
    const ShiftBerjalan& s = *_s->shift();
    auto* kotak = new KotakGaris(kit::rgba(warna::latarPanel), kit::rgba(warna::isiRedup));
    kotak->setObjectName(QStringLiteral("tutup-shift-ringkasan"));
    auto* l = tataKotak<QVBoxLayout>(kotak, {12, 10, 12, 10}, 5);
    l->addWidget(baris(QStringLiteral("Kas awal"), s.kasAwal));
    l->addWidget(baris(QStringLiteral("Penjualan tunai"), s.penjualanTunai()));
    // The optional rows appear only for a non-zero amount. The flag adds the "−" prefix and the
    // red colour for amounts that reduce the drawer.
    const auto bila = [l](const char* label, qint64 n, bool minus) {
        if (n != 0)
            l->addWidget(baris(QString::fromUtf8(label), n, minus));
    };
    bila("Uang muka tunai (bersih)", s.uangMukaTunai, false);
    bila("Penerimaan gratis tunai", s.penerimaanGratisTunai, false);
    bila("Cicilan piutang tunai", s.cicilanPiutangTunai, false);
    bila("Pengeluaran tunai", s.pengeluaranTunai, true);
    bila("Retur tunai (bersih)", s.returTunai, true);
    bila("Setoran / tarik tunai (bersih)", s.setoranTarikTunai, true);
    bila("Kas bon (bersih)", s.kasBon, true);
    l->addSpacing(2);
    l->addWidget(new GarisPutus(kit::rgba(warna::garis)));
    l->addSpacing(2);
    auto* harap = baris(QStringLiteral("Kas diharapkan di laci"), s.kasDiharapkan(), false, true);
    harap->setObjectName(QStringLiteral("tutup-shift-diharapkan"));
    l->addWidget(harap);
    // The non-cash line is added only when some non-cash method has an amount.
    if (const QString lain = teks_tutup_shift::nonTunai(s); !lain.isEmpty())
        l->addWidget(new Paragraf(lain, kit::t(10.5, 400, kit::rgba(warna::sekunder))));
    return kotak;
}

QWidget* PanelHitungShift::_bangunPecahan()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("tutup-shift-pecahan"));
    auto* kisi = new QGridLayout(w);
    kisi->setContentsMargins(0, 8, 0, 0);
    kisi->setHorizontalSpacing(8);
    kisi->setVerticalSpacing(6);
    const auto& uang = TutupShiftState::pecahanUang;
    for (int i = 0; i < int(uang.size()); ++i) {
        const qint64 nilai = uang[size_t(i)];
        // The ten denominations fill two blocks of five rows, and each block takes four columns:
        // label, stepper, total and a gap. For example, i=7 (500) gives r=2 and k=4, so the label
        // sits in column 4, the stepper in 5 and the total in 6.
        const int r = i % 5, k = (i / 5) * 4;
        kisi->addWidget(ringkas::txLepas(format::angka(nilai), kit::mono(12, 600)), r, k, Qt::AlignRight);
        auto* stepper =
            new StepperQtyKetik({.teks = QStringLiteral("0"), .maks = TutupShiftState::jumlahMaks});
        stepper->setObjectName(QStringLiteral("pecahan-") + QString::number(nilai));
        stepper->setFixedWidth(96);
        kisi->addWidget(stepper, r, k + 1);
        const kit::Gaya gayaTotal = kit::mono(11.5, 400, kit::rgba(warna::sekunder));
        auto* total = ringkas::txLepas(QString(), gayaTotal, Qt::AlignRight);
        total->setObjectName(QStringLiteral("pecahan-total-") + QString::number(nilai));
        // Room for the largest total from the start: the steppers stay where
        // they are when a total appears.
        total->setFixedWidth(
            int(std::ceil(Teks::lebarTeks(format::angka(nilai * TutupShiftState::jumlahMaks), gayaTotal))) +
            1);
        kisi->addWidget(total, r, k + 2);
        _barisPecahan.append({nilai, stepper, total});
    }
    // Columns 2 and 6 (the totals) take the spare width. Column 3 keeps at least 12 pixels between
    // the two blocks.
    kisi->setColumnStretch(2, 1);
    kisi->setColumnMinimumWidth(3, 12);
    kisi->setColumnStretch(6, 1);
    return w;
}

void PanelHitungShift::_segarkanPecahan()
{
    const bool tampil = _s->tampilPecahan();
    _tautanPecahan->aturTeks(tampil ? QStringLiteral("Sembunyikan hitung pecahan")
                                    : QStringLiteral("Hitung per pecahan"));
    _pecahan->setVisible(tampil);
}

void PanelHitungShift::_segarkan()
{
    TutupShiftState* s = _s;
    // Every refresh rebuilds the field's and each stepper's parameters, callbacks included,
    // straight from the state. Nothing is carried between refreshes.
    _fisik->atur(_paramFisik());
    for (const BarisPecahan& b : _barisPecahan) {
        const int n = s->jumlahPecahan(b.nilai);
        const qint64 nilai = b.nilai;
        // Minus and plus read the count from the state at press time rather than the captured n.
        // aturPecahan clamps the result, so minus at 0 stays 0. Typed text is capped at jumlahMaks
        // before the int conversion, so a long digit string cannot overflow int.
        b.stepper->atur({.teks = format::angka(n),
                         .saatKurang = [s, nilai] { s->aturPecahan(nilai, s->jumlahPecahan(nilai) - 1); },
                         .saatTambah = [s, nilai] { s->aturPecahan(nilai, s->jumlahPecahan(nilai) + 1); },
                         .saatUbah =
                             [s, nilai](const QString& t) {
                                 s->aturPecahan(
                                     nilai,
                                     int(std::min<qint64>(format::digit(t), TutupShiftState::jumlahMaks)));
                             },
                         .maks = TutupShiftState::jumlahMaks});
        // The total is blank at a count of 0. For example, 3 × 20000 shows format::angka(60000).
        b.total->aturTeks(n > 0 ? format::angka(nilai * n) : QString());
    }
    // The difference row stays hidden until some counted cash exists. Its retained size keeps its
    // room while it is hidden.
    _barisSelisih->setVisible(!s->teksFisik().isEmpty());
    if (!s->teksFisik().isEmpty()) {
        _selisih->aturTeks(teks_tutup_shift::selisih(s->selisih()));
        _selisih->aturGaya(kit::t(13, 700, warnaSelisih(s->selisih())));
    }
    _galat->aturTeks(s->galat().value_or(QString()));
    // The error paragraph is visible only while the state holds an error text.
    _galat->setVisible(s->galat().has_value());
    _batal->aturBilaBerubah({.label = QStringLiteral("Batal"),
                             .saatTekan = [this] { dialog::jawab(this, false); },
                             .mati = s->sibuk()});
    // The close button changes its label once armed. It is disabled whenever bisaTutup is false,
    // for example while sending or with no counted cash. Cancel is disabled only while the request
    // runs.
    _tutup->aturBilaBerubah(
        {.label = s->yakin() ? QStringLiteral("Klik lagi: tutup shift") : QStringLiteral("Tutup Shift"),
         .saatTekan = [s] { s->tutup(); },
         .gaya = GayaTombol::merah,
         .mati = !s->bisaTutup()});
}

QColor warnaSelisih(qint64 n)
{
    // n is counted minus expected cash. For example, 0 gives success, −5000 (short) gives error,
    // and +5000 (over) gives warning.
    return kit::rgba(n == 0 ? warna::sukses : n < 0 ? warna::galat : warna::peringatan);
}
