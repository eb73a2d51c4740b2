#pragma once
// The return dialog without its widgets: the quantities returned per line
// of the note (in the order first set), the replacement parts with their
// search, the account for the money that moves, the reason, the totals and
// the settlement, and the request that records the return.
#include "data/kasir.h"
#include "data/retur.h"
#include "data/riwayat.h"
#include "ui_state/cari_tertunda.h"
#include "ui_state/pelaksana_aksi.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class IsiReturState : public QObject {
    Q_OBJECT
public:
    struct Opsi {
        std::chrono::milliseconds tundaCari{250};
        // The history's reload, after a return whose answer was lost: the
        // note as the reload shows it (none when it is gone from the page).
        std::function<QCoro::Task<std::optional<NotaRiwayat>>()> muatUlang{};
        // Asked before a return whose outcome is unknown goes again.
        std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanya{};
    };
    struct Pengganti {
        ItemKatalog item;
        double qty = 1;
    };

    IsiReturState(NotaRiwayat nota, std::optional<qint64> akunKasId, QList<AkunBank> akunBank, Opsi opsi,
                  QObject* parent = nullptr);

    const NotaRiwayat& nota() const { return _nota; }
    // The quantity entered for a line (0 when none).
    double diretur(int posisi) const;
    const QList<Pengganti>& pengganti() const { return _pengganti; }
    std::optional<qint64> akunDipilih() const { return _akunDipilih; }
    const QString& alasan() const { return _alasan; }
    const std::optional<QString>& galat() const { return _galat; }
    bool sibuk() const;
    // The return's request is on its way (not while the question before a
    // resend is open): what "Memproses…" shows.
    bool mengirim() const;
    const QList<ItemKatalog>& hasil() const { return _cari.hasil(); }
    bool mencari() const { return _cari.mencari(); }

    double jumlahDiretur() const;
    qint64 nilaiDiretur() const;
    qint64 nilaiPengganti() const;
    retur::Penyelesaian penyelesaian() const;
    // The accounts to choose from: the cash drawer, then the bank accounts.
    QList<std::pair<qint64, QString>> akun() const;
    // Something is returned, a reason is given, an account is chosen when
    // money moves, and nothing is being sent.
    bool siap() const;

    // Sets a line's quantity, rounded to its unit and held within 0 .. the
    // returnable rest.
    void ubahQty(int posisi, double qty);
    // Minus (-1) or plus (+1) one step: 1 for a part, 0.1 for a service.
    void langkahQty(int posisi, int arah);
    // Typed text: a whole number for a part, an FRT value for a service;
    // unreadable text changes nothing.
    void ketikQty(int posisi, const QString& teks);
    // Adds a part, or one more of one already there; empties the search.
    void tambahPengganti(const ItemKatalog& item);
    // Minus lowers by one and removes the row at 1; plus raises by one.
    void langkahPengganti(int indeks, int arah);
    void hapusPengganti(int indeks);
    void pilihAkun(qint64 id);
    void aturAlasan(const QString& alasan);
    // The search field changed: results 250 ms after the last change; an
    // empty text clears them.
    void cari(const QString& teks);
    // Sends the return; its number, or none on failure (the error shows in
    // galat(), the inputs stay) or while not ready. It carries no request
    // id: after a lost answer the history reloads and the dialog takes the
    // note's figures from it (what is still returnable; a quantity above it
    // is lowered), galat() says the return may already be stored, and
    // sending it again asks first.
    QCoro::Task<std::optional<QString>> proses();

Q_SIGNALS:
    // Quantities, replacements, account, reason, error or busy changed.
    void berubah();
    // The search results or their loading changed.
    void hasilBerubah();
    // A replacement was taken: the search field empties.
    void cariDikosongkan();

private:
    // The history reloaded after a lost answer: the note's returns and
    // receivable as it shows them now.
    QCoro::Task<void> _muatNota();
    // "INV-2603-0501 sekarang punya 1 retur.", for the question.
    QString _keadaan() const;

    NotaRiwayat _nota;
    std::optional<qint64> _akunKasId;
    QList<AkunBank> _akunBank;
    Opsi _opsi;
    QList<std::pair<int, double>> _diretur; // in the order first set
    QList<Pengganti> _pengganti;
    std::optional<qint64> _akunDipilih;
    QString _alasan;
    std::optional<QString> _galat;
    PelaksanaAksi* _pelaksana;
    // Sent and answered: nothing more goes out.
    bool _tercatat = false;
    CariTertunda<ItemKatalog> _cari;
};
