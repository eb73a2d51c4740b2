/*
 * Shows the page state's current deposit in one set of widgets, built in the constructor and
 * rewritten by segarkan. segarkan runs on selection, state and list changes. With nothing selected
 * only the centred hint is visible. Otherwise it fills the header, six info cells and the received
 * line, and sets up to four optional paragraphs, each hidden when its value is absent. The refund
 * button appears only for a held deposit when the state allows refunds, and it is disabled while
 * the state is busy. Pressing it goes through kembalikan, which asks for a reason before the state
 * performs the refund.
 */
#include "screens/uang_muka/panel_detail_dp.h"

#include "screens/uang_muka/daftar_uang_muka.h"
#include "screens/uang_muka/uang_muka_page_state.h"
#include "screens/wo/dialog_aksi_wo.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/paragraf.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A line of the detail: shown with its text, or hidden without one.
void barisAtauSembunyi(Paragraf* p, const char* nama, const std::optional<QString>& teks)
{
    // The text is replaced only when there is some; a hidden line keeps its old text, which is not
    // seen.
    if (teks)
        p->aturTeks(*teks);
    pool_baris::tampilkan(p, QString::fromLatin1(nama), teks.has_value());
}

std::optional<QString> dengan(const QString& awal, const std::optional<QString>& isi)
{
    // Adds the prefix only when there is content. For example, "Catatan: " with "oli" gives
    // "Catatan: oli", while an empty optional stays empty and hides its line.
    return isi ? std::optional<QString>(awal + *isi) : std::nullopt;
}

} // namespace

PanelDetailDp::PanelDetailDp(UangMukaPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    latarPutih(this);
    auto* tata = tataKotak<QVBoxLayout>(this, {}, 0);
    _kosong = ringkas::tx(QStringLiteral("Pilih uang muka di daftar, atau terima yang baru."),
                          kit::t(12, 400, kit::rgba(warna::teksLemah)), Qt::AlignCenter);
    tata->addWidget(_kosong);
    _isi = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(_isi, {}, 0);
    l->addWidget(_buatAtas());
    l->addWidget(_buatRincian(), 1);
    _kembalikan = new Tbl({.label = QStringLiteral("Kembalikan ke pelanggan"),
                           .saatTekan =
                               [this] {
                                   // The deposit current at the moment of the press is copied into
                                   // kembalikan's by-value parameter. The coroutine therefore
                                   // keeps its own copy while the dialog is open. With nothing
                                   // selected the press does nothing.
                                   if (const DpRuvo* d = _s->kini())
                                       kembalikan(*d);
                               },
                           .gaya = GayaTombol::garis,
                           .tinggi = 28,
                           .warnaTeks = kit::rgba(warna::galat)});
    l->addWidget(new KakiPanel({}, {_kembalikan}));
    tata->addWidget(_isi);
    // All three signals lead to the same full refresh, because selection, busy state and list
    // contents each affect what is shown.
    connect(s, &UangMukaPageState::pilihanBerubah, this, &PanelDetailDp::segarkan);
    connect(s, &UangMukaPageState::keadaanBerubah, this, &PanelDetailDp::segarkan);
    connect(s, &UangMukaPageState::daftarBerubah, this, &PanelDetailDp::segarkan);
    // The first fill makes the panel correct before any signal arrives.
    segarkan();
}

QWidget* PanelDetailDp::_buatAtas()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);
    _kode = ringkas::txLepas(QString(), kit::mono(13, 700));
    _kode->setObjectName(QStringLiteral("kodeDp"));
    _lencana = new Lencana({});
    _lencana->setObjectName(QStringLiteral("lencanaStatusDp"));
    _jumlah = ringkas::txLepas(QString(), kit::mono(14, 700));
    _jumlah->setObjectName(QStringLiteral("jumlahDp"));
    l->addWidget(new KepalaPanel({_kode, _lencana}, _jumlah));
    // The order of these six cells must match the order of the values in segarkan, which pairs
    // them by index.
    _info = {new SelInfo(QStringLiteral("Atas nama"), QString()),
             new SelInfo(QStringLiteral("Untuk WO"), QString(), kit::mono(12, 700)),
             new SelInfo(QStringLiteral("Plat"), QString(), kit::mono(12, 700)),
             new SelInfo(QStringLiteral("Metode"), QString()),
             new SelInfo(QStringLiteral("Rekening"), QString()),
             new SelInfo(QStringLiteral("Diterima oleh"), QString())};
    // A long name or account is shown whole.
    for (SelInfo* c : std::as_const(_info))
        c->nilaiUtuh();
    l->addWidget(new KisiInfo(3, std::vector<QWidget*>(_info.cbegin(), _info.cend())));
    return w;
}

QWidget* PanelDetailDp::_buatRincian()
{
    auto* isi = new QWidget;
    latarPutih(isi);
    auto* l = tataKotak<QVBoxLayout>(isi, {12, 10, 12, 10}, 6);
    _diterima = ringkas::tx(QString(), kit::t(12, 400, kit::rgba(warna::teksNetral)));
    _diterima->setObjectName(QStringLiteral("teksDiterima"));
    l->addWidget(_diterima);
    const auto paragraf = [&](QRgb warna, int tebal) {
        auto* p = new Paragraf(QString(), kit::t(12, tebal, kit::rgba(warna)));
        l->addWidget(p);
        return p;
    };
    _nota = paragraf(warna::sukses, 600);
    _alasan = paragraf(warna::teksNetral, 400);
    _catatan = paragraf(warna::sekunder, 400);
    _qris = paragraf(warna::peringatan, 500);
    l->addStretch(1);
    return gulirPanel(isi);
}

void PanelDetailDp::segarkan()
{
    const DpRuvo* d = _s->kini();
    pool_baris::tampilkan(_kosong, QStringLiteral("detailDpKosong"), !d);
    _isi->setVisible(d != nullptr);
    // The id is taken before the branch, so a change from a deposit to no selection also counts as
    // a change below.
    const std::optional<qint64> id = d ? std::optional<qint64>(d->id) : std::nullopt;
    if (d) {
        _kode->aturTeks(d->kode);
        const auto [isi, teks] = tampilan_dp::warnaStatus(d->status);
        const QString label = d->status.label().toUpper();
        _lencana->atur({.teks = label, .warnaIsi = isi, .warnaTeks = teks});
        _lencana->setAccessibleName(label);
        _jumlah->aturTeks(format::rp(d->jumlah));
        // These six values follow the order of _info. A deposit without an account shows "Kas
        // tunai" in place of the account.
        const QStringList nilai{format::atauStrip(d->atasNama),
                                format::atauStrip(d->kodeWo),
                                format::atauStrip(d->plat),
                                uang_muka::labelMetode(d->metode),
                                d->akun.value_or(QStringLiteral("Kas tunai")),
                                format::atauStrip(d->diterimaOleh)};
        // The loop indexes both lists by the same i, which relies on both holding six entries.
        for (int i = 0; i < _info.size(); ++i)
            _info[i]->aturNilai(nilai[i]);
        _diterima->aturTeks(QStringLiteral("Diterima ") + uang_muka::teksDiterima(d->diterimaPada));
        barisAtauSembunyi(_nota, "teksNotaDp", dengan(QStringLiteral("Dipakai membayar nota "), d->kodeNota));
        barisAtauSembunyi(_alasan, "teksAlasanDp", dengan(QStringLiteral("Dikembalikan: "), d->alasanKembali));
        barisAtauSembunyi(_catatan, "teksCatatanDp", dengan(QStringLiteral("Catatan: "), d->catatan));
        // The QRIS line comes whole from teksPotonganQris, with no prefix, and hides when that
        // returns nothing.
        barisAtauSembunyi(_qris, "teksQrisDp", uang_muka::teksPotonganQris(*d));
        // Visible only while the deposit is still held and the state allows refunds.
        pool_baris::tampilkan(_kembalikan, QStringLiteral("tombolKembalikanDp"),
                              d->status == StatusDp::dipegang && _s->bisaKembalikan());
        // Only the disabled flag changes; every other parameter is taken from the button's current
        // ones.
        Tbl::Param p = _kembalikan->param();
        p.mati = _s->sibuk();
        _kembalikan->aturBilaBerubah(std::move(p));
    }
    // Another deposit: its button counts as new for the double-click rule.
    if (id != _idTampil)
        Tbl::barukanSemua(this);
    // The id is stored even when empty, so selecting a deposit after an empty panel counts as new.
    _idTampil = id;
}

QCoro::Task<void> PanelDetailDp::kembalikan(DpRuvo dp)
{
    // A refund under way takes no second one, nor its question.
    if (_s->sibuk())
        co_return;
    // The dialog can outlive the panel. The pointer clears if the panel is destroyed, and the step
    // after the await checks it before using this.
    QPointer<PanelDetailDp> diri(this);
    auto tanya = dialog_aksi_wo::tampilkanDialogAlasan(
        this, uang_muka::judulKembalikan(dp), uang_muka::pesanKembalikan(dp),
        QStringLiteral("Alasan pengembalian"), QStringLiteral("Kembalikan"), true, true);
    // With no reason returned, the deposit is not refunded.
    const std::optional<QString> alasan = co_await std::move(tanya);
    // The refund is awaited inside the page state, which holds the busy flag checked at the top.
    if (diri && alasan)
        co_await _s->kembalikan(dp, *alasan);
}
