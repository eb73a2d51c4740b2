/*
 * Implements the save-as-estimate dialog. StatusSimpanEstimasi holds the choice, and
 * DialogSimpanEstimasi rebuilds the validity picker, the explanation line and the footer from that
 * state through _segarkan. The segment, the note field and the date picker each write into the
 * state and then call _segarkan, so no widget keeps its own copy of the choice. Saving, by the
 * button or by Enter in the note, asks the state for hasil and answers the dialog only when it
 * gives one. The entry function opens the dialog for today's date; Esc closes it and an outside
 * click does not.
 */
#include "screens/wo/dialog_simpan_estimasi.h"

#include "data/pembelian.h"
#include "screens/wo/form_wo_baru.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "widgets/kotak_modal.h"
#include "widgets/label.h"
#include "widgets/pilih_tanggal.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

// Turns the stored day count into a date. None stays none (no limit), -1 gives the picked date
// (which may itself be none), and any other count is added to today; e.g. 7 on 1/5/2027 gives
// 8/5/2027.
std::optional<QDate> StatusSimpanEstimasi::berlaku() const
{
    if (!_hari)
        return std::nullopt;
    if (*_hari == -1)
        return _tanggal;
    return _hariIni.addDays(*_hari);
}

// Gives none while bolehSimpan is false (a note over 255 characters, or a date choice with no
// date). Otherwise the date goes out as an ISO date or none, and the note is trimmed; the 255
// limit is checked on the untrimmed text.
std::optional<IsiSimpanEstimasi> StatusSimpanEstimasi::hasil() const
{
    if (!bolehSimpan())
        return std::nullopt;
    const std::optional<QDate> b = berlaku();
    return IsiSimpanEstimasi{b ? std::optional<QString>(format::isoTanggal(*b)) : std::nullopt,
                             _catatan.trimmed()};
}

// Day and month are not zero-padded, so 5 January 2027 shows as "5/1/2027".
QString StatusSimpanEstimasi::tampil(QDate d)
{
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

// The state fixes "today" once, here, and every later date is computed from that day.
DialogSimpanEstimasi::DialogSimpanEstimasi(QDate hariIni, QWidget* parent) : QWidget(parent), _s(hariIni)
{
    setObjectName(QStringLiteral("dialogSimpanEstimasi"));
    auto* isi = new QWidget;
    auto* k = tataKotak<QVBoxLayout>(isi, {}, 6);
    k->addWidget(ringkas::tx(QStringLiteral("Simpan sebagai estimasi"), kit::t(16, 700, kit::rgba(warna::judul))));
    k->addWidget(ringkas::tx(QStringLiteral("Harga dikunci saat disimpan. Pelanggan menyetujui lalu estimasi "
                                            "dijadikan Work Order."),
                             kit::t(11, 400, kit::rgba(warna::sekunder))));
    k->addSpacing(6);
    k->addWidget(new LabelIsian(QStringLiteral("Harga berlaku sampai")));
    // The three holders are refilled by _segarkan. The note field is created once outside them, so
    // a refresh does not replace it while it is being typed in.
    _tPilihan = new TempatBangun;
    k->addWidget(_tPilihan);
    _tKet = new TempatBangun;
    k->addWidget(_tKet);
    k->addSpacing(4);
    k->addWidget(new LabelIsian(QStringLiteral("Catatan"), false, QStringLiteral("(opsional, maks 255 karakter)")));
    // Each keystroke stores the text and refreshes, so the length message and the disabled save
    // button follow the note as it is typed.
    _catatan = new Isian({.saatUbah = [this](const QString& t) {
                              _s.aturCatatan(t);
                              _segarkan();
                          },
                          .saatKirim = [this](const QString&) { simpan(); },
                          .petunjuk = QStringLiteral("mis. harga part belum termasuk ongkir"),
                          .autofokus = true});
    _catatan->setObjectName(QStringLiteral("isianCatatan"));
    k->addWidget(_catatan);
    _tKaki = new TempatBangun;
    k->addWidget(_tKaki);
    auto* luar = new QVBoxLayout(this);
    luar->setContentsMargins(0, 0, 0, 0);
    luar->addWidget(new KotakModal({.lebar = 460, .anak = isi}));
    // First build, showing the state's default of 7 days.
    _segarkan();
}

QWidget* DialogSimpanEstimasi::_pilihan()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 8);
    // 0 stands for no limit.
    std::optional<int> nilai;
    // A picked date (-1) leaves the segment with no selection. No limit maps to 0, which selects
    // "Tanpa batas"; e.g. hari 7 selects "7 hari" and hari none selects "Tanpa batas".
    if (_s.hari() != -1)
        nilai = _s.hari().value_or(0);
    auto* seg = new Segmen<int>({.pilihan = {{3, QStringLiteral("3 hari")},
                                             {7, QStringLiteral("7 hari")},
                                             {14, QStringLiteral("14 hari")},
                                             {30, QStringLiteral("30 hari")},
                                             {0, QStringLiteral("Tanpa batas")}},
                                 .nilai = nilai,
                                 .saatUbah = [this](const int& h) {
                                     // 0 is turned back into none. Choosing a segment leaves -1
                                     // mode, but the last picked date stays stored and becomes the
                                     // picker's starting day next time.
                                     _s.aturHari(h == 0 ? std::nullopt : std::optional<int>(h));
                                     _segarkan();
                                 }});
    seg->setObjectName(QStringLiteral("segmenBerlaku"));
    l->addWidget(seg);
    // The button shows the picked date only while that choice is active; otherwise it invites a
    // pick.
    const QString label = _s.hari() == -1 && _s.tanggal() ? StatusSimpanEstimasi::tampil(*_s.tanggal())
                                                          : QStringLiteral("Pilih tanggal…");
    auto* tombol = new Tbl({.label = label, .saatTekan = [this] { pilihTanggal(); }, .tinggi = 26});
    tombol->setObjectName(QStringLiteral("tombolPilihTanggal"));
    l->addWidget(tombol);
    l->addStretch(1);
    return w;
}

QWidget* DialogSimpanEstimasi::_kaki()
{
    auto* w = new QWidget;
    auto* k = tataKotak<QVBoxLayout>(w, {}, 10);
    // The message appears only while the note is longer than 255 characters.
    if (_s.catatanTerlalu()) {
        auto* g = ringkas::tx(QStringLiteral("Catatan maksimal 255 karakter."), kit::t(11, 400, kit::rgba(warna::galat)));
        g->setObjectName(QStringLiteral("galatCatatan"));
        k->addWidget(g);
    }
    auto* l = new QHBoxLayout;
    l->setSpacing(8);
    l->addStretch(1);
    auto* batal = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { dialog::tutup(this); }});
    batal->setObjectName(QStringLiteral("tombolBatalEstimasi"));
    l->addWidget(batal);
    // The button is disabled while the state refuses saving. simpan() checks again, so Enter in
    // the note does nothing then either.
    auto* simpan = new Tbl({.label = QStringLiteral("Simpan Estimasi"), .saatTekan = [this] { this->simpan(); },
                            .gaya = GayaTombol::merah, .tebal = 700, .mati = !_s.bolehSimpan()});
    simpan->setObjectName(QStringLiteral("tombolSimpanEstimasiDialog"));
    l->addWidget(simpan);
    k->addLayout(l);
    return w;
}

// Rebuilds all three holders from the state. It must run after every state change, since nothing
// here updates itself.
void DialogSimpanEstimasi::_segarkan()
{
    _tPilihan->isi(_pilihan());
    const std::optional<QDate> b = _s.berlaku();
    auto* ket = ringkas::tx(b ? QStringLiteral("Berlaku sampai ") + StatusSimpanEstimasi::tampil(*b) +
                                    QStringLiteral("; lewat tanggal itu estimasi ditandai kedaluwarsa.")
                              : QStringLiteral("Estimasi tidak punya batas waktu."),
                            kit::t(11, 400, kit::rgba(warna::sekunder)));
    ket->setObjectName(QStringLiteral("keteranganBerlaku"));
    _tKet->isi(ket);
    _tKaki->isi(_kaki());
}

void DialogSimpanEstimasi::simpan()
{
    // When hasil gives none, nothing happens and the dialog stays open.
    if (const auto h = _s.hasil())
        dialog::jawab(this, *h);
}

// Opens the date picker at the stored date, or a week from today, limited to the range from today
// to 365 days ahead.
QCoro::Task<void> DialogSimpanEstimasi::pilihTanggal()
{
    // Guards the steps after co_await: if the dialog was closed while the picker was open, diri is
    // null and nothing more is touched.
    QPointer<DialogSimpanEstimasi> diri(this);
    const QDate hariIni = _s.hariIni();
    const std::optional<QDate> t =
        co_await pilih_tanggal::pilihTanggal(this, _s.tanggal().value_or(hariIni.addDays(7)), hariIni,
                                             hariIni.addDays(365));
    // A dismissed picker leaves the choice unchanged.
    if (!diri || !t)
        co_return;
    // Storing the date also switches the choice to -1, so berlaku now returns this date.
    _s.aturTanggal(*t);
    _segarkan();
}

namespace dialog_simpan_estimasi {

QCoro::Task<std::optional<IsiSimpanEstimasi>> tampilkanDialogSimpanEstimasi(QWidget* konteks)
{
    // The dialog is built for QDate::currentDate(); Esc dismisses it, giving none, and an outside
    // click is ignored.
    return dialog::buka<IsiSimpanEstimasi>(konteks, new DialogSimpanEstimasi(QDate::currentDate()),
                                           {.tutupEsc = true, .tutupLuar = false});
}

} // namespace dialog_simpan_estimasi
