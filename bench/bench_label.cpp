// Time to turn 100 barcode labels (10 parts × 10 copies) at 300 dpi into a
// PDF and into TSPL bytes (each part's label is drawn once, its copies
// reuse it), and to redraw one preview after a settings change. Prints the
// first run and the best of several.
#include "services/cetak_label.h"
#include "services/fon.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// Awaits the given task, stores its bytes through `hasil`, then stops `loop` so that `tunggu` can
// return.
QCoro::Task<void> jalankan(QCoro::Task<QByteArray> task, QByteArray* hasil, QEventLoop* loop)
{
    *hasil = co_await std::move(task);
    loop->quit();
}

QByteArray tunggu(QCoro::Task<QByteArray> task)
{
    QEventLoop loop;
    QByteArray hasil;
    // The coroutine handle is kept in a local so it stays alive while the loop runs. If the task
    // finished without suspending, `hasil` is already filled and the loop is skipped. Otherwise
    // `exec` blocks until `jalankan` calls `quit`.
    auto jalan = jalankan(std::move(task), &hasil, &loop);
    if (hasil.isEmpty())
        loop.exec();
    return hasil;
}

struct Waktu {
    double pertama = 0;
    // Starts at the largest double so the first run's time always replaces it through `std::min`.
    double terbaik = std::numeric_limits<double>::max();
};

// Runs `kerja` `ulang` times and times each run on its own. Nanoseconds are turned into
// milliseconds, so 2 500 000 ns becomes 2.5 ms. With `ulang` of 0, `pertama` stays 0 and `terbaik`
// stays at the maximum.
template <typename F> Waktu ukur(F kerja, int ulang)
{
    Waktu w;
    for (int i = 0; i < ulang; ++i) {
        QElapsedTimer t;
        t.start();
        kerja();
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (i == 0)
            w.pertama = ms;
        w.terbaik = std::min(w.terbaik, ms);
    }
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    fon::muatFon(fon::folderFon());

    QList<ItemLabel> job;
    // Ten parts with 10 copies each give the 100 labels.
    for (int i = 0; i < 10; ++i)
        job << ItemLabel{{QStringLiteral("Bengkel Maju Jaya"),
                          QStringLiteral("Kampas Rem Depan Vario %1").arg(i),
                          QStringLiteral("899123456789%1").arg(i), 85000 + i * 1000},
                         10};
    const PengaturanLabel atur = PengaturanLabel{}.salin({.dpi = 300, .bahasa = BahasaLabel::tspl});
    // Copies the 300 dpi settings and changes only the code type, so the two PDF runs differ in
    // that alone.
    const PengaturanLabel aturQr = atur.salin({.jenisKode = JenisKode::qr});

    qsizetype bytePdf = 0, byteTspl = 0;
    // The sizes kept are from the last of the five runs; they also decide the exit status.
    const Waktu pdf = ukur([&] { bytePdf = tunggu(cetak_label::pdfLabel(job, atur.opsi())).size(); }, 5);
    const Waktu tspl = ukur([&] { byteTspl = tunggu(cetak_label::byteLabelLangsung(job, atur)).size(); }, 5);
    const Waktu pdfQr = ukur([&] { tunggu(cetak_label::pdfLabel(job, aturQr.opsi())); }, 5);

    // The dialog's preview box: the label scaled into about 380 × 150.
    QImage layar(380, 150, QImage::Format_ARGB32_Premultiplied);
    const OpsiLabel opsi = atur.opsi();
    const QSizeF titik(opsi.titik());
    // Takes the smaller ratio so the whole label fits the box and keeps its shape: a label of 760
    // × 200 points gives min(0.5, 0.75) = 0.5.
    const double skala = std::min(layar.width() / titik.width(), layar.height() / titik.height());
    const Waktu pratinjau = ukur(
        [&] {
            // A new painter each run starts with no transform, so the scale does not build up over
            // the 50 redraws.
            QPainter p(&layar);
            p.scale(skala, skala);
            label_cetak::gambarLabel(p, titik, job.first().data, opsi);
        },
        50);

    std::printf("100 label 300 dpi -> PDF      : pertama %7.1f ms, terbaik %7.1f ms (%lld byte)\n",
                pdf.pertama, pdf.terbaik, static_cast<long long>(bytePdf));
    std::printf("100 label 300 dpi -> TSPL     : pertama %7.1f ms, terbaik %7.1f ms (%lld byte)\n",
                tspl.pertama, tspl.terbaik, static_cast<long long>(byteTspl));
    std::printf("100 label QR 300 dpi -> PDF   : pertama %7.1f ms, terbaik %7.1f ms\n", pdfQr.pertama,
                pdfQr.terbaik);
    std::printf("pratinjau digambar ulang      : pertama %7.2f ms, terbaik %7.2f ms\n", pratinjau.pertama,
                pratinjau.terbaik);
    return bytePdf > 0 && byteTspl > 0 ? 0 : 1;
}
