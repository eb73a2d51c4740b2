#include "screens/wo/panel_detail_wo.h"

#include "data/menu.h"
#include "screens/wo/aksi_wo.h"
#include "screens/kasir/bantu_panel.h"
#include "screens/shell/sesi.h"
#include "screens/wo/tampilan_wo.h"
#include "screens/wo/wo_page_state.h"
#include "services/layanan.h"
#include "utils/format.h"
#include "widgets/info.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString belum = QStringLiteral("Belum tersedia.");

const kit::Gaya& gayaJudul() { static const kit::Gaya g = kit::t(10, 600, kit::rgba(0xFF8A9099), 0.6); return g; }

QWidget* judul(const QString& teks, const QString& kanan = {}, QWidget* tautan = nullptr)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 6, 0, 4);
    l->setSpacing(8);
    l->addWidget(ringkas::txLepas(teks, gayaJudul()));
    l->addStretch(1);
    if (!kanan.isEmpty())
        l->addWidget(ringkas::txLepas(kanan, kit::mono(10, 400, kit::rgba(0xFF8A9099))));
    if (tautan)
        l->addWidget(tautan);
    return w;
}

// An edit link whose dialog is not wired up yet: grey, with its tooltip.
QWidget* tautanMati(const QString& teks)
{
    auto* t = ringkas::txLepas(teks, kit::t(10.5, 500, kit::rgba(0xFFB5BAC2)));
    t->setToolTip(belum);
    t->setObjectName(QStringLiteral("tautan:") + teks);
    return t;
}

qint64 jumlahBaris(const ItemWoRuvo& i) { return std::llround(i.harga * i.qty) - i.diskon; }

QString teksQty(double q)
{
    return q == std::floor(q) ? QString::number(qint64(q)) : QString::number(q, 'f', -1);
}

QWidget* baris(QWidget* kiri, QWidget* kanan)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 3, 0, 3);
    l->setSpacing(8);
    l->addWidget(kiri, 1);
    l->addWidget(kanan);
    return w;
}

} // namespace

PanelDetailWo::PanelDetailWo(WoPageState* s, AksiWo* aksi, QWidget* parent)
    : QWidget(parent)
    , _s(s)
    , _aksi(aksi)
    , _tata(new QVBoxLayout(this))
{
    latarPutih(this);
    _tata->setContentsMargins(0, 0, 0, 0);
    _isi = new QWidget;
    _tata->addWidget(_isi);
    connect(s, &WoPageState::pilihanBerubah, this, &PanelDetailWo::segarkan);
    connect(s, &WoPageState::keadaanBerubah, this, &PanelDetailWo::segarkan);
    segarkan();
}

std::optional<PenggunaContoh> PanelDetailWo::_pengguna() const
{
    if (Sesi* s = Sesi::of(this))
        return s->pengguna();
    return layanan::penggunaAktif()();
}

bool PanelDetailWo::bisaUbah(const std::optional<PenggunaContoh>& u, const WoRuvo& wo)
{
    return u && u->izin.contains(QStringLiteral("wo.update")) && !(wo.garansi && wo.garansiSelesai);
}

QStringList PanelDetailWo::labelAksi(const std::optional<PenggunaContoh>& u, const WoRuvo& wo, bool klaimSiap)
{
    QStringList out;
    const TahapWoRuvo& t = wo.tahapWo();
    if (t == TahapWoRuvo::queue)
        out << QStringLiteral("Mulai Kerja");
    if (t == TahapWoRuvo::work)
        out << QStringLiteral("Tunggu Part") << QStringLiteral("→ Selesai");
    if (t == TahapWoRuvo::hold || t == TahapWoRuvo::ready)
        out << QStringLiteral("→ Dikerjakan");
    if (bisaUbah(u, wo))
        out << (wo.mekanikNama ? QStringLiteral("Ganti Mekanik") : QStringLiteral("Tugaskan Mekanik"));
    if (wo.garansi && !wo.garansiSelesai && u && u->izin.contains(QStringLiteral("wo.update")))
        out << (klaimSiap ? QStringLiteral("Yakin selesaikan?") : QStringLiteral("Selesaikan Klaim"));
    out << QStringLiteral("Cetak WO") << QStringLiteral("Batalkan");
    return out;
}

void PanelDetailWo::segarkan()
{
    const std::optional<WoRuvo> wo = _s->_terpilih();
    QWidget* baru = wo ? _bangun(*wo) : new QWidget;
    gantiWidget<QWidget>(_tata, _isi, baru);
}

QWidget* PanelDetailWo::_bangun(const WoRuvo& wo)
{
    const bool ubah = bisaUbah(_pengguna(), wo);
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    const WarnaTahap warna = tampilan_wo::warnaTahap(wo.tahapWo());
    std::vector<QWidget*> kiri{ringkas::txLepas(wo.kode, kit::mono(13, 700)),
        new Lencana({.teks = wo.tahapWo().label(), .warnaIsi = warna.latar, .warnaTeks = warna.teks})};
    if (wo.garansi)
        kiri.push_back(new Lencana({.teks = QStringLiteral("Garansi"), .warnaIsi = kit::rgba(0xFFFBF0D6),
            .warnaTeks = kit::rgba(0xFF946500)}));
    auto* kepala = new KepalaPanel(kiri,
        ringkas::txLepas(QStringLiteral("Masuk ") + tampilan_wo::jam(wo.masuk), kit::t(11, 400, kit::rgba(0xFF6B717B))));
    kepala->setObjectName(QStringLiteral("kepalaDetailWo"));
    l->addWidget(kepala);

    const auto atauStrip = [](const QString& t) { return t.isEmpty() ? QStringLiteral("—") : t; };
    l->addWidget(new KisiInfo(2,
        {new SelInfo(QStringLiteral("No. Polisi"), wo.plat, kit::mono(12, 700)),
            new SelInfo(QStringLiteral("Kendaraan"), atauStrip(wo.kendaraan)),
            new SelInfo(QStringLiteral("Pelanggan"), wo.pelanggan),
            new SelInfo(QStringLiteral("No. HP"), atauStrip(wo.hpPelanggan), kit::mono(12)),
            new SelInfo(QStringLiteral("Kilometer"), wo.odometer ? format::angka(*wo.odometer) : QStringLiteral("—"),
                kit::mono(12)),
            new SelInfo(QStringLiteral("Mekanik"), wo.mekanikNama.value_or(QStringLiteral("—")))}));
    l->addWidget(_keluhan(wo, ubah));
    l->addWidget(_gulir(wo, ubah), 1);
    l->addWidget(_kaki(wo));
    return w;
}

QWidget* PanelDetailWo::_keluhan(const WoRuvo& wo, bool ubah)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(12, 4, 12, 8);
    l->setSpacing(2);
    QString kepala = QStringLiteral("KELUHAN");
    if (wo.tahapWo() == TahapWoRuvo::hold && wo.alasanTunggu)
        kepala += QStringLiteral(" · MENUNGGU: ") + wo.alasanTunggu->toUpper();
    QWidget* tautan = nullptr;
    if (ubah) {
        tautan = new QWidget;
        auto* lt = new QHBoxLayout(tautan);
        lt->setContentsMargins(0, 0, 0, 0);
        lt->addWidget(tautanMati(QStringLiteral("Ubah km")));
        lt->addWidget(tautanMati(QStringLiteral("Ubah keluhan")));
    }
    l->addWidget(judul(kepala, {}, tautan));
    auto* keluhan = ringkas::tx(wo.keluhan.isEmpty() ? QStringLiteral("—") : wo.keluhan, kit::t(12));
    keluhan->setObjectName(QStringLiteral("keluhanWo"));
    l->addWidget(keluhan);
    if (wo.garansi) {
        QStringList bagian{QStringLiteral("Klaim garansi: ") + wo.garansiAlasan.value_or(QString()).trimmed()};
        if (bagian.first() == QLatin1String("Klaim garansi: "))
            bagian.first() += QStringLiteral("—");
        if (wo.garansiRef && !wo.garansiRef->isEmpty())
            bagian << QStringLiteral("ref ") + *wo.garansiRef;
        if (wo.garansiSelesai && wo.garansiBiaya)
            bagian << QStringLiteral("beban ") + format::rp(double(*wo.garansiBiaya));
        auto* g = ringkas::tx(bagian.join(QStringLiteral(" · ")), kit::t(11, 500, kit::rgba(0xFF946500)));
        g->setObjectName(QStringLiteral("wo-info-garansi"));
        l->addWidget(g);
    }
    return w;
}

QWidget* PanelDetailWo::_gulir(const WoRuvo& wo, bool ubah)
{
    auto* isi = new QWidget;
    latarPutih(isi);
    auto* l = new QVBoxLayout(isi);
    l->setContentsMargins(12, 0, 12, 8);
    l->setSpacing(0);
    l->addWidget(judul(QStringLiteral("PEKERJAAN"), wo.progres() + QStringLiteral(" selesai"),
        ubah ? tautanMati(QStringLiteral("Ubah item")) : nullptr));
    for (const ItemWoRuvo& i : wo.pekerjaan()) {
        auto* kiri = ringkas::txLepas((i.selesai ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) + i.nama,
            kit::t(12, 400, kit::rgba(i.selesai ? 0xFF8A9099 : 0xFF1F2329)));
        kiri->setObjectName(QStringLiteral("jasa:") + i.nama);
        l->addWidget(baris(kiri, ringkas::txLepas(format::angka(jumlahBaris(i)), kit::mono(11.5))));
    }
    l->addWidget(judul(QStringLiteral("SPAREPART")));
    const QList<ItemWoRuvo> part = wo.part();
    if (part.isEmpty())
        l->addWidget(ringkas::txLepas(QStringLiteral("Belum ada sparepart."), kit::t(11.5, 400, kit::rgba(0xFF8A9099))));
    for (const ItemWoRuvo& i : part)
        l->addWidget(baris(ringkas::txLepas(i.nama + QStringLiteral("  ×") + teksQty(i.qty), kit::t(12)),
            ringkas::txLepas(format::angka(jumlahBaris(i)), kit::mono(11.5))));
    l->addWidget(judul(QStringLiteral("CATATAN MEKANIK")));
    QList<CatatanWoRuvo> catatan = wo.catatan;
    std::stable_sort(catatan.begin(), catatan.end(), [](const auto& a, const auto& b) { return a.waktu > b.waktu; });
    if (catatan.isEmpty())
        l->addWidget(ringkas::txLepas(_s->_detail() ? QStringLiteral("Belum ada catatan.") : QStringLiteral("Memuat…"),
            kit::t(11.5, 400, kit::rgba(0xFF8A9099))));
    for (const CatatanWoRuvo& c : catatan) {
        auto* b = new QWidget;
        auto* lb = new QHBoxLayout(b);
        lb->setContentsMargins(0, 3, 0, 3);
        lb->setSpacing(6);
        auto* jam = ringkas::txLepas(tampilan_wo::jam(c.waktu), kit::mono(10.5, 400, kit::rgba(0xFF8A9099)));
        jam->setFixedWidth(38);
        lb->addWidget(jam, 0, Qt::AlignTop);
        lb->addWidget(new Titik(c.manual ? kit::aksen() : kit::rgba(0xFFA3A8B0), 7), 0, Qt::AlignTop);
        lb->addWidget(ringkas::tx(c.teks + QStringLiteral("  — ") + c.oleh, kit::t(11.5)), 1);
        l->addWidget(b);
    }
    l->addStretch(1);
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setWidgetResizable(true);
    gulir->setWidget(isi);
    return gulir;
}

QWidget* PanelDetailWo::_kaki(const WoRuvo& wo)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(12, 8, 12, 10);
    l->setSpacing(6);
    auto* total = ringkas::txLepas(format::rp(double(wo.total())), kit::mono(16, 700));
    total->setObjectName(QStringLiteral("subtotalWo"));
    l->addWidget(baris(ringkas::txLepas(QStringLiteral("Subtotal biaya"), kit::t(12, 500)), total));

    const QStringList aksi = labelAksi(_pengguna(), wo, _s->_klaimSiap() == wo.id);
    const int perBaris = aksi.size() <= 3 ? int(aksi.size()) : aksi.size() == 4 ? 2 : 3;
    auto* kisi = new QWidget;
    auto* g = new QGridLayout(kisi);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(4);
    for (int i = 0; i < aksi.size(); ++i)
        g->addWidget(_tombolAksi(aksi[i], wo), i / perBaris, i % perBaris);
    for (int k = 0; k < perBaris; ++k)
        g->setColumnStretch(k, 1);
    l->addWidget(kisi);
    if (!wo.garansi) {
        const bool bisa = wo.tahapWo() == TahapWoRuvo::ready && _aksi->bisaKasir();
        auto* kasir = new Tbl({.label = QStringLiteral("PROSES KE KASIR"), .saatTekan = [this, wo] { _aksi->keKasir(wo); },
            .gaya = GayaTombol::merah, .pintasan = QStringLiteral("Enter"), .tinggi = 34, .mati = !bisa, .penuh = true});
        kasir->setObjectName(QStringLiteral("tombolKeKasir"));
        l->addWidget(kasir);
    }
    return w;
}

QWidget* PanelDetailWo::_tombolAksi(const QString& label, const WoRuvo& wo)
{
    std::function<void()> jalan;
    QString nama = QStringLiteral("aksi:") + label;
    if (label == QLatin1String("Mulai Kerja"))
        jalan = [this, wo] { _aksi->mulai(wo); };
    else if (label == QLatin1String("Tunggu Part"))
        jalan = [this, wo] { _aksi->tungguPart(wo); };
    else if (label == QLatin1String("→ Selesai") || label == QLatin1String("→ Dikerjakan"))
        jalan = [this, wo] { _aksi->maju(wo); };
    else if (label == QLatin1String("Batalkan"))
        jalan = [this, wo] { _aksi->batalkan(wo); };
    else if (label.endsWith(QLatin1String(" Mekanik"))) {
        jalan = [this, wo] { _aksi->gantiMekanik(wo); };
        nama = QStringLiteral("wo-ganti-mekanik");
    } else if (label == QLatin1String("Selesaikan Klaim") || label == QLatin1String("Yakin selesaikan?")) {
        jalan = [this, wo] { _aksi->selesaikanKlaim(wo); };
        nama = QStringLiteral("wo-selesai-klaim");
    }
    const bool merah = label == QLatin1String("Batalkan") || label == QLatin1String("Yakin selesaikan?");
    // Printing comes with the work-order documents; until then it shows
    // its disabled look.
    auto* t = new Tbl({.label = label, .saatTekan = jalan, .gaya = GayaTombol::abu, .tinggi = 28,
        .warnaTeks = merah ? std::optional<QColor>(kit::rgba(0xFFC8262D)) : std::nullopt,
        .mati = !jalan || _s->_sibuk()});
    if (!jalan)
        t->setToolTip(belum);
    t->setObjectName(nama);
    return t;
}
