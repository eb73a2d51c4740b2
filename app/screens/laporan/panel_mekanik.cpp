/*
 * Mechanic performance panel on the PanelKpiTabel frame with key "mech". The nine-column table
 * gets its rows from sel over MekanikLap. segarkan fills four cards, three of them with changes
 * against the previous month, loads the rows from laporan_page::mekanikTampil and sets the note.
 * The note text depends on whether the user may see commission amounts.
 */
#include "screens/laporan/panel_mekanik.h"

#include "data/laporan_tampil.h"
#include "screens/laporan/bantu_lap.h"
#include "screens/laporan/laporan_page_state.h"
#include "utils/format.h"

PanelMekanik::PanelMekanik(LaporanPageState* s, QWidget* parent)
    : PanelKpiTabel(s, QStringLiteral("mech"), parent),
      _model(new ModelLap<MekanikLap>({.sel = &PanelMekanik::sel}, this))
{
    // kanan 1 to 8 right-aligns every column except the name; rows are 30 px tall.
    susun({.nama = QStringLiteral("laporan-mech-tabel"),
           .kolom = {Kol::fleks(1.3), Kol::tetap(46), Kol::tetap(70), Kol::tetap(90), Kol::tetap(100),
                     Kol::tetap(96), Kol::tetap(56), Kol::tetap(96), Kol::tetap(86)},
           .judul = {"MEKANIK", "WO", "JAM KERJA", "JASA / JAM", "OMZET JASA", "SPAREPART", "KOMISI",
                     "NILAI KOMISI", "vs BLN LALU"},
           .kanan = {1, 2, 3, 4, 5, 6, 7, 8},
           .tinggi = 30,
           .teksKosong = QStringLiteral("Belum ada pekerjaan mekanik pada bulan ini.")},
          _model, QStringLiteral("laporan-mech-catatan"));
    segarkan();
}

BarisSel PanelMekanik::sel(const MekanikLap& m)
{
    // The last column compares this month's service revenue with last month's.
    const laporan_page::Delta d = laporan_page::hitungDelta(double(m.jasa), double(m.jasaLalu));
    // Inactive mechanics are dimmed. Per-hour rate and commission show a dash when absent, and
    // parts show a dash when 0. Commission is bold green only when present.
    return {
        {.teks = m.nama, .warna = m.aktif ? warna::judul : warna::samar, .tebal = 600},
        {.teks = format::angka(m.wo), .tebal = 700, .mono = true, .kanan = true},
        {.teks = laporan_page::teksJamKerja(m.jamKerja), .mono = true, .kanan = true},
        {.teks = m.jasaPerJam ? format::angka(*m.jasaPerJam) : QStringLiteral("—"),
         .warna = warna::sekunder,
         .mono = true,
         .kanan = true},
        {.teks = format::angka(m.jasa), .tebal = 600, .mono = true, .kanan = true},
        {.teks = m.part == 0 ? QStringLiteral("—") : format::angka(m.part),
         .warna = warna::sekunder,
         .mono = true,
         .kanan = true},
        {.teks = laporan_page::teksPersenKomisi(m.persenKomisi),
         .warna = warna::sekunder,
         .mono = true,
         .kanan = true},
        {.teks = m.komisi ? format::angka(*m.komisi) : QStringLiteral("—"),
         .warna = m.komisi ? warna::sukses : warna::judul,
         .tebal = m.komisi ? 700 : 400,
         .mono = true,
         .kanan = true},
        {.teks = d.teks, .warna = bantu_lap::warnaNada(d.nada), .mono = true, .kanan = true},
    };
}

void PanelMekanik::segarkan()
{
    const std::optional<KinerjaMekanikLap>& d = _s->dataMekanik();
    if (!d)
        return;
    const QString vs = QStringLiteral("vs bulan sebelumnya");
    kpi(0)->atur({.label = QStringLiteral("Work order selesai"),
                  .nilai = format::angka(d->wo),
                  .sub = vs,
                  .delta = laporan_page::hitungDelta(double(d->wo), double(d->woLalu))});
    kpi(1)->atur({.label = QStringLiteral("Omzet jasa"),
                  .nilai = format::rp(d->jasa),
                  .sub = vs,
                  .delta = laporan_page::hitungDelta(double(d->jasa), double(d->jasaLalu))});
    // With no commission figure, the card shows a dash with no change or subtitle. A missing
    // previous commission counts as 0 in the change.
    KartuKpi::Isi komisi{.label = QStringLiteral("Total komisi"), .nilai = QStringLiteral("—")};
    if (d->komisi) {
        komisi.nilai = format::rp(*d->komisi);
        komisi.delta = laporan_page::hitungDelta(double(*d->komisi), double(d->komisiLalu.value_or(0)));
        // The "vs bulan sebelumnya" subtitle appears only when the user may see commission
        // amounts.
        komisi.sub = d->bisaKomisi ? vs : QString();
    }
    kpi(2)->atur(komisi);
    // The fourth card uses its change slot to show the count of work orders without a mechanic, in
    // a grey tone.
    kpi(3)->atur({.label = QStringLiteral("Jasa tanpa mekanik"),
                  .nilai = format::rp(d->jasaTanpaMekanik),
                  .sub = QStringLiteral("WO tanpa mekanik"),
                  .delta = laporan_page::Delta{format::angka(d->woTanpaMekanik), laporan_page::Nada::abu}});
    _model->isi(laporan_page::mekanikTampil(*d));
    // The note is always set and is never hidden here; only its text depends on bisaKomisi.
    catatan()->aturTeks(
        d->bisaKomisi
            ? QStringLiteral(
                  "Omzet jasa dari nota lunas bertanggal nota; komisi mengikuti aturan Payroll. Jam kerja = "
                  "lama tahap \"dikerjakan\" di WO.")
            : QStringLiteral("Nominal komisi hanya tampil untuk pemilik / pemegang izin keuangan."));
}
