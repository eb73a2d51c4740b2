/*
 * Builds the step indicator: one numbered circle and one label per step, with a short line before
 * every step but the first, pushed to the left by a stretch. segarkan decides how many steps show
 * and how many count as done, then restyles each step: a done step gets a green tick, the current
 * step an accent number and a bold label, and later steps grey.
 */
#include "screens/login/langkah_atas.h"

#include "screens/login/elemen_login.h"
#include "theme/warna_tetap.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>

namespace {
const QStringList semuaLabel{QStringLiteral("Masuk akun"), QStringLiteral("Buka shift")};
} // namespace

LangkahAtas::LangkahAtas(QWidget* parent) : QWidget(parent)
{
    auto* l = tataKotak<QHBoxLayout>(this, {}, 8);
    for (int i = 0; i < semuaLabel.size(); ++i) {
        if (i > 0) {
            auto* garis = new QWidget;
            // A plain QWidget paints a style-sheet background only with WA_StyledBackground set.
            garis->setFixedSize(28, 1);
            garis->setAttribute(Qt::WA_StyledBackground);
            garis->setStyleSheet(QStringLiteral("background:%1;").arg(warna::css(warna::garis)));
            l->addWidget(garis, 0, Qt::AlignVCenter);
            _pemisah << garis;
        }
        auto* bulat = new BulatLangkah;
        l->addWidget(bulat, 0, Qt::AlignVCenter);
        auto* label = ringkas::txLepas(semuaLabel.at(i), kit::t(12, 500, kit::rgba(warna::samar)));
        l->addWidget(label, 0, Qt::AlignVCenter);
        _bulat << bulat;
        _label << label;
    }
    l->addStretch(1);
}

void LangkahAtas::segarkan(const StatusLogin& s)
{
    // A logged-in user who need not open a shift sees only the first step.
    const bool tanpaShift = s.penggunaMasuk && !s.penggunaMasuk->wajibBukaShift;
    const int tampil = tanpaShift ? 1 : 2;
    // The account step counts 0 done, the shift step 1, and the finished step counts every shown
    // step. For example, a finished user without a shift gets 1, so the single step shows a tick.
    _selesai = s.langkah == LangkahLogin::akun ? 0 : s.langkah == LangkahLogin::shift ? 1 : tampil;
    for (int i = 0; i < _bulat.size(); ++i) {
        const bool ada = i < tampil;
        _bulat.at(i)->setVisible(ada);
        _label.at(i)->setVisible(ada);
        if (i > 0)
            _pemisah.at(i - 1)->setVisible(ada);
        if (i < _selesai) {
            _bulat.at(i)->atur(QStringLiteral("✓"), kit::rgba(warna::sukses), Qt::white);
            _label.at(i)->aturGaya(kit::t(12, 500, kit::rgba(warna::teks)));
        } else if (i == _selesai) {
            _bulat.at(i)->atur(QString::number(i + 1), kit::aksen(), Qt::white);
            _label.at(i)->aturGaya(kit::t(12, 700, kit::rgba(warna::judul)));
        } else {
            _bulat.at(i)->atur(QString::number(i + 1), kit::rgba(warna::isiRedup), kit::rgba(warna::samar));
            _label.at(i)->aturGaya(kit::t(12, 500, kit::rgba(warna::samar)));
        }
    }
}

QStringList LangkahAtas::label() const
{
    QStringList hasil;
    // Labels hidden by segarkan, such as the shift step for a user without one, are left out.
    for (Teks* t : _label)
        if (!t->isHidden())
            hasil << t->teks();
    return hasil;
}
