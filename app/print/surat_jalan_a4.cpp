#include "print/surat_jalan_a4.h"

#include "print/cetak_surat_jalan.h"
#include "print/nota_a4.h"
#include "print/nota_a4_dokumen.h"
#include "theme/warna_tetap.h"

namespace nota_a4 {

namespace {

const QList<double> lebarKolomSuratJalanA4{24, 72, 0, 52.5, 48};
const pdf::Garis garisLuar{0.75, QColor::fromRgba(::warna::kelabu135)};
const pdf::Garis garisDalam{0.75, QColor::fromRgba(::warna::kelabu65)};

QString atauStripSuratJalanA4(const QString& s)
{
    return s.trimmed().isEmpty() ? QStringLiteral("-") : s.trimmed();
}

pdf::Elemen barisTabel(const QList<pdf::Elemen>& sel, const pdf::Garis& atas, const pdf::Garis& bawah = {})
{
    pdf::GayaKotak g;
    g.atas = atas;
    g.bawah = bawah;
    return pdf::kotak(pdf::barisKolom(lebarKolomSuratJalanA4, sel, pdf::Silang::tengah), g);
}

pdf::Elemen tabelBarangSuratJalanA4(const DetailTransferStok& t)
{
    const auto kepala = [](const QString& s, pdf::Rata rata = pdf::Rata::kiri) {
        return _sel(s, 10, {.padV = 5, .rata = rata, .tebal = true, .warna = warna::judul});
    };
    const auto sel = [](const QString& s, double ukuran, const OpsiSel& opsi) {
        OpsiSel o = opsi;
        o.padV = 6;
        return _sel(s, ukuran, o);
    };
    QList<pdf::Elemen> baris;
    for (qsizetype i = 0; i < t.baris.size(); ++i) {
        const BarisTransfer& b = t.baris.at(i);
        pdf::GayaKotak tengah;
        tengah.rataIsi = pdf::Silang::tengah;
        baris << barisTabel({sel(QString::number(i + 1), 12, {.warna = warna::judul}),
                             sel(atauStripSuratJalanA4(b.sku), 11.5, {.warna = warna::judul}),
                             sel(b.nama, 12.5, {.tebal = true}),
                             sel(QString::number(b.qty), 13, {.rata = pdf::Rata::kanan, .tebal = true}),
                             pdf::kotak(_kotakKecil(), tengah)},
                            garisDalam, i == t.baris.size() - 1 ? garisLuar : pdf::Garis{});
    }
    const pdf::Elemen kepalaTabel =
        barisTabel({kepala(QStringLiteral("NO")), kepala(QStringLiteral("SKU")),
                    kepala(QStringLiteral("NAMA BARANG")), kepala(QStringLiteral("JUMLAH"), pdf::Rata::kanan),
                    kepala(QStringLiteral("DITERIMA"), pdf::Rata::tengah)},
                   garisLuar, baris.isEmpty() ? garisLuar : pdf::Garis{});
    return pdf::tabel({kepalaTabel}, baris);
}

} // namespace

QCoro::Task<QByteArray> pdfSuratJalanA4(DetailTransferStok t, QString alamat, QString namaToko,
                                        QString telepon, PengaturanCetak atur)
{
    const IsiDokumen isi = atur.isi;
    aturSkala(isi);
    QList<pdf::Elemen> halaman{_kopDokumen(namaToko, _kontak(alamat, telepon, isi),
                                           QStringLiteral("SURAT JALAN"),
                                           QStringLiteral("Transfer stok · ") + t.kode, isi)};
    halaman << _garisKop();
    halaman << _tigaKolom(
        {_blokInfo(QStringLiteral("Dokumen"),
                   {{QStringLiteral("Nomor"), t.kode},
                    {QStringLiteral("Dikirim"), cetak_surat_jalan::waktuSuratJalan(t.dibuat)}},
                   46),
         _blokInfo(QStringLiteral("Dari cabang"), {{QStringLiteral("Cabang"), atauStripSuratJalanA4(t.dariCabang)}}, 46),
         _blokInfo(QStringLiteral("Ke cabang"), {{QStringLiteral("Cabang"), atauStripSuratJalanA4(t.keCabang)}}, 46)});
    halaman << pdf::jarak(13.5) << _judulKecil(QStringLiteral("Daftar barang")) << tabelBarangSuratJalanA4(t);
    halaman << pdf::jarak(7.5)
            << _teks(QStringLiteral("Total %1 jenis · %2 unit").arg(t.baris.size()).arg(t.totalQty()), 13,
                     {.tebal = true, .rata = pdf::Rata::kanan});
    halaman << pdf::jarak(6)
            << _teks(QStringLiteral(
                         "Penerima memeriksa jumlah dan kondisi barang, lalu mencentang kolom \"Diterima\". "
                         "Selisih dilaporkan ke cabang pengirim."),
                     10.5, {.tinggi = 1.4, .warna = warna::sekunder});
    const QString pengirim = isi.staf ? t.dibuatOleh.value_or(QString()).trimmed() : QString();
    halaman << pdf::jarak(25.5)
            << _areaTtd(isi.ttd ? _barisTtd({{QStringLiteral("Pengirim"), pengirim},
                                             {QStringLiteral("Pembawa"), QString()},
                                             {QStringLiteral("Penerima"), QString()}},
                                            37.5)
                                : nullptr);
    const pdf::Format format = _formatA4(atur.margin, 48, 44);

    co_await _tema();
    co_return pdf::alirHalaman(format, halaman);
}

} // namespace nota_a4
