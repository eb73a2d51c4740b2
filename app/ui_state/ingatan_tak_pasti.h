#pragma once
// The writes whose answer was lost after sending: the service may have
// stored them. They belong to the records as the user knows them (a work
// order's code, a plate, a booking, a customer's phone), not to the form,
// dialog or page that sent them, and to the user and branch on this
// computer, not to one login: the app's memory (aplikasi()) keeps each
// user's and branch's in a file of the data folder, there again after
// logging out and in, after switching back to the branch and after a
// restart, until each write comes to an end.
//
// The reload after a drop gives each lost write a verdict (Putusan): its
// outcome is still unknown (the reload failed or showed nothing of it), or
// it is known stored (the record found for a new one, a change shown
// applied, a deleted record gone). Only the unknown ones are kept (in the
// file, across logins) and named when the user leaves. A write known stored
// guards only where the user still is, for this visit of the page that sent
// it (diketahui()): the next send of its form, a change on its record while
// its runner stays there, a new record with the same natural key; it asks
// once, and ends when the user leaves that page (akhiriKunjungan), logs out,
// switches branch or closes the app. A write the service refuses when it
// comes again ends there.
//
// Where the data folder cannot take what is kept (it cannot be written, or
// its file did not open or comes from a newer version, which is then left
// as it is), this run keeps the scope's writes itself, across logins and
// branch switches, and says so (tersimpanDiKomputer).
//
// A lost write ends (selesai) with: the same write sent again and
// answered; a later completed write on the record it changed; for a new
// record the reload found, a completed write on that found record; the
// user choosing to send anyway when asked about it (the lost writes of that
// kind on that record); the user checking it off (periksa). A completed
// write of another kind that shares a plate or a phone ends nothing.
//
// A write asks (cari) only where a lost write could be the same record:
// the very same write; a change on a record with a lost change; a new
// record with a lost new record of its own kind on one of its natural keys
// (plate, phone, supplier, payer, name); the next send of the form that
// sent a lost new record, whatever was corrected in it. Widget-free.
#include "ui_state/kunci_rekaman.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class IngatanTakPasti : public QObject {
    Q_OBJECT
public:
    // The record the reload found for a lost new one ("PO-2612-0008").
    struct Temuan {
        KunciRekaman kunci;
        // As the screen names it.
        QString nama;
        // Its id at the service, for the page that shows it (this run only;
        // 0 when not known).
        qint64 id = 0;
        bool operator==(const Temuan&) const = default;
    };

    // What the reload after the drop showed of a lost write.
    enum class Putusan : quint8 {
        // The reload failed or showed nothing of it.
        belumJelas,
        // Stored: the record found for it, the change shown applied, the
        // deleted record gone.
        tersimpan,
    };

    // A write as the memory compares it: about to be sent, or completed.
    struct Tulisan {
        // The kind of write (jenis_tulisan.h).
        QString jenis;
        // It makes a new record: its keys are the record's natural keys.
        bool baru = false;
        // What was sent, in the user's words.
        QString kiriman;
        // What exactly was sent, where equal words may send different
        // contents (an item editor's lines); empty: the words say it all.
        QString sidik{};
        // The record's keys: the first the record it writes, the others
        // what else the user knows it by (the booking of a work order).
        QList<KunciRekaman> kunci{};
        // The form or runner that sends it (this run only; see asalBaru).
        quint64 asal = 0;
        // A change that also makes a new record (an estimate made a work
        // order): that record's kind and natural keys.
        QString jenisBaru{};
        QList<KunciRekaman> kunciBaru{};
    };

    struct Catatan : Tulisan {
        // This entry, for as long as it is kept (the user checks it off by
        // it).
        QString id{};
        // The record as the screen names it ("LAMPU-H4", "B 9001 SNM").
        QString nama{};
        // The record's stored state as the reload after the drop showed it,
        // one sentence; empty when unknown.
        QString keadaan{};
        // When that sentence was read.
        QDateTime waktuKeadaan{};
        std::optional<Temuan> temuan{};
        Putusan putusan = Putusan::belumJelas;
        // The deadline passed (the answer came too late), rather than the
        // connection dropping.
        bool habisWaktu = false;
        // When it was sent.
        QDateTime waktu{};
        // A write the service recognises by its request id (the sale): its
        // id, and what its screen needs to send it again.
        QString idPermintaan{};
        Json data{};
        // The runner that sent it (this run only).
        quint64 pelaksana = 0;

        bool belumJelas() const { return putusan == Putusan::belumJelas; }
    };

    // Whose memory is shown: the user (by the account's id) and the branch.
    struct Lingkup {
        QString pengguna;
        QString cabang;
        // The name an older build kept this user's writes under; its file
        // is taken over once.
        QString namaLama{};
        bool operator==(const Lingkup&) const = default;
    };

    // A memory of this run only (no folder, no scope).
    explicit IngatanTakPasti(QObject* parent = nullptr);
    ~IngatanTakPasti() override;

    // The app's memory: kept in the data folder, following the logged-in
    // user and the active branch.
    static IngatanTakPasti& aplikasi();
    // A number no other form or runner of this run has (Tulisan::asal).
    static quint64 asalBaru();
    // The digest of a request body, for Tulisan::sidik.
    static QString sidikDari(const Json& badan);

    // Where each user and branch keeps its file (empty: nothing is kept);
    // what was loaded is forgotten and the scope's file read again.
    void aturFolder(const QString& folder);
    const QString& folder() const { return _folder; }
    void aturLingkup(std::optional<Lingkup> lingkup);
    const std::optional<Lingkup>& lingkup() const { return _lingkup; }
    // A line for the user when the scope's file could not be read and was
    // set aside; empty otherwise.
    const QString& pesanBerkas() const { return _pesanBerkas; }
    // The user closed that line.
    void tutupPesanBerkas();
    // Whether what is kept reaches the data folder: false once a write
    // could not be kept there (or there is no folder or no user to keep it
    // for, or its file may not be written), until one is kept there again.
    bool tersimpanDiKomputer() const { return _tersimpanDiKomputer; }

    // The scope's kept writes (unknown, and the kept sales), oldest first.
    const QList<Catatan>& semua() const { return _catatan; }
    // The writes this visit's reloads showed stored, oldest first: not
    // kept, named nowhere, guarding only this visit.
    const QList<Catatan>& diketahui() const { return _diketahui; }
    // The user left the page (or the shell): the writes known stored end.
    void akhiriKunjungan();
    // The ones whose outcome is still unknown, newest first.
    QList<Catatan> belumJelas() const;
    // Reads the scope's file again (another window of the app may have
    // changed it).
    void muatUlang();

    // Keeps a lost write at the scope it was sent in (the current one when
    // none is given), replacing the same write.
    void catat(Catatan c, const std::optional<Lingkup>& di = std::nullopt);
    // The verdict of the reload after the drop of the latest lost write
    // equal to t, with the record's stored state and the record found; a
    // write known stored leaves what is kept for this visit's guard.
    void aturPutusan(const Tulisan& t, Putusan putusan, const QString& keadaan,
                     const std::optional<Temuan>& temuan);
    // The lost write t could be the same record as, the latest first; null
    // when none.
    const Catatan* cari(const Tulisan& t) const;
    // The lost write t is the same write as (sama), or null.
    const Catatan* cariSama(const Tulisan& t) const;
    // t completed: ends what it is known to end; `disetujui` when the user
    // chose to send it past a question about a lost write.
    void selesai(const Tulisan& t, bool disetujui);
    // The user checked the entry off (or the service refused it when it
    // came again, or a write known stored was asked about once): it ends.
    void periksa(const QString& id);
    // The user said yes, before a form opened, to sending past the lost
    // write `id` from that form (its asal): the form's first send about it
    // does not ask again (this run only).
    void setujui(quint64 asal, const QString& id);
    // That yes, taken once.
    bool ambilSetuju(quint64 asal, const QString& id);
    // The runner is on another record than these keys, or gone (empty
    // keys): its known-stored changes end (a new record found guards its
    // natural keys for the rest of the visit).
    void lepasDiketahui(quint64 pelaksana, const QList<KunciRekaman>& kecuali = {});
    // Whether a lost write is on the record key (its keys or the record
    // found for it); those writes, oldest first.
    bool ada(const KunciRekaman& k) const { return !pada(k).isEmpty(); }
    QList<const Catatan*> pada(const KunciRekaman& k) const;

    // A sale whose outcome is unknown, kept by its request id.
    void catatPenjualan(const QString& idPermintaan, const QString& kiriman, Json data);
    void selesaiPenjualan(const QString& idPermintaan);
    // A kept sale its screen cannot read: written aside in a file of its
    // own and taken out of the memory; the file's path, empty when it could
    // not be written.
    QString sisihkanPenjualan(const QString& idPermintaan);

    // The writes on their way now (this run): named when the user leaves,
    // "masih dikirim". A sale carries its request id.
    // dikirimBerubah() tells each start and end.
    quint64 mulaiKirim(const QString& kiriman, const QString& idPermintaan = {});
    void akhirKirim(quint64 nomor);
    struct Kiriman {
        QString kiriman;
        QString idPermintaan;
    };
    QList<Kiriman> sedangDikirim() const { return _dikirim.values(); }
    bool sedangDikirim(const QString& idPermintaan) const;

    // The same write: the same kind and words, the same contents, on the
    // same record (or, where one names no record, from the same sender).
    static bool sama(const Tulisan& c, const Tulisan& t);
    // t is about the record the lost write c could have made or changed.
    static bool bisaSama(const Catatan& c, const Tulisan& t);

Q_SIGNALS:
    // A lost write was kept, judged or ended, or the scope changed.
    void berubah();
    // A write set off or its answer came (sedangDikirim()).
    void dikirimBerubah();

private:
    // The keys with the scope's branch where they name none.
    QList<KunciRekaman> _diCabang(QList<KunciRekaman> kunci) const;
    Tulisan _diCabang(Tulisan t) const;
    void _muat();
    // Changes the scope's writes as the file holds them now (read again
    // under the folder's lock, changed, written back); true when ubah
    // changed anything.
    bool _ubah(const std::function<bool(QList<Catatan>&)>& ubah);
    // The same for the file at `jalur`: `kini` gets its writes as changed;
    // whether ubah changed anything, and whether the file holds them.
    struct Ubahan {
        bool diubah = false;
        bool tertulis = true;
    };
    Ubahan _ubahBerkas(const QString& jalur, const std::function<bool(QList<Catatan>&)>& ubah,
                       QList<Catatan>& kini);

    // The run-only parts (sender, form) of entries read back from the file.
    void _pulihkanJalan(QList<Catatan>& catatan) const;

    QString _folder;
    std::optional<Lingkup> _lingkup;
    QList<Catatan> _catatan;
    QList<Catatan> _diketahui;
    // This run's lists of the files that do not hold them (by path): the
    // last write did not reach the file, or the file is one this run may
    // not write (it did not open, or a newer version wrote it).
    struct HanyaJalan {
        QList<Catatan> catatan;
        bool berkasTertutup = false;
    };
    QHash<QString, HanyaJalan> _hanyaJalan;
    QString _pesanBerkas;
    bool _tersimpanDiKomputer = true;
    // What the file does not keep, by entry: this run's sender and form.
    struct Jalan {
        quint64 asal = 0;
        quint64 pelaksana = 0;
    };
    QHash<QString, Jalan> _jalan;
    QHash<quint64, Kiriman> _dikirim;
    QHash<quint64, QString> _setuju;
};
