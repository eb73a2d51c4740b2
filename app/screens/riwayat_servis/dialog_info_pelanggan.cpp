/*
 * Builds the customer-info dialog. IsiInfoPelanggan owns an InfoPelangganState made from the
 * request. On each berubah it rebuilds its body (a loading text, an error text or a scrolled card)
 * and its row of buttons. The card shows the customer's details and totals, their vehicles and
 * their recent services. The filter and open buttons answer the dialog with saring or buka, while
 * Tutup closes it. tampilkanInfoPelanggan shows the content in a KotakModal sized to the window
 * and runs the callback that matches the answer.
 */
#include "screens/riwayat_servis/dialog_info_pelanggan.h"

#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/telepon.h"
#include "widgets/bantu_panel.h"
#include "widgets/baris_pilih.h"
#include "widgets/dialog/overlay.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/kotak_modal.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"
#include "widgets/tukar_widget.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One statistic tile: a small grey label over a large mono value. When nama is given, it becomes
// the value's object name.
QWidget* statistik(const QString& label, const QString& nilai, QColor warna = kit::rgba(warna::teksTegas),
                   const QString& nama = {})
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {10, 6, 10, 6}, 2);
    l->addWidget(ringkas::tx(label, kit::t(10.5, 500, kit::rgba(warna::teksLemah))));
    auto* n = ringkas::tx(nilai, kit::mono(16, 700, warna));
    if (!nama.isEmpty())
        n->setObjectName(nama);
    l->addWidget(n);
    return w;
}

// "05/03/2025", or "—".
QString tgl(const std::optional<QDateTime>& t)
{
    if (!t)
        return QStringLiteral("—");
    // The time is turned into local time before taking the date, so the day shown is the local
    // one.
    const QDate d = t->toLocalTime().date();
    return format::duaDigit(d.day()) + QLatin1Char('/') + format::duaDigit(d.month()) + QLatin1Char('/') + QString::number(d.year());
}

QWidget* bagian(const QString& teks)
{
    // A section caption with 10 px of space above and 4 px below.
    auto* w = ringkas::txLepas(teks, kit::t(10, 700, kit::rgba(warna::teksLemah), 0.8));
    w->setContentsMargins(0, 10, 0, 4);
    return w;
}

} // namespace

IsiInfoPelanggan::IsiInfoPelanggan(InfoPelangganState::Permintaan p, QWidget* parent)
    : QWidget(parent), _s(new InfoPelangganState(std::move(p), this))
{
    setObjectName(QStringLiteral("isiInfoPelanggan"));
    _tata = tataKotak<QVBoxLayout>(this, {}, 8);
    _tata->addWidget(ringkas::txLepas(QStringLiteral("INFO PELANGGAN"), kit::t(10.5, 700, kit::rgba(warna::teksLemah), 1.2)));
    // Connected before the first _segarkan and before muat(), so the loading text is in place and
    // any change during the load rebuilds the content.
    connect(_s, &InfoPelangganState::berubah, this, &IsiInfoPelanggan::_segarkan);
    _segarkan();
    _s->muat();
}

void IsiInfoPelanggan::_segarkan()
{
    QWidget* badan = nullptr;
    if (_s->memuat()) {
        badan = ringkas::tx(QStringLiteral("Memuat…"), kit::t(12, 400, kit::rgba(warna::teksLemah)), Qt::AlignCenter);
        badan->setMinimumHeight(80);
    } else if (_s->galat()) {
        badan = ringkas::tx2(*_s->galat(), kit::t(12.5, 500, kit::rgba(warna::titikGalat)));
    } else {
        auto* gulir = new QScrollArea;
        gulir->setFrameShape(QFrame::NoFrame);
        gulir->setWidgetResizable(true);
        gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        gulir->setWidget(_kartu());
        badan = gulir;
    }
    badan->setObjectName(QStringLiteral("badanInfoPelanggan"));
    // The first call adds the body with stretch 1. Later calls swap out the old body through
    // tukarWidget, so it keeps its place above the buttons.
    if (_badan) {
        tukarWidget(_tata, _badan, badan);
    } else {
        _tata->addWidget(badan, 1);
    }
    _badan = badan;

    auto* tombol = new QWidget;
    auto* lt = tataKotak<QHBoxLayout>(tombol, {0, 4, 0, 0}, 8);
    // The filter and open buttons need a loaded customer record; Tutup is always there.
    if (_s->pelanggan()) {
        auto* saring = new Tbl({.label = QStringLiteral("Saring riwayat pelanggan ini"),
            .saatTekan = [this] { dialog::jawab(this, int(IsiInfoPelanggan::saring)); }});
        saring->setObjectName(QStringLiteral("info-saring"));
        lt->addWidget(saring);
    }
    lt->addStretch(1);
    if (_s->pelanggan()) {
        auto* buka = new Tbl({.label = QStringLiteral("Buka di layar Pelanggan"),
            .saatTekan = [this] { dialog::jawab(this, int(IsiInfoPelanggan::buka)); }});
        buka->setObjectName(QStringLiteral("info-buka"));
        lt->addWidget(buka);
    }
    auto* tutup = new Tbl({.label = QStringLiteral("Tutup"), .saatTekan = [this] { dialog::tutup(this); },
        .gaya = GayaTombol::merah});
    tutup->setObjectName(QStringLiteral("info-tutup"));
    lt->addWidget(tutup);
    if (_tombol) {
        tukarWidget(_tata, _tombol, tombol);
    } else {
        _tata->addWidget(tombol);
    }
    _tombol = tombol;
}

QWidget* IsiInfoPelanggan::_kartu()
{
    // Reached only from _segarkan's branch with no load running and no error, and it dereferences
    // the customer record from there.
    const PelangganRuvo& p = *_s->pelanggan();
    auto* w = new QWidget;
    latarPutih(w);
    auto* l = tataKotak<QVBoxLayout>(w, {0, 0, 4, 0}, 6);

    auto* judul = new QWidget;
    auto* lj = tataKotak<QHBoxLayout>(judul, {}, 8);
    auto* nama = ringkas::tx(p.nama, kit::t(16, 700));
    nama->setObjectName(QStringLiteral("info-nama"));
    lj->addWidget(nama, 1);
    lj->addWidget(ringkas::txLepas(p.kode, kit::mono(11, 400, kit::rgba(warna::teksLemah))));
    if (!p.tipe.isEmpty())
        lj->addWidget(new Lencana({.teks = p.tipe, .warnaIsi = kit::aksenPucat(), .warnaTeks = kit::aksenGelap()}));
    if (!p.aktif)
        lj->addWidget(new Lencana({.teks = QStringLiteral("NONAKTIF")}));
    l->addWidget(judul);

    // Blank or whitespace-only text shows as "—"; any other text is shown trimmed.
    const auto atauStrip = [](const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("—") : t.trimmed(); };
    const QString hp = telepon::hpTampil(p.telepon);
    auto* jumlahKend = new SelInfo(QStringLiteral("Kendaraan"),
                                   format::angka(_s->kendaraan().size()) + QStringLiteral(" unit"));
    jumlahKend->setObjectName(QStringLiteral("info-jumlah-kendaraan"));
    l->addWidget(new KisiInfo(3,
        {new SelInfo(QStringLiteral("No. HP"), hp.isEmpty() ? QStringLiteral("—") : hp, kit::mono(12)),
            new SelInfo(QStringLiteral("Jenis"),
                p.jenis == QLatin1String("perusahaan") ? QStringLiteral("Perusahaan") : QStringLiteral("Individu")),
            new SelInfo(QStringLiteral("Terakhir datang"), tgl(p.kunjunganTerakhir)),
            new SelInfo(QStringLiteral("Alamat"), atauStrip(p.alamat)),
            new SelInfo(QStringLiteral("Catatan"), atauStrip(p.catatan)), jumlahKend}));

    auto* stat = new Pita(kit::rgba(warna::latarPanel),
                          {.atas = kit::rgba(warna::garisPanel), .bawah = kit::rgba(warna::garisPanel)});
    auto* ls = new QHBoxLayout(stat);
    ls->setContentsMargins(stat->tepi({0, 0, 0, 0}));
    ls->addWidget(statistik(QStringLiteral("Kunjungan"), format::angka(p.jumlahKunjungan)), 1);
    ls->addWidget(statistik(QStringLiteral("Total belanja"), format::rp(p.totalBelanja)), 1);
    // The receivable is shown in the error colour from 1 upward.
    ls->addWidget(statistik(QStringLiteral("Piutang"), format::rp(p.piutang),
                            p.piutang >= 1 ? kit::rgba(warna::titikGalat) : kit::rgba(warna::teksTegas),
                            QStringLiteral("info-piutang")),
                  1);
    l->addWidget(stat);

    l->addWidget(bagian(QStringLiteral("KENDARAAN")));
    if (_s->kendaraan().isEmpty())
        l->addWidget(ringkas::tx(QStringLiteral("Belum ada kendaraan."), kit::t(11.5, 400, kit::rgba(warna::teksLemah))));
    const std::vector<Kol> kk{Kol::tetap(96), Kol::fleks(), Kol::tetap(80), Kol::tetap(120)};
    for (const KendaraanRuvo& k : _s->kendaraan()) {
        QStringList unit;
        // Make, model and year are joined, skipping the blank ones. For example, "Honda", a blank
        // model and year 2019 give "Honda 2019"; a missing year counts as blank.
        for (const QString& t : {k.merek, k.model, k.tahun ? QString::number(*k.tahun) : QString()})
            if (!t.trimmed().isEmpty())
                unit << t;
        QWidget* kanan = nullptr;
        // A due badge wins over the next-service odometer, which shows only when it is 1 or more.
        // Otherwise an empty widget keeps the grid's fourth cell filled.
        if (k.jatuhTempo)
            kanan = new Lencana({.teks = QStringLiteral("JATUH TEMPO"),
                                 .warnaIsi = kit::rgba(warna::isiPeringatan),
                                 .warnaTeks = kit::rgba(warna::peringatan)});
        else if (k.odoBerikut >= 1)
            kanan = ringkas::txKanan(QStringLiteral("servis ") + format::angka(k.odoBerikut) + QStringLiteral(" km"),
                kit::t(11, 400, kit::rgba(warna::teksLemah)));
        else
            kanan = new QWidget;
        // Object names carry the plate, so each vehicle's row and marker can be found by it.
        kanan->setObjectName(QStringLiteral("info-tanda:") + k.plat);
        auto* kanannya = new QWidget;
        auto* lk = new QHBoxLayout(kanannya);
        lk->setContentsMargins(0, 0, 0, 0);
        lk->addStretch(1);
        lk->addWidget(kanan);
        auto* baris = new BarisPilih({.tinggi = 26,
            .dipilih = _s->permintaan().kendaraanId == k.id,
            .anak = new Grid(kk,
                {ringkas::tx(k.plat, kit::mono(11.5, 700)), ringkas::tx(unit.join(QLatin1Char(' ')), kit::t(12)),
                    ringkas::txKanan(k.odoTerakhir >= 1 ? format::angka(k.odoTerakhir) + QStringLiteral(" km")
                                                        : QStringLiteral("—"),
                        kit::mono(11)),
                    kanannya},
                8),
            .pad = {6, 0, 6, 0}});
        baris->setObjectName(QStringLiteral("info-kendaraan:") + k.plat);
        l->addWidget(baris);
    }

    l->addWidget(bagian(QStringLiteral("SERVIS TERAKHIR")));
    if (_s->riwayat().isEmpty())
        l->addWidget(ringkas::tx(QStringLiteral("Belum ada riwayat servis."), kit::t(11.5, 400, kit::rgba(warna::teksLemah))));
    const std::vector<Kol> kr{Kol::tetap(80), Kol::tetap(104), Kol::fleks(), Kol::tetap(90)};
    for (const RiwayatServisRuvo& r : _s->riwayat()) {
        // A missing or blank complaint shows as "—".
        const QString keluhan = r.keluhan.value_or(QString()).trimmed();
        auto* g = new Grid(kr,
            {ringkas::tx(tgl(r.masuk), kit::mono(11, 400, kit::rgba(warna::teksLemah))), ringkas::tx(r.kode, kit::mono(11)),
                ringkas::tx(keluhan.isEmpty() ? QStringLiteral("—") : keluhan, kit::t(12)),
                ringkas::txKanan(format::angka(r.total), kit::mono(11.5, 600))},
            8);
        g->setFixedHeight(24);
        l->addWidget(g);
    }
    l->addStretch(1);
    return w;
}

namespace dialog_info_pelanggan {

QCoro::Task<void> tampilkanInfoPelanggan(QWidget* konteks, QString hp, qint64 pelangganId,
    std::optional<qint64> kendaraanId, QString nama, std::function<void()> saatBuka, std::function<void()> saatSaring)
{
    auto* isi = new IsiInfoPelanggan({pelangganId, nama, hp, kendaraanId});
    const int tinggiJendela = konteks->window()->height();
    // The height is the window's height minus 48, held within 200 and 640. For example, a 900 px
    // window gives 640 and a 220 px window gives 200.
    auto* kotak = new KotakModal({.lebar = 680, .tinggi = std::clamp(tinggiJendela - 48, 200, 640), .anak = isi});
    const std::optional<int> aksi = co_await dialog::buka<int>(konteks, kotak);
    // An empty answer, from closing with Tutup, matches neither case, so no callback runs.
    if (aksi == IsiInfoPelanggan::saring && saatSaring)
        saatSaring();
    else if (aksi == IsiInfoPelanggan::buka && saatBuka)
        saatBuka();
}

} // namespace dialog_info_pelanggan
