#pragma once
// The item editor without its widgets: a copy of one work order's or
// estimate's lines being edited, the catalog search, and the save that
// replaces its lines. Lines are named by their serial number (`urut`).
// Public names are the editor rules' names without their leading underscore.
#include "data/kasir.h"
#include "data/ubah_item_wo.h"
#include "data/work_order.h"
#include "ui_state/cari_tertunda.h"
#include "ui_state/pelaksana_aksi.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class UbahItemState : public QObject {
    Q_OBJECT
public:
    struct Opsi {
        bool bisaDiskon = false; // the user may set line discounts
        bool bolehModal = false; // the user may give cost and commission of manual items
        std::chrono::milliseconds tundaCari{300};
        // The opener's reload of the record after a save whose answer was
        // lost; the question asked before that save goes again.
        std::function<QCoro::Task<void>()> muatUlang{};
        std::function<QCoro::Task<bool>(QString judul, QString pesan, QString tombol)> tanya{};
        // The record with its stored lines as the opener shows them after
        // that reload; none when it no longer shows it. The question names
        // those lines, and when they are the lines sent the save is known
        // stored.
        std::function<std::optional<SumberUbahItem>()> tersimpan{};
    };

    UbahItemState(SumberUbahItem sumber, Opsi opsi, QObject* parent = nullptr);

    const SumberUbahItem& sumber() const { return _sumber; }
    bool estimasi() const { return _sumber.estimasi; }
    const Opsi& opsi() const { return _opsi; }
    const QList<BarisEditorItem>& baris() const { return _baris; }
    const QList<ItemKatalog>& hasil() const { return _cari.hasil(); }
    bool mencari() const { return _cari.mencari(); }
    // A save runs (its question included).
    bool menyimpan() const;
    // A save's request is on its way: what "Menyimpan…" shows.
    bool mengirim() const;
    const QString& galat() const { return _galat; }
    // The lines differ from those the editor opened with (_berubah in the
    // editor's rules).
    bool adaPerubahan() const { return ubah_item::berubah(_baris, _sumber.baris.size()); }
    bool bisaSimpan() const { return !menyimpan() && adaPerubahan() && !_baris.isEmpty(); }
    bool mobil() const { return _sumber.jenisKendaraan == QStringLiteral("mobil"); }
    // Sum of price × quantity, each rounded, before line discounts.
    qint64 total() const;
    // The line with this serial number, or null.
    const BarisEditorItem* cariBaris(int urut) const;

    void cari(const QString& teks);
    void tambah(const ItemKatalog& item);
    void langkah(int urut, int arah);
    // A typed quantity; a part typed with a decimal mark is refused.
    void ketikQty(int urut, const QString& teks);
    void hapus(int urut);
    void aturDiskon(int urut, const diskon_baris::Diskon& d);
    void tambahManual(const BarisNota& manual);
    // True when the service took the lines. Refused with bulat::pesanLewatUang
    // when a line or the total would pass the largest amount, and with its
    // line when a discount is larger than its line. When the answer is lost
    // the opener reloads and the error says the lines may be stored; when
    // the reload shows the lines sent, the editor holds them as stored (no
    // line new, nothing to save), else the next save asks first.
    QCoro::Task<bool> simpan();
    // The last save's answer was lost and the reload showed its lines
    // stored: the editor closes as after a save, and its opener keeps
    // saying the line (galat()).
    bool tersimpanSetelahPutus() const { return _tersimpanPutus; }

Q_SIGNALS:
    // The lines, the error or the busy flag changed.
    void barisBerubah();
    // The results or the searching flag changed.
    void hasilBerubah();
    // A catalog item was added: the search starts afresh.
    void cariSelesai();

private:
    BarisEditorItem* _baris_(int urut);
    void _aturGalat(const QString& teks);
    // Why the lines may not be saved as they are (a line or the total past
    // the largest amount, a discount larger than its line); none when they may.
    std::optional<QString> _tolakan() const;
    // A refusal shown goes once the lines are fixed.
    void _cekTolakan();
    // After a lost answer: the lines sent, as the opener's reload shows them
    // stored, become the editor's own (while the user changed none since).
    void _ambilTersimpan(const QList<BarisEditorItem>& dikirim);

    SumberUbahItem _sumber;
    Opsi _opsi;
    QList<BarisEditorItem> _baris;
    QString _galat;
    // _galat is the save's refusal.
    bool _galatTolakan = false;
    CariTertunda<ItemKatalog> _cari;
    PelaksanaAksi* _pelaksana;
    bool _tersimpanPutus = false;
};
