#include "print/kas_keluar_a4.h"

#include "print/cetak_kas_keluar.h"
#include "print/nota_a4.h"
#include "print/nota_a4_dokumen.h"
#include "print/struk_teks.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"

using namespace pdf;

namespace nota_a4 {

namespace {

QString ada(const QString& s)
{
    return s.trimmed().isEmpty() ? QStringLiteral("-") : s.trimmed();
}

Elemen kotakKeterangan(const QString& keterangan)
{
    GayaKotak g;
    g.dalam = Tepi::semua(9);
    g.garisSemua(Garis{0.75, QColor::fromRgba(::warna::kelabu135)});
    g.sudut = 3;
    return kotak(_teks(ada(keterangan), 13, {.tinggi = 1.5}), g);
}

Elemen kotakJumlah(qint64 jumlah)
{
    GayaKotak g;
    g.dalam = Tepi::hv(12, 9);
    g.garisSemua(Garis{1.2, warna::tinta});
    g.sudut = 4.5;
    return kotak(
        kolom({baris({fleks(_teks(QStringLiteral("JUMLAH"), 13, {.tebal = true, .warna = warna::judul})),
                      _teks(format::rp(jumlah), 24, {.tebal = true, .rata = Rata::kanan})},
                     Silang::tengah),
               jarak(4.5),
               _teks(struk::formatTerbilang(jumlah), 11.5, {.tinggi = 1.4, .warna = warna::sekunder})}),
        g);
}

} // namespace

QCoro::Task<QByteArray> pdfBuktiKasKeluarA4(PengeluaranRuvo p, QString alamat, QString namaToko,
                                            QString telepon, PengaturanCetak atur)
{
    const IsiDokumen isi = atur.isi;
    aturSkala(isi);
    const QString kode = cetak_kas_keluar::kodeKasKeluar(p.id);

    QList<QPair<QString, QString>> dicatat;
    if (isi.staf)
        dicatat.push_back({QStringLiteral("Oleh"), ada(p.oleh)});
    dicatat.push_back(
        {QStringLiteral("Waktu"), p.dicatat ? struk::tanggalWaktuWeb(*p.dicatat) : QStringLiteral("-")});

    QList<Elemen> halaman{
        _kopDokumen(namaToko, _kontak(alamat, telepon, isi), QStringLiteral("BUKTI KAS KELUAR"), kode, isi)};
    halaman << _garisKop();
    halaman << _tigaKolom({_blokInfo(QStringLiteral("Dokumen"),
                                     {{QStringLiteral("Nomor"), kode},
                                      {QStringLiteral("Tanggal"), cetak_kas_keluar::tanggalBukti(p.tanggal)}},
                                     54),
                           _blokInfo(QStringLiteral("Pengeluaran"),
                                     {{QStringLiteral("Kategori"), ada(p.kategori)},
                                      {QStringLiteral("Dibayar dari"), cetak_kas_keluar::dibayarDari(p)}},
                                     74),
                           _blokInfo(QStringLiteral("Dicatat"), dicatat, 40)});
    halaman << jarak(13.5) << _judulKecil(QStringLiteral("Keterangan")) << kotakKeterangan(p.keterangan);
    halaman << jarak(12) << kotakJumlah(p.jumlah) << jarak(25.5);
    halaman << _areaTtd(
        isi.ttd ? _barisTtd({{QStringLiteral("Penerima"), QString()},
                             {QStringLiteral("Disetujui"), QString()},
                             {QStringLiteral("Kasir / pencatat"), isi.staf ? p.oleh.trimmed() : QString()}},
                            37.5)
                : nullptr);
    halaman << jarak(9) << _barisDicetak(kode);
    const Format format = _formatA4(atur.margin, 48, 44);

    co_await _tema();
    co_return alirHalaman(format, halaman);
}

} // namespace nota_a4
