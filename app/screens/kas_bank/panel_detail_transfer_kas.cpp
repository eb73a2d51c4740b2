/*
 * Shows the transfer that the page state currently points at, in a stacked widget whose first page
 * is a hint text and whose second is the detail view. The constructor builds every widget once and
 * subscribes to the state's selection and list signals. Each signal runs one refresh that either
 * switches to the hint or rewrites the detail in place. The cancel button hands a copy of the
 * shown transfer to the callback supplied by the owner.
 */
#include "screens/kas_bank/panel_detail_transfer_kas.h"

#include "data/kas_bank_aturan.h"
#include "data/pembelian.h"
#include "screens/kas_bank/kas_bank_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Gives the date and the clock time joined by a space, or a dash when there is no time.
QString waktu(const std::optional<QDateTime>& w)
{
    return w ? format::tglRingkas(w) + u' ' + format::jamTeks(w) : QStringLiteral("—");
}

// The value starts empty and is filled on each refresh; the object name comes from the Latin-1 C
// string.
SelInfo* sel(const QString& label, const char* nama)
{
    auto* c = new SelInfo(label, QString());
    c->setObjectName(QString::fromLatin1(nama));
    // A long account name is shown whole.
    c->nilaiUtuh();
    return c;
}

} // namespace

PanelDetailTransferKas::PanelDetailTransferKas(KasBankPageState* s, std::function<void(TransferRuvo)> batalkan,
                                               QWidget* parent)
    : QWidget(parent), _s(s), _batalkan(std::move(batalkan))
{
    setObjectName(QStringLiteral("panelDetailTransferKas"));
    latarPutih(this);
    // Page 0 is the hint text and page 1 the detail, fixed by the order of the two addWidget calls
    // that the refresh relies on.
    _tumpuk = new QStackedWidget;
    tataKotak<QVBoxLayout>(this, {}, 0)->addWidget(_tumpuk);
    _kosong = ringkas::tx2(QString(), kit::t(12, 400, kit::rgba(warna::teksLemah)));
    _kosong->aturRata(Qt::AlignCenter);
    _kosong->setObjectName(QStringLiteral("teksKosongDetailTransferKas"));
    _tumpuk->addWidget(_kosong);

    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 0);
    _judul = ringkas::txLepas(QString(), kit::mono(13, 700));
    _judul->setObjectName(QStringLiteral("judulTransferKas"));
    _lencana = new Lencana({});
    _lencana->setObjectName(QStringLiteral("statusTransferKas"));
    _jumlah = ringkas::txLepas(QString(), kit::mono(13, 700));
    _jumlah->setObjectName(QStringLiteral("jumlahTransferKas"));
    auto* kiri = new QWidget;
    auto* lk = tataKotak<QHBoxLayout>(kiri, {}, 8);
    lk->addWidget(_judul);
    lk->addWidget(_lencana);
    kolom->addWidget(new KepalaPanel({kiri}, _jumlah, 40));

    auto* badan = new QWidget;
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 10}, 10);
    _tanggal = sel(QStringLiteral("Tanggal"), "tanggalTransferKas");
    _biaya = sel(QStringLiteral("Biaya admin"), "biayaTransferKas");
    _dari = sel(QStringLiteral("Dari"), "dariTransferKas");
    _ke = sel(QStringLiteral("Ke"), "keTransferKas");
    _oleh = sel(QStringLiteral("Dibuat oleh"), "olehTransferKas");
    _dicatat = sel(QStringLiteral("Dicatat"), "dicatatTransferKas");
    // Two columns, so the six cells pair up as date and fee, source and target, creator and
    // recorded time.
    lb->addWidget(new KisiInfo(2, {_tanggal, _biaya, _dari, _ke, _oleh, _dicatat}));
    _blokCatatan = new QWidget;
    auto* lc = tataKotak<QVBoxLayout>(_blokCatatan, {}, 2);
    lc->addWidget(ringkas::txLepas(QStringLiteral("CATATAN"), kit::t(10.5, 700, kit::aksenTua())));
    _catatan = new Paragraf(QString(), kit::t(12));
    _catatan->setObjectName(QStringLiteral("catatanTransferKas"));
    lc->addWidget(_catatan);
    lb->addWidget(_blokCatatan);
    _catatanShift = new Paragraf(QStringLiteral("Setoran dari kas laci mengurangi kas diharapkan shift berjalan."),
                                 kit::t(11.5, 500, kit::rgba(warna::peringatan)));
    _catatanShift->setObjectName(QStringLiteral("catatanShiftTransferKas"));
    lb->addWidget(_catatanShift);
    _batal = new Paragraf(QString(), kit::t(11.5, 600, kit::rgba(warna::galat)));
    _batal->setObjectName(QStringLiteral("batalTransferKas"));
    _alasan = new Paragraf(QString(), kit::t(11.5, 400, kit::rgba(warna::galat)));
    _alasan->setObjectName(QStringLiteral("alasanBatalTransferKas"));
    lb->addWidget(_batal);
    lb->addWidget(_alasan);
    lb->addStretch(1);
    // Only the body scrolls, and its stretch factor of 1 keeps the footer with the cancel button
    // at the bottom.
    kolom->addWidget(gulirPanel(badan), 1);

    _tombolBatal = new Tbl({.label = QStringLiteral("Batalkan transfer"),
                            .warnaTeks = kit::rgba(warna::galat)});
    _tombolBatal->setObjectName(QStringLiteral("tombolBatalkanTransferKas"));
    _kaki = new KakiPanel({}, {_tombolBatal});
    kolom->addWidget(_kaki);
    _tumpuk->addWidget(isi);

    // Both signals run the same refresh, and the direct call fills the panel before any signal
    // arrives.
    connect(s, &KasBankPageState::pilihanBerubah, this, &PanelDetailTransferKas::_segarkan);
    connect(s, &KasBankPageState::transferBerubah, this, &PanelDetailTransferKas::_segarkan);
    _segarkan();
}

void PanelDetailTransferKas::_segarkan()
{
    // kini gives null while a form is open or nothing is selected, so the hint page shows in both
    // cases.
    const TransferRuvo* t = _s->kini();
    if (!t) {
        // The hint reads as loading while the transfer list is loading, and otherwise asks for a
        // selection.
        _kosong->aturTeks(_s->transfer()->memuat()
                              ? QStringLiteral("Memuat…")
                              : QStringLiteral("Pilih transfer di daftar, atau buat setoran baru."));
        _tumpuk->setCurrentIndex(0);
        return;
    }
    _tumpuk->setCurrentIndex(1);
    const QString jenis = kas_bank_aturan::jenis(t->dariTunai, t->keTunai);
    _judul->aturTeks(jenis + QStringLiteral(" #") + QString::number(t->id));
    Lencana::Param lp{.teks = t->batal() ? QStringLiteral("DIBATALKAN") : QStringLiteral("BERHASIL")};
    lp.warnaIsi = t->batal() ? kit::rgba(warna::isiRedup) : kit::rgba(warna::isiSukses);
    lp.warnaTeks = t->batal() ? kit::rgba(warna::teksRedup) : kit::rgba(warna::sukses);
    _lencana->atur(lp);
    _jumlah->aturTeks(format::rp(t->jumlah));
    _tanggal->aturNilai(format::tglRingkas(t->tanggal));
    // A fee below 1, that is zero or negative, shows a dash.
    _biaya->aturNilai(t->biayaAdmin < 1 ? QStringLiteral("—") : format::rp(t->biayaAdmin));
    _dari->aturNilai(t->dariLabel);
    _ke->aturNilai(t->keLabel);
    _oleh->aturNilai(t->oleh.value_or(QStringLiteral("—")));
    _dicatat->aturNilai(waktu(t->dicatat));
    // The block hides only when the note is absent; a present but empty note still shows its
    // heading.
    _blokCatatan->setVisible(t->catatan.has_value());
    _catatan->aturTeks(t->catatan.value_or(QString()));
    // Only for a transfer from a cash account to a non-cash one that is not cancelled.
    _catatanShift->setVisible(t->dariTunai && !t->keTunai && !t->batal());
    // Built as "Dibatalkan", then " oleh" and the name, then " · " and the time, each part only
    // when known.
    QString batal = QStringLiteral("Dibatalkan");
    if (t->batalOleh)
        batal += QStringLiteral(" oleh ") + *t->batalOleh;
    if (t->batalPada)
        batal += QStringLiteral(" · ") + waktu(t->batalPada);
    _batal->aturTeks(batal);
    _batal->setVisible(t->batal());
    _alasan->aturTeks(QStringLiteral("Alasan: ") + t->alasanBatal.value_or(QString()));
    // The reason line needs both a cancelled transfer and a stored reason.
    _alasan->setVisible(t->batal() && t->alasanBatal.has_value());

    // The footer shows only for a selected, uncancelled transfer when the user may manage
    // transfers.
    _kaki->setVisible(_s->bisaBatalkan());
    // Copied by value so that the button's action does not keep t, which points into the state's
    // rows or its pinned copy.
    const TransferRuvo rekaman = *t;
    const bool sibuk = _s->membatalkan();
    // While a cancellation is running, the button gets an empty action and is disabled, so a
    // second press does nothing.
    _tombolBatal->aturBilaBerubah(
        {.label = QStringLiteral("Batalkan transfer"),
         .saatTekan = sibuk ? Aksi{} : Aksi([this, rekaman] { _batalkan(rekaman); }),
         .warnaTeks = kit::rgba(warna::galat),
         .mati = sibuk});
}
