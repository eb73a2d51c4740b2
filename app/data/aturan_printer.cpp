/*
 * Implements the printer-page rules. A fixed document table maps short keys to print kinds. The
 * Atur buffer converts to and from PengaturanCetak and flattens itself into a comparison text.
 * susunDaftar builds the page's printer list from the installed names plus the names held in saved
 * and working buffers, and pr looks entries up in it. The paper table and tolakKertas back the
 * paper picker.
 */
#include "data/aturan_printer.h"

namespace printer_page {

namespace {

// Writes a flag as "true" or "false" inside Atur::kunci().
QString benar(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }


} // namespace

const std::vector<Dokumen>& dokumen()
{
    // The keys here are the page's own ("est", "kk", "sj"), not JenisCetak::nama() values, so
    // lookups by page key must go through this table.
    static const std::vector<Dokumen> d{
        {QStringLiteral("struk"), QStringLiteral("Struk Penjualan"), QStringLiteral("Dicetak dari Kasir setelah pembayaran"),
         JenisCetak::struk},
        {QStringLiteral("wo"), QStringLiteral("Work Order"),
         QStringLiteral("Dicetak saat WO baru dibuat, untuk mekanik & pelanggan"), JenisCetak::wo},
        {QStringLiteral("est"), QStringLiteral("Estimasi Biaya"), QStringLiteral("Penawaran biaya sebelum pekerjaan disetujui"),
         JenisCetak::estimasi},
        {QStringLiteral("po"), QStringLiteral("Purchase Order"), QStringLiteral("Dicetak dari Pembelian untuk dikirim ke pemasok"),
         JenisCetak::po},
        {QStringLiteral("kk"), QStringLiteral("Bukti Kas Keluar"),
         QStringLiteral("Dicetak dari Pengeluaran sebagai bukti uang keluar"), JenisCetak::kasKeluar},
        {QStringLiteral("sj"), QStringLiteral("Surat Jalan Transfer"),
         QStringLiteral("Dicetak dari Transfer Stok untuk menyertai barang antarcabang"), JenisCetak::suratJalan},
    };
    return d;
}

JenisCetak jenis(const QString& kunci)
{
    for (const Dokumen& d : dokumen())
        if (d.kunci == kunci)
            return d.jenis;
    return JenisCetak::estimasi;
}

QString labelDokumen(const QString& kunci)
{
    for (const Dokumen& d : dokumen())
        if (d.kunci == kunci)
            return d.label;
    return {};
}

Atur Atur::dari(const PengaturanCetak& p)
{
    Atur a;
    a.printer = p.printer.value_or(QString());
    // The page offers no A5, so A5 shows as "a4"; a round trip through dari and keAturan therefore
    // turns A5 into A4.
    switch (p.kertas) {
    case KertasCetak::mm58: a.kertas = QStringLiteral("58"); break;
    case KertasCetak::mm80: a.kertas = QStringLiteral("80"); break;
    case KertasCetak::dm: a.kertas = QStringLiteral("dm"); break;
    case KertasCetak::a5:
    case KertasCetak::a4: a.kertas = QStringLiteral("a4"); break;
    }
    a.ukuranHuruf = p.isi.kecil ? QStringLiteral("s") : QStringLiteral("n");
    a.formDm = p.dmPenuh ? QStringLiteral("full") : QStringLiteral("half");
    a.margin = p.margin;
    a.salinan = p.salinan;
    a.otomatis = p.otomatis;
    a.potong = p.potong;
    a.laci = p.laci;
    // Copies the six show/hide switches through the BagianDokumen base; the kecil flag travels
    // separately as ukuranHuruf above.
    static_cast<BagianDokumen&>(a) = p.isi;
    a.mode = p.teksLangsung ? QStringLiteral("teks") : QStringLiteral("pdf");
    return a;
}

PengaturanCetak Atur::keAturan() const
{
    PengaturanCetak p;
    p.printer = printer.isEmpty() ? std::nullopt : std::optional<QString>(printer);
    // Any paper text other than "58", "80" or "dm" becomes A4.
    p.kertas = kertas == u"58" ? KertasCetak::mm58
        : kertas == u"80"      ? KertasCetak::mm80
        : kertas == u"dm"      ? KertasCetak::dm
                               : KertasCetak::a4;
    p.otomatis = otomatis;
    p.salinan = salinan;
    p.dmPenuh = formDm == u"full";
    p.teksLangsung = mode == u"teks";
    p.margin = margin;
    // Rebuilds IsiDokumen from this buffer's BagianDokumen base, with kecil taken from
    // ukuranHuruf.
    p.isi = IsiDokumen{*this, ukuranHuruf == u"s"};
    p.potong = potong;
    p.laci = laci;
    return p;
}

bool Atur::adaModeCetak() const { return kertas == u"dm" || kertas == u"58" || kertas == u"80"; }

QString Atur::kunci() const
{
    const QChar g = QLatin1Char('|');
    const bool dm = kertas == u"dm";
    // Fields are joined with '|' and empty slots keep their separators, so field positions stay
    // fixed. For example, an "a4" buffer leaves the form and mode slots empty but includes the
    // margin.
    return printer + g + kertas + g + QString::number(salinan) + g + benar(otomatis) + g + (dm ? formDm : QString()) + g
        + (adaModeCetak() ? mode : QString()) + g + (dm || kertas == u"a4" ? margin : QString()) + g + benar(potong)
        + benar(laci) + g + benar(logo) + benar(alamat) + benar(npwp) + benar(staf) + benar(kendaraan) + benar(ttd)
        + ukuranHuruf;
}

Printer printerDialog()
{
    // Its empty id matches Atur's empty printer text, so pr finds this entry for a buffer that
    // asks for the dialog.
    return Printer{QString(),
                   QStringLiteral("Tanya setiap kali cetak"),
                   QStringLiteral("Dialog"),
                   QStringLiteral("Dialog ") + atur_cetak::namaDialog(),
                   QStringLiteral("Pilih printer saat mencetak"),
                   QStringLiteral("Selalu tersedia"),
                   {QStringLiteral("a4"), QStringLiteral("80"), QStringLiteral("58")},
                   true};
}

Printer printerSistem(const QString& nama, bool terpasang)
{
    return Printer{nama,
                   nama,
                   nama.left(14),
                   atur_cetak::jenisPrinter(),
                   QStringLiteral("Printer ") + atur_cetak::namaDialog(),
                   terpasang ? statusTerpasang : statusHilang,
                   {QStringLiteral("a4"), QStringLiteral("80"), QStringLiteral("58")},
                   terpasang};
}

std::vector<Printer> susunDaftar(const QStringList& terpasang, const PetaAtur& tersimpan, const PetaAtur& draf)
{
    QStringList nama = terpasang;
    // Saved buffers are scanned before working ones, each in document-table order, and names not
    // installed are appended in that order. The contains() check keeps each name once.
    for (const PetaAtur* peta : {&tersimpan, &draf})
        for (const Dokumen& d : dokumen()) {
            const auto it = peta->find(d.kunci);
            if (it != peta->end() && !it->second.printer.isEmpty() && !nama.contains(it->second.printer))
                nama << it->second.printer;
        }
    std::vector<Printer> daftar{printerDialog()};
    for (const QString& n : nama)
        daftar.push_back(printerSistem(n, terpasang.contains(n)));
    return daftar;
}

Printer pr(const std::vector<Printer>& daftar, const QString& nama)
{
    for (const Printer& p : daftar)
        if (p.id == nama)
            return p;
    // A name the list lacks yields a fresh not-installed entry rather than nothing, so callers
    // always get a Printer.
    return printerSistem(nama, false);
}

const std::vector<PilihanKertas>& pilihanKertas()
{
    static const std::vector<PilihanKertas> p{
        {QStringLiteral("a4"), QStringLiteral("A4"), QStringLiteral("210×297 mm"), QSize(30, 42)},
        {QStringLiteral("dm"), QStringLiteral("Dot Matrix"), QStringLiteral("9,5\" continuous"), QSize(38, 30)},
        {QStringLiteral("80"), QStringLiteral("80 mm"), QStringLiteral("Thermal roll"), QSize(22, 40)},
        {QStringLiteral("58"), QStringLiteral("58 mm"), QStringLiteral("Thermal roll"), QSize(15, 40)},
    };
    return p;
}

QString labelKertas(const QString& kunci)
{
    for (const PilihanKertas& p : pilihanKertas())
        if (p.kunci == kunci)
            return p.label;
    return {};
}

std::optional<QString> tolakKertas(const QString& aktif, const QString& kunci)
{
    // Only "po" and "sj" are restricted. With either of them, any paper other than "a4" yields
    // e.g. "Purchase Order selalu dicetak di kertas A4."
    if (kunci == u"a4" || (aktif != u"po" && aktif != u"sj"))
        return std::nullopt;
    return labelDokumen(aktif) + QStringLiteral(" selalu dicetak di kertas A4.");
}

} // namespace printer_page
