#pragma once
// What a list page whose record form takes the place of the detail beside
// the list holds besides its own rows, filters and form: the change signals
// its panels refresh on, by area; the flash line; the action runner whose
// writes end with the page's silent reload; and the save's two flags (a
// save runs; a save was tried while something was missing). Widget-free.
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/pelaksana_aksi.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QObject>

#include <chrono>
#include <functional>

class Kilasan;

class HalamanBerform : public QObject {
    Q_OBJECT
public:
    Kilasan* kilasan() const { return _kilasan; }
    // A save was tried while something was missing: the missing fields are marked.
    bool tampilKurang() const { return _tampilKurang; }
    bool menyimpan() const { return _menyimpan; }
    // The save's request is on its way (not while the question before a
    // resend is open): what "Menyimpan…" shows.
    bool mengirimSimpan() const { return _menyimpan && _pelaksana->mengirim(); }

Q_SIGNALS:
    // The page's figures or permission flags were replaced (after every load).
    void daftarBerubah();
    // The selection changed.
    void pilihanBerubah();
    // A filter, a reference list or a running action changed.
    void keadaanBerubah();
    // The form opened (afresh) or closed.
    void formBerubah();
    // What the open form shows changed (its fields, the marks, the save).
    void isiFormBerubah();

protected:
    // `muat` is the page's load (`diam`: neither the loading state nor an
    // error shows); the runner awaits the silent one after a write and asks
    // `tanya` before a write whose answer was lost goes again.
    HalamanBerform(std::function<QCoro::Task<void>(bool diam)> muat, PelaksanaAksi::Tanya tanya,
                   QObject* parent);
    ~HalamanBerform() override;

    // The options of the page's list: the service's page limit and its
    // empty paging text.
    static DaftarBerhalaman::Opsi _opsiDaftar(std::chrono::milliseconds tundaCari,
                                              const QLoggingCategory& (*kategori)());
    // Loads `daftar` when it asks; with `pilihan`, passes its selection
    // changes on as pilihanBerubah.
    void _ikutiDaftar(DaftarBerhalaman* daftar, bool pilihan);
    // The form opened or closed: the rows mark the selection only without it.
    void _kabarForm(bool terbuka);
    // A save of the open form starts: false while none is open (`adaForm`),
    // a save or another action runs, or something is missing (`lengkap`
    // false: the marks show).
    bool _mulaiSimpan(bool adaForm, bool lengkap);
    // Runs the save's step; a resend the user declined ends the save.
    QCoro::Task<void> _jalankanSimpan(PelaksanaAksi::Langkah langkah);

    Kilasan* _kilasan;
    PelaksanaAksi* _pelaksana;
    bool _tampilKurang = false;
    bool _menyimpan = false;

private:
    std::function<QCoro::Task<void>(bool)> _muat;
    DaftarBerhalaman* _daftarIkut = nullptr;
};
