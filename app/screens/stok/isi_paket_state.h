#pragma once
// The package editor without its widgets: the content being edited (its
// rows, sums and locks are IsiPaket's), the component search (debounced,
// numbered: only the newest answer counts), the fingerprint taken at
// opening for the dirty check, and the save with its error text.
#include "data/isi_paket.h"
#include "screens/stok/rekaman_dialog_stok.h"
#include "ui_state/cari_tertunda.h"
#include "ui_state/pelaksana_aksi.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <optional>

class IsiPaketState : public QObject {
    Q_OBJECT
public:
    // `tanya` is asked before a new package whose save lost its answer is
    // sent again. With `bersama` (the stock page's runner) the save runs
    // under it: the page's list reloads after it, and a save whose answer
    // was lost is remembered past this editor, so the next editor asks too.
    IsiPaketState(std::optional<PaketRuvo> paket, std::chrono::milliseconds tundaCari,
                  QObject* parent = nullptr, PelaksanaAksi::Tanya tanya = {},
                  PelaksanaAksi* bersama = nullptr);

    const IsiPaket& isi() const { return _isi; }
    bool baru() const { return !_paket; }
    const std::optional<PaketRuvo>& paket() const { return _paket; }
    const QList<CalonPaket>& calon() const { return _cari.hasil(); }
    const QString& cari() const { return _cari.teks(); }
    bool mencari() const { return _cari.mencari(); }
    // A save runs (also while its question is open), or it completed.
    bool menyimpan() const;
    // Its request is on its way: "Menyimpan…".
    bool mengirim() const { return _pelaksana && _pelaksana->mengirim(); }
    bool kotor() const { return _isi.tanda() != _awal; }
    // The line under the totals: after a save attempt the first failed
    // check while one fails, else the last save's failure (a save that may
    // be stored stays said until the outcome of another is known).
    std::optional<QString> galat() const;

    // Every edit redraws; the ones that change the rows say so.
    void ubah(const std::function<void(IsiPaket&)>& f, bool baris = false);
    // _cari: a search 300 ms after the last change; empty clears the candidates.
    void aturCari(const QString& teks);
    // _tambah: adds the candidate and clears the search.
    void tambah(const CalonPaket& c);
    // _simpan: true when the package was saved (the dialog then closes).
    // It carries no request id: after a lost answer a package being edited
    // is loaded again as the service holds it; when the reload shows it
    // stored (the package found for a new one, the edit as sent) it is
    // true all the same (akhir() keeps the lost answer), else galat() says
    // it may already be stored and saving again asks first.
    QCoro::Task<bool> simpan();
    // How the save that closed the dialog ended.
    const AkhirDialogStok& akhir() const { return _akhir; }

Q_SIGNALS:
    void berubah();
    // Rows were added, removed or their quantities changed.
    void barisBerubah();
    void calonBerubah();
    // The package was loaded again: the fields take its texts.
    void dimuatUlang();

private:
    // The package being edited, as the service now holds it.
    QCoro::Task<void> _muatUlang();

    std::optional<PaketRuvo> _paket;
    IsiPaket _isi;
    QString _awal;
    CariTertunda<CalonPaket> _cari;
    QPointer<PelaksanaAksi> _pelaksana;
    // This dialog as the sender of its saves.
    quint64 _asal;
    // Saved: the dialog closes and nothing more goes out.
    bool _tersimpan = false;
    bool _tampilSalah = false;
    std::optional<QString> _galat;
    AkhirDialogStok _akhir;
};
