/*
 * Cash & deposit panel on the PanelKpiTabel frame with key "cash". The constructor lays out four
 * KPI cards and an eight-column table over a ModelLap of SesiKas, whose cells come from the static
 * sel. segarkan runs once at construction and again whenever the state signals "cash". Each run
 * fills the four cards, reloads the rows and shows the note only when fewer rows arrived than the
 * period holds.
 */
#include "screens/laporan/panel_kas_setoran.h"
#include "theme/warna_tetap.h"

#include "data/laporan_tampil.h"
#include "data/pembelian.h"
#include "screens/laporan/bantu_lap.h"
#include "screens/laporan/laporan_page_state.h"
#include "utils/format.h"

PanelKasSetoran::PanelKasSetoran(LaporanPageState* s, QWidget* parent)
    : PanelKpiTabel(s, QStringLiteral("cash"), parent),
      _model(new ModelLap<SesiKas>({.sel = &PanelKasSetoran::sel}, this))
{
    // There are eight columns for the eight cells of sel. kanan {2, 3, 4, 5} right-aligns the four
    // money columns.
    susun({.nama = QStringLiteral("laporan-kas-tabel"),
           .kolom = {Kol::tetap(70), Kol::fleks(1.1), Kol::fleks(1), Kol::fleks(1), Kol::fleks(1),
                     Kol::fleks(1), Kol::tetap(96), Kol::tetap(86)},
           .judul = {"TANGGAL", "KASIR", "SALDO AWAL", "KAS DIHARAPKAN", "KAS DIHITUNG", "SELISIH", "DISETOR",
                     "STATUS"},
           .kanan = {2, 3, 4, 5},
           .teksKosong = QStringLiteral("Belum ada shift pada periode ini.")},
          _model, QStringLiteral("laporan-kas-catatan"));
    // Fills the panel if the cash data is already loaded; otherwise segarkan returns early.
    segarkan();
}

BarisSel PanelKasSetoran::sel(const SesiKas& k)
{
    // Expected and counted cash may be absent, for example while a session is still open; those
    // cells show a dash.
    auto angkaAtau = [](const std::optional<qint64>& v) { return v ? format::angka(*v) : QStringLiteral("—"); };
    const laporan_page::Delta selisih = laporan_page::teksSelisih(k.selisih);
    // The deposit cell defaults to a muted dash. A deposit time replaces it with date and time in
    // the success colour.
    SelLap setor{.teks = QStringLiteral("—"), .warna = warna::samar};
    if (k.disetor)
        setor = {.teks = format::tglRingkas(k.disetor) + QLatin1Char(' ') + laporan_page::jamLaporan(*k.disetor),
                 .warna = warna::sukses};
    // Only status "open" counts as running; every other status is shown as "Ditutup".
    const bool berjalan = k.status == QLatin1String("open");
    return {
        {.teks = format::tglRingkas(k.tanggalKerja), .mono = true},
        {.teks = k.karyawan},
        {.teks = format::angka(k.kasAwal), .mono = true, .kanan = true},
        {.teks = angkaAtau(k.kasDiharapkan), .mono = true, .kanan = true},
        {.teks = angkaAtau(k.kasTutup), .tebal = 600, .mono = true, .kanan = true},
        {.teks = selisih.teks,
         .warna = bantu_lap::warnaNada(selisih.nada),
         .tebal = 700,
         .mono = true,
         .kanan = true},
        setor,
        {.teks = berjalan ? QStringLiteral("Berjalan") : QStringLiteral("Ditutup"),
         .warna = berjalan ? warna::peringatan : warna::sukses,
         .lencana = berjalan ? warna::isiPeringatan : warna::isiAktif},
    };
}

void PanelKasSetoran::segarkan()
{
    const std::optional<KasSetoranLap>& d = _s->dataKas();
    if (!d)
        return;
    kpi(0)->atur({.label = QStringLiteral("Sesi shift"), .nilai = format::angka(d->sesi)});
    kpi(1)->atur({.label = QStringLiteral("Total setoran"), .nilai = format::rp(d->totalSetoran)});
    // A negative total difference turns the card red; zero or more keeps the title colour.
    kpi(2)->atur({.label = QStringLiteral("Total selisih kas"),
                  .nilai = laporan_page::teksTotalSelisih(d->totalSelisih),
                  .warna = d->totalSelisih < 0 ? warna::galat : warna::judul});
    // Any problem session, meaning one or more, turns the count red.
    kpi(3)->atur({.label = QStringLiteral("Sesi bermasalah"),
                  .nilai = format::angka(d->bermasalah),
                  .warna = d->bermasalah >= 1 ? warna::galat : warna::judul});
    _model->isi(d->baris);
    // total counts every session in the period. With 50 rows of 120, the note reads "Menampilkan
    // 50 shift terbaru dari 120…".
    const bool terpotong = d->baris.size() < d->total;
    catatan()->setVisible(terpotong);
    if (terpotong)
        catatan()->aturTeks(QStringLiteral("Menampilkan ") + format::angka(d->baris.size()) +
                            QStringLiteral(" shift terbaru dari ") + format::angka(d->total) +
                            QStringLiteral("; persempit periode untuk melihat yang lain."));
}
