#pragma once
// What the purchasing page's two views (direct purchases and purchase
// orders) share in their state, without widgets: the options both are
// given, the flash messages and the action runner, the list whose
// selection loads the selected record's detail, the move through its rows,
// the reload after an action, the action error and the change signals.
// Each view's state adds its rows, filters, detail, form and actions.
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/kilasan.h"
#include "ui_state/muat_rincian.h"
#include "ui_state/opsi_halaman.h"
#include "ui_state/pelaksana_aksi.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class ViewPembelianState : public QObject {
    Q_OBJECT
public:
    // What both views' states are given.
    struct OpsiDasar : OpsiHalaman {
        // Asks (title, the service's message, confirm label) whether to send
        // past the paying account's balance.
        std::function<QCoro::Task<bool>(QString, QString, QString)> konfirmasiSaldo{};
        // Asks whether to send a write again whose answer was lost.
        PelaksanaAksi::Tanya tanyaUlang{};

        static OpsiDasar dari(OpsiHalaman halaman,
                              std::function<QCoro::Task<bool>(QString, QString, QString)> konfirmasiSaldo,
                              PelaksanaAksi::Tanya tanyaUlang)
        {
            OpsiDasar o{std::move(halaman)};
            o.konfirmasiSaldo = std::move(konfirmasiSaldo);
            o.tanyaUlang = std::move(tanyaUlang);
            return o;
        }
    };

    ~ViewPembelianState() override;

    Kilasan* kilasan() const { return _kilasan; }
    const QString& galatAksi() const { return _galatAksi; }

    virtual QCoro::Task<void> muat(bool diam = false) = 0;
    // Selects a row: an open form closes, the record's working state resets
    // and its detail loads. Inside the list's OlehPengguna scope (a click, a
    // list key) it is the user's pick, which the runner hears of by itself.
    void pilih(qint64 id);
    // Selects the row `langkah` away; the row already shown is selected
    // again too (its detail reloads).
    void gerak(int langkah);

Q_SIGNALS:
    // The counters, filters or the loading hint changed.
    void daftarBerubah();
    // The detail, its loading, the arm or an action's state changed.
    void detailBerubah();

protected:
    ViewPembelianState(const PelaksanaAksi::Tanya& tanyaUlang, QObject* parent);

    // The options of the view's list: every page of the service, the last
    // one again when the total shrank, the selection kept while browsing.
    static DaftarBerhalaman::Opsi _opsiDaftar(std::chrono::milliseconds tundaCari,
                                              const QLoggingCategory& (*kategori)());
    // The view's list: loads when it asks; its state is the view's list state.
    void _pasangDaftar(DaftarBerhalaman* daftar);
    // After a load's rows are in: a selection other than `lama` drops the
    // record shown and loads its own.
    QCoro::Task<void> _setelahIsi(std::optional<qint64> lama);
    // After the list was loaded again: the given record (or the selection)
    // selected and its detail loaded.
    QCoro::Task<void> _tampilkanTujuan(std::optional<qint64> tujuan);
    // After draft `id` was deleted, and after a lost answer to its deletion:
    // the list silently; a draft gone from it is no longer shown, and no
    // other record is shown in its place. After a lost answer the record is
    // then read by its id: whether it is gone, or in which state it stays
    // (_keadaanTerbaca).
    QCoro::Task<void> _muatTanpaDraf(qint64 id, QString kode);
    // The state of record id as the service holds it, read by its id, in
    // one sentence ("PO-2612-0008 sekarang Dipesan."); throws as the read
    // does.
    virtual QCoro::Task<QString> _bacaKeadaan(qint64 id) = 0;
    // What the read after a lost deletion found of record id ("BL-2612-0005
    // sudah terhapus."), or nothing.
    QString _keadaanTerbaca(qint64 id) const;
    // Whether that read found record id gone: its deletion is known stored.
    bool _terhapus(qint64 id) const;
    // The options of the view's detail loader: its start and end signal
    // detailBerubah, a failure flashes.
    OpsiRincian _opsiRincian(const QLoggingCategory& (*kategori)(), const char* apa);


    // The view's own parts: an open form dropped (the list marks its
    // selection again), the per-record working state (disarmed, no action
    // error), the record shown dropped, and the detail's load.
    virtual void _tutupForm() = 0;
    virtual void _reset() = 0;
    virtual void _kosongkanDetail() = 0;
    virtual QCoro::Task<void> _muatDetailId(qint64 id) = 0;

    Kilasan* _kilasan;
    PelaksanaAksi* _pelaksana;
    QString _galatAksi;

private:
    DaftarBerhalaman* _daftarView = nullptr;
    // The record read after a lost deletion: its sentence, and whether the
    // service no longer has it.
    struct Terbaca {
        qint64 id = 0;
        QString keadaan{};
        bool terhapus = false;
    };
    std::optional<Terbaca> _terbaca;
};
