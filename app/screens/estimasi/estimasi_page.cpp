#include "screens/estimasi/estimasi_page.h"

#include "screens/estimasi/daftar_estimasi.h"
#include "screens/estimasi/estimasi_page_state.h"
#include "screens/estimasi/panel_detail_estimasi.h"
#include "screens/shell/sesi.h"
#include "screens/wo/form_wo_baru_buka.h"
#include "services/layanan.h"
#include "services/tautan_ui.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/chip.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/panel.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

EstimasiPageState::Opsi opsiStateEstimasiPage(QWidget* page, const EstimasiPage::Opsi& o)
{
    return {.bukaMenu = Sesi::bukaMenuDari(page),
            .pengguna = Sesi::penggunaDari(page),
            .pembuka = o.pembuka ? o.pembuka : &tautan_ui::pembukaSistem(),
            .tundaCari = o.tundaCari};
}

Statistik* tile(const QString& label, const QString& nilai, std::optional<QColor> warna, const char* nama)
{
    auto* t = Statistik::selebarIsi(label, nilai, warna);
    t->setObjectName(QString::fromLatin1(nama));
    return t;
}

} // namespace

EstimasiPage::EstimasiPage(FokusHalaman* fokus, QWidget* parent) : EstimasiPage(fokus, Opsi{}, parent) {}

EstimasiPage::EstimasiPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _s(new EstimasiPageState(opsiStateEstimasiPage(this, opsi), this))
{
    _tab = _barTab();
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariEstimasi"),
                                 .lebarCari = 300,
                                 .petunjukCari = QStringLiteral("Cari kode / plat / pelanggan…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .labelBaru = QStringLiteral("+ Estimasi Baru"),
                                 .namaBaru = QStringLiteral("tombolEstimasiBaru"),
                                 .saatBaru = [this] { _estimasiBaru(); }});

    _daftar = new DaftarEstimasi(_s);
    _detail = new PanelDetailEstimasi(_s);
    _detail->setObjectName(QStringLiteral("panelDetailEstimasi"));
    _susun(fokus, pintasan(),
           {.atas = {_tab, alat},
            .daftar = _daftar,
            .detail = _detail,
            .lebarDetail = 420,
            .petunjuk = {"F2 Cari", "F4 Estimasi baru", "↑↓ Pilih"},
            .kilasan = _s->kilasan()});

    connect(_s, &EstimasiPageState::daftarBerubah, this, &EstimasiPage::_segarkanAtas);
    connect(_s, &EstimasiPageState::keadaanBerubah, this, &EstimasiPage::_segarkanAtas);
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    _s->mulai();
}

EstimasiPage::Pintasan EstimasiPage::pintasan()
{
    Pintasan p = _kunciDaftar({.gerak = [this](int d) { _s->gerak(d); }});
    p.append({Qt::Key_F4, [this] { _estimasiBaru(); }});
    return p;
}

namespace {

QCoro::Task<void> muatDaftar(QPointer<EstimasiPageState> s)
{
    if (s)
        co_await s->muat(true);
}

} // namespace

QCoro::Task<void> EstimasiPage::_estimasiBaru()
{
    // The intake form in estimate-only mode, without mechanics.
    const QPointer<EstimasiPageState> s(_s);
    form_wo_baru::Pembukaan p{.hanyaEstimasi = true, .muatUlang = [s] { return muatDaftar(s); }};
    const std::optional<HasilFormWo> hasil = co_await form_wo_baru::tampilkan(this, std::move(p));
    if (s && hasil)
        s->estimasiDibuat(hasil->buat);
}

QWidget* EstimasiPage::_barTab()
{
    auto* w = new Pita(Qt::white, {.atas = std::nullopt, .bawah = kit::rgba(warna::abu120)});
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(w->tepi({6, 4, 12, 4}));
    l->setSpacing(0);
    const RingkasanEstimasi& r = _s->ringkasan();
    for (const auto& [label, status] : EstimasiPageState::tabs()) {
        QString jumlah;
        if (status == StatusEstimasi::menunggu)
            jumlah = QString::number(r.menunggu);
        else if (status == StatusEstimasi::disetujui)
            jumlah = QString::number(r.disetujui);
        auto* t = new TabHitung({.label = label,
                                 .jumlah = jumlah,
                                 .aktif = _s->status() == status,
                                 .saatTekan = [this, status] { _s->aturTab(status); }});
        t->setObjectName(QStringLiteral("tab:") + label);
        l->addWidget(t);
    }
    l->addStretch(1);
    l->addWidget(tile(QStringLiteral("Nilai berpotensi"), format::rp(r.nilaiBerpotensi),
                      kit::rgba(warna::biru555), "statNilaiBerpotensi"));
    l->addSpacing(8);
    l->addWidget(tile(QStringLiteral("Total estimasi"), QString::number(r.total), std::nullopt, "statTotalEstimasi"));
    return w;
}

void EstimasiPage::_segarkanAtas()
{
    gantiWidget<QWidget>(_kolom, _tab, _barTab());
}
