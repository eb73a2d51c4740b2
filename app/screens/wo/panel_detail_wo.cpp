/*
 * Builds the detail panel of the selected work order once, then refreshes it in place. A selection
 * change runs segarkan over the header, lines, notes and footer. keadaanBerubah redraws only the
 * footer, and catatanBerubah syncs the note input. Stage buttons come from _jenisAksi, which picks
 * kinds by stage, the user's "wo.update" right and the warranty flags. Each kind gets one Tbl,
 * made on first need and kept in _tombol; the button grid is rebuilt only when the list of kinds
 * changes. Clicks look up the selected work order at the moment of the click.
 */
#include "screens/wo/panel_detail_wo.h"

#include "data/menu.h"
#include "data/pembelian.h"
#include "screens/shell/sesi.h"
#include "screens/wo/aksi_wo.h"
#include "screens/wo/baris_detail_wo.h"
#include "screens/wo/tampilan_wo.h"
#include "screens/wo/wo_page_state.h"
#include "services/layanan.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tata_kisi.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Muted style shared by the empty-state lines ("Belum ada sparepart.", the note placeholder).
kit::Gaya gayaRedup()
{
    return kit::t(11.5, 400, kit::rgba(warna::teksLemah));
}

QWidget* tautanUbah(const QString& teks, Aksi aksi)
{
    auto* t = new TautanKecil(teks, std::move(aksi), 10.5);
    // The object name is built from the link text, e.g. "tautan:Ubah km".
    t->setObjectName(QStringLiteral("tautan:") + teks);
    return t;
}

} // namespace

PanelDetailWo::PanelDetailWo(WoPageState* s, AksiWo* aksi, QWidget* parent)
    : QWidget(parent), _s(s), _aksi(aksi), _tata(tataKotak<QVBoxLayout>(this, {}, 0))
{
    latarPutih(this);
    // Built top to bottom: header, then the scroll block (stretch 1, so it takes the spare
    // height), then the footer.
    _atas = _buatAtas();
    _tata->addWidget(_atas);
    _tata->addWidget(_buatGulir(), 1);
    _kaki = _buatKaki();
    _tata->addWidget(_kaki);

    connect(s, &WoPageState::pilihanBerubah, this, &PanelDetailWo::segarkan);
    // Loading, busy and the armed claim change only the stage buttons.
    connect(s, &WoPageState::keadaanBerubah, this, &PanelDetailWo::_segarkanKaki);
    // Writes the state's text into the input only when the two differ, so the input is not reset
    // while they already agree.
    connect(s, &WoPageState::catatanBerubah, this, [this] {
        if (_isianCatatan->teks() != _s->teksCatatan())
            _isianCatatan->aturTeks(_s->teksCatatan());
    });
    // First fill, before any signal arrives.
    segarkan();
}

std::function<void()> PanelDetailWo::_padaWo(std::function<void(const WoRuvo&)> aksi) const
{
    // The action is captured by value. If nothing is selected when the click lands, nothing runs.
    return [this, aksi = std::move(aksi)] {
        if (const std::optional<WoRuvo> wo = _s->terpilih())
            aksi(*wo);
    };
}

QWidget* PanelDetailWo::_buatAtas()
{
    auto* w = new QWidget;
    QVBoxLayout* l = tataKotak<QVBoxLayout>(w, {}, 0);
    _kode = ringkas::txLepas(QString(), kit::mono(13, 700));
    std::vector<QWidget*> kiri{_kode};
    // One hidden badge per stage, keyed by its label; _segarkanAtas shows only the one whose key
    // matches the work order's stage label.
    for (const TahapWoRuvo* t : {&TahapWoRuvo::queue, &TahapWoRuvo::work, &TahapWoRuvo::hold, &TahapWoRuvo::ready,
             &TahapWoRuvo::done, &TahapWoRuvo::cancelled}) {
        const WarnaTahap warna = tampilan_wo::warnaTahap(*t);
        auto* lencana = new Lencana({.teks = t->label(), .warnaIsi = warna.latar, .warnaTeks = warna.teks});
        lencana->setVisible(false);
        _lencanaTahap.insert(t->label(), lencana);
        kiri.push_back(lencana);
    }
    _lencanaGaransi = new Lencana({.teks = QStringLiteral("Garansi"),
                                   .warnaIsi = kit::rgba(warna::isiPeringatan),
                                   .warnaTeks = kit::rgba(warna::peringatan)});
    _lencanaGaransi->setVisible(false);
    kiri.push_back(_lencanaGaransi);
    _masuk = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    auto* kepala = new KepalaPanel(kiri, _masuk);
    kepala->setObjectName(QStringLiteral("kepalaDetailWo"));
    l->addWidget(kepala);

    // The order of these six cells must match the nilai list built in _segarkanAtas.
    _info = {new SelInfo(QStringLiteral("No. Polisi"), QString(), kit::mono(12, 700)),
        new SelInfo(QStringLiteral("Kendaraan"), QString()), new SelInfo(QStringLiteral("Pelanggan"), QString()),
        new SelInfo(QStringLiteral("No. HP"), QString(), kit::mono(12)),
        new SelInfo(QStringLiteral("Kilometer"), QString(), kit::mono(12)),
        new SelInfo(QStringLiteral("Mekanik"), QString())};
    // Names are shown whole, over as many lines as they need.
    for (int i : {1, 2, 5})
        _info[i]->nilaiUtuh();
    l->addWidget(new KisiInfo(2, std::vector<QWidget*>(_info.cbegin(), _info.cend())));
    l->addWidget(_buatKeluhan());
    return w;
}

QWidget* PanelDetailWo::_buatKeluhan()
{
    auto* w = new QWidget;
    QVBoxLayout* l = tataKotak<QVBoxLayout>(w, {12, 4, 12, 8}, 2);
    _tautanKeluhan = new QWidget;
    auto* lt = tataKotak<QHBoxLayout>(_tautanKeluhan, {}, 10);
    // Both links act on the selected work order through AksiWo; _segarkanAtas shows them only when
    // the user may change it.
    lt->addWidget(tautanUbah(QStringLiteral("Ubah km"), _padaWo([this](const WoRuvo& wo) { _aksi->ubahKm(wo); })));
    lt->addWidget(
        tautanUbah(QStringLiteral("Ubah keluhan"), _padaWo([this](const WoRuvo& wo) { _aksi->ubahKeluhan(wo); })));
    _judulKeluhan = new JudulDetailWo(QStringLiteral("KELUHAN"), _tautanKeluhan);
    l->addWidget(_judulKeluhan);
    _keluhan = ringkas::tx2(QString(), kit::t(12));
    _keluhan->setObjectName(QStringLiteral("keluhanWo"));
    l->addWidget(_keluhan);
    _garansi = ringkas::tx2(QString(), kit::t(11, 500, kit::rgba(warna::peringatan)));
    _garansi->setObjectName(QStringLiteral("wo-info-garansi"));
    l->addWidget(_garansi);
    return w;
}

QWidget* PanelDetailWo::_buatGulir()
{
    auto* isi = new QWidget;
    latarPutih(isi);
    _tataGulir = tataKotak<QVBoxLayout>(isi, {12, 0, 12, 8}, 0);
    _tautanItem = tautanUbah(QStringLiteral("Ubah item"), _padaWo([this](const WoRuvo& wo) { _aksi->ubahItem(wo); }));
    _judulKerja = new JudulDetailWo(QStringLiteral("PEKERJAAN"), _tautanItem);
    _judulPart = new JudulDetailWo(QStringLiteral("SPAREPART"));
    _tanpaPart = ringkas::txLepas(QStringLiteral("Belum ada sparepart."), gayaRedup());
    _judulCatatan = new JudulDetailWo(QStringLiteral("CATATAN MEKANIK"));
    _tanpaCatatan = ringkas::txLepas(QString(), gayaRedup());
    // These fixed widgets, in this order, are the anchors that _segarkanItem and _segarkanCatatan
    // pass to pool_baris::isi.
    for (QWidget* w : std::initializer_list<QWidget*>{
             _judulKerja, _judulPart, _tanpaPart, _judulCatatan, _barisCatatanBaru(), _tanpaCatatan})
        _tataGulir->addWidget(w);
    // The stretch keeps the content at the top when it is shorter than the view.
    _tataGulir->addStretch(1);
    _gulir = new QScrollArea;
    _gulir->setObjectName(QStringLiteral("gulirDetailWo"));
    _gulir->setFrameShape(QFrame::NoFrame);
    _gulir->setWidgetResizable(true);
    // Together with setWidgetResizable, the content takes the viewport's width and only scrolls
    // vertically.
    _gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _gulir->setWidget(isi);
    return _gulir;
}

QWidget* PanelDetailWo::_barisCatatanBaru()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {0, 2, 0, 6}, 6);
    // Each edit is written to the page state. Enter and the Kirim button both go through
    // _kirimCatatan.
    _isianCatatan = new KotakIsian({.petunjuk = QStringLiteral("Tulis catatan…"),
        .saatUbah = [this](const QString& t) { _s->aturTeksCatatan(t); },
        .saatKirim = [this](const QString&) { _kirimCatatan(); }});
    _isianCatatan->setObjectName(QStringLiteral("isianCatatan"));
    l->addWidget(_isianCatatan, 1);
    auto* kirim = new Tbl({.label = QStringLiteral("Kirim"), .saatTekan = [this] { _kirimCatatan(); },
        .gaya = GayaTombol::abu, .tinggi = 26});
    kirim->setObjectName(QStringLiteral("kirimCatatan"));
    l->addWidget(kirim);
    _tulisCatatan = w;
    return w;
}

QWidget* PanelDetailWo::_buatKaki()
{
    auto* w = new QWidget;
    _tataKaki = tataKotak<QVBoxLayout>(w, {12, 8, 12, 10}, 6);
    auto* baris = new QWidget;
    auto* lb = tataKotak<QHBoxLayout>(baris, {}, 8);
    lb->addWidget(ringkas::tx(QStringLiteral("Subtotal biaya"), kit::t(12, 500)), 1);
    _total = ringkas::txLepas(QString(), kit::mono(16, 700));
    _total->setObjectName(QStringLiteral("subtotalWo"));
    lb->addWidget(_total);
    _tataKaki->addWidget(baris);
    _kisi = new QWidget;
    _tataKaki->addWidget(_kisi);
    // Starts disabled; _segarkanKaki enables it only at the ready stage when AksiWo allows the
    // cashier step.
    _keKasir = new Tbl({.label = QStringLiteral("PROSES KE KASIR"),
        .saatTekan = _padaWo([this](const WoRuvo& wo) { _aksi->keKasir(wo); }), .gaya = GayaTombol::merah,
        .pintasan = QStringLiteral("Enter"), .tinggi = 34, .mati = true, .penuh = true});
    _keKasir->setObjectName(QStringLiteral("tombolKeKasir"));
    _tataKaki->addWidget(_keKasir);
    return w;
}

void PanelDetailWo::_kirimCatatan()
{
    if (const std::optional<WoRuvo> wo = _s->terpilih())
        _aksi->kirimCatatan(*wo);
}

bool PanelDetailWo::catatanBerfokus() const
{
    return _isianCatatan->punyaFokus();
}

std::optional<PenggunaContoh> PanelDetailWo::_pengguna() const
{
    // Uses the session's user when the panel sits under a Sesi; otherwise it calls the function
    // that layanan::penggunaAktif returns.
    if (Sesi* s = Sesi::of(this))
        return s->pengguna();
    return layanan::penggunaAktif()();
}

namespace {

// Paid or cancelled: the service takes no more changes of it (a work order
// kept shown after a lost answer to its cancel is one).
bool tertutup(const WoRuvo& wo)
{
    return wo.tahapWo() == TahapWoRuvo::done || wo.tahapWo() == TahapWoRuvo::cancelled;
}

} // namespace

bool PanelDetailWo::bisaUbah(const std::optional<PenggunaContoh>& u, const WoRuvo& wo)
{
    // An absent user is always refused. A user with the right is still refused on a finished
    // warranty claim or a paid or cancelled work order.
    return u && u->izin.contains(QStringLiteral("wo.update")) && !(wo.garansi && wo.garansiSelesai) &&
        !tertutup(wo);
}

QList<PanelDetailWo::JenisAksi> PanelDetailWo::_jenisAksi(const std::optional<PenggunaContoh>& u, const WoRuvo& wo)
{
    // The order added is the order of the buttons. Example: stage work, a user with "wo.update",
    // no warranty gives tungguPart, keSelesai, mekanik, cetak, batalkan (five buttons).
    QList<JenisAksi> out;
    const TahapWoRuvo& t = wo.tahapWo();
    if (t == TahapWoRuvo::queue)
        out << JenisAksi::mulai;
    if (t == TahapWoRuvo::work)
        out << JenisAksi::tungguPart << JenisAksi::keSelesai;
    if (t == TahapWoRuvo::hold || t == TahapWoRuvo::ready)
        out << JenisAksi::keDikerjakan;
    if (bisaUbah(u, wo))
        out << JenisAksi::mekanik;
    // This equals bisaUbah plus an unfinished warranty claim.
    if (wo.garansi && !wo.garansiSelesai && !tertutup(wo) && u &&
        u->izin.contains(QStringLiteral("wo.update")))
        out << JenisAksi::klaim;
    // Printing is offered at every stage; cancelling only while the work order is still open.
    out << JenisAksi::cetak;
    if (!tertutup(wo))
        out << JenisAksi::batalkan;
    return out;
}

QString PanelDetailWo::_label(JenisAksi jenis, const WoRuvo& wo, bool klaimSiap)
{
    switch (jenis) {
    case JenisAksi::mulai:
        return QStringLiteral("Mulai Kerja");
    case JenisAksi::tungguPart:
        return QStringLiteral("Tunggu Part");
    case JenisAksi::keSelesai:
        return QStringLiteral("→ Selesai");
    case JenisAksi::keDikerjakan:
        return QStringLiteral("→ Dikerjakan");
    case JenisAksi::mekanik:
        return wo.mekanikNama ? QStringLiteral("Ganti Mekanik") : QStringLiteral("Tugaskan Mekanik");
    case JenisAksi::klaim:
        // Two-press confirm: once the first press has armed the claim, the same button asks for
        // confirmation.
        return klaimSiap ? QStringLiteral("Yakin selesaikan?") : QStringLiteral("Selesaikan Klaim");
    case JenisAksi::cetak:
        return QStringLiteral("Cetak WO");
    case JenisAksi::batalkan:
        return QStringLiteral("Batalkan");
    }
    // Reached only for a value outside the enum.
    return {};
}

QStringList PanelDetailWo::labelAksi(const std::optional<PenggunaContoh>& u, const WoRuvo& wo, bool klaimSiap)
{
    QStringList out;
    for (JenisAksi j : _jenisAksi(u, wo))
        out << _label(j, wo, klaimSiap);
    return out;
}

void PanelDetailWo::segarkan()
{
    const std::optional<WoRuvo> wo = _s->terpilih();
    // With no selection, the header and scroll block hide; _segarkanKaki hides the footer on its
    // own.
    _atas->setVisible(wo.has_value());
    _gulir->setVisible(wo.has_value());
    if (wo) {
        // Computed once here and passed down to decide whether the edit links show.
        const bool ubah = bisaUbah(_pengguna(), *wo);
        _segarkanAtas(*wo, ubah);
        _segarkanItem(*wo, ubah);
        _segarkanCatatan(*wo);
    }
    _segarkanKaki();
    if (_isianCatatan->teks() != _s->teksCatatan())
        _isianCatatan->aturTeks(_s->teksCatatan());
    const std::optional<qint64> id = wo ? std::optional<qint64>(wo->id) : std::nullopt;
    // Jumps back to the top only when a different work order (or none) is shown; refreshing the
    // same one keeps the scroll position.
    if (id != _idTampil)
        _gulir->verticalScrollBar()->setValue(0);
    _idTampil = id;
}

void PanelDetailWo::_segarkanAtas(const WoRuvo& wo, bool ubah)
{
    _kode->aturTeks(wo.kode);
    const QString tahap = wo.tahapWo().label();
    // Every stage badge is walked, so the previous work order's badge is hidden again.
    for (auto it = _lencanaTahap.cbegin(); it != _lencanaTahap.cend(); ++it)
        it.value()->setVisible(it.key() == tahap);
    _lencanaGaransi->setVisible(wo.garansi);
    _masuk->aturTeks(QStringLiteral("Masuk ") + format::jamTeks(wo.masuk));

    const auto atauStrip = [](const QString& t) { return t.isEmpty() ? QStringLiteral("—") : t; };
    // Empty vehicle, phone, km or mechanic show "—". The plate and customer are shown as they are.
    const QStringList nilai{wo.plat, atauStrip(wo.kendaraan), wo.pelanggan, atauStrip(wo.hpPelanggan),
        wo.odometer ? format::angka(*wo.odometer) : QStringLiteral("—"), wo.mekanikNama.value_or(QStringLiteral("—"))};
    for (int i = 0; i < _info.size(); ++i)
        _info[i]->aturNilai(nilai[i]);

    QString kepala = QStringLiteral("KELUHAN");
    // Example: on hold with reason "part", the heading reads "KELUHAN · MENUNGGU: PART".
    if (wo.tahapWo() == TahapWoRuvo::hold && wo.alasanTunggu)
        kepala += QStringLiteral(" · MENUNGGU: ") + wo.alasanTunggu->toUpper();
    _judulKeluhan->aturTeks(kepala);
    _tautanKeluhan->setVisible(ubah);
    _keluhan->aturTeks(wo.keluhan.isEmpty() ? QStringLiteral("—") : wo.keluhan);
    if (wo.garansi) {
        // A blank or whitespace-only reason leaves just the prefix, which the next check turns
        // into "Klaim garansi: —". A reference and, once settled, the charged cost are appended
        // with " · ".
        QStringList bagian{QStringLiteral("Klaim garansi: ") + wo.garansiAlasan.value_or(QString()).trimmed()};
        if (bagian.first() == QLatin1String("Klaim garansi: "))
            bagian.first() += QStringLiteral("—");
        if (wo.garansiRef && !wo.garansiRef->isEmpty())
            bagian << QStringLiteral("ref ") + *wo.garansiRef;
        if (wo.garansiSelesai && wo.garansiBiaya)
            bagian << QStringLiteral("beban ") + format::rp(double(*wo.garansiBiaya));
        _garansi->aturTeks(bagian.join(QStringLiteral(" · ")));
    }
    _garansi->setVisible(wo.garansi);
}

void PanelDetailWo::_segarkanItem(const WoRuvo& wo, bool ubah)
{
    // The heading's right side shows the work order's progress text followed by " selesai".
    _judulKerja->aturKanan(wo.progres() + QStringLiteral(" selesai"));
    _tautanItem->setVisible(ubah);
    // Any user may tick, busy or not: the mechanics mark their own work.
    const auto buatJasa = [this] {
        return new BarisJasaWo([this](const ItemWoRuvo& baris) {
            if (const std::optional<WoRuvo> wo = _s->terpilih())
                _aksi->centang(*wo, baris);
        });
    };
    // Reuses the job rows in _jasa, placed before _judulPart; every new row ticks through AksiWo
    // on the work order selected at the tick.
    pool_baris::isi(_jasa, wo.pekerjaan(), buatJasa, _tataGulir, _judulPart);
    // Paid or cancelled: the lines show, none can be ticked.
    for (BarisJasaWo* b : std::as_const(_jasa))
        b->aturBisaCentang(!tertutup(wo));
    const QList<ItemWoRuvo> part = wo.part();
    _tanpaPart->setVisible(part.isEmpty());
    // Part rows are pooled in _part and placed before _judulCatatan.
    pool_baris::isi(_part, part, [] { return new BarisPartWo; }, _tataGulir, _judulCatatan);
}

void PanelDetailWo::_segarkanCatatan(const WoRuvo& wo)
{
    // Paid or cancelled: its notes show, no new one can be written.
    _tulisCatatan->setVisible(!tertutup(wo));
    // Sorted on a copy, newest first. The stable sort keeps record order among notes with equal
    // times.
    QList<CatatanWoRuvo> catatan = wo.catatan;
    std::stable_sort(catatan.begin(), catatan.end(), [](const auto& a, const auto& b) { return a.waktu > b.waktu; });
    // Until the state holds the detail, an empty list means still loading rather than no notes.
    _tanpaCatatan->aturTeks(_s->detail() ? QStringLiteral("Belum ada catatan.") : QStringLiteral("Memuat…"));
    _tanpaCatatan->setVisible(catatan.isEmpty());
    pool_baris::isi(_catatan, catatan, [] { return new BarisCatatanWo; }, _tataGulir, nullptr);
}

void PanelDetailWo::_segarkanKaki()
{
    const std::optional<WoRuvo> wo = _s->terpilih();
    _kaki->setVisible(wo.has_value());
    if (!wo)
        return;
    _total->aturTeks(format::rp(double(wo->total())));

    const QList<JenisAksi> jenis = _jenisAksi(_pengguna(), *wo);
    // klaimSiap holds the id of the armed work order, so only that one's claim button shows the
    // confirm label.
    const bool klaimSiap = _s->klaimSiap() == wo->id;
    for (JenisAksi j : jenis) {
        const QString l = _label(j, *wo, klaimSiap);
        // A reference into the map: operator[] adds a null entry for a new kind, which is filled
        // right away and kept for later refreshes.
        Tbl*& t = _tombol[j];
        if (!t)
            t = _tombolAksi(j, l);
        Tbl::Param p = t->param();
        // Cancel, and an armed claim, are drawn with the error colour.
        const bool merah = j == JenisAksi::batalkan || (j == JenisAksi::klaim && klaimSiap);
        const std::optional<QColor> warna =
            merah ? std::optional<QColor>(kit::rgba(warna::galat)) : std::nullopt;
        // Printing runs beside the other actions; the rest wait for the one
        // running.
        const bool mati = j != JenisAksi::cetak && _s->sibuk();
        // The button is only updated when its label, enabled state or colour actually changes.
        if (p.label != l || p.mati != mati || p.warnaTeks != warna) {
            p.label = l;
            p.mati = mati;
            p.warnaTeks = warna;
            t->atur(std::move(p));
        }
    }
    // Example: moving from queue to work changes the kinds, so a new grid is built; a busy flip
    // alone only updates the existing buttons above.
    if (jenis != _jenisTampil) {
        // Rows of up to 3 (exactly 4 as two rows of 2); fewer to a row when
        // a label would not fit.
        _jenisTampil = jenis;
        auto* kisi = new QWidget;
        auto* g = new TataKisi(3, 4, kisi);
        g->setContentsMargins(0, 0, 0, 0);
        // Every button, shown or not, is moved into the new container before gantiWidget swaps out
        // the old one, so none stay owned by the old container.
        for (const auto& [j, t] : _tombol)
            t->setParent(kisi);
        for (const JenisAksi j : std::as_const(jenis))
            g->addWidget(_tombol.at(j));
        // Kinds made earlier but not offered now are hidden, not destroyed.
        for (const auto& [j, t] : _tombol)
            t->setVisible(jenis.contains(j));
        gantiWidget(_tataKaki, _kisi, kisi);
    }

    const bool bisa = wo->tahapWo() == TahapWoRuvo::ready && _aksi->bisaKasir();
    // Equal values mean the current state is wrong: the button is enabled when it should not be,
    // or the reverse, so it is flipped.
    if (_keKasir->param().mati == bisa) {
        Tbl::Param p = _keKasir->param();
        p.mati = !bisa;
        _keKasir->atur(std::move(p));
    }
    // Warranty work orders never show the cashier button.
    _keKasir->setVisible(!wo->garansi);
}

Tbl* PanelDetailWo::_tombolAksi(JenisAksi jenis, const QString& label)
{
    std::function<void(const WoRuvo&)> jalan;
    // The default name comes from the first label. mekanik and klaim get fixed names because their
    // labels change with the work order.
    QString nama = QStringLiteral("aksi:") + label;
    switch (jenis) {
    case JenisAksi::mulai:
        jalan = [this](const WoRuvo& wo) { _aksi->mulai(wo); };
        break;
    case JenisAksi::tungguPart:
        jalan = [this](const WoRuvo& wo) { _aksi->tungguPart(wo); };
        break;
    case JenisAksi::keSelesai:
    case JenisAksi::keDikerjakan:
        jalan = [this](const WoRuvo& wo) { _aksi->maju(wo); };
        break;
    case JenisAksi::mekanik:
        jalan = [this](const WoRuvo& wo) { _aksi->gantiMekanik(wo); };
        nama = QStringLiteral("wo-ganti-mekanik");
        break;
    case JenisAksi::klaim:
        jalan = [this](const WoRuvo& wo) { _aksi->selesaikanKlaim(wo); };
        nama = QStringLiteral("wo-selesai-klaim");
        break;
    case JenisAksi::cetak:
        jalan = [this](const WoRuvo& wo) { _aksi->cetakWo(wo); };
        break;
    case JenisAksi::batalkan:
        jalan = [this](const WoRuvo& wo) { _aksi->batalkan(wo); };
        break;
    }
    // Wrapped by _padaWo, so the action runs on the work order selected at the click, not the one
    // shown when the button was made.
    auto* t = new Tbl({.label = label, .saatTekan = _padaWo(std::move(jalan)), .gaya = GayaTombol::abu, .tinggi = 28,
        .padH = 6, .penuh = true});
    t->setObjectName(nama);
    return t;
}
