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
#include "widgets/isian.h"
#include "widgets/ringkas.h"
#include "widgets/saklar.h"
#include "widgets/sorot.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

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

QWidget* tautanUbah(const QString& teks, Aksi aksi)
{
    auto* t = new TautanKecil(teks, std::move(aksi), 10.5);
    t->setObjectName(QStringLiteral("tautan:") + teks);
    return t;
}

QString teksQty(double q)
{
    return q == std::floor(q) ? QString::number(qint64(q)) : QString::number(q, 'f', -1);
}

QWidget* baris(QWidget* kiri, QWidget* kanan, QMargins tepi = {0, 3, 0, 3})
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(tepi);
    l->setSpacing(8);
    l->addWidget(kiri, 1);
    l->addWidget(kanan);
    return w;
}

// A service line: its tick, its name (grey once done) and its amount, lit
// under the pointer.
QWidget* barisJasa(const ItemWoRuvo& i, bool sorot)
{
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, sorot ? kit::rgba(0xFFF3F4F6) : QColor(Qt::white));
    w->setPalette(pal);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(2, 4, 2, 4);
    l->setSpacing(8);
    l->addWidget(new Centang(i.selesai, kit::rgba(0xFF22995A)));
    l->addWidget(ringkas::tx(i.nama, kit::t(12, 400, kit::rgba(i.selesai ? 0xFF8A9099 : 0xFF1F2329))), 1);
    l->addWidget(ringkas::txLepas(format::angka(i.jumlah()), kit::mono(11.5)));
    return w;
}

QWidget* kolom(QMargins tepi = {})
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(tepi);
    l->setSpacing(0);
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
    _tata->setSpacing(0);
    _atas = new QWidget;
    _tata->addWidget(_atas);

    auto* isi = new QWidget;
    latarPutih(isi);
    _tataGulir = new QVBoxLayout(isi);
    _tataGulir->setContentsMargins(12, 0, 12, 8);
    _tataGulir->setSpacing(0);
    _item = new QWidget;
    _barisCatatan = _barisCatatanBaru();
    _daftarCatatan = new QWidget;
    _tataGulir->addWidget(_item);
    _tataGulir->addWidget(_barisCatatan);
    _tataGulir->addWidget(_daftarCatatan);
    _tataGulir->addStretch(1);
    _gulir = new QScrollArea;
    _gulir->setObjectName(QStringLiteral("gulirDetailWo"));
    _gulir->setFrameShape(QFrame::NoFrame);
    _gulir->setWidgetResizable(true);
    _gulir->setWidget(isi);
    _tata->addWidget(_gulir, 1);
    _kaki = new QWidget;
    _tata->addWidget(_kaki);

    connect(s, &WoPageState::pilihanBerubah, this, &PanelDetailWo::segarkan);
    // Loading, busy and the armed claim change only the stage buttons.
    connect(s, &WoPageState::keadaanBerubah, this, &PanelDetailWo::_segarkanKaki);
    connect(s, &WoPageState::catatanBerubah, this, [this] {
        if (_isianCatatan->teks() != _s->_teksCatatan())
            _isianCatatan->aturTeks(_s->_teksCatatan());
    });
    segarkan();
}

QWidget* PanelDetailWo::_barisCatatanBaru()
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 2, 0, 6);
    l->setSpacing(6);
    _isianCatatan = new KotakIsian({.petunjuk = QStringLiteral("Tulis catatan…"),
        .saatUbah = [this](const QString& t) { _s->aturTeksCatatan(t); },
        .saatKirim = [this](const QString&) { _kirimCatatan(); }});
    _isianCatatan->setObjectName(QStringLiteral("isianCatatan"));
    l->addWidget(_isianCatatan, 1);
    auto* kirim = new Tbl({.label = QStringLiteral("Kirim"), .saatTekan = [this] { _kirimCatatan(); },
        .gaya = GayaTombol::abu, .tinggi = 26});
    kirim->setObjectName(QStringLiteral("kirimCatatan"));
    l->addWidget(kirim);
    return w;
}

void PanelDetailWo::_kirimCatatan()
{
    if (const std::optional<WoRuvo> wo = _s->_terpilih())
        _aksi->kirimCatatan(*wo);
}

bool PanelDetailWo::catatanBerfokus() const
{
    return _isianCatatan->punyaFokus();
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

void PanelDetailWo::_segarkanKaki()
{
    const std::optional<WoRuvo> wo = _s->_terpilih();
    gantiWidget<QWidget>(_tata, _kaki, wo ? _kakiBaru(*wo) : new QWidget);
}

void PanelDetailWo::segarkan()
{
    const std::optional<WoRuvo> wo = _s->_terpilih();
    const bool ubah = wo && bisaUbah(_pengguna(), *wo);
    gantiWidget<QWidget>(_tata, _atas, wo ? _atasBaru(*wo, ubah) : new QWidget);
    gantiWidget<QWidget>(_tataGulir, _item, wo ? _itemBaru(*wo, ubah) : new QWidget);
    gantiWidget<QWidget>(_tataGulir, _daftarCatatan, wo ? _catatanBaru(*wo) : new QWidget);
    gantiWidget<QWidget>(_tata, _kaki, wo ? _kakiBaru(*wo) : new QWidget);
    if (_isianCatatan->teks() != _s->_teksCatatan())
        _isianCatatan->aturTeks(_s->_teksCatatan());
    _gulir->setVisible(wo.has_value());
    const std::optional<qint64> id = wo ? std::optional<qint64>(wo->id) : std::nullopt;
    if (id != _idTampil)
        _gulir->verticalScrollBar()->setValue(0);
    _idTampil = id;
}

QWidget* PanelDetailWo::_atasBaru(const WoRuvo& wo, bool ubah)
{
    auto* w = kolom();
    auto* l = static_cast<QVBoxLayout*>(w->layout());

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
        lt->setSpacing(10);
        lt->addWidget(tautanUbah(QStringLiteral("Ubah km"), [this, wo] { _aksi->ubahKm(wo); }));
        lt->addWidget(tautanUbah(QStringLiteral("Ubah keluhan"), [this, wo] { _aksi->ubahKeluhan(wo); }));
    }
    l->addWidget(judul(kepala, {}, tautan));
    auto* keluhan = ringkas::tx2(wo.keluhan.isEmpty() ? QStringLiteral("—") : wo.keluhan, kit::t(12));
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

QWidget* PanelDetailWo::_itemBaru(const WoRuvo& wo, bool ubah)
{
    auto* w = kolom();
    auto* l = static_cast<QVBoxLayout*>(w->layout());
    l->addWidget(judul(QStringLiteral("PEKERJAAN"), wo.progres() + QStringLiteral(" selesai"),
        ubah ? tautanUbah(QStringLiteral("Ubah item"), [this, wo] { _aksi->ubahItem(wo); }) : nullptr));
    // Any user may tick, busy or not: the mechanics mark their own work.
    for (const ItemWoRuvo& i : wo.pekerjaan()) {
        auto* b = new Sorot([i](bool sorot) { return barisJasa(i, sorot); }, [this, wo, i] { _aksi->centang(wo, i); });
        b->setObjectName(QStringLiteral("jasa:") + i.nama);
        l->addWidget(b);
    }
    l->addWidget(judul(QStringLiteral("SPAREPART")));
    const QList<ItemWoRuvo> part = wo.part();
    if (part.isEmpty())
        l->addWidget(ringkas::txLepas(QStringLiteral("Belum ada sparepart."), kit::t(11.5, 400, kit::rgba(0xFF8A9099))));
    for (const ItemWoRuvo& i : part) {
        auto* nama = ringkas::tx(i.nama, kit::t(12));
        auto* kiri = baris(nama, ringkas::txLepas(QStringLiteral("×") + teksQty(i.qty), kit::mono(11, 400,
            kit::rgba(0xFF6B717B))), {});
        l->addWidget(baris(kiri, ringkas::txLepas(format::angka(i.jumlah()), kit::mono(11.5))));
    }
    l->addWidget(judul(QStringLiteral("CATATAN MEKANIK")));
    return w;
}

QWidget* PanelDetailWo::_catatanBaru(const WoRuvo& wo)
{
    auto* w = kolom();
    auto* l = static_cast<QVBoxLayout*>(w->layout());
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
        lb->addWidget(ringkas::tx2(c.teks + QStringLiteral("  — ") + c.oleh, kit::t(11.5)), 1);
        l->addWidget(b);
    }
    return w;
}

QWidget* PanelDetailWo::_kakiBaru(const WoRuvo& wo)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(12, 8, 12, 10);
    l->setSpacing(6);
    auto* total = ringkas::txLepas(format::rp(double(wo.total())), kit::mono(16, 700));
    total->setObjectName(QStringLiteral("subtotalWo"));
    l->addWidget(baris(ringkas::tx(QStringLiteral("Subtotal biaya"), kit::t(12, 500)), total, {}));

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
    else if (label == QLatin1String("Cetak WO"))
        jalan = [this, wo] { _aksi->cetakWo(wo); };
    else if (label.endsWith(QLatin1String(" Mekanik"))) {
        jalan = [this, wo] { _aksi->gantiMekanik(wo); };
        nama = QStringLiteral("wo-ganti-mekanik");
    } else if (label == QLatin1String("Selesaikan Klaim") || label == QLatin1String("Yakin selesaikan?")) {
        jalan = [this, wo] { _aksi->selesaikanKlaim(wo); };
        nama = QStringLiteral("wo-selesai-klaim");
    }
    const bool merah = label == QLatin1String("Batalkan") || label == QLatin1String("Yakin selesaikan?");
    // Printing runs beside the other actions; the rest wait for the one
    // running.
    const bool cetak = label == QLatin1String("Cetak WO");
    auto* t = new Tbl({.label = label, .saatTekan = jalan, .gaya = GayaTombol::abu, .tinggi = 28, .padH = 6,
        .warnaTeks = merah ? std::optional<QColor>(kit::rgba(0xFFC8262D)) : std::nullopt,
        .mati = !cetak && _s->_sibuk(), .penuh = true});
    t->setObjectName(nama);
    return t;
}
