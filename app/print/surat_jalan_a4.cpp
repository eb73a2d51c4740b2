#include "print/surat_jalan_a4.h"

#include "print/cetak_surat_jalan.h"
#include "print/nota_a4.h"
#include "print/nota_a4_dokumen.h"
#include "theme/warna_tetap.h"

using namespace pdf;

namespace nota_a4 {

namespace {

const QList<double> lebarKolomSuratJalanA4{24, 72, 0, 52.5, 48};
const Garis garisLuar{0.75, QColor::fromRgba(::warna::kelabu135)};
const Garis garisDalam{0.75, QColor::fromRgba(::warna::kelabu65)};

QString atauStripSuratJalanA4(const QString& s)
{
    return s.trimmed().isEmpty() ? QStringLiteral("-") : s.trimmed();
}

Elemen barisTabel(const QList<Elemen>& sel, const Garis& atas, const Garis& bawah = {})
{
    GayaKotak g;
    g.atas = atas;
    g.bawah = bawah;
    return kotak(pdf::barisKolom(lebarKolomSuratJalanA4, sel, Silang::tengah), g);
}

Elemen tabelBarangSuratJalanA4(const DetailTransferStok& t)
{
    const auto kepala = [](const QString& s, Rata rata = Rata::kiri) {
        return _sel(s, 10, {.padV = 5, .rata = rata, .tebal = true, .warna = warna::judul});
    };
    const auto sel = [](const QString& s, double ukuran, const OpsiSel& opsi) {
        OpsiSel o = opsi;
        o.padV = 6;
        return _sel(s, ukuran, o);
    };
    QList<Elemen> baris;
    for (qsizetype i = 0; i < t.baris.size(); ++i) {
        const BarisTransfer& b = t.baris.at(i);
        GayaKotak tengah;
        tengah.rataIsi = Silang::tengah;
        baris << barisTabel({sel(QString::number(i + 1), 12, {.warna = warna::judul}),
                             sel(atauStripSuratJalanA4(b.sku), 11.5, {.warna = warna::judul}),
                             sel(b.nama, 12.5, {.tebal = true}),
                             sel(QString::number(b.qty), 13, {.rata = Rata::kanan, .tebal = true}),
                             kotak(_kotakKecil(), tengah)},
                            garisDalam, i == t.baris.size() - 1 ? garisLuar : Garis{});
    }
    const Elemen kepalaTabel = barisTabel(
        {kepala(QStringLiteral("NO")), kepala(QStringLiteral("SKU")), kepala(QStringLiteral("NAMA BARANG")),
         kepala(QStringLiteral("JUMLAH"), Rata::kanan), kepala(QStringLiteral("DITERIMA"), Rata::tengah)},
        garisLuar, baris.isEmpty() ? garisLuar : Garis{});
    return tabel({kepalaTabel}, baris);
}

} // namespace

QCoro::Task<QByteArray> pdfSuratJalanA4(DetailTransferStok t, QString alamat, QString namaToko,
                                        QString telepon, PengaturanCetak atur)
{
    const IsiDokumen isi = atur.isi;
    aturSkala(isi);
    QList<Elemen> halaman{_kopDokumen(namaToko, _kontak(alamat, telepon, isi), QStringLiteral("SURAT JALAN"),
                                      QStringLiteral("Transfer stok · ") + t.kode, isi)};
    halaman << _garisKop();
    halaman << _tigaKolom(
        {_blokInfo(QStringLiteral("Dokumen"),
                   {{QStringLiteral("Nomor"), t.kode},
                    {QStringLiteral("Dikirim"), cetak_surat_jalan::waktuSuratJalan(t.dibuat)}},
                   46),
         _blokInfo(QStringLiteral("Dari cabang"), {{QStringLiteral("Cabang"), atauStripSuratJalanA4(t.dariCabang)}}, 46),
         _blokInfo(QStringLiteral("Ke cabang"), {{QStringLiteral("Cabang"), atauStripSuratJalanA4(t.keCabang)}}, 46)});
    halaman << jarak(13.5) << _judulKecil(QStringLiteral("Daftar barang")) << tabelBarangSuratJalanA4(t);
    halaman << jarak(7.5)
            << _teks(QStringLiteral("Total %1 jenis · %2 unit").arg(t.baris.size()).arg(t.totalQty()), 13,
                     {.tebal = true, .rata = Rata::kanan});
    halaman << jarak(6)
            << _teks(QStringLiteral(
                         "Penerima memeriksa jumlah dan kondisi barang, lalu mencentang kolom \"Diterima\". "
                         "Selisih dilaporkan ke cabang pengirim."),
                     10.5, {.tinggi = 1.4, .warna = warna::sekunder});
    const QString pengirim = isi.staf ? t.dibuatOleh.value_or(QString()).trimmed() : QString();
    halaman << jarak(25.5)
            << _areaTtd(isi.ttd ? _barisTtd({{QStringLiteral("Pengirim"), pengirim},
                                             {QStringLiteral("Pembawa"), QString()},
                                             {QStringLiteral("Penerima"), QString()}},
                                            37.5)
                                : nullptr);
    const Format format = _formatA4(atur.margin, 48, 44);

    co_await _tema();
    co_return alirHalaman(format, halaman);
}

} // namespace nota_a4
