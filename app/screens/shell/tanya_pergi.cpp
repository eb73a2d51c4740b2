#include "screens/shell/tanya_pergi.h"

#include "screens/shell/dialog_tak_pasti.h"
#include "theme/warna_tetap.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/kotak_modal.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace tanya_pergi {

namespace {

enum class Jawab { kembali, lihat, pergi };

// The question: "Kembali" (also Esc), "Lihat daftar" while any write is
// unknown, and the red button that goes on. Enter does nothing: going on
// takes the button itself. It follows the memory while open: an answer
// that comes, or a write the client gives up on, changes its text, and
// when nothing is left to ask it closes and the door goes.
QWidget* isiPergi(const tanya_tak_pasti::Pertanyaan& awal, tanya_tak_pasti::Pergi pergi)
{
    IngatanTakPasti& ingatan = IngatanTakPasti::aplikasi();
    auto* isi = new QWidget;
    isi->setObjectName(QStringLiteral("isi-konfirmasi"));
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 8);
    auto* judul = ringkas::tx(awal.judul, kit::t(15, 700, kit::rgba(warna::judul)));
    kolom->addWidget(judul);
    auto* teks =
        new Paragraf(awal.pesan, kit::t(12.5, 400, kit::rgba(warna::teksNetral)), Qt::AlignLeft, 1.4);
    teks->setObjectName(QStringLiteral("pesan-konfirmasi"));
    kolom->addWidget(teks);
    kolom->addSpacing(6);
    auto* kaki = new QHBoxLayout;
    kaki->setSpacing(8);
    const auto tombol = [isi](const QString& label, const char* nama, Jawab j, GayaTombol gaya) {
        auto* b = new Tbl({.label = label, .saatTekan = [isi, j] { dialog::jawab(isi, j); }, .gaya = gaya});
        b->setObjectName(QString::fromLatin1(nama));
        return b;
    };
    Tbl* lihat =
        tombol(QStringLiteral("Lihat daftar"), "tombol-lihat-daftar", Jawab::lihat, GayaTombol::garis);
    lihat->setVisible(!ingatan.belumJelas().isEmpty());
    kaki->addWidget(lihat);
    kaki->addStretch(1);
    kaki->addWidget(tombol(QStringLiteral("Kembali"), "tombol-kembali", Jawab::kembali, GayaTombol::garis));
    kaki->addWidget(tombol(awal.tombol, "tombol-konfirmasi", Jawab::pergi, GayaTombol::bahaya));
    kolom->addLayout(kaki);
    const auto ikuti = [isi, judul, teks, lihat, pergi] {
        const IngatanTakPasti& i = IngatanTakPasti::aplikasi();
        const std::optional<tanya_tak_pasti::Pertanyaan> t = tanya_tak_pasti::sebelumPergi(i, pergi);
        if (!t) {
            dialog::jawab(isi, Jawab::pergi);
            return;
        }
        judul->aturTeks(t->judul);
        if (teks->teks() != t->pesan)
            teks->aturTeks(t->pesan);
        lihat->setVisible(!i.belumJelas().isEmpty());
    };
    QObject::connect(&ingatan, &IngatanTakPasti::berubah, isi, ikuti, Qt::QueuedConnection);
    QObject::connect(&ingatan, &IngatanTakPasti::dikirimBerubah, isi, ikuti, Qt::QueuedConnection);
    return new KotakModal({.lebar = 460, .anak = isi});
}

} // namespace

QCoro::Task<bool> boleh(QWidget* konteks, tanya_tak_pasti::Pergi pergi)
{
    const QPointer<QWidget> diri(konteks);
    IngatanTakPasti& ingatan = IngatanTakPasti::aplikasi();
    // Another window of the app may have ended some meanwhile.
    ingatan.muatUlang();
    for (;;) {
        const std::optional<tanya_tak_pasti::Pertanyaan> t = tanya_tak_pasti::sebelumPergi(ingatan, pergi);
        // Nothing (left) unknown: the door goes.
        if (!t)
            co_return true;
        auto tanya = dialog::buka<Jawab>(konteks, isiPergi(*t, pergi));
        const std::optional<Jawab> jawab = co_await std::move(tanya);
        if (!diri)
            co_return false;
        if (jawab == Jawab::pergi)
            co_return true;
        if (jawab != Jawab::lihat)
            co_return false;
        // The list, then the question again for what is still unknown.
        auto daftar = dialog_tak_pasti::tampilkan(konteks);
        co_await std::move(daftar);
        if (!diri)
            co_return false;
    }
}

} // namespace tanya_pergi
