/*
 * Builds the placeholder dialog's content: a bold title, a wrapping note and a right-aligned
 * "Tutup" button. The content sits inside a 400-px modal box that also closes on Esc.
 */
#include "screens/shell/dialog_sementara.h"

#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/kotak_modal.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

QWidget* isiDialogSementara(const QString& judul, const QString& catatan)
{
    auto* isi = new QWidget;
    auto* kolom = new QVBoxLayout(isi);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(10);
    kolom->addWidget(new Teks(judul, kit::t(16, 700, kit::rgba(warna::judul))));
    kolom->addWidget(new Teks(catatan, kit::t(12, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft, Teks::Mode::lepas));
    auto* kaki = new QHBoxLayout;
    kaki->addStretch(1);
    // The lambda captures the inner content widget, and dialog::tutup is given that widget rather
    // than the outer box.
    kaki->addWidget(new Tbl({.label = QStringLiteral("Tutup"), .saatTekan = [isi] { dialog::tutup(isi); }}));
    kolom->addLayout(kaki);
    return new TutupDenganEsc(new KotakModal({.lebar = 400, .anak = isi}));
}
