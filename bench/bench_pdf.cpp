// Time and peak memory of the PDF layouts: a 10-page A4 table document and a
// 5-sheet dot-matrix document. Without arguments each case runs in a process
// of its own so that the peaks stay apart.
#include "utils/aset.h"
#include "print/dm_dasar.h"
#include "print/nota_a4.h"
#include "print/pdf/font_pdf.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pdf;

namespace {

int jumlahHalaman(const QByteArray& pdf)
{
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page>"));
}

QByteArray a4(int barisItem)
{
    // The shared scale is set to 1.0 before any cell or width below is built.
    nota_a4::skalaDok = 1.0;
    // These are the widths of the five columns. Each is converted with nota_a4::poin, once for
    // each row and once for the header.
    const QList<double> lebar{34, 0, 60, 110, 122};
    auto sel = [](const QString& s, pdf::Rata r = pdf::Rata::kiri) { return nota_a4::selDok(s, 12.5, {.padV = 11, .rata = r}); };
    QList<Elemen> daftar;
    for (int i = 1; i <= barisItem; ++i) {
        QList<double> px;
        for (double w : lebar)
            px << nota_a4::poin(w);
        GayaKotak g;
        g.bawah = Garis{0.75, QColor(0xEE, 0xEE, 0xEE)};
        // Only odd rows (1, 3, 5, …) get a background. With the light bottom rule on every row,
        // this makes the rows alternate.
        if (i % 2)
            g.latar = QColor(0xFA, 0xFA, 0xFA);
        daftar << kotak(barisKolom(px, {sel(QString::number(i)), sel(QStringLiteral("Ganti oli mesin dan filter %1").arg(i)),
                                       sel(QStringLiteral("2"), pdf::Rata::tengah), sel(QStringLiteral("Rp 45.000"), pdf::Rata::kanan),
                                       sel(QStringLiteral("Rp 90.000"), pdf::Rata::kanan)}),
                       g);
    }
    GayaKotak pita;
    pita.latar = warna_dokumen::tinta;
    QList<double> px;
    for (double w : lebar)
        px << nota_a4::poin(w);
    auto kepalaSel = [](const QString& s) { return nota_a4::selDok(s, 11, {.padV = 10, .tebal = true, .warna = Qt::white}); };
    Elemen kepala = kotak(barisKolom(px, {kepalaSel("NO"), kepalaSel("URAIAN"), kepalaSel("QTY"), kepalaSel("HARGA"), kepalaSel("JUMLAH")}), pita);
    QList<Elemen> isi{
        baris({nota_a4::kotakLogo(QStringLiteral("Maju Jaya"), 46), sela(9), fleks(nota_a4::teksDok(QStringLiteral("MAJU JAYA MOTOR"), 19, {.tebal = true}))}),
        jarak(15),
        nota_a4::tigaKolom({nota_a4::blokPasangan(QStringLiteral("Pelanggan"), {{QStringLiteral("Nama"), QStringLiteral("Budi")}}, 70),
                             nota_a4::blokPasangan(QStringLiteral("Kendaraan"), {{QStringLiteral("Unit"), QStringLiteral("Vario 125")}}, 70),
                             nota_a4::blokPasangan(QStringLiteral("Pengerjaan"), {{QStringLiteral("Kasir"), QStringLiteral("Sari")}}, 70)}),
        jarak(19.5),
        tabel({kepala}, daftar, Garis{0.75, QColor(0xDD, 0xDD, 0xDD)}),
    };
    // The footer gets the page number and the page count, so page 3 of 10 reads "hal 3/10",
    // right-aligned.
    FungsiHalaman kaki = [](int i, int n) {
        return nota_a4::teksDok(QStringLiteral("hal %1/%2").arg(i).arg(n), 10.5, {.rata = pdf::Rata::kanan});
    };
    // The content flows over as many A4 pages as it needs. The empty argument passes nothing in
    // that slot; the footer is the last argument.
    return alirHalaman(nota_a4::formatA4(QStringLiteral("n"), 56, 52), isi, {}, kaki);
}

QByteArray dm(int barisData)
{
    // The default settings of the struk kind decide the layout that every d.* call below builds
    // with.
    PengaturanCetak atur = PengaturanCetak::bawaan(JenisCetak::struk);
    const DmDasar d = DmDasar::dengan(atur);
    QList<Elemen> isi = d.kop(QStringLiteral("Jl. Merdeka 1"), QStringLiteral("NOTA SERVIS"), QStringLiteral("Maju Jaya"),
                              QStringLiteral("0812"), QStringLiteral("01.234"));
    isi << d.dataDuaKolom({{QStringLiteral("NO"), QStringLiteral("NS-1")}, {QStringLiteral("TANGGAL"), QStringLiteral("1 Jan")}});
    // Each data row has four fixed widths (28, 40, 80 and 88). The description takes the rest of
    // the width through fleks.
    for (int i = 1; i <= barisData; ++i)
        isi << baris({tetap(28, d.teks(QString::number(i))), fleks(d.teks(QStringLiteral("Ganti oli mesin %1").arg(i))),
                      tetap(40, d.teks(QStringLiteral("1"), {.rata = pdf::Rata::tengah})),
                      tetap(80, d.teks(QStringLiteral("45.000"), {.rata = pdf::Rata::kanan})),
                      tetap(88, d.teks(QStringLiteral("45.000"), {.rata = pdf::Rata::kanan}))});
    isi << d.satuBlok({d.garis(true), d.jarak(8), d.kolomTtd(QStringLiteral("Kasir"), 140, QStringLiteral("Sari"))});
    return d.dokumenSekarang(isi, QStringLiteral("NS-1"));
}

// The document is built once and timed on its own as "first". It is then built five more times,
// and the median of those five is reported.
void ukur(const char* nama, const std::function<QByteArray()>& buat, const QString& simpanKe)
{
    QElapsedTimer jam;
    jam.start();
    QByteArray pdf = buat();
    const double pertama = static_cast<double>(jam.nsecsElapsed()) / 1e6;
    std::vector<double> waktu;
    for (int i = 0; i < 5; ++i) {
        jam.restart();
        pdf = buat();
        waktu.push_back(static_cast<double>(jam.nsecsElapsed()) / 1e6);
    }
    // After sorting five times, index 2 is the middle one, which is the median.
    std::sort(waktu.begin(), waktu.end());
    // Only the last build is written, and only when a path was given. If the file cannot be
    // opened, the write is skipped without a message.
    if (!simpanKe.isEmpty()) {
        QFile f(simpanKe);
        if (f.open(QIODevice::WriteOnly))
            f.write(pdf);
    }
    // ru_maxrss is the peak of the whole process so far. That is why each case needs a process of
    // its own. The value is divided by 1024, treating it as kilobytes.
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    std::printf("%s: %d pages, %lld bytes, first %.1f ms, median %.1f ms, peak memory %.1f MB\n", nama, jumlahHalaman(pdf),
                static_cast<long long>(pdf.size()), pertama, waktu[2], static_cast<double>(r.ru_maxrss) / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is only set when the caller gave none, so a display is not needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The font folder must be set before the first document is built.
    font_pdf::aturFolderAset(aset::folder());
    const QStringList arg = app.arguments();
    // Without a case argument, this program starts itself once with "a4" and then once with "dm".
    // ForwardedChannels sends each child's printf to this process's output.
    if (arg.size() < 2) {
        for (const char* kasus : {"a4", "dm"}) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedChannels);
            p.start(app.applicationFilePath(), {QString::fromLatin1(kasus)});
            // A wait of -1 has no timeout, so the cases run one after another.
            p.waitForFinished(-1);
        }
        return 0;
    }
    // A second argument names a file for the document, to look at.
    const QString simpanKe = arg.value(2);
    // Any first argument other than "a4" runs the dot-matrix case.
    if (arg[1] == QLatin1String("a4"))
        ukur("A4 table document", [] { return a4(190); }, simpanKe);
    else
        ukur("dot-matrix half form", [] { return dm(115); }, simpanKe);
    return 0;
}
