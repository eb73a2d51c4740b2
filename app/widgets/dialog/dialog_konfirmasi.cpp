/*
 * Builds and runs the yes/no confirmation. isiKonfirmasi lays out a title, a message and two
 * buttons that answer false or true to the dialog. tampilkanKonfirmasi awaits that answer and
 * turns no answer (Esc or the barrier) into false. penanya wraps it in a function that holds the
 * context through a QPointer, so a question asked after that widget is gone gives false without
 * opening anything.
 */
#include "widgets/dialog/dialog_pembelian.h"

#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/enter_aksi.h"
#include "widgets/kotak_modal.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace dialog_pembelian {

namespace {

QWidget* isiKonfirmasi(const QString& pesan, const QString& judul, const QString& label, bool bahaya)
{
    auto* isi = new QWidget;
    isi->setObjectName(QStringLiteral("isi-konfirmasi"));
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 8);
    kolom->addWidget(ringkas::tx(judul, kit::t(15, 700, kit::rgba(warna::judul))));
    auto* teks = new Paragraf(pesan, kit::t(12.5, 400, kit::rgba(warna::teksNetral)), Qt::AlignLeft, 1.4);
    teks->setObjectName(QStringLiteral("pesan-konfirmasi"));
    kolom->addWidget(teks);
    kolom->addSpacing(6);
    auto* kaki = new QHBoxLayout;
    kaki->setSpacing(8);
    kaki->addStretch(1);
    auto* kembali =
        new Tbl({.label = QStringLiteral("Kembali"), .saatTekan = [isi] { dialog::jawab(isi, false); }});
    kembali->setObjectName(QStringLiteral("tombol-kembali"));
    auto* ya = new Tbl({.label = label,
                        .saatTekan = [isi] { dialog::jawab(isi, true); },
                        .gaya = bahaya ? GayaTombol::bahaya : GayaTombol::merah});
    ya->setObjectName(QStringLiteral("tombol-konfirmasi"));
    kaki->addWidget(kembali);
    kaki->addWidget(ya);
    kolom->addLayout(kaki);
    auto* kotak = new KotakModal({.lebar = 420, .anak = isi});
    // A dangerous action is never taken by a stray Enter: it has to be clicked.
    if (bahaya)
        return kotak;
    // Without bahaya, Enter answers true, the same as the confirm button.
    return new EnterAksi([isi] { dialog::jawab(isi, true); }, true, kotak);
}

} // namespace

QCoro::Task<bool> tampilkanKonfirmasi(QWidget* konteks, QString pesan, QString judul, QString labelKonfirmasi,
                                      bool bahaya)
{
    QWidget* isi = isiKonfirmasi(pesan, judul, labelKonfirmasi, bahaya);
    const std::optional<bool> jawab = co_await dialogPembelian<bool>(konteks, isi);
    // A dialog closed without an answer yields none, which is read as false.
    co_return jawab.value_or(false);
}

namespace {

QCoro::Task<bool> tanyaBila(QPointer<QWidget> konteks, QString judul, QString pesan, QString tombol, bool bahaya)
{
    // Checked when the coroutine starts: if the widget is already gone, no dialog opens.
    if (!konteks)
        co_return false;
    auto tanya =
        tampilkanKonfirmasi(konteks.data(), std::move(pesan), std::move(judul), std::move(tombol), bahaya);
    co_return co_await std::move(tanya);
}

} // namespace

std::function<QCoro::Task<bool>(QString, QString, QString)> penanya(QWidget* konteks, bool bahaya)
{
    // The returned function keeps only a QPointer to the widget and passes bahaya through on each
    // question.
    return [k = QPointer<QWidget>(konteks), bahaya](QString judul, QString pesan, QString tombol) {
        return tanyaBila(k, std::move(judul), std::move(pesan), std::move(tombol), bahaya);
    };
}

std::function<QCoro::Task<bool>(QString, QString, QString)> penanyaBahaya(QWidget* konteks)
{
    return penanya(konteks, true);
}

} // namespace dialog_pembelian
