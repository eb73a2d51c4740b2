#include "screens/riwayat_servis/panel_rincian_servis.h"

#include "screens/riwayat_servis/riwayat_servis_page_state.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/bantu_panel.h"
#include "widgets/baris_pilih.h"
#include "widgets/garis_putus.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/ringkas.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QColor abu = QColor::fromRgba(0xFF8A9099);

// A section title with an optional element at its right end and a line above.
QWidget* judul(const QString& teks, QWidget* kanan = nullptr)
{
    auto* w = new Pita(Qt::white, {.atas = kit::rgba(0xFFE4E6EA), .bawah = std::nullopt});
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(w->tepi({0, 8, 0, 4}));
    l->setSpacing(8);
    l->addWidget(ringkas::txLepas(teks, kit::t(10, 700, abu, 0.8)));
    l->addStretch(1);
    if (kanan)
        l->addWidget(kanan);
    return w;
}

QString qtyTeks(const ItemWoRuvo& i)
{
    if (!i.jasa)
        return frt::qtyTeks(std::trunc(i.qty)) + QStringLiteral("×");
    return frt::qtyTeks(i.qty) + QStringLiteral(" FRT");
}

QWidget* barisTotal(const QString& label, const QString& nilai, const kit::Gaya& gayaNilai, const QString& nama = {})
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 2, 0, 2);
    l->addWidget(ringkas::txLepas(label, kit::t(12, 500, kit::rgba(0xFF5D636D))));
    l->addStretch(1);
    auto* n = ringkas::txLepas(nilai, gayaNilai);
    if (!nama.isEmpty())
        n->setObjectName(nama);
    l->addWidget(n);
    return w;
}

} // namespace

PanelRincianServis::PanelRincianServis(RiwayatServisPageState* s, std::function<void()> saatPelanggan, QWidget* parent)
    : QWidget(parent), _s(s), _saatPelanggan(std::move(saatPelanggan)), _tata(new QVBoxLayout(this))
{
    latarPutih(this);
    _tata->setContentsMargins(0, 0, 0, 0);
    connect(s, &RiwayatServisPageState::pilihanBerubah, this, &PanelRincianServis::segarkan);
    connect(s, &RiwayatServisPageState::rincianBerubah, this, &PanelRincianServis::segarkan);
    connect(s, &RiwayatServisPageState::keadaanBerubah, this, &PanelRincianServis::segarkan);
    segarkan();
}

void PanelRincianServis::segarkan()
{
    QWidget* baru = _s->_terpilih ? _bangun(*_s->_terpilih) : new Kosong(QStringLiteral("Pilih riwayat servis."));
    gantiWidget<QWidget>(_tata, _isi, baru);
}

QWidget* PanelRincianServis::_bangun(const ServisRiwayat& s)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(_kepala(s));
    l->addWidget(_gulir(s), 1);
    l->addWidget(_kaki(s));
    return w;
}

QWidget* PanelRincianServis::_kepala(const ServisRiwayat& s)
{
    QRgb isi = 0xFFE6EEFB, teks = 0xFF2A5BB8;
    if (s.batal()) {
        isi = 0xFFE6E8EC;
        teks = 0xFF5D636D;
    } else if (s.tahap == QLatin1String("done")) {
        isi = 0xFFDCF3E6;
        teks = 0xFF1D8A52;
    }
    auto* kode = ringkas::txLepas(s.kode, kit::mono(13, 700));
    kode->setObjectName(QStringLiteral("kodeRincian"));
    std::vector<QWidget*> kiri{kode,
        new Lencana({.teks = s.label().toUpper(), .warnaIsi = kit::rgba(isi), .warnaTeks = kit::rgba(teks)})};
    if (s.garansi)
        kiri.push_back(new Lencana({.teks = QStringLiteral("GARANSI"), .warnaIsi = kit::rgba(0xFFFBF0D6),
            .warnaTeks = kit::rgba(0xFF946500)}));
    return new KepalaPanel(kiri,
        ringkas::txLepas(riwayat_servis_page::_tglPanjang(s.masuk.date()) + QStringLiteral(" · ") + format::jamMenit(s.masuk),
            kit::t(11, 400, kit::rgba(0xFF6B717B))));
}

QWidget* PanelRincianServis::_gulir(const ServisRiwayat& s)
{
    const std::optional<WoRuvo>& wo = _s->_rincian && _s->_rincian->id == s.id ? _s->_rincian : std::nullopt;
    auto* isi = new QWidget;
    latarPutih(isi);
    auto* l = new QVBoxLayout(isi);
    l->setContentsMargins(0, 0, 0, 8);
    l->setSpacing(0);
    const auto atauStrip = [](const QString& t) { return t.isEmpty() ? QStringLiteral("—") : t; };
    const std::optional<qint64> km = _s->kmTampil();
    auto* hp = new SelInfo(QStringLiteral("No. HP"), wo ? atauStrip(wo->hpPelanggan) : QStringLiteral("—"), kit::mono(12));
    hp->setObjectName(QStringLiteral("hpRincian"));
    auto* kmSel = new SelInfo(QStringLiteral("KM saat servis"), km ? format::angka(*km) : QStringLiteral("—"), kit::mono(12));
    kmSel->setObjectName(QStringLiteral("kmRincian"));
    l->addWidget(new KisiInfo(3,
        {new SelInfo(QStringLiteral("No. polisi"), s.plat, kit::mono(12, 700)),
            new SelInfo(QStringLiteral("Kendaraan"), atauStrip(s.kendaraan)), kmSel,
            new SelInfo(QStringLiteral("Pelanggan"), s.pelanggan), hp,
            new SelInfo(QStringLiteral("Mekanik"), s.mekanik.value_or(QStringLiteral("—")))}));

    auto* badan = new QWidget;
    auto* b = new QVBoxLayout(badan);
    b->setContentsMargins(12, 6, 12, 0);
    b->setSpacing(2);
    Tautan* saringPlg = nullptr;
    if (s.pelangganId) {
        saringPlg = new Tautan(_s->_pelangganId == s.pelangganId ? QStringLiteral("Saringan pelanggan aktif")
                                                                : QStringLiteral("Saring pelanggan ini"),
            [this] { _s->saringPelanggan(); });
        saringPlg->setObjectName(QStringLiteral("saringPelanggan"));
    }
    b->addWidget(judul(QStringLiteral("KELUHAN"), saringPlg));
    b->addWidget(ringkas::tx2(s.keluhan.isEmpty() ? QStringLiteral("—") : s.keluhan, kit::t(12)));
    if (s.garansi && wo && wo->garansiAlasan) {
        QString klaim = QStringLiteral("Klaim garansi");
        if (wo->garansiRef && !wo->garansiRef->isEmpty())
            klaim += QStringLiteral(" (ref ") + *wo->garansiRef + QLatin1Char(')');
        auto* g = ringkas::tx2(klaim + QStringLiteral(": ") + *wo->garansiAlasan, kit::t(11.5, 500, kit::rgba(0xFF946500)));
        g->setObjectName(QStringLiteral("klaimGaransi"));
        b->addWidget(g);
    }
    _item(b, s);
    _kendaraan(b, s);
    l->addWidget(badan);
    l->addStretch(1);
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setWidgetResizable(true);
    gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gulir->setWidget(isi);
    return gulir;
}

void PanelRincianServis::_item(QVBoxLayout* l, const ServisRiwayat& s)
{
    const std::optional<WoRuvo>& wo = _s->_rincian && _s->_rincian->id == s.id ? _s->_rincian : std::nullopt;
    const qint64 jumlah = wo ? wo->item.size() : s.jumlahItem;
    l->addWidget(judul(QStringLiteral("ITEM SERVIS"),
        ringkas::txLepas(QString::number(jumlah) + QStringLiteral(" item"), kit::mono(10, 400, abu))));
    qint64 jasa = 0, part = 0;
    if (!wo) {
        auto* t = _s->_galatRincian ? ringkas::tx2(*_s->_galatRincian, kit::t(11.5, 400, kit::rgba(0xFFD8323A)))
                                    : ringkas::tx(QStringLiteral("Memuat rincian…"), kit::t(11.5, 400, abu));
        t->setObjectName(QStringLiteral("statusRincian"));
        l->addWidget(t);
    } else {
        const std::vector<Kol> k{Kol::tetap(36), Kol::fleks(), Kol::tetap(46), Kol::tetap(70), Kol::tetap(76)};
        for (const ItemWoRuvo& i : wo->item) {
            (i.jasa ? jasa : part) += i.jumlah();
            QWidget* tipe = i.jasa ? new LencanaTipe(QStringLiteral("JASA"), kit::aksenPucat(), kit::aksenGelap())
                                   : new LencanaTipe(QStringLiteral("PART"));
            auto* jml = ringkas::txKanan(format::angka(i.jumlah()), kit::mono(11.5, 600));
            jml->setObjectName(QStringLiteral("jumlahItem:") + i.nama);
            auto* q = ringkas::txKanan(qtyTeks(i), kit::mono(11));
            q->setObjectName(QStringLiteral("qtyItem:") + i.nama);
            auto* g = new Grid(k, {tipe, ringkas::tx(i.nama, kit::t(12)), q,
                ringkas::txKanan(format::angka(i.harga), kit::mono(11, 400, kit::rgba(0xFF5D636D))), jml}, 6);
            g->setFixedHeight(24);
            l->addWidget(g);
        }
    }
    auto* kotak = new Pita(kit::rgba(0xFFF7F8FA), {.atas = kit::rgba(0xFFE4E6EA), .bawah = std::nullopt});
    auto* lk = new QVBoxLayout(kotak);
    lk->setContentsMargins(kotak->tepi({10, 6, 10, 8}));
    lk->setSpacing(2);
    const kit::Gaya mono = kit::mono(12);
    lk->addWidget(barisTotal(QStringLiteral("Jasa"), wo ? format::rp(jasa) : QStringLiteral("—"), mono));
    lk->addWidget(barisTotal(QStringLiteral("Sparepart"), wo ? format::rp(part) : QStringLiteral("—"), mono));
    lk->addWidget(new GarisPutus(kit::rgba(0xFFCFD3D9)));
    kit::Gaya gTotal = kit::mono(17, 700);
    if (s.batal())
        gTotal.font.setStrikeOut(true);
    lk->addWidget(barisTotal(QStringLiteral("Total"), format::rp(wo ? wo->total() : s.total), gTotal,
        QStringLiteral("totalRincian")));
    l->addSpacing(6);
    l->addWidget(kotak);

    l->addWidget(judul(QStringLiteral("CATATAN MEKANIK")));
    int n = 0;
    if (wo)
        for (const CatatanWoRuvo& c : wo->catatan) {
            if (!c.manual)
                continue;
            ++n;
            auto* box = new Pita(kit::rgba(0xFFEEF3FC), {});
            auto* lb = new QHBoxLayout(box);
            lb->setContentsMargins(10, 5, 8, 5);
            lb->addWidget(ringkas::tx2(c.teks, kit::t(11.5)));
            auto* garis = new QWidget(box);
            garis->setAutoFillBackground(true);
            QPalette pal = garis->palette();
            pal.setColor(QPalette::Window, kit::rgba(0xFF2A5BB8));
            garis->setPalette(pal);
            garis->setGeometry(0, 0, 2, 400);
            l->addWidget(box);
            l->addSpacing(3);
        }
    if (n == 0)
        l->addWidget(ringkas::tx(wo ? QStringLiteral("Tidak ada catatan.") : QStringLiteral("Memuat…"), kit::t(11.5, 400, abu)));
}

void PanelRincianServis::_kendaraan(QVBoxLayout* l, const ServisRiwayat& s)
{
    Tautan* saring = nullptr;
    if (s.kendaraanId) {
        saring = new Tautan(_s->_kendaraanId == s.kendaraanId ? QStringLiteral("Saringan aktif")
                                                              : QStringLiteral("Saring kendaraan ini"),
            [this] { _s->saringKendaraan(); });
        saring->setObjectName(QStringLiteral("saringKendaraan"));
    }
    l->addWidget(judul(QStringLiteral("RIWAYAT KENDARAAN INI · ") + s.plat, saring));
    if (!s.kendaraanId) {
        l->addWidget(ringkas::tx(QStringLiteral("Kendaraan tidak terdaftar."), kit::t(11.5, 400, abu)));
        return;
    }
    auto* ringkasan = ringkas::tx2(_s->teksRingkasKendaraan(), kit::t(11, 400, abu));
    ringkasan->setObjectName(QStringLiteral("ringkasKendaraan"));
    l->addWidget(ringkasan);
    const std::vector<Kol> k{Kol::tetap(60), Kol::tetap(84), Kol::fleks(), Kol::tetap(54), Kol::tetap(74)};
    for (const ServisRiwayat& r : _s->_riwayatKendaraan.mid(0, 8)) {
        auto* isi = new Grid(k,
            {ringkas::tx(format::tglPendek(r.masuk.date()), kit::mono(10.5, 400, abu)),
                ringkas::tx(r.kode, kit::mono(11)),
                // The row opens that service, its complaint whole.
                ringkas::txRingkasan(r.keluhan.isEmpty() ? QStringLiteral("—") : r.keluhan,
                    kit::t(11.5, 400, r.batal() ? abu : kit::rgba(0xFF1F2329))),
                ringkas::txKanan(r.km ? format::angka(*r.km) : QStringLiteral("—"), kit::mono(11)),
                ringkas::txKanan(format::angka(r.total), kit::mono(11, 600))},
            6);
        auto* baris = new BarisPilih({.tinggi = 24, .dipilih = r.id == s.id, .saatTekan = [this, r] { _s->_pilih(r, true); },
            .anak = isi, .pad = {4, 0, 4, 0}});
        baris->setObjectName(QStringLiteral("riwayatKendaraan:") + r.kode);
        l->addWidget(baris);
    }
}

QWidget* PanelRincianServis::_kaki(const ServisRiwayat& s)
{
    auto* pelanggan = new Tbl({.label = QStringLiteral("Pelanggan"), .saatTekan = [this] {
        if (_saatPelanggan)
            _saatPelanggan();
    }, .gaya = GayaTombol::garis, .tinggi = 28, .mati = !s.pelangganId});
    pelanggan->setObjectName(QStringLiteral("rs-info-pelanggan"));
    std::vector<QWidget*> kiri{pelanggan};
    if (_s->_bisaBuatWo()) {
        auto* buat = new Tbl({.label = QStringLiteral("Buat WO"), .saatTekan = [this] { _s->_buatWo(); },
            .gaya = GayaTombol::merahGaris, .tinggi = 28});
        buat->setObjectName(QStringLiteral("rs-buat-wo"));
        kiri.push_back(buat);
    }
    auto* wa = new Tbl({.label = QStringLiteral("Kirim WA"), .saatTekan = [this, s] { _s->_kirimWa(s); },
        .gaya = GayaTombol::garis, .tinggi = 28, .warnaTeks = kit::rgba(0xFF1D8A52)});
    wa->setObjectName(QStringLiteral("rs-kirim-wa"));
    auto* cetak = new Tbl({.label = QStringLiteral("Cetak WO"), .saatTekan = [this, s] { _s->_cetak(s); },
        .gaya = GayaTombol::merah, .pintasan = QStringLiteral("Ctrl+P"), .tinggi = 28, .mati = _s->_mencetak});
    cetak->setObjectName(QStringLiteral("rs-cetak-wo"));
    return new KakiPanel(kiri, {wa, cetak});
}
