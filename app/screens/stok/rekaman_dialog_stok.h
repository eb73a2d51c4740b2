#pragma once
// The record a stock dialog saves for (a part's or service's branch values,
// a package's branch tariffs), as the stock page hands it over: named as
// the page names it, under the key of the page's own writes on it, with
// the page's reload of what shows it. Widget-free.
#include "ui_state/pelaksana_aksi.h"

#include <QPointer>
#include <QString>

#include <memory>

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
    // the dialog is gone) and, when the answer was lost (`takPasti`, set by
    // the step's hasil), the page too; `berlaku` then tells whether the
    // values loaded again are the ones sent.
    PelaksanaAksi::TanpaId tanpaId(QString kiriman, QString jenis, QPointer<QObject> dialog,
                                   PelaksanaAksi::Tugas muat, std::shared_ptr<bool> takPasti,
                                   std::function<bool()> berlaku) const
    {
        return {.kiriman = std::move(kiriman),
                .jenis = std::move(jenis),
                .kunci = {kunci},
                .nama = kode,
                .berlaku = std::move(berlaku),
                .muatTersentuh = [dialog, muat, takPasti, halaman = muatHalaman] {
                    return muatSesudah(dialog, muat, halaman, *takPasti);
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
