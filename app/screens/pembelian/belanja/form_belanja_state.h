#pragma once
// The direct-purchase form without its widgets: the open form (a new
// purchase, a copy or a draft being changed), its validation marks, the lines added from the part search or
// the non-catalog dialog, and saving the draft with the proofs picked
// while editing. The direct-purchase view owns it, opens and drops the
// form, and refreshes itself after a save (setelahSimpan).
//
// Public names are the form rules' names without their leading underscore.
#include "data/form_belanja.h"
#include "screens/pembelian/belanja/bukti_draf_state.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "ui_state/temuan_baru.h"
#include "utils/json.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class Kilasan;
class PelaksanaAksi;
struct BarangBeli;

class FormBelanjaState : public QObject {
    Q_OBJECT
public:
    struct Opsi {
        // The flash messages of the view.
        Kilasan* kilasan = nullptr;
        // The view's guard of actions that change a purchase (a save, a
        // posting); its reload runs after a completed save.
        PelaksanaAksi* pelaksana = nullptr;
        // After a save, still under the guard: the view shows all statuses
        // from the first page and selects the saved purchase; after a lost
        // answer (no id) it shows the list where a stored draft would be.
        std::function<QCoro::Task<void>(std::optional<qint64>)> setelahSimpan{};
        // The view's accounts and units, and asking for them again.
        std::function<QList<AkunDana>()> akun{};
        std::function<QList<SatuanRuvo>()> satuan{};
        std::function<void()> muatRef{};
        // The proofs picked in the form go up after the save, each a write
        // of the saved draft of its own, under this guard (none: the
        // save's).
        PelaksanaAksi* bukti = nullptr;
        // Draft id as the view holds it after a reload (its detail, or as
        // muatDraf read it), none when it holds none; and that read.
        std::function<std::optional<DetailBelanja>(qint64)> drafKini{};
        std::function<QCoro::Task<void>(qint64)> muatDraf{};
        // A save the reload after a drop showed stored closed the form, as
        // after the save: the view shows that draft (the one found for a
        // new purchase; none when it is not known).
        std::function<void(std::optional<qint64>)> tampilkan{};
    };

    explicit FormBelanjaState(Opsi opsi, QObject* parent = nullptr);
    ~FormBelanjaState() override;

    const std::optional<FormBelanja>& form() const { return _form; }
    bool terbuka() const { return _form.has_value(); }
    // A refused save turned the validation marks on.
    bool tampilGalat() const { return _tampilGalat; }
    // A save (or a posting) runs.
    bool sibuk() const;
    // Its request is on its way (not while the question before a resend
    // is open): what "Menyimpan…" shows.
    bool mengirim() const;
    QList<AkunDana> akun() const;
    QList<SatuanRuvo> satuan() const;
    // The view's accounts and units arrived: the form shows them.
    void refTermuat() { Q_EMIT formBerubah(); }

    // Opens the given form, or a blank one paying from the first cash
    // account; an open form is replaced without a question. A draft opened
    // for a change takes the proofs held back (buktiTertahan) when they
    // may be its own, and says so.
    void buka(std::optional<FormBelanja> form = std::nullopt);
    // Drops the open form and its marks; proofs held back are named.
    void tutup();
    // The pending proofs of a save whose answer was lost: the draft may be
    // stored without them. They stay in that form, are kept when it closes
    // and come back when the stored draft is opened for a change.
    const QList<BerkasTunda>& buktiTertahan() const { return _buktiTertahan; }
    // The open form holds proofs held back: leaving it asks first.
    QList<BerkasTunda> buktiTertahanDiForm() const;
    // The draft as the open form holds it is stored (a save whose answer
    // was lost, shown stored by the reload) and only its pending proofs
    // are left: the save sends them alone ("Unggah Bukti").
    bool hanyaBukti() const;

    // ---- Editing (each redraws) ----
    void aturToko(const QString& teks);
    void aturNoNota(const QString& teks);
    void aturCatatan(const QString& teks);
    void aturKeperluan(const QString& kode);
    void aturSumber(const QString& kode);
    void aturAkun(qint64 id);
    void aturQty(int baris, const QString& teks);
    void aturHarga(int baris, const QString& teks);
    void aturOngkir(const QString& teks);
    void aturPembulatan(const QString& teks);
    void hapusBaris(int baris);
    // A part from the search: one more on its line, else a new line of 1 at
    // its cost price.
    void masukkanBarang(const BarangBeli& part);
    // Whether a line holds this catalog part.
    bool adaPart(qint64 partId) const;
    void tambahManual(const BarisBelanja& b);
    // The part search of the picker.
    static QCoro::Task<QList<BarangBeli>> cariBarang(QString kata);
    // Whether the non-catalog dialog may open: without units it flashes
    // that they are not loaded yet and asks for them again.
    bool siapManual();
    // A picked proof, sent after the next save.
    void tambahBerkas(const QString& nama, const QByteArray& isi);
    void hapusBerkas(int i);
    // A proof removed on the service leaves the open draft's list.
    void lampiranDihapus(qint64 idBelanja, qint64 idLampiran);

    // Ctrl+S / "Simpan Draf": refuses an invalid form with its marks, else
    // saves the draft, then uploads the pending proofs to it (only them
    // when nothing else is left, hanyaBukti). A copy's save asks first
    // while a write on the purchase copied may be stored (its posting's
    // answer was lost).
    QCoro::Task<void> simpan();
    // For a new purchase's lost save (TanpaId::cariTemuan): the stored ones
    // at its seller with its total, read newest first down to what was
    // there before.
    static temuan_baru::Cari cariBelanjaBaru(const FormBelanja& f);

Q_SIGNALS:
    void formBerubah();
    // A form was opened (new, copied or a draft): the seller's field takes
    // the focus.
    void dibuka();

private:
    // The proofs of a saved draft, one write each; the count of those that
    // failed and of those whose answer was lost.
    QCoro::Task<std::pair<int, int>> _unggah(qint64 id, QString kode, QList<BerkasTunda> bukti);
    // After a save: the view's reload (the saved draft shown); after a lost
    // answer on a draft's change also that draft read again (`draf`).
    QCoro::Task<void> _setelahSimpan(std::optional<qint64> id, std::optional<qint64> draf);
    QCoro::Task<void> _muatDraf(qint64 id);
    std::optional<DetailBelanja> _drafKini(qint64 id) const;
    // The save of f from opening `ke` the reload showed stored as draft
    // `id` (`kode`): without proofs the form closes onto it as after the
    // save; with them it stays, that draft's, with only them left to send.
    void _diketahuiTersimpan(int ke, const FormBelanja& f, std::optional<qint64> id, const QString& kode);
    // The form and what goes with it (its marks, what a stored draft left)
    // dropped.
    void _lepasForm();
    // hanyaBukti: the open form's proofs go up alone, the form closed as
    // after a save.
    QCoro::Task<void> _unggahSaja();
    // The flash after a save's uploads.
    void _kilasUnggah(qint64 total, int gagal, int takPasti);
    // Tells the app's doors of the proofs held back (they go with the page).
    void _kabarTertahan();

    Opsi _opsi;
    std::optional<FormBelanja> _form;
    int _formKe = 0; // which opening of the form is shown
    // The opening shown, as the sender of its saves.
    quint64 _asalForm = 0;
    bool _tampilGalat = false;
    QList<BerkasTunda> _buktiTertahan;
    std::optional<qint64> _idTertahan; // the draft they belong to; none: a new one
    QString _kodeTertahan;
    // This form as the holder of those proofs at the doors.
    const quint64 _pemegang = IngatanTakPasti::asalBaru();
    // What the save the reload showed stored sent (its body), while only
    // its proofs are left (hanyaBukti).
    std::optional<Json> _tersimpan;
    // And that save in the user's words, while its verdict guards the draft.
    QString _kirimanTersimpan;
    void _kilas(const QString& pesan, bool galat);
};
