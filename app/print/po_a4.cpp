#include "print/po_a4.h"

#include "print/nota_a4.h"
#include "print/nota_a4_dokumen.h"
#include "print/nota_a4_halaman.h"
#include "print/struk_teks.h"
#include "theme/warna_tetap.h"
#include "utils/bulat.h"
#include "utils/format.h"

namespace nota_a4 {

TotalPo _totalPo(const DetailPo& po)
{
    TotalPo t;
    t.subtotal = po.subtotal();
    t.diskon = bulat::utuh(static_cast<double>(t.subtotal) * po.diskonPersen / 100);
    t.pajak = bulat::utuh(static_cast<double>(t.subtotal - t.diskon) * po.pajakPersen / 100);
    t.ongkir = po.ongkir;
    t.total = t.subtotal - t.diskon + t.pajak + t.ongkir;
    return t;
}

namespace {

const QColor abu555PoA4 = QColor::fromRgba(::warna::kelabu665);
const QColor abu666PoA4 = QColor::fromRgba(::warna::kelabu600);
const QColor putihPoA4 = QColor::fromRgba(::warna::putih);
const QList<double> lebarKolomPoA4{_p(28), _p(78), 0, _p(44), _p(52), _p(84), _p(92)};

QString adaPoA4(const QString& s)
{
    return s.trimmed().isEmpty() ? QStringLiteral("-") : s.trimmed();
}
QString adaPoA4(const std::optional<QString>& s)
{
    return adaPoA4(s.value_or(QString()));
}

pdf::Elemen barisKolomPoA4(const QList<pdf::Elemen>& sel, const pdf::GayaKotak& gaya)
{
    return pdf::kotak(pdf::barisKolom(lebarKolomPoA4, sel, pdf::Silang::tengah), gaya);
}

pdf::Elemen tabelBarang(const DetailPo& po)
{
    const auto kepala = [](const QString& s, pdf::Rata rata, double padKanan = 7) {
        return _sel(s, 11.5, {.padKanan = padKanan, .padV = 5, .rata = rata, .tebal = true, .warna = putihPoA4});
    };
    // The number column keeps little room on its right, so that "No" and
    // two-digit numbers stay on one line in its 28 px.
    const QList<pdf::Elemen> judul{barisKolomPoA4({kepala(QStringLiteral("No"), pdf::Rata::kiri, 2),
                                                   kepala(QStringLiteral("Kode"), pdf::Rata::kiri),
                                                   kepala(QStringLiteral("Nama barang"), pdf::Rata::kiri),
                                                   kepala(QStringLiteral("Qty"), pdf::Rata::tengah),
                                                   kepala(QStringLiteral("Satuan"), pdf::Rata::tengah),
                                                   kepala(QStringLiteral("Harga"), pdf::Rata::kanan),
                                                   kepala(QStringLiteral("Jumlah"), pdf::Rata::kanan)},
                                                  {.latar = warna::tinta})};
    pdf::GayaKotak garis;
    garis.atas = pdf::Garis{0.75, QColor::fromRgba(::warna::kelabu65)};
    QList<pdf::Elemen> baris;
    for (qsizetype i = 0; i < po.baris.size(); ++i) {
        const BarisPo& b = po.baris.at(i);
        baris << barisKolomPoA4(
            {_sel(QString::number(i + 1), 11.5, {.padKanan = 2, .warna = abu666PoA4}),
             _sel(adaPoA4(b.sku), 10.5, {.warna = abu666PoA4}), _sel(b.nama, 11.5, {.tebal = true}),
             _sel(QString::number(b.qty), 11.5, {.rata = pdf::Rata::tengah}),
             _sel(adaPoA4(b.satuan), 11, {.rata = pdf::Rata::tengah}),
             _sel(format::rp(b.hargaBeli), 11.5, {.rata = pdf::Rata::kanan}),
             _sel(format::rp(b.totalBaris), 11.5, {.rata = pdf::Rata::kanan, .tebal = true})},
            garis);
    }
    if (baris.isEmpty())
        baris << _sel(QStringLiteral("Belum ada barang."), 12,
                      {.padKanan = 6, .padKiri = 6, .padV = 6, .warna = abu666PoA4});
    return pdf::tabel(judul, baris, pdf::Garis{0.75, QColor::fromRgba(::warna::kelabu135)});
}

pdf::Elemen barisTotalPoA4(const QString& label, const QString& nilai, bool tebal)
{
    return pdf::kotak(
        pdf::baris({pdf::fleks(_teks(label, tebal ? 13 : 12, {.tebal = tebal, .warna = abu555PoA4})),
                    _teks(nilai, tebal ? 15 : 12, {.tebal = tebal, .rata = pdf::Rata::kanan})},
                   pdf::Silang::tengah),
        {.dalam = pdf::Tepi::hv(0, 2.25)});
}

pdf::Elemen kolomTotalPoA4(const DetailPo& po)
{
    const TotalPo t = _totalPo(po);
    QList<pdf::Elemen> isi{barisTotalPoA4(QStringLiteral("Subtotal"), format::rp(t.subtotal), false)};
    if (t.diskon > 0)
        isi << barisTotalPoA4(QStringLiteral("Diskon ") + format::persenTeks(po.diskonPersen),
                          QString(QChar(0x2212)) + format::rp(t.diskon), false);
    if (t.pajak > 0)
        isi << barisTotalPoA4(QStringLiteral("PPN ") + format::persenTeks(po.pajakPersen), format::rp(t.pajak),
                          false);
    if (t.ongkir > 0)
        isi << barisTotalPoA4(QStringLiteral("Ongkos kirim"), format::rp(t.ongkir), false);
    pdf::GayaKotak akhir;
    akhir.luar.atas = 3;
    akhir.atas = pdf::Garis{1.2, warna::tinta};
    isi << pdf::kotak(barisTotalPoA4(QStringLiteral("TOTAL PESANAN"), format::rp(t.total), true), akhir);
    return pdf::kolom(isi);
}

pdf::Elemen blokCatatan(const QString& catatan)
{
    if (catatan.trimmed().isEmpty())
        return pdf::jarak(0);
    return pdf::kolom(
        {_judulKecil(QStringLiteral("Catatan")), _teks(catatan.trimmed(), 11.5, {.tinggi = 1.5})});
}

} // namespace

QCoro::Task<QByteArray> pdfPurchaseOrderA4(DetailPo po, QString alamat, QString namaToko, QString telepon,
                                           PengaturanCetak atur)
{
    const IsiDokumen isi = atur.isi;
    aturSkala(isi);

    QList<QPair<QString, QString>> dikirim{{QStringLiteral("Cabang"), adaPoA4(po.cabang)}};
    if (isi.staf)
        dikirim.push_back({QStringLiteral("Dibuat oleh"), adaPoA4(po.oleh)});
    if (po.kodePermintaan)
        dikirim.push_back({QStringLiteral("Dari PR"), *po.kodePermintaan});

    QList<pdf::Elemen> halaman{
        _kopDokumen(namaToko, _kontak(alamat, telepon, isi), QStringLiteral("PURCHASE ORDER"), po.kode, isi)};
    halaman << _garisKop();
    halaman << _tigaKolom({_blokInfo(QStringLiteral("Kepada pemasok"),
                                     {{QStringLiteral("Nama"), adaPoA4(po.namaPemasok)},
                                      {QStringLiteral("Telepon"), adaPoA4(po.teleponPemasok)}},
                                     60),
                           _blokInfo(QStringLiteral("Pesanan"),
                                     {{QStringLiteral("Tanggal"),
                                       po.dibuat ? struk::tanggalWaktuWeb(*po.dibuat) : QStringLiteral("-")},
                                      {QStringLiteral("Estimasi tiba"), adaPoA4(po.eta)},
                                      {QStringLiteral("Pembayaran"), adaPoA4(po.metode)}},
                                     84),
                           _blokInfo(QStringLiteral("Dikirim ke"), dikirim, 70)});
    halaman << pdf::jarak(12) << tabelBarang(po) << pdf::jarak(12);
    halaman << pdf::baris(
        {pdf::fleks(blokCatatan(po.catatan)), pdf::sela(18), pdf::tetap(187.5, kolomTotalPoA4(po))});

    const pdf::Elemen ttd = isi.ttd
        ? _barisTtd({{QStringLiteral("Dipesan oleh"), isi.staf ? adaPoA4(po.oleh) : QString()},
                     {QStringLiteral("Disetujui"), QString()},
                     {QStringLiteral("Pemasok"), adaPoA4(po.namaPemasok)}},
                    34.5)
        : nullptr;
    const pdf::Elemen kaki = pdf::kolom({_areaTtd(ttd), pdf::jarak(9), _barisDicetak(po.kode)});
    const pdf::Format format = _formatA4(atur.margin, 48, 44);
    co_return co_await _halamanDokumen(format, halaman, kaki, po.baris.size() <= 12);
}

} // namespace nota_a4
