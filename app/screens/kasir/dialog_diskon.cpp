/*
 * Implements the two discount dialogs. IsiDiskonBarisDialogDiskon edits one note line's discount
 * as a percentage or a rupiah amount, with a live preview, and answers with a
 * kasir::PilihanDiskonBaris. IsiDiskonNota edits the whole note's discount: either a manual value
 * with mode, scope and an optional reason, or a voucher code that the server checks. It answers
 * with a dialog_diskon::PilihanDiskon. Both keep their entries in members, re-apply them to the
 * widgets in _segarkan after each change, and validate only in terapkan, which Enter also
 * triggers.
 */
#include "screens/kasir/dialog_diskon.h"

#include "screens/kasir/kasir_page_state.h"
#include "widgets/bantu_panel.h"

#include "data/nota_kasir.h"
#include "data/ubah_item_wo.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "theme/warna.h"
#include "utils/format.h"
#include "utils/catatan.h"
#include "utils/frt.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"
#include "widgets/enter_aksi.h"
#include "widgets/isian.h"
#include "widgets/kotak_modal.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/ruang_tetap.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The logged-in user holds "kasir.update".
bool izinPenuh()
{
    // Read on every call, so it follows whichever user is logged in at that moment.
    const auto& p = layanan::penggunaAktif()();
    return p && p->izin.contains(QStringLiteral("kasir.update"));
}

const kit::Gaya gayaLabelDiskon = kit::t(11.5, 600);
const kit::Gaya gayaCatatanDiskon = kit::t(11.5, 400, kit::rgba(warna::sekunder));
const kit::Gaya gayaGalat = kit::t(11.5, 600, kit::rgba(warna::galat));

QWidget* judulDiskon(const QString& teks) { return ringkas::tx(teks, kit::t(16, 700, kit::rgba(warna::judul))); }

Teks* galat(const QString& nama)
{
    // The error text starts empty and hidden; aturGalat fills and shows it.
    auto* t = ruang_tetap::tahan(ringkas::tx2(QString(), gayaGalat), 2);
    t->setObjectName(nama);
    t->hide();
    return t;
}

// None hides the text; any message shows it.
void aturGalat(Teks* t, const std::optional<QString>& teks)
{
    t->aturTeks(teks.value_or(QString()));
    t->setVisible(teks.has_value());
}

// Shows a dialog body the way both discount dialogs open: over the dimmed
// window, closed by Esc or a click outside without an answer.
template <typename T>
QCoro::Task<std::optional<T>> tampil(QWidget* konteks, QWidget* badan, int lebar)
{
    // lebar is the modal's width; the task yields none when the dialog is closed without an
    // answer.
    return dialog::buka<T>(konteks, new TutupDenganEsc(new KotakModal({.lebar = lebar, .anak = badan})));
}

// ---- one line ----------------------------------------------------------------

class IsiDiskonBarisDialogDiskon : public QWidget {
    Q_OBJECT

public:
    // _nilaiBaris is the line's value from unit price and quantity. A line without a discount type
    // starts in percent mode, and the field starts from teksAwal of the current discount value.
    explicit IsiDiskonBarisDialogDiskon(const BarisNota& b)
        : _nilaiBaris(frt::totalBaris(b.hargaSatuan(), b.qty)),
          _mode(b.tipeDiskon.value_or(QStringLiteral("persen"))),
          _teks(diskon_baris::teksAwal(b.nilaiDiskon))
    {
        auto* l = tataKotak<QVBoxLayout>(this, {}, 8);
        l->addWidget(judulDiskon(QStringLiteral("Diskon baris")));
        l->addWidget(ringkas::tx2(b.item.nama + QStringLiteral(" · nilai baris ") + format::rp(_nilaiBaris),
            kit::t(12, 400, kit::rgba(warna::sekunder))));
        _segmen = new Segmen<QString>({});
        l->addWidget(_segmen);
        l->addWidget(ringkas::tx(QStringLiteral("Nilai diskon"), gayaLabelDiskon));
        // Each keystroke updates _teks and the preview; the value is checked only in terapkan.
        _isian = new Isian({.teks = _teks,
            .saatUbah = [this](const QString& t) {
                _teks = t;
                _segarkan();
            },
            .gaya = kit::mono(13, 600),
            .rata = Qt::AlignRight,
            .autofokus = true});
        _isian->setObjectName(QStringLiteral("diskonBarisNilai"));
        l->addWidget(_isian);
        _pratinjau = ringkas::tx2(QString(), kit::t(12, 500));
        _pratinjau->setObjectName(QStringLiteral("diskonBarisPratinjau"));
        l->addWidget(_pratinjau);
        // Users without kasir.update are told about the 10% limit.
        if (!izinPenuh())
            l->addWidget(ringkas::tx2(QStringLiteral("Maksimal 10% dari nilai baris untuk akun ini."), gayaCatatanDiskon));
        _galat = galat(QStringLiteral("diskonBarisGalat"));
        l->addWidget(_galat);
        auto* kaki = new QHBoxLayout;
        kaki->setSpacing(6);
        // A line that has a discount offers removal, answered as an empty choice. Otherwise, a
        // line whose automatic discount was dropped offers to restore it. At most one of the two
        // buttons appears.
        if (b.tipeDiskon)
            kaki->addWidget(new Tbl({.label = QStringLiteral("Hapus diskon"),
                .saatTekan = [this] { dialog::jawab(this, kasir::PilihanDiskonBaris{}); },
                .gaya = GayaTombol::abu, .warnaTeks = kit::rgba(warna::galat)}));
        else if (b.otomatisDibuang)
            kaki->addWidget(new Tbl({.label = QStringLiteral("Pulihkan diskon otomatis"),
                .saatTekan = [this] { dialog::jawab(this, kasir::PilihanDiskonBaris{.pulihkan = true}); },
                .gaya = GayaTombol::abu}));
        kaki->addStretch(1);
        kaki->addWidget(new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { dialog::tutup(this); }}));
        kaki->addWidget(new Tbl({.label = QStringLiteral("Terapkan"), .saatTekan = [this] { terapkan(); },
            .gaya = GayaTombol::merah}));
        l->addLayout(kaki);
        _segarkan();
    }

    void terapkan()
    {
        // The text is parsed by nilaiDiskonTeks and judged by tolakDiskonBaris against the line
        // value and the permission; a message keeps the dialog open and shows it.
        const double nilai = kasir::nilaiDiskonTeks(_teks);
        _galatTeks = kasir::tolakDiskonBaris(_mode, nilai, _nilaiBaris, izinPenuh());
        if (_galatTeks) {
            _segarkan();
            return;
        }
        dialog::jawab(this, kasir::PilihanDiskonBaris{.tipe = _mode, .nilai = nilai});
    }

private:
    void _segarkan()
    {
        // Switching mode clears any earlier error before the refresh.
        _segmen->atur({.pilihan = {{QStringLiteral("persen"), QStringLiteral("Persen (%)")},
                           {QStringLiteral("nominal"), QStringLiteral("Rupiah (Rp)")}},
            .nilai = _mode,
            .saatUbah = [this](const QString& m) {
                _mode = m;
                _galatTeks.reset();
                _segarkan();
            }});
        // The preview uses the same parse as terapkan, so it shows what applying would use.
        _pratinjau->aturTeks(kasir::pratinjauDiskonBaris(_mode, kasir::nilaiDiskonTeks(_teks), _nilaiBaris));
        aturGalat(_galat, _galatTeks);
    }

    qint64 _nilaiBaris;
    QString _mode;
    QString _teks;
    std::optional<QString> _galatTeks;
    Segmen<QString>* _segmen;
    Isian* _isian;
    Teks* _pratinjau;
    Teks* _galat;
};

// ---- the whole note ----------------------------------------------------------

class IsiDiskonNota : public QWidget {
    Q_OBJECT

public:
    // A discount that came with a voucher code opens in voucher mode, with rupiah mode and an
    // empty value field. Only a jasa or part scope is carried over; any other scope keeps semua.
    // The reason id is kept in both cases.
    IsiDiskonNota(const std::optional<DiskonNota>& awal, qint64 jasa, qint64 part)
        : _jasa(jasa), _part(part), _izinPenuh(izinPenuh())
    {
        const bool voucher = awal && awal->kodeVoucher;
        _voucher = voucher;
        _mode = !awal || voucher ? ModeDiskon::rupiah : awal->mode;
        if (awal && !voucher && awal->nilai > 0)
            _nilai = QString::number(awal->nilai);
        if (awal && (awal->cakupan == CakupanDiskon::jasa || awal->cakupan == CakupanDiskon::part))
            _cakupan = awal->cakupan;
        if (awal)
            _alasanId = awal->alasanId;

        auto* l = tataKotak<QVBoxLayout>(this, {}, 8);
        l->addWidget(judulDiskon(QStringLiteral("Diskon nota")));
        l->addWidget(ringkas::tx2(QStringLiteral("Subtotal ") + format::rp(jasa + part) + QStringLiteral(" (jasa ")
                + format::rp(jasa) + QStringLiteral(" · part ") + format::rp(part) + QLatin1Char(')'),
            kit::t(12, 400, kit::rgba(warna::sekunder))));
        _jenis = new Segmen<bool>({});
        _jenis->setObjectName(QStringLiteral("diskonNotaJenis"));
        l->addWidget(_jenis);
        l->addWidget(_panelVoucher());
        l->addWidget(_panelManual());
        _galat = galat(QStringLiteral("diskonNotaGalat"));
        l->addWidget(_galat);
        auto* kaki = new QHBoxLayout;
        kaki->setSpacing(6);
        // Removal is offered only when a discount already exists, and answers with an empty
        // PilihanDiskon.
        if (awal)
            kaki->addWidget(new Tbl({.label = QStringLiteral("Hapus diskon"),
                .saatTekan = [this] { dialog::jawab(this, dialog_diskon::PilihanDiskon{}); },
                .gaya = GayaTombol::abu, .warnaTeks = kit::rgba(warna::galat)}));
        kaki->addStretch(1);
        kaki->addWidget(new Tbl({.label = QStringLiteral("Batal"), .saatTekan = [this] { dialog::tutup(this); }}));
        _terapkan = new Tbl({.label = QStringLiteral("Terapkan"), .saatTekan = [this] { terapkan(); },
            .gaya = GayaTombol::merah});
        _terapkan->setObjectName(QStringLiteral("diskonNotaTerapkan"));
        kaki->addWidget(_terapkan);
        l->addLayout(kaki);
        // _segarkan runs before the reasons load, so the reason picker stays hidden until the list
        // arrives.
        _segarkan();
        _muatAlasan();
    }

    void terapkan()
    {
        // While a voucher is being checked, further applies, including from Enter, are ignored.
        if (_memeriksa)
            return;
        if (_voucher)
            _terapkanVoucher();
        else
            _terapkanManual();
    }

private:
    QWidget* _panelVoucher()
    {
        _pVoucher = new QWidget;
        auto* l = tataKotak<QVBoxLayout>(_pVoucher, {}, 6);
        l->addWidget(ringkas::tx(QStringLiteral("Kode voucher"), gayaLabelDiskon));
        // Only the typed code is stored. Autofocus goes to the field of whichever panel opens
        // first.
        _kode = new Isian({.saatUbah = [this](const QString& t) { _teksKode = t; },
            .petunjuk = QStringLiteral("mis. HEMAT10"),
            .gaya = kit::mono(13, 600),
            .kapital = true,
            .autofokus = _voucher});
        _kode->setObjectName(QStringLiteral("diskonNotaKode"));
        l->addWidget(_kode);
        l->addWidget(ringkas::tx2(QStringLiteral("Syarat (minimal belanja, cakupan) diperiksa server."), gayaCatatanDiskon));
        return _pVoucher;
    }

    QWidget* _panelManual()
    {
        _pManual = new QWidget;
        auto* l = tataKotak<QVBoxLayout>(_pManual, {}, 6);
        _segMode = new Segmen<ModeDiskon>({});
        _segMode->setObjectName(QStringLiteral("diskonNotaMode"));
        l->addWidget(_segMode);
        l->addWidget(ringkas::tx(QStringLiteral("Nilai diskon"), gayaLabelDiskon));
        _isiNilai = new Isian({.teks = _nilai,
            .saatUbah = [this](const QString& t) { _nilai = t; },
            .gaya = kit::mono(13, 600),
            .rata = Qt::AlignRight,
            .angka = true,
            .autofokus = !_voucher});
        _isiNilai->setObjectName(QStringLiteral("diskonNotaNilai"));
        l->addWidget(_isiNilai);
        l->addWidget(ringkas::tx(QStringLiteral("Berlaku untuk"), gayaLabelDiskon));
        _segCakupan = new Segmen<CakupanDiskon>({});
        _segCakupan->setObjectName(QStringLiteral("diskonNotaCakupan"));
        l->addWidget(_segCakupan);
        _batas = ringkas::tx2(QString(), gayaCatatanDiskon);
        _batas->setObjectName(QStringLiteral("diskonNotaBatas"));
        l->addWidget(_batas);
        _labelAlasan = ringkas::tx(QStringLiteral("Alasan (opsional)"), gayaLabelDiskon);
        l->addWidget(_labelAlasan);
        _pilihAlasan = new Pilih<qint64>({});
        l->addWidget(_pilihAlasan);
        return _pManual;
    }

    void _segarkan()
    {
        // Switching between manual and voucher clears the error, then focuses the newly shown
        // panel's field on the next turn of the event loop; the QPointer skips this if the dialog
        // is gone by then.
        _jenis->atur({.pilihan = {{false, QStringLiteral("Diskon manual")}, {true, QStringLiteral("Voucher")}},
            .nilai = _voucher,
            .saatUbah = [this](const bool& v) {
                _voucher = v;
                _galatTeks.reset();
                _segarkan();
                // After the next frame, the field of the panel shown.
                QPointer<IsiDiskonNota> self(this);
                QTimer::singleShot(0, this, [self] {
                    if (self)
                        (self->_voucher ? self->_kode : self->_isiNilai)->fokuskan();
                });
            }});
        _pVoucher->setVisible(_voucher);
        _pManual->setVisible(!_voucher);
        _segMode->atur({.pilihan = {{ModeDiskon::persen, QStringLiteral("Persen (%)")},
                            {ModeDiskon::rupiah, QStringLiteral("Rupiah (Rp)")}},
            .nilai = _mode,
            .saatUbah = [this](const ModeDiskon& m) {
                _mode = m;
                _segarkan();
            }});
        _segCakupan->atur({.pilihan = {{CakupanDiskon::semua, QStringLiteral("Semua item")},
                               {CakupanDiskon::jasa, QStringLiteral("Jasa saja")},
                               {CakupanDiskon::part, QStringLiteral("Part saja")}},
            .nilai = _cakupan,
            .saatUbah = [this](const CakupanDiskon& c) {
                _cakupan = c;
                _segarkan();
            }});
        _batas->setVisible(!_izinPenuh);
        // The rupiah figure is batasDiskonManual of dasarDiskon for the chosen scope, so it
        // changes when the scope changes.
        _batas->aturTeks(QStringLiteral("Maksimal 10% (")
            + format::rp(kasir::batasDiskonManual(kasir::dasarDiskon(_cakupan, _jasa, _part)))
            + QStringLiteral(") untuk akun ini; di atas itu butuh izin Ubah Kasir."));
        _segarAlasan();
        aturGalat(_galat, _galatTeks);
        // Terapkan reads "Memeriksa…" and is disabled while a voucher is being checked.
        Tbl::Param p = _terapkan->param();
        p.label = _memeriksa ? QStringLiteral("Memeriksa…") : QStringLiteral("Terapkan");
        p.mati = _memeriksa;
        _terapkan->atur(p);
    }

    // The reason picker, shown once reasons are loaded.
    void _segarAlasan()
    {
        // In the picker, -1 stands for no reason and maps back to none when chosen. The label and
        // picker stay hidden while the list is empty.
        std::vector<std::pair<qint64, QString>> opsi{{-1, QStringLiteral("Tanpa alasan")}};
        for (const kasir_api::AlasanDiskon& a : _daftarAlasan)
            opsi.emplace_back(a.id, a.label);
        _labelAlasan->setVisible(!_daftarAlasan.isEmpty());
        _pilihAlasan->setVisible(!_daftarAlasan.isEmpty());
        _pilihAlasan->atur({.nilai = _alasanId.value_or(-1),
            .pilihan = opsi,
            .saatUbah = [this](const qint64& id) {
                _alasanId = id < 0 ? std::nullopt : std::optional<qint64>(id);
                _segarAlasan();
            }});
    }

    QCoro::Task<void> _muatAlasan()
    {
        QPointer<IsiDiskonNota> self(this);
        try {
            // If the dialog closed during the load, the result is dropped.
            auto daftar = co_await kasir_api::muatAlasanDiskon();
            if (!self)
                co_return;
            _daftarAlasan = std::move(daftar);
            _segarAlasan();
        } catch (const std::exception& e) {
            // The reason field simply stays hidden.
            qCWarning(catatan::kasir) << "discount reasons not loaded:" << e.what();
        }
    }

    void _terapkanManual()
    {
        // format::digit keeps the digits of the typed value; tolakDiskonNota checks it against the
        // mode, scope, subtotals and permission.
        const qint64 v = format::digit(_nilai);
        _galatTeks = kasir::tolakDiskonNota(_mode, v, _cakupan, _jasa, _part, _izinPenuh);
        if (_galatTeks) {
            _segarkan();
            return;
        }
        // The chosen reason's label is looked up so the answer carries both id and label; with no
        // reason chosen, the label stays none.
        std::optional<QString> label;
        for (const kasir_api::AlasanDiskon& a : _daftarAlasan)
            if (_alasanId && a.id == *_alasanId) {
                label = a.label;
                break;
            }
        dialog::jawab(this, dialog_diskon::PilihanDiskon{kasir::diskonManual(_mode, v, _cakupan, _alasanId, label)});
    }

    QCoro::Task<void> _terapkanVoucher()
    {
        // An empty or blank code is refused before any request is made.
        if (_teksKode.trimmed().isEmpty()) {
            _galatTeks = QStringLiteral("Isi kode voucher.");
            _segarkan();
            co_return;
        }
        // Sets the checking flag and redraws before awaiting, which disables Terapkan until the
        // server replies.
        _memeriksa = true;
        _galatTeks.reset();
        _segarkan();
        QPointer<IsiDiskonNota> self(this);
        try {
            // On success, the server's DiskonNota becomes the answer as is. On failure, the
            // message from layanan::pesanGalat is shown and applying is allowed again.
            const DiskonNota d = co_await kasir_api::validasiVoucher(_teksKode, _jasa, _part);
            if (!self)
                co_return;
            dialog::jawab(this, dialog_diskon::PilihanDiskon{d});
        } catch (const std::exception& e) {
            if (!self)
                co_return;
            _memeriksa = false;
            _galatTeks = layanan::pesanGalat(e);
            _segarkan();
        }
    }

    qint64 _jasa;
    qint64 _part;
    bool _izinPenuh;
    bool _voucher = false;
    ModeDiskon _mode = ModeDiskon::rupiah;
    QString _nilai;
    CakupanDiskon _cakupan = CakupanDiskon::semua;
    std::optional<qint64> _alasanId;
    QString _teksKode;
    QList<kasir_api::AlasanDiskon> _daftarAlasan;
    bool _memeriksa = false;
    std::optional<QString> _galatTeks;

    Segmen<bool>* _jenis;
    QWidget* _pVoucher;
    Isian* _kode;
    QWidget* _pManual;
    Segmen<ModeDiskon>* _segMode;
    Isian* _isiNilai;
    Segmen<CakupanDiskon>* _segCakupan;
    Teks* _batas;
    Teks* _labelAlasan;
    Pilih<qint64>* _pilihAlasan;
    Teks* _galat;
    Tbl* _terapkan;
};

} // namespace

namespace dialog_diskon {

QCoro::Task<std::optional<kasir::PilihanDiskonBaris>> tampilkanDialogDiskonBaris(QWidget* konteks, BarisNota baris)
{
    auto* isi = new IsiDiskonBarisDialogDiskon(baris);
    isi->setObjectName(QStringLiteral("dialogDiskonBaris"));
    // The line dialog is 380 pixels wide; Enter runs terapkan.
    return tampil<kasir::PilihanDiskonBaris>(konteks, new EnterAksi([isi] { isi->terapkan(); }, false, isi), 380);
}

QCoro::Task<std::optional<PilihanDiskon>> tampilkanDialogDiskonNota(
    QWidget* konteks, std::optional<DiskonNota> diskonAwal, qint64 subtotalJasa, qint64 subtotalPart)
{
    auto* isi = new IsiDiskonNota(diskonAwal, subtotalJasa, subtotalPart);
    isi->setObjectName(QStringLiteral("dialogDiskonNota"));
    // The note dialog is 420 pixels wide; Enter runs terapkan, which ignores Enter while a voucher
    // is being checked.
    return tampil<PilihanDiskon>(konteks, new EnterAksi([isi] { isi->terapkan(); }, false, isi), 420);
}

} // namespace dialog_diskon

#include "dialog_diskon.moc"
