#pragma once
// What the printer settings page knows and does, without widgets: the
// selected kind, the saved and working copies of every kind, the printer
// entries, the shop's receipt footer, the copy the preview labels, and the
// operations of the page's columns. Every change announces berubah().
#include "data/aturan_printer.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Kilasan;

class PrinterPageState : public QObject {
    Q_OBJECT
public:
    explicit PrinterPageState(QObject* parent = nullptr);

    const QString& aktif() const { return _aktif; }
    const QString& pesanKertas() const { return _pesanKertas; }
    int salinanPratinjau() const { return _salinanPratinjau; }
    // The copy the preview shows, limited to the working copy's copies.
    int salinanTerpilih() const;
    const printer_page::PetaAtur& tersimpan() const { return _tersimpan; }
    const printer_page::PetaAtur& draf() const { return _draf; }
    const std::vector<printer_page::Printer>& daftar() const { return _daftar; }
    // None while the shop's footer loads.
    const std::optional<QString>& footerServer() const { return _footerServer; }
    Kilasan* kilasan() const { return _kilasan; }

    // The working copy of the selected kind.
    const printer_page::Atur& c() const;
    printer_page::Printer pr(const QString& nama) const { return printer_page::pr(_daftar, nama); }
    bool kotor(const QString& kunci) const;

    // The column's edits.
    void pilihDokumen(const QString& kunci);
    void pilihKertas(const QString& kunci);
    void pilihPrinter(const QString& nama);
    void pilihSalinanPratinjau(int i);
    // Any other field of the working copy.
    void ubah(const std::function<void(printer_page::Atur&)>& ubah);
    void reset();

    // Starts the printer search and the footer load (the page's start).
    void mulai();
    // The saved settings as another screen may have changed them since:
    // each kind's saved copy is read again, and its working copy follows
    // where it held the old value.
    void muatUlang();

    QCoro::Task<void> cariPrinter(bool pesan = false);
    QCoro::Task<void> muatFooterServer();
    QCoro::Task<void> simpan();
    QCoro::Task<void> cetakUji();

Q_SIGNALS:
    void berubah();

private:
    printer_page::Atur& _c();
    static printer_page::Atur _muat(const QString& kunci);
    void _susunDaftar(const QStringList& terpasang);

    QString _aktif = QStringLiteral("struk");
    QString _pesanKertas;
    int _salinanPratinjau = 0;
    printer_page::PetaAtur _tersimpan;
    printer_page::PetaAtur _draf;
    std::vector<printer_page::Printer> _daftar;
    QStringList _terpasang;
    std::optional<QString> _footerServer;
    Kilasan* _kilasan;
};
