#include "screens/estimasi/panel_detail_estimasi.h"

#include "screens/estimasi/daftar_estimasi.h"
#include "screens/estimasi/dialog_ubah_item_estimasi.h"
#include "screens/estimasi/estimasi_page_state.h"
#include "screens/kasir/bantu_panel.h"
#include "screens/wo/dialog_aksi_wo.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/info.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor abu = QColor::fromRgba(0xFF8A9099);

QString atauStrip(const std::optional<QString>& t)
{
    return t && !t->isEmpty() ? *t : QStringLiteral("—");
}

QWidget* barisItem(const ItemEstimasi& i)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 3, 0, 3);
    l->setSpacing(8);
    auto* lencana = Lencana::jenis(i.jasa);
    auto* sel = new QWidget;
    sel->setFixedWidth(44);
    auto* ls = new QHBoxLayout(sel);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addWidget(lencana);
    ls->addStretch(1);
    l->addWidget(sel);
    auto* nama = ringkas::tx(i.nama, kit::t(12));
    nama->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    l->addWidget(nama, 1);
    auto* qty = ringkas::txKanan(QStringLiteral("×") + frt::qtyTeks(i.qty), kit::mono(11, 400, abu));
    qty->setFixedWidth(44);
    l->addWidget(qty);
    auto* jumlah = ringkas::txKanan(format::angka(i.jumlah), kit::mono(11.5));
    jumlah->setFixedWidth(76);
    l->addWidget(jumlah);
    return w;
}

} // namespace

PanelDetailEstimasi::PanelDetailEstimasi(EstimasiPageState* s, QWidget* parent)
    : QWidget(parent), _s(s), _tata(new QVBoxLayout(this))
{
    latarPutih(this);
    _tata->setContentsMargins(0, 0, 0, 0);
    _isi = new QWidget;
    _tata->addWidget(_isi);
    connect(s, &EstimasiPageState::pilihanBerubah, this, &PanelDetailEstimasi::segarkan);
    connect(s, &EstimasiPageState::keadaanBerubah, this, &PanelDetailEstimasi::segarkan);
    connect(s, &EstimasiPageState::daftarBerubah, this, &PanelDetailEstimasi::segarkan);
    segarkan();
}

void PanelDetailEstimasi::segarkan()
{
    const std::optional<EstimasiRuvo> e = _s->_kini();
    QWidget* baru;
    if (e) {
        baru = _bangun(*e);
    } else {
        baru = ringkas::tx(QStringLiteral("Pilih estimasi di daftar. Estimasi baru dibuat dari Work Order Baru."),
                           kit::t(12, 400, abu), Qt::AlignCenter);
        baru->setObjectName(QStringLiteral("detailKosong"));
    }
    gantiWidget<QWidget>(_tata, _isi, baru);
}

QWidget* PanelDetailEstimasi::_bangun(const EstimasiRuvo& e)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    const auto [isi, teks] = tampilan_estimasi::warnaStatus(e);
    auto* lencana = new Lencana(
        {.teks = tampilan_estimasi::labelStatus(e).toUpper(), .warnaIsi = isi, .warnaTeks = teks});
    lencana->setObjectName(QStringLiteral("lencanaStatus"));
    lencana->setAccessibleName(tampilan_estimasi::labelStatus(e).toUpper());
    auto* total = ringkas::txLepas(format::rp(e.total), kit::mono(14, 700));
    total->setObjectName(QStringLiteral("totalEstimasi"));
    auto* kepala = new KepalaPanel({ringkas::txLepas(e.kode, kit::mono(13, 700)), lencana}, total);
    kepala->setObjectName(QStringLiteral("kepalaDetailEstimasi"));
    l->addWidget(kepala);

    const auto teksAtau = [](const QString& t) { return t.isEmpty() ? QStringLiteral("—") : t; };
    l->addWidget(new KisiInfo(3, {new SelInfo(QStringLiteral("Pelanggan"), teksAtau(e.pelanggan)),
                                  new SelInfo(QStringLiteral("Telepon"), atauStrip(e.telepon), kit::mono(12)),
                                  new SelInfo(QStringLiteral("Plat"), teksAtau(e.plat), kit::mono(12, 700)),
                                  new SelInfo(QStringLiteral("Kendaraan"), teksAtau(e.kendaraan)),
                                  new SelInfo(QStringLiteral("Berlaku sampai"), atauStrip(e.berlakuSampai)),
                                  new SelInfo(QStringLiteral("Dibuat oleh"), atauStrip(e.dibuatOleh))}));
    l->addWidget(_rincian(e), 1);
    l->addWidget(_kaki(e));
    return w;
}

QWidget* PanelDetailEstimasi::_rincian(const EstimasiRuvo& e)
{
    auto* isi = new QWidget;
    latarPutih(isi);
    auto* l = new QVBoxLayout(isi);
    l->setContentsMargins(12, 6, 12, 8);
    l->setSpacing(2);
    const auto teks = [&](const QString& s, QRgb warna, int tebal, const char* nama) {
        auto* t = ringkas::tx(s, kit::t(12, tebal, kit::rgba(warna)));
        t->setObjectName(QString::fromLatin1(nama));
        l->addWidget(t);
    };
    if (e.keluhan)
        teks(QStringLiteral("Keluhan: ") + *e.keluhan, 0xFF3A3F47, 400, "teksKeluhan");
    if (e.catatan)
        teks(QStringLiteral("Catatan: ") + *e.catatan, 0xFF6B717B, 400, "teksCatatan");
    if (e.alasanTolak)
        teks(QStringLiteral("Ditolak: ") + *e.alasanTolak, 0xFFC8262D, 400, "teksDitolak");
    if (e.kodeWo)
        teks(QStringLiteral("Sudah dijadikan ") + *e.kodeWo, 0xFF1D8A52, 600, "teksSudahWo");

    auto* judul = new QWidget;
    auto* lj = new QHBoxLayout(judul);
    lj->setContentsMargins(0, 8, 0, 4);
    lj->setSpacing(10);
    lj->addWidget(ringkas::txLepas(QStringLiteral("RINCIAN"), kit::t(10, 600, abu, 0.6)));
    lj->addStretch(1);
    const bool adaItem = !e.item.isEmpty();
    if (adaItem && (e.status == StatusEstimasi::menunggu || e.status == StatusEstimasi::disetujui)) {
        auto* wa = new TautanKecil(QStringLiteral("Kirim WA"), [this, e] { _s->_kirimWa(e); });
        wa->setObjectName(QStringLiteral("estimasi-kirim-wa"));
        lj->addWidget(wa);
    }
    if (adaItem && e.bisaUbahItem) {
        auto* ubah = new TautanKecil(QStringLiteral("Ubah item"), [this, e] { ubahItem(e); });
        ubah->setObjectName(QStringLiteral("estimasi-ubah-item"));
        lj->addWidget(ubah);
    }
    l->addWidget(judul);

    if (!adaItem) {
        QString pesan = QStringLiteral("Memuat rincian…");
        QRgb warna = 0xFF8A9099;
        if (_s->daftar()->idTerpilih() == e.id && _s->rincian() == EstimasiPageState::Rincian::gagal) {
            pesan = QStringLiteral("Rincian tidak termuat: ") + _s->galatRincian();
            warna = 0xFFC8262D;
        } else if (_s->daftar()->idTerpilih() == e.id && _s->rincian() == EstimasiPageState::Rincian::termuat) {
            pesan = QStringLiteral("Estimasi ini belum punya item.");
        }
        auto* t = ringkas::tx(pesan, kit::t(11.5, 400, kit::rgba(warna)));
        t->setObjectName(QStringLiteral("teksRincian"));
        l->addWidget(t);
        if (_s->rincian() == EstimasiPageState::Rincian::gagal) {
            auto* ulang = new TautanKecil(QStringLiteral("Muat ulang"), [this, id = e.id] { _s->_pilih(id); });
            ulang->setObjectName(QStringLiteral("estimasi-muat-ulang"));
            l->addWidget(ulang, 0, Qt::AlignLeft);
        }
    }
    for (const ItemEstimasi& i : e.item)
        l->addWidget(barisItem(i));
    if (adaItem && e.diskon > 0) {
        auto* sub = ringkas::tx(QStringLiteral("Subtotal ") + format::rp(e.subtotal) + QStringLiteral(" · diskon −") +
                                    format::rp(e.diskon),
                                kit::t(11.5, 400, kit::rgba(0xFF6B717B)), Qt::AlignRight);
        sub->setObjectName(QStringLiteral("teksSubtotal"));
        l->addWidget(sub);
    }
    l->addStretch(1);
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setWidgetResizable(true);
    gulir->setWidget(isi);
    return gulir;
}

QWidget* PanelDetailEstimasi::_kaki(const EstimasiRuvo& e)
{
    const auto tombol = [](const QString& label, std::function<void()> aksi, GayaTombol gaya, const char* nama,
                           std::optional<QColor> warna = std::nullopt, bool mati = false) {
        auto* t = new Tbl({.label = label, .saatTekan = std::move(aksi), .gaya = gaya, .tinggi = 28,
                           .warnaTeks = warna, .mati = mati});
        t->setObjectName(QString::fromLatin1(nama));
        return t;
    };
    std::vector<QWidget*> kiri{
        tombol(QStringLiteral("Cetak"), [this, e] { _s->_cetak(e); }, GayaTombol::garis, "estimasi-cetak")};
    if (e.bisaBatal)
        kiri.push_back(tombol(QStringLiteral("Batalkan"), [this, e] { batalkan(e); }, GayaTombol::garis,
                              "estimasi-batal", kit::rgba(0xFFC8262D)));
    std::vector<QWidget*> kanan;
    const bool sibuk = _s->_sibuk();
    if (e.bisaPutuskan) {
        kanan.push_back(
            tombol(QStringLiteral("Tolak"), [this, e] { tolak(e); }, GayaTombol::garis, "estimasi-tolak"));
        kanan.push_back(tombol(QStringLiteral("Pelanggan Setuju"), [this, e] { _s->_setujui(e); },
                               GayaTombol::merah, "estimasi-setuju", std::nullopt, sibuk));
    }
    if (e.bisaJadiWo)
        kanan.push_back(tombol(QStringLiteral("Jadikan Work Order"), [this, e] { _s->_jadikanWo(e); },
                               GayaTombol::merah, "estimasi-jadi-wo", std::nullopt, sibuk));
    return new KakiPanel(kiri, kanan);
}

QCoro::Task<void> PanelDetailEstimasi::tolak(EstimasiRuvo e)
{
    QPointer<PanelDetailEstimasi> diri(this);
    const std::optional<QString> alasan = co_await dialog_aksi_wo::tampilkanDialogAlasan(
        this, QStringLiteral("Tolak estimasi ") + e.kode + u'?',
        QStringLiteral("Estimasi ditandai ditolak pelanggan dan tidak bisa diubah lagi."),
        QStringLiteral("Alasan (opsional)"), QStringLiteral("Tandai ditolak"), false, true);
    if (diri && alasan)
        co_await _s->_tolak(e, *alasan);
}

QCoro::Task<void> PanelDetailEstimasi::batalkan(EstimasiRuvo e)
{
    QPointer<PanelDetailEstimasi> diri(this);
    // The cancel request carries no note, so the dialog asks for none.
    const bool ya = co_await dialog_pembelian::tampilkanKonfirmasi(
        this, QStringLiteral("Estimasi dibatalkan dan tidak bisa dijadikan Work Order."),
        QStringLiteral("Batalkan estimasi ") + e.kode + u'?', QStringLiteral("Batalkan estimasi"), true);
    if (diri && ya)
        co_await _s->_batalkan(e);
}

QCoro::Task<void> PanelDetailEstimasi::ubahItem(EstimasiRuvo e)
{
    QPointer<PanelDetailEstimasi> diri(this);
    const bool disimpan =
        co_await dialog_ubah_item_estimasi::tampilkanDialogUbahItemEstimasi(this, e, _s->bolehModal());
    if (diri && disimpan)
        _s->itemDiperbarui(e);
}
