/*
 * Loads the branch list on the first show and builds one BarisCabang per branch. The content and
 * the rows share the highlighted row: rows read it through sorot() and report hover and clicks
 * back through aturSorot and pilih, and the arrow keys and Enter reach the same calls through
 * keyPressEvent. Choosing the active branch only closes the dialog. Choosing any other starts
 * _ganti, which runs kirimGanti under PelaksanaAksi and then either answers the dialog with the
 * new list or shows the error line. While a switch is pending, _mengganti blocks further choices
 * and changes the footer hint.
 */
#include "screens/cabang/isi_pilih_cabang.h"

#include "screens/cabang/dialog_pilih_cabang.h"
#include "services/api_klien.h"
#include "services/cabang_api.h"
#include "theme/warna_tetap.h"
#include "ui_state/pelaksana_aksi.h"
#include "utils/catatan.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/overlay.h"
#include "widgets/lencana.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace {

// A request that went out and got no answer.
bool terkirim(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const ApiException& a) {
        // Both conditions must hold: a status of 0 with terkirim set means the request went out
        // and no answer came back. An API error that carries a status, or any other exception, is
        // not this case.
        return a.status == 0 && a.terkirim;
    } catch (...) {
    }
    return false;
}

} // namespace

// One branch row: check mark, name, code and badges.
class BarisCabang : public QWidget {
    Q_OBJECT
public:
    // The object name carries the branch id, so the row can be found by name. aktif gives the bold
    // name, the pale fill and the check mark, and asal adds the CABANG ASAL badge.
    BarisCabang(IsiPilihCabang* isi, int i, const CabangRuvo& c, bool aktif, bool asal)
        : _isi(isi), _i(i), _aktif(aktif)
    {
        setObjectName(QStringLiteral("cabang-") + QString::number(c.id));
        setFixedHeight(40);
        setCursor(Qt::PointingHandCursor);
        // The 36-pixel left margin leaves room for the check mark that paintEvent draws from x 13.
        auto* baris = tataKotak<QHBoxLayout>(this, {36, 0, 12, 0}, 8);
        auto* nama = new Teks(c.nama, kit::t(13, aktif ? 700 : 500));
        // An ignored horizontal policy lets a long name shrink rather than widen the row, so the
        // code and the badges stay visible.
        nama->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        baris->addWidget(nama, 1);
        const QString kode = c.kode.trimmed();
        // The code is shown unless it is blank or equals "PUSAT" in any letter case.
        if (!kode.isEmpty() && kode.compare(QLatin1String("PUSAT"), Qt::CaseInsensitive) != 0)
            baris->addWidget(new Teks(c.kode, kit::mono(11, 400, kit::rgba(warna::sekunder))));
        if (c.pusat)
            baris->addWidget(new Lencana({.teks = QStringLiteral("PUSAT"), .warnaIsi = W::aksenPucat(),
                .warnaTeks = W::aksenGelap()}));
        if (asal)
            baris->addWidget(new Lencana({.teks = QStringLiteral("CABANG ASAL"),
                                          .warnaIsi = kit::rgba(warna::isiRedup),
                                          .warnaTeks = kit::rgba(warna::teksRedup)}));
    }

protected:
    // Hovering moves the shared highlight to this row; aturSorot repaints every row, so the
    // previously highlighted one clears.
    void enterEvent(QEnterEvent*) override { _isi->aturSorot(_i); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The row is chosen only on a left-button release inside it, so a press dragged off the
        // row before release does nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            _isi->pilih(_i);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The active branch's pale accent fill wins over the hover grey. A highlighted active row
        // therefore keeps its fill and only gains the 2-pixel accent bar on the left.
        const bool disorot = _isi->sorot() == _i;
        QColor latar = Qt::white;
        if (_aktif)
            latar = W::aksenPucat();
        else if (disorot)
            latar = kit::rgba(warna::latarJendela);
        p.fillRect(rect(), latar);
        if (disorot)
            p.fillRect(QRect(0, 0, 2, height()), W::aksen());
        p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::garisBaris));
        if (_aktif) {
            p.setPen(QPen(W::aksen(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The check mark runs from (13, mid) down to (17, mid+4), then up to (25, mid−5).
            const double x = 13, y = height() / 2.0;
            p.drawPolyline(QPolygonF({QPointF(x, y), QPointF(x + 4, y + 4), QPointF(x + 12, y - 5)}));
        }
    }

private:
    IsiPilihCabang* _isi;
    int _i;
    bool _aktif;
};

namespace {

// Before the list loads (nullopt), or when the list reports no home branch, the note names "cabang
// asal" generically instead of a branch.
QString catatanDaftar(const std::optional<DaftarCabang>& d)
{
    std::optional<CabangRuvo> asal = d ? d->asal() : std::nullopt;
    return QStringLiteral("Data yang dilihat (stok, laporan, daftar) ikut cabang ini. Bayar di Kasir, shift kas, "
                          "dan stok masuk/keluar tetap tercatat di ")
        + (asal ? asal->nama : QStringLiteral("cabang asal"))
        + QStringLiteral(". Semua layar dimuat ulang — isian yang belum disimpan akan hilang.");
}

} // namespace

// From top to bottom: the title, the note, the loading status, the scroll list (hidden until
// loaded), the error paragraph (hidden until set) and the footer with the hint and the Close
// button.
IsiPilihCabang::IsiPilihCabang() : _pelaksana(new PelaksanaAksi({}, this))
{
    setFocusPolicy(Qt::StrongFocus);
    auto* kolom = tataKotak<QVBoxLayout>(this, {}, 10);
    kolom->addWidget(new Teks(QStringLiteral("Pilih Cabang Aktif"), kit::t(16, 700, kit::rgba(warna::judul))));
    _catatan = new Paragraf(catatanDaftar(std::nullopt), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _catatan->setObjectName(QStringLiteral("catatan-cabang"));
    kolom->addWidget(_catatan);
    _status = new Teks(QStringLiteral("Memuat cabang…"), kit::t(12, 400, kit::rgba(warna::sekunder)),
        Qt::AlignHCenter);
    kolom->addWidget(_status);

    auto* gulir = new QScrollArea;
    gulir->setObjectName(QStringLiteral("daftar-cabang"));
    gulir->setWidgetResizable(true);
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setStyleSheet(
        QStringLiteral("QScrollArea#daftar-cabang { border: 1px solid %1; }").arg(warna::css(warna::garisBingkai)));
    // Caps the list's height; _tampilkanDaftar applies the same 360 cap, and longer lists scroll.
    gulir->setMaximumHeight(360);
    gulir->setFocusPolicy(Qt::NoFocus);
    auto* dalam = new QWidget;
    _kolomBaris = tataKotak<QVBoxLayout>(dalam, {}, 0);
    gulir->setWidget(dalam);
    gulir->hide();
    _bingkai = gulir;
    kolom->addWidget(gulir);

    _galat = new Paragraf(QString(), kit::t(12, 400, kit::rgba(warna::galat)));
    _galat->hide();
    kolom->addWidget(_galat);

    auto* kaki = new QHBoxLayout;
    _petunjuk = new Teks(QString(), kit::t(10.5, 400, kit::rgba(warna::sekunder)));
    kaki->addWidget(_petunjuk, 1);
    kaki->addWidget(new Tbl({.label = QStringLiteral("Tutup"), .saatTekan = [this] { dialog::tutup(this); }}));
    kolom->addLayout(kaki);
    _segarkanKaki();
}

// Returns the error text only while the error line is shown; otherwise it returns an empty string.
QString IsiPilihCabang::galat() const { return _galat->isVisible() ? _galat->teks() : QString(); }

void IsiPilihCabang::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Loading starts on the first show only; later shows keep the list already built.
    if (_dimulai)
        return;
    _dimulai = true;
    _muat();
}

QCoro::Task<void> IsiPilihCabang::_muat()
{
    // The QPointer detects whether the widget was destroyed during the await; if it was, nothing
    // of it is touched afterwards.
    QPointer<IsiPilihCabang> diri(this);
    std::exception_ptr gagal;
    std::optional<DaftarCabang> d;
    try {
        d = co_await cabang_api::muatCabang();
    } catch (...) {
        gagal = std::current_exception();
    }
    if (!diri)
        co_return;
    // _memuat clears on success and on failure alike.
    _memuat = false;
    if (gagal) {
        _status->hide();
        _aturGalat(dialog_pilih_cabang::pesanGalat(gagal));
        co_return;
    }
    _daftar = d;
    _sorot = 0;
    // The highlight starts on the active branch and stays on row 0 when no id matches. For
    // example, ids [3, 7, 9] with idAktif 7 give _sorot 1.
    for (int i = 0; i < _daftar->cabang.size(); ++i) {
        if (_daftar->cabang[i].id == _daftar->idAktif)
            _sorot = i;
    }
    _tampilkanDaftar();
    // Takes focus so the arrows and Enter reach keyPressEvent right away.
    setFocus(Qt::OtherFocusReason);
}

void IsiPilihCabang::_tampilkanDaftar()
{
    _status->hide();
    _catatan->aturTeks(catatanDaftar(_daftar));
    for (int i = 0; i < _daftar->cabang.size(); ++i) {
        const CabangRuvo& c = _daftar->cabang[i];
        auto* b = new BarisCabang(this, i, c, c.id == _daftar->idAktif, c.id == _daftar->idAsal);
        _baris.append(b);
        _kolomBaris->addWidget(b);
    }
    // Each row is 40 pixels, plus 2 for the border's top and bottom lines. Three rows give 122;
    // long lists stop at 360.
    _bingkai->setFixedHeight(std::min(360, int(_baris.size()) * 40 + 2));
    _bingkai->show();
}

void IsiPilihCabang::aturSorot(int i)
{
    if (i == _sorot)
        return;
    _sorot = i;
    // Every row is repainted, because the old row must lose its bar and the new one must draw it.
    for (QWidget* b : _baris)
        b->update();
    // _bingkai is the QScrollArea built in the constructor; the new row is scrolled into view with
    // no margin.
    if (auto* gulir = qobject_cast<QScrollArea*>(_bingkai); gulir && i >= 0 && i < _baris.size())
        gulir->ensureWidgetVisible(_baris[i], 0, 0);
}

void IsiPilihCabang::_aturGalat(const QString& s)
{
    _galat->aturTeks(s);
    // An empty message hides the line, which is how _ganti clears an earlier error.
    _galat->setVisible(!s.isEmpty());
}

void IsiPilihCabang::_segarkanKaki()
{
    _petunjuk->aturTeks(_mengganti ? QStringLiteral("Mengganti cabang…")
                                   : QStringLiteral("↑↓ pilih · Enter ganti · Esc tutup"));
}

void IsiPilihCabang::pilih(int i)
{
    // Does nothing before the list loads, during a switch, or for a row out of range.
    if (!_daftar || _mengganti || i < 0 || i >= _daftar->cabang.size())
        return;
    const CabangRuvo& c = _daftar->cabang[i];
    // Choosing the branch that is already active closes the dialog without a request and without
    // an answer.
    if (c.id == _daftar->idAktif) {
        dialog::tutup(this);
        return;
    }
    // The home branch is sent as no id (nullopt); any other branch is sent as its id.
    _ganti(c.id == _daftar->idAsal ? std::nullopt : std::optional<qint64>(c.id));
}

namespace {

// The switch sends the branch chosen, so it never flips back when sent
// again. Its answer lost after sending, the list tells whether the service
// took it: the chosen branch active there is a completed switch.
QCoro::Task<void> kirimGanti(std::optional<qint64> id, std::shared_ptr<std::optional<DaftarCabang>> hasil)
{
    std::exception_ptr gagal;
    try {
        *hasil = co_await cabang_api::gantiCabang(id);
    } catch (...) {
        gagal = std::current_exception();
    }
    // A successful answer has already filled hasil, so there is nothing more to do.
    if (!gagal)
        co_return;
    // Errors that came with an answer, and exceptions of other kinds, go straight to the caller.
    if (!terkirim(gagal))
        std::rethrow_exception(gagal);
    try {
        DaftarCabang kini = co_await cabang_api::muatCabang();
        // With nullopt sent, the home branch is the one expected to be active. For example,
        // sending id 7 counts as done only when kini.idAktif is 7.
        if (kini.idAktif == id.value_or(kini.idAsal)) {
            *hasil = std::move(kini);
            co_return;
        }
    } catch (...) {
        // A failure of the check itself is only logged; the original switch error is the one
        // rethrown below.
        qCWarning(catatan::sesi) << "daftar cabang tidak termuat:" << catatan::sebab(std::current_exception());
    }
    std::rethrow_exception(gagal);
}

} // namespace

QCoro::Task<void> IsiPilihCabang::_ganti(std::optional<qint64> id)
{
    QPointer<IsiPilihCabang> diri(this);
    _mengganti = true;
    _aturGalat(QString());
    _segarkanKaki();
    // The result slot is shared, so the step's lambda and this coroutine see the same optional
    // that kirimGanti fills.
    auto baru = std::make_shared<std::optional<DaftarCabang>>();
    std::exception_ptr gagal;
    // Named before awaiting: GCC 12 destroys a braced temporary of an
    // awaited expression twice.
    PelaksanaAksi::Langkah langkah{.kirim = [id, baru] { return kirimGanti(id, baru); },
                                   .hasil = [&gagal](std::exception_ptr e) { gagal = e; }};
    // jalankan reports whether the step completed; any error reaches gagal through the hasil
    // callback.
    const bool selesai = co_await _pelaksana->jalankan(std::move(langkah));
    if (!diri)
        co_return;
    // A step that did not complete, or completed without a list, returns the chooser to idle; the
    // error is shown only when one was reported.
    if (!selesai || !*baru) {
        _mengganti = false;
        _segarkanKaki();
        if (gagal)
            _aturGalat(dialog_pilih_cabang::pesanGalat(gagal));
        co_return;
    }
    // Answers the dialog with the new branch list.
    dialog::jawab(this, **baru);
}

void IsiPilihCabang::keyPressEvent(QKeyEvent* e)
{
    // Before the list loads, or when it is empty, every key goes to the base handler.
    if (!_daftar || _daftar->cabang.isEmpty()) {
        QWidget::keyPressEvent(e);
        return;
    }
    const int n = int(_daftar->cabang.size());
    switch (e->key()) {
    // The arrows clamp at the first and last rows and do not wrap around.
    case Qt::Key_Down: aturSorot(std::min(_sorot + 1, n - 1)); break;
    case Qt::Key_Up: aturSorot(std::max(_sorot - 1, 0)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeats of a held Enter are ignored, so one press makes one choice.
        if (!e->isAutoRepeat())
            pilih(_sorot);
        break;
    // Other keys go to the base handler and are not accepted here.
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

#include "isi_pilih_cabang.moc"
