#pragma once
// The record a stock dialog saves for (a part's or service's branch values,
// a package's branch tariffs), as the stock page hands it over: named as
// the page names it, under the key of the page's own writes on it, with
// the page's reload of what shows it. Widget-free.
#include "ui_state/pelaksana_aksi.h"

#include <QPointer>
#include <QString>

#include <exception>
#include <memory>

// How a stock dialog's save ended, for the page: saved (the dialog closes),
// or its answer lost and the reload showed it stored, which closes the
// dialog all the same: `takPasti` is then that lost answer, whose line the
// page keeps saying, and `id` the record stored (the one edited, or the one
// the reload found for a new one; 0 when not known).
struct AkhirDialogStok {
    bool tersimpan = false;
    std::exception_ptr takPasti{};
    qint64 id = 0;
};

// What a dialog's save learns while it runs: its lost answer (the step's
// hasil keeps it), and whether the reload then showed it stored.
struct JejakSimpanDialog {
    std::exception_ptr takPasti{};
    bool diketahui = false;
    // Kept by the step's hasil: the failure when the answer was lost.
    void hasil(std::exception_ptr e) { takPasti = PelaksanaAksi::hasilTakPasti(e) ? e : nullptr; }
    // The end of a save the runner completed or not: closed when completed
    // or known stored.
    AkhirDialogStok akhir(bool selesai, qint64 id) const
    {
        if (!selesai && !diketahui)
            return {};
        return {.tersimpan = true, .takPasti = selesai ? nullptr : takPasti, .id = id};
    }
};

struct RekamanDialogStok {
    qint64 id = 0;
    // The name the save's messages use ("Busi Uji").
    QString nama;
    // The code the screen shows ("UJI-01"): the question before a resend
    // names the record by it.
    QString kode;
    // The key of the page's writes on the record (the SKU in the parts'
    // room).
    KunciRekaman kunci;
    // The page's reload of the record's list row and panel, awaited after
    // a save whose answer was lost (a completed one closes the dialog and
    // the page reloads then).
    PelaksanaAksi::Tugas muatHalaman{};

    // The save's write on the record: named as the page names it, under
    // the page's key. After it the dialog loads again (`muat`, not once
    // the dialog is gone) and, when the answer was lost (`jejak`, kept by
    // the step's hasil), the page too; `berlaku` then tells whether the
    // values loaded again are the ones sent, and when they are `jejak`
    // learns it: the dialog closes as after a save.
    PelaksanaAksi::TanpaId tanpaId(QString kiriman, QString jenis, QPointer<QObject> dialog,
                                   PelaksanaAksi::Tugas muat, std::shared_ptr<JejakSimpanDialog> jejak,
                                   std::function<bool()> berlaku) const
    {
        return {.kiriman = std::move(kiriman),
                .jenis = std::move(jenis),
                .kunci = {kunci},
                .nama = kode,
                .berlaku = std::move(berlaku),
                .saatTersimpan =
                    [jejak](const std::optional<IngatanTakPasti::Temuan>&) { jejak->diketahui = true; },
                .muatTersentuh =
                    [dialog, muat, jejak, halaman = muatHalaman] {
                        return muatSesudah(dialog, muat, halaman, jejak->takPasti != nullptr);
                    }};
    }

private:
    static QCoro::Task<void> muatSesudah(QPointer<QObject> dialog, PelaksanaAksi::Tugas muat,
                                         PelaksanaAksi::Tugas halaman, bool takPasti)
    {
        if (!dialog)
            co_return;
        co_await muat();
        if (!dialog || !takPasti || !halaman)
            co_return;
        co_await halaman();
    }
};
